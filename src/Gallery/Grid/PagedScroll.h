#pragma once

#include "Platform/Toolkit/Controls/ScrollView.h"

#include <vector>

namespace UI::MainMenu::GridBuilder {

/// A scroll view that rests on whole pages. It eases to its target page in about `elasticity` seconds.
class UIScrollRectOuter : public Platform::ScrollView {
public:
    float treshold = 0.2f; ///< The part of a page that a drag needs to turn it.

    Platform::Event<int /*page*/> TargetPageChanged;
    /// The view has arrived.
    Platform::Event<int /*previous*/, int /*reached*/> ActivePageChanged;
    Platform::Event<int /*page*/, bool /*visible*/> VisiblePageChanged;

    [[nodiscard]] Platform::Vec2i Pages() const { return pages; }
    /// The pages in view are then reported again.
    void SetPages(Platform::Vec2i value);
    void ChangeTargetPage(Platform::Vec2i page);
    void ChangeTargetPage(int page, Platform::Axis axis);
    void ForceSnapEnd() { SetNormalizedPosition(targetPosition); }
    /// The position in pages, not rounded.
    [[nodiscard]] Platform::Vec2 ConvertPositionToPageNumber() const;
    /// Has the nested views hand their sideways drags to this one.
    void UpdateChildren();

    void OnDragBegin(const Platform::PointerEvent& event) override;
    void OnDragEnd(const Platform::PointerEvent& event) override;

protected:
    virtual void OnTargetPageChanged(int page) { TargetPageChanged.Raise(page); }
    virtual void OnActivePageChanged(int previous, int next) { ActivePageChanged.Raise(previous, next); }

private:
    void OnCreate() override { UpdateChildren(); }
    void OnStart() override { oldActivePage = activePage; }
    void OnLateUpdate() override;
    void OnLayoutComplete() override { ActionOnChangedVisiblePages(); }
    [[nodiscard]] int ApplyTreshold(float proposal, Platform::Axis axis) const;
    void EaseToTarget();
    void ActionOnChangedVisiblePages();

    Platform::Vec2i pages;
    Platform::Vec2i maxPage;
    Platform::Vec2 positionStep;
    Platform::Vec2 targetPosition;
    Platform::Vec2i activePage;
    Platform::Vec2i oldActivePage;
    std::vector<bool> visiblePage;
    bool dragInProgress = false;
    bool hasSetActivePage = false;
};

/// The scroll view of one page. A drag that begins along the other axis goes to the parent view.
class UIScrollRectInner : public Platform::ScrollView {
public:
    Platform::Handle<Platform::ScrollView> Parent;

    [[nodiscard]] bool ScrollCaptured() const { return !Parent || (scrollingHorizontal ? horizontal : vertical); }

    void OnDragBegin(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnDragEnd(const Platform::PointerEvent& event) override;

private:
    bool scrollingHorizontal = false;
};

/// Gives the paged view of its node a fixed number of pages. Not UI::UIScrollSnap, which snaps the palettes' pages.
class UIScrollSnap : public Platform::Component {
public:
    Platform::Vec2i pages;

private:
    void OnStart() override { Owner().Require<UIScrollRectOuter>().SetPages(pages); }
};

} // namespace UI::MainMenu::GridBuilder
