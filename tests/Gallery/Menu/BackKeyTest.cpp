/*
 * Stacks popups and panels over the menu and presses the back key: a press closes the topmost one,
 * and the application is asked to quit once the gallery alone is left.
 */
#include "TestMenu.h"

#include "Platform/Runtime/Application.h"

#include <gtest/gtest.h>

namespace UI::MainMenu {
namespace {

using namespace Platform;
using Testing::IsShown;
using Testing::TestMenu;

// Reading the flag also clears it, so a check sees just a quit asked for since the previous call.
bool QuitRequested() {
    return std::exchange(Application::Current().quitRequested, false);
}

TEST(BackKey, ClosesThePopupOrPanelOnTopAndQuitsOnlyWhenNoneIsLeft) {
    TestMenu menu({.familyFriendly = true, .levelSystemEnabled = true});
    menu.AddBook("Birds", 101, 4);
    menu.Open();
    menu.Press("Settings");
    menu.Press("Privacy Policy");
    ASSERT_TRUE(IsShown("Question"));

    menu.PressKey(Key::Escape);
    EXPECT_FALSE(IsShown("Question"));
    EXPECT_TRUE(IsShown("Privacy Policy")) << "the settings under the gate stay open";
    EXPECT_FALSE(QuitRequested());

    menu.PressKey(Key::Escape);
    EXPECT_FALSE(IsShown("Privacy Policy"));
    EXPECT_FALSE(QuitRequested());

    menu.PressKey(Key::Escape);
    EXPECT_TRUE(QuitRequested());

    // The quit above is no more than a raised flag, so the same menu can go on to a panel.
    menu.Press("Achievements");
    ASSERT_TRUE(IsShown("Heading"));
    menu.PressKey(Key::Escape);
    EXPECT_FALSE(IsShown("Heading")) << "the achievements panel goes back to the gallery";
    EXPECT_FALSE(QuitRequested());
}

} // namespace
} // namespace UI::MainMenu
