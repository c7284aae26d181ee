#pragma once

namespace Platform {

class JavaBridge;

// The classes that every JavaBridge starts with.

/// The activity's methods, the API level and the vibrator, which only records.
void AddAndroidClasses(JavaBridge& bridge);
/// The device-support library: other apps, the gallery, toasts and sharing.
void AddDeviceSupportClasses(JavaBridge& bridge);
/// The maker's statistics library, which takes its calls and sends nothing.
void AddStatisticsClasses(JavaBridge& bridge);

} // namespace Platform
