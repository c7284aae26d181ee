/*
 * Describes what is on screen by walking the compositor's graphics in their order. Each visible
 * graphic leads to its nearest click handler, which is listed once as a button, even if several
 * graphics belong to it. Visible texts then fill in the button's text or become items of their
 * own. The toolkit's shared work counters are also reached here.
 */
#include "Platform/Toolkit/Inspection.h"

#include "Platform/Runtime/Global.h"
#include "Platform/Toolkit/Compositor.h"
#include "Platform/Toolkit/Controls/Control.h"
#include "Platform/Toolkit/Drawing/Text.h"
#include "Platform/Toolkit/Pointer/Dispatch.h"
#include "Platform/Toolkit/Pointer/Pointers.h"

#include <unordered_map>

namespace Platform {

namespace {

bool TapReaches(const Node& button, Vec2 point) {
    const Control* control = button.Get<Control>();
    // Both the hit and the control must agree; a handler without a Control needs only the hit.
    return NearestHandler<ClickHandler>(Pointers::HitAt(point)) == &button && (!control || control->Responds());
}

Rect VisibleRect(const Node& node) {
    const Box* box = node.Get<Box>();
    return box ? box->ScreenRect().Intersection(PaintState::Of(node).clip) : Rect();
}

} // namespace

std::vector<InterfaceItem> ListInterfaceItems() {
    std::vector<InterfaceItem> items;
    std::unordered_map<const Node*, std::size_t> listedButtons;
    // The loop runs over a vector of its own, so changes to the compositor's list do not disturb
    // it.
    for (const auto& [graphic, state] : std::vector(Global<Compositor>().Graphics())) {
        if (!graphic || !state.Visible() || !graphic->OwnBox().ScreenRect().Overlaps(state.clip))
            continue;
        Node& node = graphic->Owner();
        const Node* button = NearestHandler<ClickHandler>(&node);
        if (button && !listedButtons.contains(button)) {
            const Rect rect = VisibleRect(*button);
            listedButtons[button] = items.size();
            items.push_back({button->Name(), {}, rect, true, TapReaches(*button, rect.Center())});
        }

        const auto* text = dynamic_cast<const Text*>(graphic.Get());
        if (!text || text->GetText().empty() || text->GetColor().a <= 0)
            continue;
        if (button && items[listedButtons[button]].text.empty())
            items[listedButtons[button]].text = text->GetText();
        // A text on the button's own node gets no second item.
        if (button != &node) {
            const Rect rect = VisibleRect(node);
            items.push_back({node.Name(), text->GetText(), rect, false, button && TapReaches(*button, rect.Center())});
        }
    }
    // Removal waits until the end because listedButtons holds positions in this vector.
    std::erase_if(items, [](const InterfaceItem& item) { return item.rect.Empty(); });
    return items;
}

ToolkitCounters& ToolkitWork() {
    return Global<ToolkitCounters>();
}

} // namespace Platform
