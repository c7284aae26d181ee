#pragma once

#include "Platform/Runtime/Global.h"

namespace Platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// Stands in for the ads SDK's consent service.
class ConsentService {
public:
    static ConsentService& Current() { return Global<ConsentService>(); }

    ConsentStatus status = ConsentStatus::Unknown;
};

} // namespace Platform
