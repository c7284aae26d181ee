/*
 * Plays the part of the game outside the picture: waits for the gallery, opens a page, and finds
 * or presses items on the screen. Steps and taps go through the host, and an action that cannot be
 * done throws a message saying why. Press and Sees match the whole object name or text, case
 * included.
 */
#include "playtest/Player.h"

#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Gallery/Menu/MainView.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/Inspection.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Playtest {

using namespace Platform;

void Player::WaitForMenu() {
    const auto isBuilt = [] {
        const auto* view = Scene::FindFirst<UI::MainMenu::MainView>();
        return view && !view->IsPreloaderShown();
    };
    if (!host.StepUntil(isBuilt))
        throw std::runtime_error("the gallery did not appear");
}

void Player::Open(int pageId) {
    using Game::GameManager;
    // The cast wraps a negative id, so -1 looks up page 4294967295.
    const auto page = Content::Library::Pages().Get(std::uint32_t(pageId));
    if (!page)
        throw std::runtime_error(fmt::format("there is no page {}", pageId));
    // Checked before SelectedPageId is written, so a refused call leaves the selection as it was.
    if (!GameManager::CanSwitchScene())
        throw std::runtime_error("a picture is being opened already");
    GameManager::Instance().SelectedPageId = pageId;
    GameManager::OnPageSelected(page);
    host.Step();
}

void Player::Press(std::string_view name) {
    std::vector<InterfaceItem> matches = ListInterfaceItems();
    std::erase_if(matches, [&](const InterfaceItem& item) { return item.name != name && item.text != name; });
    // Among several matches the first clickable one wins. The others stay in the list, which lets
    // the message tell an absent item from a disabled one.
    const auto reachable = std::ranges::find_if(matches, &InterfaceItem::clickable);
    if (reachable == matches.end())
        throw std::runtime_error(
            fmt::format("\"{}\" {}", name, matches.empty() ? "is not on the screen" : "cannot be pressed now"));
    host.Tap(reachable->rect.Center());
}

bool Player::Sees(std::string_view name) const {
    return std::ranges::any_of(ListInterfaceItems(),
                               [&](const auto& item) { return item.name == name || item.text == name; });
}

} // namespace Playtest
