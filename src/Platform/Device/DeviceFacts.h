#pragma once

#include "Platform/Runtime/DateTime.h"
#include "Platform/Runtime/Global.h"

#include <optional>
#include <set>
#include <string>

namespace Platform {

/// What a phone would say about itself, its Screen aside. A host or a test may set the fields.
class DeviceFacts {
public:
    static DeviceFacts& Current() { return Global<DeviceFacts>(); }

    /// A random identifier that is kept in the data folder, so it tells nothing about the machine.
    const std::string& InstallationId();

    /// False once the game depends on a server elsewhere and no network interface is up. The packaged host and servers
    /// on this machine are always within reach. HttpClient's `networkReachable` overrides it.
    bool IsNetworkReachable();

    int apiLevel = 33;
    bool hasVibrator = true;
    std::set<std::string, std::less<>> installedPackages;

private:
    std::string installationId;
    std::optional<TimeSpan> interfacesCheckedAt;
    bool interfaceIsUp = false;
};

} // namespace Platform
