/*
 * Keeps the state that all palette buttons share. SetSelected() hands the change to the subclass's
 * SetSelection() and then reads `selected` back, so a subclass has to set that field itself. The
 * tap count lasts no longer than the selection.
 */
#include "ColoringScene/Selectors/AbstractUIColoringToolSelector.h"

#include "Core/Game/GameManager.h"
#include "Platform/Toolkit/Controls/ScrollView.h"
#include "Platform/Toolkit/Layout/Layout.h"

#include <stdexcept>

namespace UI::ColoringScene {

using namespace Platform;

void AbstractUIColoringToolSelector::SetSelected(bool value) {
    SetSelection(value);
    if (!selected)
        timesStruck = 0;
}

void AbstractUIColoringToolSelector::Show() {
    throw std::logic_error("Show is not implemented for this kind of selector");
}

void AbstractUIColoringToolSelector::Hide() {
    throw std::logic_error("Hide is not implemented for this kind of selector");
}

void AbstractUIColoringToolSelector::ScrollIntoView() const {
    if (auto* view = Owner().GetInParents<ScrollView>()) {
        Layout::RebuildNow(view->content->Owner()); // A new button has no place yet.
        view->Reveal(Owner().Require<Box>());
    }
}

void AbstractUIColoringToolSelector::Struck() {
    constexpr int TAPS_TO_START = 5;

    if (++timesStruck < TAPS_TO_START)
        return;
    // Taps one to four have returned above. The fifth raises true and leaves the count at 5; the
    // sixth raises false and resets it to 0, so a seventh counts as the first again.
    const bool start = timesStruck == TAPS_TO_START;
    if (!start)
        timesStruck = 0;
    Game::GameManager::Events().AutoResolveToggled.Raise(start);
}

void AbstractUIColoringToolSelector::StoreColor(Platform::Color newColor) {
    color = newColor;
    button->SetNormalTint(newColor);
}

} // namespace UI::ColoringScene
