#pragma once

#include "Platform/Runtime/Event.h"
#include "Platform/Runtime/Global.h"

#include <deque>
#include <string>
#include <string_view>

namespace Platform {

/// Stands in for an install-attribution SDK. It notes what it is told and sends nothing.
class AttributionSdk : public Tracked {
public:
    static AttributionSdk& Current() { return Global<AttributionSdk>(); }

    /// The key is neither kept nor noted.
    void Init(std::string_view developerKey, std::string_view appId);
    /// The SDK's own name for this installation.
    [[nodiscard]] std::string UserId() const;
    void EnableTcfDataCollection();
    void DeclareNotSubjectToGdpr();
    void SetCustomerUserId(std::string_view id);
    /// Raises RequestResponse in the next frame: 200, or 400 if there was no key.
    void Start();

    /// The SDK's own log.
    void Log(std::string_view tag, std::string_view message);

    Event<int /*statusCode*/> RequestResponse;
    /// The latest calls: "Init()", "SetCustomerUserId(abc)", "Log(tag, message)".
    std::deque<std::string> calls;

private:
    bool hasKey = false;
};

} // namespace Platform
