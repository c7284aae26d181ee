#include "Platform/Device/DeviceFacts.h"
#include "Platform/Device/DeviceGallery.h"
#include "Platform/Device/JavaBridge.h"
#include "Platform/Device/JavaStandIns.h"
#include "Platform/Device/Launcher.h"
#include "Platform/Device/NativeToast.h"
#include "Platform/Network/Uri.h"

namespace Platform {

namespace {

bool IsInstalled(const JavaRef& /*activity*/, const std::string& package) {
    return DeviceFacts::Current().installedPackages.contains(package);
}

/// A phone's app cannot run here, so launching an installed one is only recorded.
void LaunchOrInstall(const JavaRef& activity, const std::string& package) {
    if (!IsInstalled(activity, package))
        Launcher::Current().OpenLink("market://details?id=" + Uri::Escape(package));
}

void ShowAndroidToast(const JavaRef& /*activity*/, const std::string& message, int gravity, int length) {
    constexpr int VERTICAL_BITS = 0x70, CENTER = 0x10, TOP = 0x30;
    using enum NativeToast::Place;
    const int vertical = gravity & VERTICAL_BITS;
    NativeToast::Show({message, vertical == TOP ? Top : vertical == CENTER ? Center : Bottom, length ? 3.5f : 2.0f});
}

JavaRef CreateSharedMedia(const JavaRef& /*activity*/, const std::string& path, const std::string& /*mimeType*/) {
    const auto item = std::make_shared<SharedItem>(SharedItem{.file = path});
    JavaRef media = JavaObject::Make("com.mossgrove.utility.devicesupport.DeviceSharedMedia");
    media->Define<std::string>("addSubject", [item](const std::string& subject) { item->subject = subject; });
    media->Define<std::string>("addMessage", [item](const std::string& message) { item->text = message; });
    media->Define<std::string>("share", [item](const std::string& /*title*/) { Launcher::Current().Share(*item); });
    return media;
}

} // namespace

void AddDeviceSupportClasses(JavaBridge& bridge) {
    JavaObject& support = bridge.AddClass("com.mossgrove.utility.devicesupport.DeviceSupport");
    support.Define<JavaRef, std::string>("isPackageInstalled", &IsInstalled);
    support.Define<JavaRef, std::string>("launchOrInstall", &LaunchOrInstall);
    support.Define<JavaRef, std::string, std::string>("launchOrInstall",
                                                      [](const JavaRef& activity, const std::string& package,
                                                         const std::string&) { LaunchOrInstall(activity, package); });
    support.Define<JavaRef, std::string, std::string>(
        "saveMedia", [](const JavaRef&, const std::string& source, const std::string& album) {
            return CopyToGallery(source, album).string();
        });
    support.Define<JavaRef, std::string, int, int>("showToast", &ShowAndroidToast);

    bridge.AddClass("com.mossgrove.utility.devicesupport.DeviceSharedMedia")
        .Define<JavaRef, std::string, std::string>("create", &CreateSharedMedia);
}

} // namespace Platform
