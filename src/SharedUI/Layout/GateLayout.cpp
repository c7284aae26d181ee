/*
 * Builds a window that asks a question and offers eight numbered keys, and registers it with a
 * controller on a canvas of its own. The question is made without a text here; the window
 * component receives its label and the keys to work with.
 */
#include "SharedUI/Gate/ParentalGate.h"
#include "SharedUI/Gate/ParentalGateController.h"
#include "SharedUI/Layout/DialogFrame.h"
#include "SharedUI/Layout/Popups.h"
#include "SharedUI/Layout/SortOrder.h"

#include <fmt/format.h>

namespace UI {

using namespace Platform;

namespace {

MainMenu::ParentalGate& GateWindow(Node& parent) {
    constexpr int ANSWERS = 8;
    constexpr float KEY_SIZE = 164;

    const auto [root, card] = ShadedDialog(parent, "ParentalGateWindow");
    auto& gate = root.Add<MainMenu::ParentalGate>();
    DialogHeading(card, Icon::Lock, "Ask a grown-up");
    DialogMessage(card, "Solve this to continue.");
    gate.parentalGateTask = Headline(card, "Question");

    const Element keys = Grid(card, "Answers", ANSWERS / 2, {KEY_SIZE, KEY_SIZE}, Theme::GAP);
    // The keys run from 1 to 8 and are stored in that order, so key 5 is at index 4 of
    // answerVariants. Keep label and order in step when changing the range.
    for (int answer = 1; answer <= ANSWERS; ++answer) {
        const Element key = Card(keys, fmt::format("Answer{}", answer)).Round().Clickable();
        Title(key, "Text", std::to_string(answer));
        gate.answerVariants.push_back(key);
    }
    gate.CloseButton = DialogCloseButton(card, "CloseGate");
    return gate;
}

} // namespace

void BuildParentalGate(Node& sceneRoot) {
    const Element canvas = PortraitScreen(sceneRoot, "ParentalGate", SortOrder::PARENTAL_GATE);
    AddPopupController<ParentalGateController>(canvas, GateWindow);
}

} // namespace UI
