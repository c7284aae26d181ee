#include "Platform/Device/JavaBridge.h"

#include "Platform/Device/JavaStandIns.h"
#include "Platform/Device/MakerAdsLibrary.h"

namespace Platform {

JavaBridge::JavaBridge() : activity(JavaObject::Make("android.app.Activity")) {
    AddAndroidClasses(*this);
    AddDeviceSupportClasses(*this);
    AddStatisticsClasses(*this);
    AddAdsClasses(*this);
}

JavaRef JavaBridge::FindClass(std::string_view name) const {
    const auto found = classes.find(name);
    if (found == classes.end())
        throw JavaError("No such class: " + std::string(name));
    return found->second;
}

JavaObject& JavaBridge::AddClass(const std::string& name) {
    return *(classes[name] = JavaObject::Make(name));
}

} // namespace Platform
