/*
 * Carries out what a player does in terms of names and taps on the screen. Opening a book or a
 * tile first scrolls with the wheel until the item can be pressed, then presses it and lets the
 * game run on. Waiting is done in game time by stepping frames, so nothing here depends on the
 * speed of the machine. A step that cannot be done throws with a message, while the methods that
 * return a bool leave the verdict to the test.
 */
#include "Playthroughs/Journeys/Journey.h"

#include "Core/Game/SceneService.h"
#include "Platform/Runtime/FrameTime.h"
#include "Platform/Runtime/Screen.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Scene/Scene.h"
#include "Support/Platform/Interface.h"

#include <fmt/format.h>

namespace Testing {

using namespace Platform;

namespace {

constexpr std::string_view TILE_PREFIX = "Page_";
constexpr std::string_view TAB_PREFIX = "GalleryHeader_";

std::string TileName(int page) {
    return fmt::format("{}{}", TILE_PREFIX, page);
}

} // namespace

void Journey::Arrive(std::initializer_list<std::string_view> answers) {
    WaitForMenu();
    for (const std::string_view answer : answers) {
        if (!SoonSees(answer))
            throw std::runtime_error(fmt::format("the first run does not offer \"{}\"", answer));
        Press(answer);
    }
    StepSeconds(0.5f);
}

void Journey::ComeBack(int days) {
    // With 0 days the clock is not moved, and this is a plain restart. Arrive then gets no
    // answers, so it presses nothing.
    Restart([&] { GameClock().Advance(TimeSpan::FromDays(days)); });
    Arrive();
}

void Journey::OpenBook(std::string_view alias) {
    const auto isTab = [](const InterfaceItem& item) { return item.name.starts_with(TAB_PREFIX); };
    const std::vector<InterfaceItem> items = ListInterfaceItems();
    const auto anyTab = std::ranges::find_if(items, isTab);
    const std::string name = fmt::format("{}{}", TAB_PREFIX, alias);
    // Any tab on the screen will do to find the height of the strip, even if the wanted one is
    // scrolled out of view. The wheel is turned at that height, in the middle of the screen's
    // width.
    if (anyTab == items.end() || !Reveal(name, {Screen::Current().size.x / 2, anyTab->rect.Center().y}))
        throw std::runtime_error(fmt::format("the book \"{}\" has no tab that can be tapped", alias));
    Press(name);
    StepSeconds(1);
}

bool Journey::FindTile(int page) {
    return Reveal(TileName(page), Vec2(Screen::Current().size) * Vec2(0.3f, 0.4f));
}

void Journey::TapTile(int page) {
    if (!FindTile(page))
        throw std::runtime_error(fmt::format("page {} has no tile that can be tapped", page));
    Press(TileName(page));
}

void Journey::OpenTile(int page) {
    TapTile(page);
    WaitForPicture();
}

void Journey::Leave() {
    Press("Back");
    Arrive();
    // The rating dialog does not come every time. Arrive has let half a second pass after the menu
    // came, so a dialog has had time to open.
    if (CanPress("DeclineRating"))
        Press("DeclineRating");
}

void Journey::ColorPage(int page) {
    OpenTile(page);
    FinishPicture();
    Leave();
}

bool Journey::SoonSees(std::string_view nameOrText, float seconds) {
    constexpr int FRAMES_PER_LOOK = 6;
    // Looks once every six frames, and measures by unscaled time, so a changed time scale does not
    // alter the wait.
    for (const double end = FrameTime::UnscaledSinceStart() + seconds; FrameTime::UnscaledSinceStart() < end;) {
        Step(FRAMES_PER_LOOK);
        if (Sees(nameOrText)) {
            Step(); // What has only just appeared has yet to be laid out.
            return true;
        }
    }
    return false;
}

bool Journey::CanPress(std::string_view nameOrText) {
    return FindItem(nameOrText).value_or(InterfaceItem()).clickable;
}

int Journey::FirstTile() {
    std::vector<InterfaceItem> tiles = ListInterfaceItems();
    std::erase_if(tiles, [](const InterfaceItem& item) { return !item.name.starts_with(TILE_PREFIX); });
    if (tiles.empty())
        throw std::runtime_error("no tile is on the screen");
    // Since y grows upwards, the upper left tile has the smallest x - y. Centers at (100, 700),
    // (300, 700) and (100, 500) give -600, -400 and -400, so the first wins.
    const auto fromCorner = [](const InterfaceItem& tile) { return tile.rect.Center().x - tile.rect.Center().y; };
    return ParseNumber<int>(std::ranges::min(tiles, {}, fromCorner).name.substr(TILE_PREFIX.size())).value();
}

bool Journey::IsInMenu() {
    return Scene::ActiveIndex() == Game::SceneService::MENU_SCENE_INDEX;
}

bool Journey::Reveal(std::string_view nameOrText, Vec2 point) {
    constexpr int MOST_TURNS = 30;
    // An item that is not there costs 30 turns each way at half a second each, so a false result
    // takes 30 seconds of game time.
    for (const float steps : {3.0f, -3.0f}) {
        for (int turn = 0; turn < MOST_TURNS; ++turn) {
            if (CanPress(nameOrText))
                return true;
            Wheel(point, steps);
            StepSeconds(0.5f);
        }
    }
    return false;
}

} // namespace Testing
