// The game in its window, as coloring-book runs it but for the logo, with a watcher that prints one line and quits.
//   window-probe start DATA_DIR   the monotonic clock and the CPU time when the gallery is first on show and takes taps
//   window-probe still DATA_DIR   the wall, CPU and thread time, and the frames drawn, while a picture is left alone

#include "../Meters.h"
#include "App/Launch.h"
#include "App/Startup/ApplicationLoader.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Platform/Graphics/Display.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/Inspection.h"

#include <fmt/format.h>

#include <unistd.h>

namespace {

using namespace Platform;
using Benchmarks::Times;

bool CanPress(std::string_view namePrefix) {
    return std::ranges::any_of(ListInterfaceItems(), [&](const InterfaceItem& item) {
        return item.isButton && item.clickable && item.name.starts_with(namePrefix);
    });
}

void SkipLogo(const std::string& /*scene*/) {
    if (auto* loader = Scene::FindFirst<ApplicationSupport::ApplicationLoader>())
        loader->StartupAnimation = nullptr;
}

class Watcher : public Component {
public:
    Routine Watch(bool stillPicture) {
        while (!CanPress("Page_"))
            co_await EndOfFrame();
        if (stillPicture)
            co_await WatchStillPicture();
        else
            fmt::print("{} {}\n", Times::Now().wall, Times::Now().cpu);
        Application::Current().quitRequested = true;
    }

private:
    Routine WatchStillPicture() {
        constexpr int LARGEST_PIXEL_PAGE = 124;
        Game::GameManager::Instance().SelectedPageId = LARGEST_PIXEL_PAGE;
        Game::GameManager::OnPageSelected(Content::Library::Pages().Get(LARGEST_PIXEL_PAGE));
        while (!CanPress("Color_"))
            co_await EndOfFrame();
        co_await Seconds(3);

        // By now this is the last before the host, which asks the same.
        Phases().Draw.Add(this, [this] { framesDrawn += Display::FrameChanged(); });
        const Times before = Times::Now();
        co_await Seconds(10);
        const Times spent = Times::Now() - before;
        fmt::print("{} {} {} {}\n", spent.wall, spent.cpu, spent.thread, framesDrawn);
    }

    int framesDrawn = 0;
};

} // namespace

int main(int argc, char** argv) try {
    constexpr unsigned PATIENCE_SECONDS = 60;
    if (argc != 3)
        throw std::invalid_argument("usage: window-probe start|still DATA_DIR");
    alarm(PATIENCE_SECONDS);

    const App::Options options{.dataDir = argv[2]};
    DesktopHost host(App::Describe(options), options.WindowSize(), false);
    App::Launch(options);
    Scene::Loaded().Add(&SkipLogo);
    auto& watcher = Scene::PersistentRoot().AddChild("Watcher").Add<Watcher>();
    watcher.StartRoutine(watcher.Watch(argv[1] == std::string_view("still")));
    host.Run();
} catch (const std::exception& error) {
    fmt::print(stderr, "window-probe: {}\n", error.what());
    return 1;
}
