#pragma once

#include "Platform/Runtime/AnimationCurve.h"
#include "SharedUI/Progress/ProgressBar.h"

#include <optional>

namespace UI {

/// The player's level and the way to the next, which it can show being gained.
class LevelProgressBar : public ProgressBar {
public:
    Platform::Handle<Platform::Text> levelValueText;
    Platform::Handle<Platform::Box> levelValueRect; ///< Its size pulses at a new level.
    Platform::AnimationCurve increaseCurve = Platform::AnimationCurve::EaseInOut();
    Platform::AnimationCurve resetCurve = Platform::AnimationCurve::EaseOut();
    Platform::AnimationCurve levelUpCurve = Platform::AnimationCurve::Pulse(1.25f);

    void SetProgress(float currentProgress, int currentLevel);
    /// Fills up to the new progress. If the level rose, or the progress did not, it first fills to the end and empties.
    void UpdateProgress(float newProgress, int newLevel, int currentLevel);

private:
    enum class AnimationType { Increase, Reset };

    struct AnimationValues {
        float duration;
        const Platform::AnimationCurve& curve;
    };

    [[nodiscard]] AnimationValues GetAnimationValues(AnimationType animationType) const;
    Platform::Routine AnimateProgress(float target, AnimationType animationType);
    Platform::Routine AnimateLevelUp(float newProgress, int newLevel);
    Platform::Routine PulseLevel(int newLevel);

    std::optional<Platform::Vec2> defaultLevelSize;
};

/// Keeps the level bar of its node in step with the player's experience.
class LevelProgressBarController : public Platform::Component {
public:
    using Requires = Platform::Components<LevelProgressBar>;

    /// Whether there is a gain to show since the menu last looked. There is none before a picture has been opened.
    [[nodiscard]] static bool LevelProgressBarChanged();
    void SyncProgress();
    /// Animates from what the menu last saw.
    void UpdateProgress();
};

} // namespace UI
