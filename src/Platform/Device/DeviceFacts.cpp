#include "Platform/Device/DeviceFacts.h"

#include "Platform/Network/HttpClient.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Files.h"

#include <fmt/format.h>

#include <ifaddrs.h>
#include <net/if.h>

#include <random>

namespace Platform {

namespace {

bool AnyNetworkInterfaceIsUp() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if ((family == AF_INET || family == AF_INET6) &&
            (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return true;
    }
    return false;
}

} // namespace

const std::string& DeviceFacts::InstallationId() {
    if (!installationId.empty())
        return installationId;

    const std::filesystem::path file = Application::Current().dataFolder / ".installation-id";
    if (Files::Exists(file))
        Guarded([&] { installationId = Trim(Files::ReadText(file)); });
    if (installationId.empty()) {
        std::random_device entropy;
        installationId = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        Guarded([&] {
            Files::CreateFolderFor(file);
            Files::Write(file, installationId);
        });
    }
    return installationId;
}

bool DeviceFacts::IsNetworkReachable() {
    const HttpClient& client = HttpClient::Current();
    if (client.networkReachable)
        return *client.networkReachable;
    if (!client.UsedRemoteServer())
        return true;

    // A gallery asks once for each of its pages.
    const TimeSpan now = Clock::Current().Monotonic();
    if (!interfacesCheckedAt || now - *interfacesCheckedAt >= TimeSpan::FromSeconds(1)) {
        interfacesCheckedAt = now;
        interfaceIsUp = AnyNetworkInterfaceIsUp();
    }
    return interfaceIsUp;
}

} // namespace Platform
