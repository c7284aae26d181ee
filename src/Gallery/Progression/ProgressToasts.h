#pragma once

#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "Platform/Toolkit/Drawing/Text.h"
#include "SharedUI/Toasts/AbstractToastController.h"

#include <deque>
#include <memory>
#include <string>

namespace Achievements {
class Achievement;
}

namespace Challenges {
class Challenge;
}

namespace UI {

/// A toast with a picture and a line of text.
class GoalToast : public AbstractToast {
public:
    Platform::Handle<Platform::ImageBox> iconImage;
    Platform::Handle<Platform::Text> descriptionText;

    void Describe(std::shared_ptr<Platform::Sprite> icon, std::string_view description);
};

class AchievementsToast : public GoalToast {};
class ChallengesToast : public GoalToast {};

struct AchievementsToastData {
    std::shared_ptr<Platform::Sprite> Icon;
    std::string ToastDescription;
};

/// Every level of an achievement takes a turn of its own in the queue of toasts.
class AchievementsToastController : public AbstractToastController {
    void Subscribe() override;
    void InitToast() override;
    void OnToastClosed() override;
    void OnLevelUp(const Achievements::Achievement& achievement);

    std::deque<AchievementsToastData> achievementsQueue;
};

/// Challenges that are completed together share one turn.
class ChallengesToastController : public AbstractToastController {
    void Subscribe() override;
    void InitToast() override;
    void OnToastClosed() override;
    void OnCompleted(const Challenges::Challenge& challenge);

    std::deque<std::shared_ptr<const Challenges::Challenge>> challengesQueue;
};

} // namespace UI
