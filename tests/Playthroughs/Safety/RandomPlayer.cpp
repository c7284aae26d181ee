/*
 * Plays the game at random: each Act() draws one habit by weight, carries it out through the
 * TestGame and lets a varying number of frames pass. The choices come from one seeded generator,
 * and a short diary tells how the latest state was reached. ChooseButton() and ChoosePoint() pick
 * targets from what the interface shows at that moment. FindTheWayBack() tries to lead from
 * wherever the play has ended to a gallery that takes taps.
 */
#include "Playthroughs/Safety/RandomPlayer.h"

#include "Coloring/Images/AbstractImage.h"
#include "ColoringScene/View/ColoringView.h"
#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Platform/Network/HttpClient.h"
#include "Platform/Runtime/Random.h"
#include "Platform/Runtime/Screen.h"
#include "Platform/Scene/Scene.h"
#include "Support/Platform/Interface.h"

#include <fmt/ranges.h>

namespace Testing {

using namespace Platform;
using namespace InputEvents;

namespace {

// Page_12 and Page_7 both become Page_, so presses are counted for the kind and not for the single
// button. Gallery headers are one kind whatever follows their prefix.
std::string KindOf(const InterfaceItem& button) {
    std::string kind = button.name;
    std::erase_if(kind, [](char letter) { return letter >= '0' && letter <= '9'; });
    return kind.starts_with("GalleryHeader_") ? "GalleryHeader_" : kind;
}

bool GalleryTakesTaps() {
    const auto settings = FindItem("Settings");
    return Scene::ActiveIndex() == Game::SceneService::MENU_SCENE_INDEX && Game::GameManager::CanSwitchScene() &&
           settings && settings->clickable;
}

// With no active view the cast gives null and the answer is no. Image() is not asked while the
// view is loading, and a completed picture does not count as open.
bool PictureIsOpen() {
    using UI::ColoringScene::ColoringView;
    const auto* view = dynamic_cast<ColoringView*>(ColoringView::Active().Get());
    return view && view->CurrentStage() != ColoringView::Stage::Loading && !view->Image().Completed();
}

/// The player's verbs throw when a popup is in the way, and then the player does something else.
void Attempt(const std::function<void()>& action) {
    // Only std::runtime_error and types derived from it are swallowed; other exceptions reach the
    // caller.
    try {
        action();
    } catch (const std::runtime_error&) {
    }
}

} // namespace

// The player's generator also seeds the game's Random, so one seed settles both.
RandomPlayer::RandomPlayer(TestGame& game, int seed) : game(game), random(seed) {
    Random::Seed(random());
}

void RandomPlayer::Act() {
    struct Habit {
        int perThousand;
        void (RandomPlayer::*act)();
    };
    // The weights have to add up to 1000. With less, a high lot would match no habit and the
    // pointer below would lie past the end of the table.
    static constexpr Habit HABITS[] = {
        {450, &RandomPlayer::PressButton},  {130, &RandomPlayer::TapAnywhere}, {25, &RandomPlayer::TapTwoButtons},
        {100, &RandomPlayer::Drag},         {15, &RandomPlayer::Hold},         {25, &RandomPlayer::Pinch},
        {70, &RandomPlayer::TurnWheel},     {40, &RandomPlayer::PressBack},    {70, &RandomPlayer::Color},
        {15, &RandomPlayer::FinishPicture}, {15, &RandomPlayer::Pause},        {15, &RandomPlayer::Resize},
        {15, &RandomPlayer::ToggleNetwork}, {5, &RandomPlayer::JumpADay},      {2, &RandomPlayer::Restart},
        {8, &RandomPlayer::Look},
    };
    int lot = Below(1000);
    // Each weight is taken off the lot until it drops below zero. A lot of 600 leaves 150, then
    // 20, then -5, which picks TapTwoButtons.
    const Habit* habit = std::ranges::find_if(HABITS, [&](const Habit& next) { return (lot -= next.perThousand) < 0; });
    (this->*habit->act)();

    // Four of the ten entries are 0, so the next habit often starts before another frame has run.
    // One turn in 200 waits 400 frames instead.
    constexpr int FRAMES[] = {0, 0, 0, 0, 1, 1, 2, 5, 10, 30};
    game.Step(Below(200) == 0 ? 400 : FRAMES[Below(std::size(FRAMES))]);
}

bool RandomPlayer::FindTheWayBack() {
    Note("looks for the way back");
    // Back and a random button take turns, in case one of them leads nowhere. After 300 attempts
    // the search gives up, and the result tells whether the gallery was reached.
    for (int attempt = 0; attempt < 300 && !GalleryTakesTaps(); ++attempt) {
        if (attempt % 2 == 0)
            PressBack();
        else
            PressButton();
        game.StepSeconds(0.7f);
    }
    return GalleryTakesTaps();
}

void RandomPlayer::PressButton() {
    if (const auto button = ChooseButton())
        game.Tap(button->rect.Center());
    else
        game.Step(20);
}

void RandomPlayer::TapAnywhere() {
    const Vec2 point = ChoosePoint();
    const int taps = 1 + Below(2);
    Note(fmt::format("taps {} times at {}, {}", taps, point.x, point.y));
    for (int i = 0; i < taps; ++i)
        game.Tap(point, Below(10) == 0 ? MouseButton::Right : MouseButton::Left);
}

void RandomPlayer::TapTwoButtons() {
    // No frame runs between the two draws, so if the first finds a button the second does too,
    // perhaps the same one.
    const std::optional<InterfaceItem> buttons[] = {ChooseButton(), ChooseButton()};
    if (!buttons[0])
        return;
    Note("(both at once)");
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        // Both fingers are sent before the step, so they land in the same frame.
        for (const int finger : {0, 1})
            game.Send(FingerChanged{finger, phase, buttons[finger]->rect.Center()});
        game.Step();
    }
}

