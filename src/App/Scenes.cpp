/*
 * Holds the program's scene table and picks the entry to start with. A scene is known by its
 * position in the table, so the order of SceneList() and the index constants must change together.
 */
#include "App/Scenes.h"

#include "App/Startup/Layout/StartScene.h"
#include "ColoringScene/Layout/GameScenes.h"
#include "Core/Game/SceneService.h"
#include "Editors/Layout/EditorScenes.h"
#include "Gallery/Layout/MenuScene.h"

namespace App {

namespace {

// Counted from 0 in SceneList(): "Start" is 0 and "GuidedColoring" 3, so a scene inserted before
// the editors shifts both numbers.
constexpr int NUMBERED_EDITOR_SCENE_INDEX = 4;
constexpr int MATCHED_EDITOR_SCENE_INDEX = 5;

} // namespace

std::vector<Platform::SceneDefinition> SceneList() {
    return {
        {"Start", BuildStartScene},
        {"Menu", UI::MainMenu::BuildMenuScene},
        {"Coloring", UI::ColoringScene::BuildColoringScene},
        {"GuidedColoring", UI::ColoringScene::BuildGuidedColoringScene},
        {"NumberedEditor", Editors::BuildNumberedEditorScene},
        {"MatchedEditor", Editors::BuildMatchedEditorScene},
    };
}

int FirstScene(std::optional<Editor> editor) {
    if (!editor)
        return Game::SceneService::START_SCENE_INDEX;
    return editor == Editor::Numbered ? NUMBERED_EDITOR_SCENE_INDEX : MATCHED_EDITOR_SCENE_INDEX;
}

} // namespace App
