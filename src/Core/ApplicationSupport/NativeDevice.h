#pragma once

#include "Foundation/Utility/AbstractSingleton.h"

#include <memory>
#include <string>

namespace Platform {
class JavaObject;
}

namespace ApplicationSupport {

/// The game's side of the Android device-support library. Errors of the bridge pass to the caller.
class NativeDevice : public Utility::AbstractSingleton<NativeDevice> {
public:
    static constexpr bool NATIVE = true;

    enum class ToastLength { SHORT, LONG };

    /// Android's values; they combine with |.
    enum class Gravity {
        NO_GRAVITY = 0,
        CENTER_HORIZONTAL = 1,
        LEFT = 3,
        RIGHT = 5,
        CENTER_VERTICAL = 16,
        CENTER = 17,
        TOP = 48,
        BOTTOM = 80,
    };
    friend constexpr Gravity operator|(Gravity a, Gravity b) { return Gravity(int(a) | int(b)); }

    /// A file on its way to the share sheet.
    class NativeSharedMedia {
    public:
        explicit NativeSharedMedia(std::shared_ptr<Platform::JavaObject> media) : nativeSharedMedia(std::move(media)) {}

        NativeSharedMedia& Subject(const std::string& subject);
        NativeSharedMedia& Message(const std::string& message);
        void Share(const std::string& title);

    private:
        std::shared_ptr<Platform::JavaObject> nativeSharedMedia;
    };

    NativeDevice();

    static int SDKLevel();
    /// Opens the app with the payload if it is installed, and otherwise its page in the store.
    static void LaunchOrInstallPackage(const std::string& packageName, const std::string& payload = {});
    static bool IsPackageInstalled(const std::string& packageName);
    /// Returns the path of the finished copy; empty if it failed.
    static std::string CopyMediaToGallery(const std::string& source, const std::string& destination);
    static void ShowToast(const std::string& message, Gravity gravity, ToastLength length);
    static NativeSharedMedia CreateSharedMedia(const std::string& mediaPath, const std::string& mimeType);

private:
    template <class Result = void, class... Args>
    static Result CallPlugin(std::string_view method, const Args&... arguments);

    std::shared_ptr<Platform::JavaObject> activity;
    std::shared_ptr<Platform::JavaObject> plugin;
    int sdkLevel = -1;
};

} // namespace ApplicationSupport
