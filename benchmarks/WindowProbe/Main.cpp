// The game in its window, as coloring-book runs it, with a watcher that prints one line of milliseconds and quits.
//   window-probe start DATA_DIR     when the gallery is first on show and takes taps: the monotonic clock and the CPU
//                                   time, both less what passed while the logo played
//   window-probe no-logo DATA_DIR   the same, with the logo cut out, so that it hides none of the loading
//   window-probe still DATA_DIR     the wall, CPU and thread time, and the frames drawn, while a picture is left alone

#include "../Meters.h"
#include "App/Launch.h"
#include "App/Startup/ApplicationLoader.h"
#include "Core/Content/Library.h"
#include "Core/Game/GameManager.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Platform/Graphics/Display.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/Inspection.h"
#include "SharedUI/Startup/AbstractStartupAnimation.h"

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
        const auto findLoader = [] { return Scene::FindFirst<ApplicationSupport::ApplicationLoader>(); };
        while (!findLoader())
            co_await NextFrame();
        const Times logoBegan = Times::Now();
        for (const auto logo = findLoader()->StartupAnimation; logo && !logo->Ready();)
            co_await EndOfFrame();
        const Times logoTook = Times::Now() - logoBegan;

        while (!CanPress("Page_"))
            co_await EndOfFrame();
        const Times usable = Times::Now() - logoTook;
        if (stillPicture)
            co_await WatchStillPicture();
        else
            fmt::print("{} {}\n", usable.wall, usable.cpu);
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
        throw std::invalid_argument("usage: window-probe start|no-logo|still DATA_DIR");
    alarm(PATIENCE_SECONDS);
    Log::SetSink([](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info)
            fmt::print(stderr, "{}\n", text);
    });

    const App::Options options{.dataDir = argv[2]};
    DesktopHost host(App::Describe(options), options.WindowSize(), false);
    App::Launch(options);
    const std::string_view mode = argv[1];
    if (mode != "start")
        Scene::Loaded().Add(&SkipLogo);
    auto& watcher = Scene::PersistentRoot().AddChild("Watcher").Add<Watcher>();
    watcher.StartRoutine(watcher.Watch(mode == "still"));
    host.Run();
} catch (const std::exception& error) {
    fmt::print(stderr, "window-probe: {}\n", error.what());
    return 1;
}