void RandomPlayer::Drag() {
    // The end may lie up to a fifth of the screen beyond its edges: for a point on a screen 540
    // wide, x runs from -108 to 648.
    const Vec2 from = ChoosePoint(), to = ChoosePoint() * 1.4f - Vec2(Screen::Current().size) * 0.2f;
    Note(fmt::format("drags from {}, {} to {}, {}", from.x, from.y, to.x, to.y));
    game.Drag(from, to, Below(12));
}

/// The button stays down, through whatever happens next, until another gesture ends.
void RandomPlayer::Hold() {
    const Vec2 point = ChoosePoint();
    Note(fmt::format("holds at {}, {}", point.x, point.y));
    game.Send(MouseMoved{point});
    game.Send(ButtonChanged{MouseButton::Left, true});
    game.Step(45);
    // No frame follows here, so the move is first seen in whichever frame comes next, with the
    // button still down.
    game.Send(MouseMoved{ChoosePoint()});
}

void RandomPlayer::Pinch() {
    Note("pinches");
    using enum TouchPhase;
    for (const TouchPhase phase : {Began, Moved, Moved, Below(4) == 0 ? Canceled : Ended}) {
        const Vec2 first = ChoosePoint();
        game.Send(FingerChanged{0, phase, first});
        // One time in eight both fingers share a point. Their distance is then zero, which a zoom
        // computed as a ratio has to survive.
        game.Send(FingerChanged{1, phase, Below(8) == 0 ? first : ChoosePoint()});
        game.Step();
    }
}

void RandomPlayer::TurnWheel() {
    const Vec2 point = ChoosePoint();
    const int steps = Below(25) - 12;
    Note(fmt::format("turns the wheel by {} at {}, {}", steps, point.x, point.y));
    game.Wheel(point, float(steps));
}

void RandomPlayer::PressBack() {
    Note("presses back");
    game.PressKey(Key::Escape);
}

void RandomPlayer::Color() {
    if (!PictureIsOpen())
        return PressButton();
    const std::vector<int> targets = game.Picture().targets;
    const int region = Below(int(targets.size()));
    Note(fmt::format("colors region {} of page {}", region, game.Picture().page));
    Attempt([&] {
        // A region whose target is 0 is painted without choosing a color first.
        if (targets[region] != 0)
            game.ChooseColor(targets[region]);
        game.Paint(region);
    });
}

