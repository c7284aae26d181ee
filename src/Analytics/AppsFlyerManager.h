#pragma once

#include "Foundation/Utility/AbstractVeshSingleton.h"

#include <string_view>

namespace Analytics::AppsFlyerManager {

/// Starts the install-attribution SDK once the player has been asked for consent.
class AppsFlyerManager : public Utility::AbstractVeshSingleton<AppsFlyerManager> {
public:
    static constexpr std::string_view AppID = "";

    /// Does nothing unless the built-in setting "appsFlyerEnabled" is on.
    void Init();

private:
    void OnCreate() override;
    void OnRequestResponse(int statusCode);
};

} // namespace Analytics::AppsFlyerManager
