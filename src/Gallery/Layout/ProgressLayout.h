#pragma once

#include "Platform/Toolkit/Builder/Element.h"

namespace UI::MainMenu {

class WeeklyChallengeBanner;

/// The round button that shows and hides the achievements.
Platform::Element BuildAchievementsButton(Platform::Node& bar);
/// A hidden panel that covers `area`; its popup goes on a canvas of its own.
void BuildAchievementsPanel(Platform::Node& area, Platform::Node& sceneRoot);

/// It fills its parent, which is about as high as the carousel.
WeeklyChallengeBanner& BuildWeeklyChallengeBanner(Platform::Node& parent);
void BuildChallengePopups(Platform::Node& sceneRoot);

/// Adds the toasts of both to the canvas that BuildToasts() has made.
void BuildProgressToasts(Platform::Node& toasts);

} // namespace UI::MainMenu
