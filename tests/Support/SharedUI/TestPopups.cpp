/*
 * Puts a minimal menu scene in place of the real one, so that popups can be opened and pressed
 * without the rest of the menu. Opening the scene and pressing an item both step a few frames, so
 * a test can look at the result right away.
 */
#include "Support/SharedUI/TestPopups.h"

#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "SharedUI/Effects/FlowLook.h"
#include "SharedUI/Layout/Popups.h"
#include "SharedUI/Layout/Toasts.h"
#include "SharedUI/Settings/SettingsWindowToggle.h"

namespace Testing {

using namespace Platform;

namespace {

/// Enough for the stand-ins to answer and for a routine to take up the answer.
constexpr int SETTLING_FRAMES = 4;

void BuildBareMenu(Node& root) {
    const Element screen = UI::PortraitScreen(root, "Screen").Fill(UI::Theme::Paper());
    UI::IconButton(screen, "Settings", Icon::Settings).Pin(Alignment::BottomRight).With<SettingsWindowToggle>();
    UI::BuildMenuPopups(root);
    UI::BuildToasts(root);
    UI::BuildDeviceOverlays(root);
}

} // namespace

TestPopups::TestPopups(ApplicationSupport::ApplicationSettings settings, HeadlessOptions options)
    : TestCore(std::move(settings), options) {
    UI::RegisterFlowLook();
    // Only registers the builder; the scene is there after OpenMenu.
    SetScene(Game::SceneService::MENU_SCENE_INDEX, BuildBareMenu);
}

void TestPopups::OpenMenu() {
    LoadScene(Game::SceneService::MENU_SCENE_INDEX);
    Step(SETTLING_FRAMES);
}

void TestPopups::ReturnToMenu() {
    // Both flags are set before the scene loads, so that it starts up with them.
    Game::GameManager::Instance().ColoringSceneWasOpenedAtLeastOnce = true;
    Game::GameManager::Instance().WelcomeSequenceCompleted = true;
    OpenMenu();
}

void TestPopups::Press(std::string_view nameOrText) {
    // Qualified, because the member of the same name hides the free function.
    Testing::Press(*this, nameOrText);
    Step(SETTLING_FRAMES);
}

bool TestPopups::CanPress(std::string_view nameOrText) {
    const auto item = FindItem(nameOrText);
    // False as well if there is no such item.
    return item && item->clickable;
}

std::string TestPopups::TextOf(std::string_view name) {
    // Empty also if there is no such item, so an empty result does not prove that it is shown.
    return FindItem(name).value_or(InterfaceItem()).text;
}

} // namespace Testing
