/*
 * Shows the chosen option in a caption and builds a temporary list to choose another. A click
 * opens the list under the root canvas, places it beside the field and scrolls to the selected
 * option. `openList` holds the list's layer while it is open, which both prevents a second list
 * and lets Close() be called at any time.
 */
#include "Platform/Toolkit/Controls/DropDown.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/Builder/Containers.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Drawing/Text.h"

#include <limits>

namespace Platform {

void DropDown::SetOptions(std::vector<std::string> value) {
    // The buttons of an open list hold indices into the old options, so the list goes first.
    Close();
    options = std::move(value);
    SetValueSilently(0);
}

void DropDown::SetValue(int index) {
    const int before = selected;
    SetValueSilently(index);
    if (selected != before)
        ValueChanged.Raise(selected);
}

void DropDown::SetValueSilently(int index) {
    // With three options, 7 becomes 2 and -1 becomes 0. With none it is 0, which is then no valid
    // index.
    selected = options.empty() ? 0 : Clamp(index, 0, int(options.size()) - 1);
    if (caption)
        caption->SetText(options.empty() ? std::string_view() : options[selected]);
}

void DropDown::OnPointerClick(const PointerEvent& event) {
    if (event.button == MouseButton::Left && Responds() && !openList && !options.empty())
        Open();
}

void DropDown::OnDisable() {
    Close();
    Control::OnDisable();
}

void DropDown::Open() {
    Node& root = OwnBox().RootCanvas()->Owner();
    ScrollView& list = Instantiate([this](Node& parent) -> ScrollView& { return BuildList(parent); }, root);

    // The list goes below the field, or above it if it does not fit and there is more room there.
    const Rect field = OwnBox().RectIn(root), area = root.Require<Box>().LocalRect();
    Box& box = list.OwnBox();
    box.Place(Axis::Horizontal, field.x - area.x, field.width);
    // The content's height is read next, so its layout cannot wait; it runs after the width is
    // placed.
    Layout::RebuildNow(list.content->Owner());
    // The box's height less the viewport's is what the list needs around its content: content 300,
    // box 120 and viewport 100 make 320.
    const float wanted = std::min(list.content->Height() + box.Height() - list.viewport->Height(), maxListHeight);
    const float below = field.y - area.y, above = area.Max().y - field.Max().y;
    const bool drops = below >= wanted || below >= above;
    const float height = std::min(wanted, drops ? below : above);
    // Offsets count from the top of the root. With 320 wanted, 200 below and 500 above, the list
    // opens upward at 500 - 320 = 180.
    box.Place(Axis::Vertical, drops ? above + field.height : above - height, height);
    list.Reveal(list.content->Owner().Child(selected).Require<Box>());
}

void DropDown::Close() {
    if (!openList)
        return;
    openList->SetActive(false);
    // The handle is emptied before Destroy() runs, so a further Close() finds nothing to do.
    Destroy(std::exchange(openList, {}));
}

ScrollView& DropDown::BuildList(Node& root) {
    const Element layer = Panel(root, "Drop-down list").IgnoreLayout();
    layer.Add<Canvas>().SetSortOrder(std::numeric_limits<int>::max());
    openList = layer;
    Panel(layer, "Outside").OnClick({this, &DropDown::Close});

    ScrollView& list = listTemplate(layer);
    for (int i = 0; i < int(options.size()); ++i) {
        const Element option(optionTemplate(list.content->Owner()).Owner());
        option.Bold(i == selected).Get<Text>().SetText(options[i]);
        option.OnClick({this, [this, i] {
                            // A listener of ValueChanged thus finds the list already closed.
                            Close();
                            SetValue(i);
                        }});
    }
    return list;
}

} // namespace Platform