void RandomPlayer::FinishPicture() {
    constexpr std::size_t MOST_REGIONS = 300;
    // The order matters: Picture() is asked for its regions only once a picture is known to be
    // open.
    if (!PictureIsOpen() || game.Picture().targets.size() > MOST_REGIONS)
        return PressButton();
    Note(fmt::format("finishes page {}", game.Picture().page));
    Attempt([&] { game.FinishPicture(); });
}

void RandomPlayer::Pause() {
    Note("leaves and returns");
    game.Pause();
    game.Step(Below(3));
    // The clock moves between Pause() and Resume(), by up to 599 seconds, so the game comes back
    // to a later time.
    game.GameClock().Advance(TimeSpan::FromSeconds(Below(600)));
    game.Resume();
}

void RandomPlayer::Resize() {
    const Vec2i usual[] = {{540, 960}, {405, 945}, {768, 1024}, {960, 540}};
    // One size in three is arbitrary, from 240x320 up to 1639x1219.
    const Vec2i size = Below(3) == 0 ? Vec2i{240 + Below(1400), 320 + Below(900)} : usual[Below(std::size(usual))];
    Note(fmt::format("resizes to {}x{}", size.x, size.y));
    game.Resize(size);
}

void RandomPlayer::ToggleNetwork() {
    // The state is drawn afresh and not flipped, with a network two times in three.
    const bool reachable = Below(3) != 0;
    Note(reachable ? "has a network" : "has no network");
    HttpClient::Current().networkReachable = reachable;
}

void RandomPlayer::JumpADay() {
    // One jump in five goes back, so times that the game has stored can lie in the future.
    const int days = Below(5) == 0 ? -1 : 1;
    Note(fmt::format("moves the clock by {} day", days));
    game.GameClock().SetLocalTime(DateTime::Now() + TimeSpan::FromDays(days));
}

void RandomPlayer::Restart() {
    Note("quits and starts again");
    game.Restart();
    // Seeding from the player's generator again makes the new run follow from the first seed as
    // well.
    Random::Seed(random());
    game.Step();
}

void RandomPlayer::Look() {
    game.Screenshot();
}

std::optional<InterfaceItem> RandomPlayer::ChooseButton() {
    std::map<std::string, std::vector<InterfaceItem>> kinds;
    for (const InterfaceItem& item : ListInterfaceItems())
        if (item.isButton && item.clickable)
            kinds[KindOf(item)].push_back(item);
    if (kinds.empty())
        return std::nullopt;

    const auto draw = [&] { return std::next(kinds.begin(), Below(int(kinds.size()))); };
    // Looks before reading, because operator[] alone would add an entry for a kind that was drawn
    // but not pressed.
    const auto pressed = [&](auto kind) { return presses.contains(kind->first) ? presses[kind->first] : 0; };
    // Most of the game lies behind the tiles.
    const bool opensPicture = kinds.contains("Page_") && Below(3) == 0;
    // Of two kinds drawn, the less pressed wins, and the first on a tie: with 5 and 1 presses, the
    // one with 1. Drawing kinds before buttons keeps a hundred tiles from crowding out a single
    // button.
    const auto& [kind, buttons] =
        *(opensPicture ? kinds.find("Page_") : std::ranges::min({draw(), draw()}, {}, pressed));
    const InterfaceItem& button = buttons[Below(int(buttons.size()))];
    ++presses[kind];
    Note("taps " + button.name);
    return button;
}

Vec2 RandomPlayer::ChoosePoint() {
    const std::vector<InterfaceItem> items = ListInterfaceItems();
    const Vec2 screen = Screen::Current().size;
    // About half of the points fall anywhere on the screen, the others inside a listed item,
    // whether it can be clicked or not.
    const Rect area =
        items.empty() || Below(2) == 0 ? Rect{0, 0, screen.x, screen.y} : items[Below(int(items.size()))].rect;
    return {area.x + area.width * Fraction(), area.y + area.height * Fraction()};
}

void RandomPlayer::Note(std::string_view what) {
    constexpr std::size_t LINES = 60;
    diary.push_back(fmt::format("{}: {}", Scene::ActiveName(), what));
    // Each call adds one line, so dropping one is enough to hold the diary at 60.
    if (diary.size() > LINES)
        diary.pop_front();
}

std::string RandomPlayer::Diary() const {
    return fmt::format("{}", fmt::join(diary, "\n"));
}

} // namespace Testing
