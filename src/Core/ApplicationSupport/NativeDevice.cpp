/*
 * Forwards device requests to a Java support class through the bridge. The singleton looks up the
 * activity and the plugin class once, and CallPlugin uses both for the static helpers. Sharing
 * works on a separate Java object that CreateSharedMedia makes and NativeSharedMedia wraps.
 */
#include "Core/ApplicationSupport/NativeDevice.h"

#include "Platform/Device/JavaBridge.h"

namespace ApplicationSupport {

using Platform::JavaBridge;

NativeDevice::NativeDevice()
    : activity(JavaBridge::Current().CurrentActivity()),
      plugin(JavaBridge::Current().FindClass("com.mossgrove.utility.devicesupport.DeviceSupport")) {}

template <class Result, class... Args>
Result NativeDevice::CallPlugin(std::string_view method, const Args&... arguments) {
    // The activity always goes first, ahead of the caller's arguments, so the Java methods must
    // take it as their first parameter.
    return Instance().plugin->Call<Result>(method, Instance().activity, arguments...);
}

int NativeDevice::SDKLevel() {
    // A reference to the cached field, so the assignment below is kept for later calls. -1 means
    // not yet read; if the lookup throws, it stays -1 and the next call tries again.
    int& level = Instance().sdkLevel;
    if (level < 0)
        level = JavaBridge::Current().FindClass("android.os.Build$VERSION")->Get<int>("SDK_INT");
    return level;
}

void NativeDevice::LaunchOrInstallPackage(const std::string& packageName, const std::string& payload) {
    if (payload.empty())
        CallPlugin("launchOrInstall", packageName);
    else
        CallPlugin("launchOrInstall", packageName, payload);
}

bool NativeDevice::IsPackageInstalled(const std::string& packageName) {
    return CallPlugin<bool>("isPackageInstalled", packageName);
}

std::string NativeDevice::CopyMediaToGallery(const std::string& source, const std::string& destination) {
    return CallPlugin<std::string>("saveMedia", source, destination);
}

void NativeDevice::ShowToast(const std::string& message, Gravity gravity, ToastLength length) {
    // The enums cross the bridge as plain ints: BOTTOM | CENTER_HORIZONTAL is 80 | 1, so 81 is
    // sent, and LONG is sent as 1.
    CallPlugin("showToast", message, int(gravity), int(length));
}

NativeDevice::NativeSharedMedia NativeDevice::CreateSharedMedia(const std::string& mediaPath,
                                                                const std::string& mimeType) {
    const auto mediaClass = JavaBridge::Current().FindClass("com.mossgrove.utility.devicesupport.DeviceSharedMedia");
    return NativeSharedMedia(mediaClass->Call<Platform::JavaRef>("create", Instance().activity, mediaPath, mimeType));
}

// Returns the same object so that calls can be chained up to Share().
NativeDevice::NativeSharedMedia& NativeDevice::NativeSharedMedia::Subject(const std::string& subject) {
    nativeSharedMedia->Call("addSubject", subject);
    return *this;
}

NativeDevice::NativeSharedMedia& NativeDevice::NativeSharedMedia::Message(const std::string& message) {
    nativeSharedMedia->Call("addMessage", message);
    return *this;
}

void NativeDevice::NativeSharedMedia::Share(const std::string& title) {
    nativeSharedMedia->Call("share", title);
}

} // namespace ApplicationSupport
