#pragma once

#include "ColoringScene/Selectors/AbstractUIColoringToolSelector.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Scene/Scene.h"

namespace UI::ColoringScene {

/// Buttons of which at most one is selected, by id and in the order in which they were made.
template <class Selector = AbstractUIColoringToolSelector>
class SelectorSet {
public:
    /// Makes a button, named after its template and its id: "Color_007".
    template <std::derived_from<Selector> Kind>
    Kind& Create(const Platform::Template<Kind>& buttonTemplate, Platform::Node& container, int id) {
        Kind& selector = Platform::Instantiate(buttonTemplate, container);
        selector.SetID(id);
        selector.Owner().SetName(Platform::Format("{0}_{1:D3}", selector.Owner().Name(), id));
        selectors.push_back(selector);
        return selector;
    }

    /// The buttons leave the layout and stop answering at once, and are destroyed at the end of the frame.
    void Clear() {
        for (const auto& selector : std::exchange(selectors, {})) {
            selector->Owner().SetActive(false);
            Platform::Destroy(Platform::Handle<Platform::Node>(selector->Owner()));
        }
    }

    void Select(int id) const {
        for (const auto& selector : selectors)
            selector->SetSelected(selector->ID() == id);
    }

    /// Null if there is none.
    [[nodiscard]] Selector* Find(int id) const {
        const auto found = std::ranges::find(selectors, id, [](const auto& selector) { return selector->ID(); });
        return found == selectors.end() ? nullptr : found->Get();
    }

    [[nodiscard]] const std::vector<Platform::Handle<Selector>>& All() const { return selectors; }

private:
    std::vector<Platform::Handle<Selector>> selectors;
};

} // namespace UI::ColoringScene
