#pragma once

#include "Platform/Runtime/Callback.h"

#include <string>

namespace ApplicationSupport::ATT {

enum class AuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

/// A platform's prompt for permission to track the player.
class IATTImplementation {
public:
    virtual ~IATTImplementation() = default;

    /// The advertising identifier.
    [[nodiscard]] virtual std::string Idfa() const = 0;
    [[nodiscard]] virtual AuthorizationStatus TrackingAuthorizationStatus() const = 0;
    virtual void RequestTrackingAuthorization(Platform::Callback<AuthorizationStatus> callback) = 0;
    /// Called every frame while an answer is awaited.
    virtual void Update() = 0;
};

/// For a platform that has no such prompt.
class ATTMock final : public IATTImplementation {
public:
    [[nodiscard]] std::string Idfa() const override { return "00000000-0000-0000-0000-000000000000"; }
    [[nodiscard]] AuthorizationStatus TrackingAuthorizationStatus() const override {
        return AuthorizationStatus::Authorized;
    }
    void RequestTrackingAuthorization(Platform::Callback<AuthorizationStatus> callback) override {
        callback(AuthorizationStatus::Authorized);
    }
    void Update() override {}
};

} // namespace ApplicationSupport::ATT
