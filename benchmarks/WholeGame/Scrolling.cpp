#include "../Meters.h"
#include "Budgets.h"
#include "Core/Content/Library.h"
#include "Gallery/Tiles/AbstractUIPageItem.h"
#include "MeasuredGame.h"
#include "Platform/Runtime/Screen.h"
#include "Platform/Scene/Scene.h"

#include <set>

namespace Benchmarks {

using namespace Platform;

namespace {

struct ScrollCost {
    Samples cpu;
    Samples wall;
    Samples thread;
    Samples previewsHeld;
    int newPreviews = 0;
};

int PreviewsEverLoaded() {
    return int(Content::Library::Pages().FindAll(&Content::Page::hasCachedPreview).size());
}

/// Counts the previews that tiles have shown and that anyone still keeps.
class PreviewCensus {
public:
    int Take() {
        for (const auto* tile : Scene::FindAll<UI::MainMenu::GridBuilder::AbstractUIPageItem>())
            seen.insert(tile->PageCover->MainTexture());
        std::erase_if(seen, [](const auto& preview) { return preview.expired(); });
        return int(seen.size());
    }

private:
    std::set<std::weak_ptr<GpuTexture>, std::owner_less<>> seen;
};

/// Ten seconds of brisk swipes. A short list is gone down and up again, so that it too keeps loading previews.
ScrollCost ScrollThrough(int pageCount) {
    constexpr int SWIPES = 30, FRAMES_PER_SWIPE = 20, PAGES_PER_SWIPE = 12;
    constexpr float PIXELS_PER_FRAME = 25;
    MeasuredGame game;
    game.GrowLibraryTo(pageCount);

    ScrollCost cost{.newPreviews = -PreviewsEverLoaded()};
    PreviewCensus census;
    const auto frame = [&](InputEvent event) {
        game.Send(std::move(event));
        const Times times = Times::Of([&] { game.Step(); });
        cost.cpu.Add(times.cpu);
        cost.wall.Add(times.wall);
        cost.thread.Add(times.thread);
        cost.previewsHeld.Add(census.Take());
    };
    for (int swipe = 0; swipe < SWIPES; ++swipe) {
        const bool onward = swipe / (pageCount / PAGES_PER_SWIPE) % 2 == 0;
        const Vec2 step(0, onward ? PIXELS_PER_FRAME : -PIXELS_PER_FRAME);
        const Vec2 start = Vec2(Screen::Current().size) * 0.45f - step * (FRAMES_PER_SWIPE / 2.0f);
        game.Send(InputEvents::MouseMoved{start});
        frame(InputEvents::ButtonChanged{MouseButton::Left, true});
        for (int i = 1; i < FRAMES_PER_SWIPE - 1; ++i)
            frame(InputEvents::MouseMoved{start + step * float(i)});
        frame(InputEvents::ButtonChanged{MouseButton::Left, false});
    }
    cost.newPreviews += PreviewsEverLoaded();
    return cost;
}

} // namespace

void MeasureScrolling(Table& table) {
    const ScrollCost few = ScrollThrough(50), many = ScrollThrough(5'000);
    Require(many.newPreviews > 50, "the gallery did not scroll, or loaded no previews");
    table.Row("scrolling 5,000 pages against 50", many.cpu.Mean() / few.cpu.Mean(), 1.5, "x",
              fmt::format("{:.1f} / {:.1f} ms CPU a frame; {} previews arrived", many.cpu.Mean(), few.cpu.Mean(),
                          many.newPreviews));
    table.Row("scrolling 5,000 pages: the worst frame", many.cpu.Max(), 50, " ms",
              fmt::format("CPU; at worst {:.0f} ms on the game's thread, {:.0f} ms wall", many.thread.Max(),
                          many.wall.Max()));
    table.Row("scrolling 5,000 pages: previews in memory", many.previewsHeld.Max(), few.previewsHeld.Max(), "",
              "the limit is the count with 50 pages");
}

} // namespace Benchmarks
