/*
 * Turns one stored counter into a level, a finished flag and the texts that show them. The
 * constructor reads the counter from the shared values and derives the level. Later changes go
 * through SetValue, which derives the level again, writes the counter back and then notifies, so a
 * listener that saves the values saves the new one.
 */
#include "Gallery/Achievements/Achievement.h"

#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Strings.h"

#include <algorithm>

namespace Achievements {

using Platform::Format;

Achievement::Achievement(AchievementAsset asset, Progression::ProgressValues& values, std::string_view prefix)
    : externalValuesStorage(values), asset(std::move(asset)), prefix(prefix),
      value(values.Get(Key(ACHIEVEMENT_VALUE))) {
    UpdateLevel();
}

void Achievement::UpdateLevel() {
    const std::vector<int>& thresholds = asset.levelValues;
    // The first threshold above the value sets the level. With thresholds 5, 10 and 20, a value of
    // 10 gives level 2; 20 finds none, so the achievement is finished and the level is held at 2.
    const auto next = std::ranges::find_if(thresholds, [&](int threshold) { return threshold > value; });
    isFinished |= next == thresholds.end();
    level = std::min(int(next - thresholds.begin()), int(thresholds.size()) - 1);
}

int Achievement::CompletedChallengeValue() const {
    return level == 0 ? 0 : asset.levelValues.at(isFinished ? level : level - 1);
}

float Achievement::Progress() const {
    const int from = CompletedChallengeValue();
    // Once finished, both ends can be the same threshold, which would divide by zero.
    return isFinished ? 1 : float(value - from) / float(CurrentChallengeValueRaw() - from);
}

std::string Achievement::ProgressText() const {
    return Format("{0} / {1}", value, CurrentChallengeValueRaw());
}

std::string Achievement::DescriptionText() const {
    return Format(asset.description, CurrentChallengeValueRaw());
}

std::string Achievement::ToString() const {
    return Format("{0} - level: {1}({2}) progress: {3} ({4}) up: {5} fin: {6} dis: {7}",
                  Platform::ShortTypeName(typeid(*this)), UserLevel(), level, ProgressText(),
                  std::int64_t{CurrentChallengeValueRaw()} - value, isLevelUp, isFinished, isDisposed);
}

void Achievement::SetValue(int newValue) {
    if (std::exchange(value, newValue) == newValue)
        return;
    const int oldLevel = level;
    const bool wasFinished = isFinished;
    UpdateLevel();
    // Reaching the last threshold leaves the level as it was, so the finished flag is compared
    // too.
    isLevelUp |= level > oldLevel || isFinished != wasFinished;
    externalValuesStorage.Set(Key(ACHIEVEMENT_VALUE), value);
    if (!isDisposed)
        OnValueChanged.Raise(*this);
}

void Achievement::Increment() {
    if (value < INT32_MAX)
        SetValue(value + 1);
}

void Achievement::Dispose() {
    isDisposed = true;
    deeds.Stop();
}

} // namespace Achievements
