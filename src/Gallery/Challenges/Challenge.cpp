/*
 * Keeps a counter in step with the stored values and announces its changes. Deeds reach it through
 * Increment and SetValue, which stores the new value before raising the event. Once the target is
 * reached the challenge stays finished until ClearValue.
 */
#include "Gallery/Challenges/Challenge.h"

#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Strings.h"

namespace Challenges {

using Platform::Format;

// Members are set in the order of their declaration: Key needs prefix, and isFinished needs asset
// and value. A challenge restored at its target starts out finished, without an event.
Challenge::Challenge(ChallengeAsset asset, Values& values, std::string_view prefix)
    : externalValuesStorage(values), asset(std::move(asset)), prefix(prefix), value(values.Get(Key(CHALLENGE_VALUE))),
      isFinished(value >= CompletedChallengeValue()) {}

std::string Challenge::ProgressText() const {
    return Format("{0}/{1}", value, asset.challengeValue);
}

std::string Challenge::DescriptionText() const {
    return Format(asset.description, asset.challengeValue);
}

std::string Challenge::ToString() const {
    return Format("{0} - progress: {1} ({2}) fin: {3} dis: {4}", Platform::ShortTypeName(typeid(*this)), ProgressText(),
                  std::int64_t{asset.challengeValue} - value, isFinished, isDisposed);
}

void Challenge::SetValue(int newValue) {
    if (isDisposed || std::exchange(value, newValue) == newValue)
        return;
    // With a target of 5, the step from 4 to 5 gives true and the step from 5 to 6 gives false.
    const bool justFinished = !isFinished && value >= asset.challengeValue;
    isFinished |= justFinished;
    externalValuesStorage.Set(Key(CHALLENGE_VALUE), value);
    // Without this extra owner, a handler that drops the last pointer would destroy OnValueChanged
    // while it is being raised.
    const auto keptAlive = weak_from_this().lock();
    OnValueChanged.Raise(*this, justFinished);
}

void Challenge::Increment() {
    if (value < INT32_MAX)
        SetValue(value + 1);
}

void Challenge::Remember(const std::string& key, int mark) {
    externalValuesStorage.Set(key, mark);
    externalValuesStorage.Store();
}

void Challenge::ClearValue() {
    // The colon keeps prefix "ic" from also removing the keys of "icd" or "icc".
    externalValuesStorage.RemoveStartingWith(Key(":"));
    value = 0;
    isFinished = false;
}

void Challenge::Dispose() {
    isDisposed = true;
    deeds.Stop();
}

} // namespace Challenges
