#pragma once

#include "Platform/Toolkit/Controls/Control.h"

#include <vector>

namespace Platform {

class ToggleGroup;

/// A control that a click turns on and off. It starts off.
class Toggle : public Control {
public:
    /// At once and only on a change, also one made by code. In a group, the toggle that goes off reports first.
    Event<bool> ValueChanged;

    [[nodiscard]] bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnSilently(bool value) { Set(value, false); }

    [[nodiscard]] ToggleGroup* Group() const;
    /// Joining selects nothing; a toggle that joins while it is on turns the others off.
    void SetGroup(Handle<ToggleGroup> value);

    /// Nodes that are active only while it is on, and only while it is off; either may be empty.
    void SetStateNodes(Handle<Node> whenOn, Handle<Node> whenOff);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Set(bool value, bool notify);
    void TurnOthersOff(bool notify);
    void ShowState() const;

    Handle<ToggleGroup> group;
    Handle<Node> onNode;
    Handle<Node> offNode;
    bool isOn = false;
};

/// At most one of its toggles is on.
class ToggleGroup final : public Component {
public:
    /// Whether a click may turn off the one that is on. Code always may.
    bool allowSwitchOff = false;

    /// The toggle that is on, or null.
    [[nodiscard]] Toggle* Selected() const;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> toggles;
};

} // namespace Platform
