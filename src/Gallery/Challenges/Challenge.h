#pragma once

#include "Gallery/Challenges/ChallengeAsset.h"
#include "Gallery/Progression/DeedListener.h"
#include "Gallery/Progression/ProgressValues.h"
#include "Platform/Runtime/Event.h"

namespace Challenges {

/// A counter with one target; the kinds decide when it moves. It is shared, because its toast outlasts its week.
class Challenge : public std::enable_shared_from_this<Challenge> {
public:
    static constexpr std::string_view CHALLENGE_VALUE = ":v";

    /// Its keys among the values begin with the prefix. The values must last until it is disposed.
    Challenge(ChallengeAsset asset, Progression::ProgressValues& values, std::string_view prefix);
    virtual ~Challenge() = default;

    /// A handler may dispose of the challenge and let go of it.
    Platform::Event<Challenge&, bool /*justFinished*/> OnValueChanged;

    [[nodiscard]] const ChallengeAsset& AssetData() const { return asset; }
    [[nodiscard]] int Value() const { return value; }
    [[nodiscard]] bool IsFinished() const { return isFinished; }
    [[nodiscard]] int CompletedChallengeValue() const { return asset.challengeValue; }
    [[nodiscard]] float Progress() const { return float(value) / float(asset.challengeValue); }
    [[nodiscard]] std::string ProgressText() const;
    [[nodiscard]] virtual std::string DescriptionText() const;
    [[nodiscard]] std::string ToString() const;

    virtual void CheckAfterStart() {}
    void NewSceneLoaded(const std::string& sceneName) { deeds.NewSceneLoaded(sceneName); }
    /// Forgets its counter and all its other keys.
    void ClearValue();
    /// It changes no more.
    void Dispose();

protected:
    using Deed = Progression::Deed;
    using Values = Progression::ProgressValues;

    /// The challenge may be gone when these two return.
    void SetValue(int newValue);
    void Increment();
    /// Sets a key and stores the values, since no change of the counter may follow before the game ends.
    void Remember(const std::string& key, int mark = 1);
    [[nodiscard]] std::string Key(std::string_view suffix) const { return prefix + std::string(suffix); }

    Values& externalValuesStorage;
    Progression::DeedListener deeds;

private:
    ChallengeAsset asset;
    std::string prefix;
    int value = 0;
    bool isFinished = false;
    bool isDisposed = false;
};

} // namespace Challenges
