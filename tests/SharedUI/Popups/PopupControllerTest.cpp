/*
 * Checks that a popup controller builds its window from a template at the first Toggle, then
 * reuses that window. The window counts its openings, and its whole surface acts as its close
 * button, so one tap hides it. Container and template have to be assigned before the first Toggle.
 */
#include "SharedUI/Popups/AbstractPopupController.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/Toolkit.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace UI {
namespace {

using namespace Platform;

struct CountingWindow : AbstractPopupWindow {
    void OnPopupOpen() override { ++openings; }
    int openings = 0;
};

struct CountingController : AbstractPopupController<CountingController> {};

TEST(PopupController, MakesItsWindowOnceAndBringsItToTheFrontAtEachOpening) {
    Testing::TestEngine engine;
    const Element screen = CanvasPanel(Scene::Root(), "Screen", {});
    auto& controller = Scene::Root().AddChild("Controller").Add<CountingController>();
    controller.PopupContainer = screen;
    controller.PopupTemplate = [](Node& parent) -> CountingWindow& {
        const Element root = Panel(parent, "Window").Fill(Color::White()).Clickable();
        auto& window = root.Add<CountingWindow>();
        window.CloseButton = root;
        return window;
    };

    CountingController::ActiveController()->Toggle();
    auto& window = screen.Get<CountingWindow>();
    engine.Step();
    engine.Tap({100, 100});
    EXPECT_FALSE(window.Owner().ActiveSelf());

    // The new panel takes index 1 behind the window's 0, so finding the window at 1 afterwards
    // proves that reopening moved it to the end.
    Panel(screen, "Other");
    controller.Toggle();
    EXPECT_EQ(window.openings, 2);
    EXPECT_EQ(window.Owner().SiblingIndex(), 1);

    DestroyImmediately(controller);
    EXPECT_FALSE(CountingController::ActiveController());
}

} // namespace
} // namespace UI
