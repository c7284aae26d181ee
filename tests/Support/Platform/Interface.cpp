/*
 * Looks items up in the toolkit's list of the interface and turns a match into a tap at its
 * center.
 */
#include "Support/Platform/Interface.h"

#include <gtest/gtest.h>

namespace Testing {

using namespace Platform;

std::optional<InterfaceItem> FindItem(std::string_view nameOrText) {
    std::optional<InterfaceItem> found;
    // A clickable match replaces any earlier one, a plain match only another plain one; in a tie
    // the later wins.
    for (InterfaceItem& item : ListInterfaceItems())
        if ((item.name == nameOrText || item.text == nameOrText) && (!found || item.clickable >= found->clickable))
            found = std::move(item);
    return found;
}

void Press(HeadlessHost& host, std::string_view nameOrText) {
    if (const std::optional<InterfaceItem> item = FindItem(nameOrText))
        host.Tap(item->rect.Center());
    else
        ADD_FAILURE() << "There is no \"" << nameOrText << "\" on the screen.";
}

} // namespace Testing
