/*
 * Keeps a two-state control in step with its state nodes and its group. Changes of state go
 * through Set(), which updates the nodes, then turns the others off, and raises its own event
 * last.
 */
#include "Platform/Toolkit/Controls/Toggle.h"

namespace Platform {

ToggleGroup* Toggle::Group() const {
    return group.Get();
}

void Toggle::SetGroup(Handle<ToggleGroup> value) {
    // Also clears out handles to toggles that no longer exist.
    if (group)
        std::erase_if(group->toggles, [this](const Handle<Toggle>& member) { return !member || member == this; });
    group = value;
    if (!group)
        return;
    group->toggles.emplace_back(this);
    if (isOn)
        TurnOthersOff(true);
}

void Toggle::SetStateNodes(Handle<Node> whenOn, Handle<Node> whenOff) {
    onNode = whenOn;
    offNode = whenOff;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (event.button == MouseButton::Left && Responds() && !mustStayOn)
        SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    // The flag changes before anyone is told, so listeners of the others already see this one on.
    // Returning when nothing changed also keeps toggles that are already off from reporting again.
    if (std::exchange(isOn, value) == value)
        return;
    ShowState();
    if (value && group)
        TurnOthersOff(notify);
    if (notify)
        ValueChanged.Raise(value);
}

void Toggle::TurnOthersOff(bool notify) {
    // A copy, because a listener may add toggles or destroy the group.
    for (const Handle<Toggle>& other : std::vector(group->toggles))
        if (other && other != this)
            other->Set(false, notify);
}

void Toggle::ShowState() const {
    if (onNode)
        onNode->SetActive(isOn);
    if (offNode)
        offNode->SetActive(!isOn);
}

Toggle* ToggleGroup::Selected() const {
    // Skips handles of destroyed toggles, which stay listed until a member next leaves the group.
    for (const Handle<Toggle>& toggle : toggles)
        if (toggle && toggle->IsOn())
            return toggle.Get();
    return nullptr;
}

} // namespace Platform
