/*
 * Runs the real coloring scenes without a window and lets tests act on them as a player would.
 * TestCore supplies the running host, and Player works on that same host to press, choose and
 * paint. The constructors register looks and scenes before the first scene loads, and a picture
 * has to be added before it can be entered. The static helpers read whichever scene is active at
 * the time of the call.
 */
#pragma once

#include "Coloring/Effects/PictureLooks.h"
#include "Coloring/Regions/IRegion.h"
#include "ColoringScene/ColorPicker/InterfaceLooks.h"
#include "ColoringScene/Layout/GameScenes.h"
#include "ColoringScene/View/ColoringView.h"
#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Core/Saves/ImageStateManager.h"
#include "Support/Core/TestCore.h"
#include "Support/Platform/Interface.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

namespace Testing {

using ColoringBook::Saves::ImageStateManager;
using Content::PageType;
using Game::GameManager;
using Game::SceneService;
using UI::ColoringScene::ColoringView;

/// The two real coloring scenes, on sample pictures and with an empty menu.
class TestScreen : public TestCore, public Playtest::Player {
public:
    // TestCore is the first base and so is complete when Player receives it as its host. Swapping
    // the bases would hand Player a host that is not built yet.
    explicit TestScreen(ApplicationSupport::ApplicationSettings settings = {})
        : TestCore(std::move(settings)), Player(static_cast<HeadlessHost&>(*this)) {
        // As the game does before its first scene.
        Effects::RegisterPictureLooks();
        UI::ColoringScene::ColorPicker::RegisterInterfaceLooks();
        // Both builders replace the scenes before anything loads by index. The menu is loaded
        // last, as the place from which pictures are opened.
        SetScene(SceneService::GAME_SCENE_INDEX, UI::ColoringScene::BuildColoringScene);
        SetScene(SceneService::GUIDED_GAME_SCENE_INDEX, UI::ColoringScene::BuildGuidedColoringScene);
        LoadScene(SceneService::MENU_SCENE_INDEX);
    }

    /// Starts with that picture open as page 1.
    explicit TestScreen(const SamplePicture& picture) : TestScreen(ApplicationSupport::ApplicationSettings()) {
        // The page has to exist before Enter can open it by its ID.
        AddPage(1, picture);
        Enter(1);
    }

    // Returns after the wait for the picture, so callers can paint right away.
    void Enter(int pageId) {
        Open(pageId);
        WaitForPicture();
    }

    // The color stays chosen afterwards, so a following Paint uses it again.
    void PaintWith(int color, int region) {
        ChooseColor(color);
        Paint(region);
    }

    // Needs an open coloring scene. A view of another kind makes the cast throw std::bad_cast.
    static ColoringView& View() { return dynamic_cast<ColoringView&>(*ColoringView::Active()); }
    static auto& Camera() { return *ColoringView::MainCamera(); }
    static bool InMenu() { return Platform::Scene::ActiveIndex() == SceneService::MENU_SCENE_INDEX; }
    // A copy, indexed by region, that does not follow later painting.
    static std::vector<int> Materials() { return Picture().materials; }
    static Platform::Color32 ColorOf(int region) { return View().Image().GetRegion(region)->GetMaterialColor(); }
    // For a name that is not found a default item answers, so the call does not fail.
    static bool CanPress(std::string_view name) { return FindItem(name).value_or(Platform::InterfaceItem()).clickable; }

    /// Even one that has hidden itself.
    template <class T>
    static T& Find() {
        // The scene keeps the object, and one of type T has to exist in it.
        return *Platform::Handle<T>(Platform::Scene::FindFirst<T>(Platform::Inactive::Included));
    }
};

} // namespace Testing
