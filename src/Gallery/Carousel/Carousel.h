#pragma once

#include "Platform/Toolkit/Controls/ScrollView.h"

#include <vector>

namespace UI::MainMenu {

/// The toolkit's scroll view tells whether it is being dragged, which is all that the carousel needs of it.
class ScrollRectPublicDrag : public Platform::ScrollView {
public:
    [[nodiscard]] bool IsDrag() const { return IsDragging(); }
};

/// An endless strip of banners that moves on by itself and can be dragged. The others are put around whichever tile
/// is in the middle. The tiles are the children of the view's content, anchored to its left edge.
class Carousel : public Platform::Component {
public:
    enum class AnimateState { Stop, PrepareAnimating, WaitNextFrame, Animating, HandScroll, Fly };

    Platform::Handle<ScrollRectPublicDrag> scrollRect;
    Platform::Handle<Platform::Node> PositionContainer; ///< The parent of the dots.
    float delay = 5;                                    ///< Seconds between moves.
    float moveTime = 0.25f;                             ///< Seconds of one move.

    [[nodiscard]] Platform::Node& Container() const { return scrollRect->content->Owner(); }
    [[nodiscard]] int CurrentIndex() const { return currentIndex; }

    /// For a new set of tiles. It waits until the carousel is enabled.
    void StartAnimation();
    void SetToBegin();
    /// Sets the tiles side by side, as the content's layout does for their first frame.
    void HorizontalLayoutAndContentFitterEmulate();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Platform::Routine Prepare();
    void SetLayoutEnabled(bool enabled) const;
    [[nodiscard]] bool IsRunning() const { return state >= AnimateState::Animating; }
    void OnScrolled();
    void FlyTo(int index);
    void MakeCurrent(int index);
    void CentreCurrent();
    /// How far the content has to move to have that tile in the middle.
    [[nodiscard]] float OffsetToCentre(int index) const;
    [[nodiscard]] int CentralIndex() const;

    std::vector<Platform::Handle<Platform::Box>> tiles;
    AnimateState state = AnimateState::Stop;
    int currentIndex = 0;
    float timer = 0;
    float lastScrollVelocity = 0;
    Platform::Vec2 toMoveValue; ///< Where the content's move began, and where it ends.
};

} // namespace UI::MainMenu
