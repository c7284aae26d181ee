/*
 * Forwards static calls to one shared ATTMock, which shows no prompt and reports Authorized; that
 * status therefore does not mean that a player was asked.
 */
#pragma once

#include "Core/ApplicationSupport/ATT/IATTImplementation.h"
#include "Platform/Runtime/Global.h"

namespace ApplicationSupport::ATT {

/// Where the first-run sequence asks about the tracking prompt. This platform has none.
class AppTrackingTransparencyManager {
public:
    static bool IsSupported() { return false; }
    static std::string Idfa() { return Implementation().Idfa(); }
    static AuthorizationStatus TrackingAuthorizationStatus() { return Implementation().TrackingAuthorizationStatus(); }
    // The mock runs the callback before this returns, so the caller's state must be ready
    // beforehand.
    static void RequestTrackingAuthorization(Platform::Callback<AuthorizationStatus> callback) {
        Implementation().RequestTrackingAuthorization(std::move(callback));
    }
    static void Update() { Implementation().Update(); }

private:
    static IATTImplementation& Implementation() { return Platform::Global<ATTMock>(); }
};

} // namespace ApplicationSupport::ATT
