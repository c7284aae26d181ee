#pragma once

#include <string>

namespace Game {

/// The scenes of the build list. There are two game scenes: one for plain pictures, and one for all other kinds.
struct SceneService {
    static constexpr int START_SCENE_INDEX = 0;
    static constexpr int MENU_SCENE_INDEX = 1;
    static constexpr int GAME_SCENE_INDEX = 2;
    static constexpr int GUIDED_GAME_SCENE_INDEX = 3;

    static const std::string& MenuSceneName();

    /// The game scene that fits the selected page; the plain one if there is no such page.
    static const std::string& GameSceneName();
    static int GetCurrentGameSceneIndex();
};

} // namespace Game
