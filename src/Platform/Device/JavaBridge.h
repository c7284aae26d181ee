#pragma once

#include "Platform/Device/JavaObject.h"
#include "Platform/Runtime/Global.h"

#include <deque>

namespace Platform {

/// The bridge to the Android classes. There is no Android here: each class is a stand-in, registered by name.
class JavaBridge {
public:
    static JavaBridge& Current() { return Global<JavaBridge>(); }

    JavaBridge();

    /// Throws JavaError if there is no such class.
    [[nodiscard]] JavaRef FindClass(std::string_view name) const;
    /// Makes an empty class to be defined, in place of any other of that name.
    JavaObject& AddClass(const std::string& name);
    [[nodiscard]] const JavaRef& CurrentActivity() const { return activity; }

    /// The latest calls and field reads: `Vibrator.vibrate(25)`, `DeviceSupport.isPackageInstalled(Activity, "a.b")`,
    /// `Build$VERSION.SDK_INT`.
    std::deque<std::string> calls;

private:
    std::map<std::string, JavaRef, std::less<>> classes;
    JavaRef activity;
};

} // namespace Platform
