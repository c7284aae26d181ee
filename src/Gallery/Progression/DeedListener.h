#pragma once

#include "Platform/Runtime/Lifetime.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Progression {

/// What the player does that can be counted.
enum class Deed { RegionFilled, ImageCompleted, HintUsed, PouringUsed, ImageReset, ImageShared, ImageSaved };

/// Connects one achievement or challenge to the deeds that it counts. The first four happen on the game's coloring
/// screen, which passes them to the hub; they are heard from the next load of that scene on.
class DeedListener {
public:
    void On(Deed deed, std::function<void()> handler);

    /// To be called before the scene's start hooks, so that a completion is heard before the view marks its page.
    void NewSceneLoaded(const std::string& sceneName);
    /// For good.
    void Stop();

private:
    // Every subscription names one of these two as its receiver, and ends when that is reset.
    std::optional<Platform::Tracked> always{std::in_place};
    std::optional<Platform::Tracked> inThisScene;
    std::vector<std::pair<Deed, std::function<void()>>> sceneHandlers;
};

} // namespace Progression
