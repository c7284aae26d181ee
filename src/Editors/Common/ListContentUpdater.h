#pragma once

#include "Platform/Scene/Node.h"
#include "Platform/Scene/Template.h"

namespace NumberedEditor::UI {

/// Keeps a container's children in step with a list. Views are made when first needed, and then only hidden.
struct ListContentUpdater {
    /// The view of that child; if there is no such child, a new last one.
    template <class View>
    static View& ViewAt(Platform::Node& container, int index, const Platform::Template<View>& viewTemplate) {
        return index < container.ChildCount() ? container.Child(index).Require<View>()
                                              : Platform::Instantiate(viewTemplate, container);
    }

    static void HideFrom(const Platform::Node& container, int firstIndex) {
        for (int index = firstIndex; index < container.ChildCount(); ++index)
            container.Child(index).SetActive(false);
    }

    /// Shows one view for each item and calls `apply(item, view)`.
    template <class View, class Items, class Apply>
    static void Update(Platform::Node& container, const Platform::Template<View>& viewTemplate, Items& items,
                       Apply apply) {
        int count = 0;
        for (auto& item : items) {
            View& view = ViewAt(container, count++, viewTemplate);
            view.Owner().SetActive(true);
            apply(item, view);
        }
        HideFrom(container, count);
    }
};

} // namespace NumberedEditor::UI
