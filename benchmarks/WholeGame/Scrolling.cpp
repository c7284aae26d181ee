/*
 * Measures what a frame of gallery scrolling costs with 50 pages and with 5,000, and sets the long
 * list against the short one. Each run sets up a loopback content server, starts a game on
 * settings that point to it, grows the library, and then sends scripted swipes while it samples
 * times and previews after each stepped frame. The server must exist before the game, which takes
 * its settings and bundle folder from it. What the run gathers becomes ratios, peaks and limits in
 * the table.
 */
#include "../Meters.h"
#include "Budgets.h"
#include "Core/Content/Library.h"
#include "Gallery/Grid/TileGrid.h"
#include "Gallery/Tiles/AbstractUIPageItem.h"
#include "MeasuredGame.h"
#include "Platform/Runtime/Screen.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Files.h"
#include "Support/Platform/LoopbackServer.h"

#include <set>

namespace Benchmarks {

using namespace Platform;

namespace {

/// A content server on this machine, from which the game takes its index and the bundles that are not built in. The
/// site is the built-in one, and its index sends the game here for bundles.
class ContentServer {
public:
    // Two links are rewritten in copies: the index then names this server for bundles, and the
    // settings name this server for the index. The shared files themselves are only read.
    ContentServer() {
        const std::filesystem::path share = Application::DefaultShareFolder();
        std::filesystem::copy(share / "site", folder / "site", std::filesystem::copy_options::recursive);
        const std::string index = Files::ReadText(share / "site" / "config" / "index.json");
        server.Serve("/config/index.json",
                     ReplaceAll(index, "https://packaged.invalid/bundles/", server.Url("/bundles/")));
        server.ServeFolder(folder / "site");
        const std::string settings = Files::ReadText(share / "resources" / "settings.json");
        Files::Write(Settings(), ReplaceAll(settings, "https://packaged.invalid/config/index.json",
                                            server.Url("/config/index.json")));
    }

