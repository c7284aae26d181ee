/*
 * Notes each SDK call as a line of text in calls, and answers Start() with a status code in a
 * later frame. Only whether there was a key is kept, and that decides the code.
 */
#include "Platform/Device/AttributionSdk.h"

#include "Platform/Device/DeviceFacts.h"
#include "Platform/Device/History.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Frame.h"

namespace Platform {

void AttributionSdk::Init(std::string_view developerKey, std::string_view appId) {
    hasKey = !developerKey.empty();
    Remember(calls, Format("Init({0})", appId));
}

std::string AttributionSdk::UserId() const {
    return "attribution-" + DeviceFacts::Current().InstallationId().substr(0, 8);
}

void AttributionSdk::EnableTcfDataCollection() {
    // The type is spelled out because a string literal would not be deduced as std::string.
    Remember<std::string>(calls, "EnableTcfDataCollection()");
}

void AttributionSdk::DeclareNotSubjectToGdpr() {
    Remember<std::string>(calls, "DeclareNotSubjectToGdpr()");
}

void AttributionSdk::SetCustomerUserId(std::string_view id) {
    Remember(calls, Format("SetCustomerUserId({0})", id));
}

void AttributionSdk::Start() {
    Remember<std::string>(calls, "Start()");
    // hasKey is read when the answer runs, so an Init() made after Start() but before then still
    // counts.
    Defer({this, [this] { RequestResponse.Raise(hasKey ? 200 : 400); }});
}

void AttributionSdk::Log(std::string_view tag, std::string_view message) {
    Remember(calls, Format("Log({0}, {1})", tag, message));
}

} // namespace Platform
