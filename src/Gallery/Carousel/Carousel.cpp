/*
 * Runs an endless strip of tiles that moves on by itself, follows the player's hand and settles on
 * the nearest tile. Prepare lets the layout place the tiles for one frame, then switches it off so
 * that this code can move them. From then on, OnUpdate times the pauses and flights, OnScrolled
 * and OnLateUpdate handle dragging, and MakeCurrent rearranges the tiles around the central one so
 * that it has neighbours on both sides.
 */
#include "Gallery/Carousel/Carousel.h"

#include "Platform/Runtime/FrameTime.h"
#include "Platform/Toolkit/Layout/Fitters.h"
#include "Platform/Toolkit/Layout/LayoutGroup.h"
#include "SharedUI/Skins/SwitchableBackgroundColor.h"

#include <algorithm>

namespace UI::MainMenu {

using namespace Platform;

namespace {

void SetX(Box& box, float x) {
    box.SetAnchoredPosition({x, box.AnchoredPosition().y});
}

void SetLeftEdge(Box& box, float x) {
    // The anchored position is that of the pivot: a box 100 wide with its pivot at 0.5 gets
    // position 70 for a left edge at 20.
    SetX(box, x + box.Pivot().x * box.Width());
}

} // namespace

void Carousel::OnStart() {
    scrollRect->ValueChanged.Add(this, &Carousel::OnScrolled);
}

void Carousel::OnEnable() {
    // Either state means that the preparation was cut short or never began, so it starts afresh.
    if (state == AnimateState::PrepareAnimating || state == AnimateState::WaitNextFrame)
        StartAnimation();
}

void Carousel::OnDisable() {
    if (state == AnimateState::HandScroll)
        state = AnimateState::Animating;
}

void Carousel::StartAnimation() {
    timer = 0;
    state = AnimateState::PrepareAnimating;
    StopAllRoutines();
    // While inactive, the state stays at PrepareAnimating, and OnEnable picks it up from there.
    if (ActiveAndEnabled())
        StartRoutine(Prepare());
}

Routine Carousel::Prepare() {
    tiles.clear();
    for (Node& tile : Container().Children())
        tiles.emplace_back(tile.Require<Box>());
    SetLayoutEnabled(true);
    state = AnimateState::WaitNextFrame;
    co_await NextFrame();

    // A layout left on would put the tiles back in their order and undo the moves of MakeCurrent.
    SetLayoutEnabled(false);
    state = tiles.empty() ? AnimateState::Stop : AnimateState::Animating;
    if (tiles.empty())
        co_return;
    scrollRect->movement = tiles.size() == 1 ? ScrollMovement::Clamped : ScrollMovement::Unrestricted;
    // The current tile survives a rebuild if its index still exists; otherwise the first one takes
    // over.
    MakeCurrent(currentIndex < int(tiles.size()) ? currentIndex : 0);
    CentreCurrent();
}

void Carousel::SetLayoutEnabled(bool enabled) const {
    Container().Require<LayoutGroup>().SetEnabled(enabled);
    Container().Require<SizeFitter>().SetEnabled(enabled);
}

void Carousel::SetToBegin() {
    if (!IsRunning())
        return;
    timer = 0;
    // A flight left running would carry the content on to its old target.
    if (state == AnimateState::Fly)
        state = AnimateState::Animating;
    MakeCurrent(0);
    CentreCurrent();
}

void Carousel::HorizontalLayoutAndContentFitterEmulate() {
    constexpr float SPACING = 32;
    // Starting one spacing back puts the first tile at 0. Widths of 100 and 200 give left edges 0
    // and 132 and a content width of 332; with no tiles the width is clamped to 0.
    float x = -SPACING;
    for (const Handle<Box>& tile : tiles) {
        SetLeftEdge(*tile, x + SPACING);
        x += SPACING + tile->Width();
    }
    scrollRect->content->SetSize(Axis::Horizontal, std::max(x, 0.0f));
}

void Carousel::OnUpdate() {
    if (!IsRunning() || state == AnimateState::HandScroll)
        return;
    // One timer measures both flight and pause and is not reset on landing, so delay runs from the
    // start of one flight to the next. It must be longer than moveTime, or a flight would restart
    // before it ends.
    timer += FrameTime::Delta();
    if (timer >= delay)
        FlyTo((CentralIndex() + 1) % int(tiles.size()));
    if (state != AnimateState::Fly)
        return;
    SetX(*scrollRect->content, Lerp(toMoveValue.x, toMoveValue.y, timer / moveTime));
    if (timer > moveTime) {
        state = AnimateState::Animating;
        MakeCurrent(CentralIndex());
        CentreCurrent();
    }
}

void Carousel::OnLateUpdate() {
    constexpr float SETTLING_SPEED = 200;
    // After release the strip coasts until its speed in the previous frame was below the limit,
    // and only then flies to the nearest tile.
    if (state == AnimateState::HandScroll && !scrollRect->IsDrag() && lastScrollVelocity < SETTLING_SPEED)
        FlyTo(CentralIndex());
    lastScrollVelocity = std::abs(scrollRect->velocity.x);
}

void Carousel::OnScrolled() {
    if (!IsRunning())
        return;
    if (scrollRect->IsDrag())
        state = AnimateState::HandScroll;
    if (const int central = CentralIndex(); central != currentIndex)
        MakeCurrent(central);
}

void Carousel::FlyTo(int index) {
    const float from = scrollRect->content->AnchoredPosition().x;
    // Holds the start in x and the end in y, both as content positions.
    toMoveValue = {from, from + OffsetToCentre(index)};
    timer = 0;
    state = AnimateState::Fly;
    scrollRect->StopMovement();
}

void Carousel::MakeCurrent(int index) {
    currentIndex = index;
    // Of two tiles the other is both neighbours, and ends up on the right.
    if (const int count = int(tiles.size()); count > 1) {
        // With four tiles and index 0, tile 3 goes to the left and tiles 1 and 2 follow on the
        // right, giving 3, 0, 1, 2. The current tile itself does not move.
        Box& previous = *tiles[(index + count - 1) % count];
        SetLeftEdge(previous, tiles[index]->OffsetMin().x - previous.Width());
        // The rest follow the next one, so that none is left lying on a neighbour.
        for (int step = 1; step < std::max(count - 1, 2); ++step)
            SetLeftEdge(*tiles[(index + step) % count], tiles[(index + step - 1) % count]->OffsetMax().x);
    }

    int dotIndex = 0;
    for (auto* dot : PositionContainer->GetAllInChildren<Skins::SwitchableBackgroundColor>()) {
        dot->Code = dotIndex++ == index ? Skins::ColorSchemeCode::BG : Skins::ColorSchemeCode::ACCENT_LIGHT;
        dot->UpdateColors();
    }
}

void Carousel::CentreCurrent() {
    // The strip would otherwise drift ever further from its origin.
    const float drift = tiles[currentIndex]->OffsetMin().x;
    for (const Handle<Box>& tile : tiles)
        SetX(*tile, tile->AnchoredPosition().x - drift);
    // Measured after the shift above, so the offset makes up for it and the current tile ends in
    // the centre.
    SetX(*scrollRect->content, scrollRect->content->AnchoredPosition().x + OffsetToCentre(currentIndex));
}

float Carousel::OffsetToCentre(int index) const {
    const Box& viewport = *scrollRect->viewport;
    // Positive when the tile lies left of the centre: 500 against 300 gives 200, the distance to
    // move the content right.
    return viewport.LocalRect().Center().x - tiles[index]->RectIn(viewport.Owner()).Center().x;
}

int Carousel::CentralIndex() const {
    // Needs at least one tile, since an empty range has no minimum; a tie goes to the lower index.
    return std::ranges::min(std::views::iota(0, int(tiles.size())), {},
                            [&](int index) { return std::abs(OffsetToCentre(index)); });
}

} // namespace UI::MainMenu