    [[nodiscard]] std::filesystem::path Settings() const { return folder / "settings.json"; }
    [[nodiscard]] std::filesystem::path BundleFolder() const { return folder / "site" / "bundles"; }
    // Counts requests, not distinct bundles, so a bundle fetched twice counts twice. The index
    // lies under /config/ and is left out.
    [[nodiscard]] int BundlesGiven() const {
        int count = 0;
        for (const auto& request : server.Requests())
            count += request.path.starts_with("/bundles/");
        return count;
    }

private:
    // Declared before the server and so destroyed after it: the files outlast the server that
    // hands them out.
    Testing::TemporaryFolder folder;
    Testing::LoopbackServer server;
};

// Each of the Samples gets one entry per measured frame. The two counts are differences over the
// swipes, and deepestPage is a position in the book of all pages, not a page ID.
struct ScrollCost {
    Samples cpu;
    Samples wall;
    Samples thread;
    Samples previewsHeld;
    int newPreviews = 0;
    int bundlesGiven = 0;
    int deepestPage = 0;
};

// A running total of the pages flagged as having a preview, so a caller needs the difference of
// two calls.
int PreviewsEverLoaded() {
    return int(Content::Library::Pages().FindAll(&Content::Page::hasCachedPreview).size());
}

/// Counts the previews that tiles have shown and that anyone still keeps.
class PreviewCensus {
public:
    // Adds the covers on show now, then drops the textures that have died. One that its tile has
    // let go of still counts while something else owns it.
    int Take() {
        for (const auto* tile : Scene::FindAll<UI::MainMenu::GridBuilder::AbstractUIPageItem>())
            seen.insert(tile->PageCover->MainTexture());
        std::erase_if(seen, [](const auto& preview) { return preview.expired(); });
        return int(seen.size());
    }

private:
    // Weak pointers keep no texture alive, so counting does not change the count. Ordering by
    // owner stays valid after a texture dies, and a texture on two tiles is counted once.
    std::set<std::weak_ptr<GpuTexture>, std::owner_less<>> seen;
};

/// Ten seconds of brisk swipes, from `firstPage` on. A short list is gone down and up again, so that it too keeps
/// loading previews.
ScrollCost ScrollThrough(int pageCount, int firstPage) {
    // 30 swipes of 20 frames make 600 frames, which is ten seconds at 60 frames a second.
    constexpr int SWIPES = 30, FRAMES_PER_SWIPE = 20, PAGES_PER_SWIPE = 12;
    constexpr float PIXELS_PER_FRAME = 25;
    const ContentServer server;
    // Declared after the server, so the game is gone before the server stops.
    MeasuredGame game(server.Settings());
    game.GrowLibraryTo(pageCount, server.BundleFolder());
    if (firstPage > 0) {
        // As the gallery does on the way back from a picture.
        const std::shared_ptr<Content::Book> all = Content::Library::Books().BookAll();
        for (auto* grid : Scene::FindAll<UI::MainMenu::GridBuilder::TileGrid>())
            grid->ScrollToPageDelayed(all->PagesIDs().at(firstPage));
        // These seconds come before the counters start, so the jump and the previews it loads stay
        // out of the result.
        game.StepSeconds(2);
    }

    // The counts start as negative totals and get the final totals added below: 40 before and 100
    // after leave 60.
    ScrollCost cost{.newPreviews = -PreviewsEverLoaded(), .bundlesGiven = -server.BundlesGiven()};
    PreviewCensus census;
    // Only the step is timed. Sending the event and taking the census happen outside the clock.
    const auto frame = [&](InputEvent event) {
        game.Send(std::move(event));
        const Times times = Times::Of([&] { game.Step(); });
        cost.cpu.Add(times.cpu);
        cost.wall.Add(times.wall);
        cost.thread.Add(times.thread);
        cost.previewsHeld.Add(census.Take());
    };
    for (int swipe = 0; swipe < SWIPES; ++swipe) {
        // Integer division sets how many swipes go one way. With 50 pages it is 50 / 12 = 4, so
        // swipes 0 to 3 go onward and 4 to 7 back; with 5,000 it is 416, so all 30 go onward.
        // pageCount must be at least 12, or the divisor is zero.
        const bool onward = swipe / (pageCount / PAGES_PER_SWIPE) % 2 == 0;
        const Vec2 step(0, onward ? PIXELS_PER_FRAME : -PIXELS_PER_FRAME);
        // Begins ten steps, 250 pixels, to one side of a point at 45% of the screen, so that
        // swipes in both directions pass over the same middle stretch.
        const Vec2 start = Vec2(Screen::Current().size) * 0.45f - step * (FRAMES_PER_SWIPE / 2.0f);
        // Brings the pointer to the start before the press, since the last swipe left it
        // elsewhere.
        game.Send(InputEvents::MouseMoved{start});
        frame(InputEvents::ButtonChanged{MouseButton::Left, true});
        // 18 moves, which with the press and the release make up the 20 frames.
        for (int i = 1; i < FRAMES_PER_SWIPE - 1; ++i)
            frame(InputEvents::MouseMoved{start + step * float(i)});
        frame(InputEvents::ButtonChanged{MouseButton::Left, false});
    }
    cost.newPreviews += PreviewsEverLoaded();
    cost.bundlesGiven += server.BundlesGiven();
    const auto& pages = Content::Library::Books().BookAll()->PagesIDs();
    for (const auto* tile : Scene::FindAll<UI::MainMenu::GridBuilder::AbstractUIPageItem>())
        if (const auto id = tile->ID())
            cost.deepestPage = std::max(cost.deepestPage, int(std::ranges::find(pages, *id) - pages.begin()));
    return cost;
}

} // namespace

// A gallery that stood still would look cheap, so the long run must first prove that it loaded
// previews and fetched bundles.
void MeasureScrolling(Table& table) {
    constexpr int FAR_FROM_THE_START = 2'500;
    const ScrollCost few = ScrollThrough(50, 0), many = ScrollThrough(5'000, FAR_FROM_THE_START);
    Require(many.newPreviews > 50 && many.bundlesGiven > 50, "the gallery did not scroll, or loaded no previews");
    // All threads together would drown the game's work in the software driver's, so this goes by the wall and by the
    // game's thread, whichever is worse.
    const double byWall = many.wall.Mean() / few.wall.Mean(), byThread = many.thread.Mean() / few.thread.Mean();
    // The worse ratio counts: 1.2 by the wall and 1.4 by the thread give 1.4, against a limit of
    // 1.5.
    table.Row("scrolling 5,000 pages against 50", std::max(byWall, byThread), 1.5, "x",
              fmt::format("wall {:.2f}x: {:.1f} / {:.1f} ms a frame; the game's thread {:.2f}x: {:.1f} / {:.1f} ms; "
                          "pages {} to {}, {} previews from the server",
                          byWall, many.wall.Mean(), few.wall.Mean(), byThread, many.thread.Mean(), few.thread.Mean(),
                          FAR_FROM_THE_START, many.deepestPage, many.bundlesGiven));
    table.Row("scrolling 5,000 pages: the worst frame", many.wall.Max(), 50, " ms",
              fmt::format("wall; 99th percentile {:.1f} ms; at worst {:.1f} ms on the game's thread, {:.0f} ms CPU",
                          many.wall.Percentile(0.99), many.thread.Max(), many.cpu.Max()));
    // The short list's peak is the limit, so memory may not grow with the length of the library.
    table.Row("scrolling 5,000 pages: previews in memory", many.previewsHeld.Max(), few.previewsHeld.Max(), "",
              "the limit is the count with 50 pages");
}

} // namespace Benchmarks
