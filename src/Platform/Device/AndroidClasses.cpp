#include "Platform/Device/DeviceFacts.h"
#include "Platform/Device/JavaBridge.h"
#include "Platform/Device/JavaStandIns.h"

namespace Platform {

namespace {

JavaRef MakeVibrator() {
    JavaRef vibrator = JavaObject::Make("android.os.Vibrator");
    vibrator->Define<>("hasVibrator", [] { return DeviceFacts::Current().hasVibrator; });
    // Java overloads this name, so each form is defined by its argument type: a plain duration, or
    // an effect from createOneShot.
    vibrator->Define<std::int64_t>("vibrate", [](std::int64_t /*milliseconds*/) {});
    vibrator->Define<JavaRef>("vibrate", [](const JavaRef& /*effect*/) {});
    return vibrator;
}

} // namespace

void AddAndroidClasses(JavaBridge& bridge) {
    bridge.AddClass("android.os.Build$VERSION").DefineField("SDK_INT", [] { return DeviceFacts::Current().apiLevel; });

    bridge.AddClass("android.os.VibrationEffect").Define<std::int64_t, int>("createOneShot", [](std::int64_t, int) {
        return JavaObject::Make("android.os.VibrationEffect");
    });

    JavaObject& activity = *bridge.CurrentActivity();
    activity.Define<>("getApplicationContext", [] { return JavaObject::Make("android.content.Context"); });
    // Any service but the vibrator is null, as Android answers for a name it does not know.
    activity.Define<std::string>("getSystemService",
                                 [](const std::string& name) { return name == "vibrator" ? MakeVibrator() : nullptr; });
}

} // namespace Platform
