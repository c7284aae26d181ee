/*
 * Plugs the popups, toasts and ads into GameManager, which reaches them through interfaces and
 * needs no knowledge of their classes. ConnectSeams() hands over ownership of both objects;
 * Launch() calls it before it loads the first scene.
 */
#include "App/Seams.h"

#include "Ads/HubAds.h"
#include "Core/Game/GameManager.h"
#include "SharedUI/Popups/NoInternetPopup.h"
#include "SharedUI/Rating/RateUsController.h"
#include "SharedUI/Toasts/ToastsManager.h"

namespace App {

namespace {

class Screens final : public Game::ScreensSeam {
public:
    [[nodiscard]] bool RateUsPlanned() const override { return UI::RateUsController::RateUsPlanned(); }
    void SuspendToasts() override { UI::ToastsManager::OnAdsRequired(); }
    void ResumeToasts() override { UI::ToastsManager::OnAdsClosed(); }

    void ToggleNoConnectionPopup() override {
        // With no active popup controller the request is silently dropped.
        if (const auto controller = UI::NoInternetPopupController::ActiveController())
            controller->Toggle();
    }
};

} // namespace

void ConnectSeams() {
    Game::GameManager::Connect(std::make_unique<Screens>());

    Game::GameManager::Connect(std::make_unique<Ads::HubAds>());
}

} // namespace App
