// What the player does on the coloring screen.

#include "playtest/Player.h"

#include "Coloring/Regions/RegionBase.h"
#include "ColoringScene/Palettes/AbstractColorSelectionWidget.h"
#include "ColoringScene/Selectors/AbstractUIColoringToolSelector.h"
#include "ColoringScene/View/ColoringView.h"
#include "Core/Content/Page.h"
#include "Platform/Physics/PolygonCollider.h"
#include "Platform/Toolkit/CanvasGroup.h"
#include "Platform/Toolkit/Pointer/Pointers.h"
#include "SharedUI/Progress/GameScenePreloaderWidget.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <utility>

namespace Playtest {

using namespace Platform;
using UI::ColoringScene::ColoringView;

namespace {

// Null both when no view is active and when the active one is of another type.
ColoringView* ActiveView() {
    return dynamic_cast<ColoringView*>(ColoringView::Active().Get());
}

// A completed picture passes too, so its report can still be read. The stage is asked anew on each
// call.
ColoringView& LoadedView() {
    ColoringView* view = ActiveView();
    if (!view || view->CurrentStage() == ColoringView::Stage::Loading)
        throw std::runtime_error("no picture is open");
    return *view;
}

// A region of neither type yields 0, the same value as one that takes any color.
int TargetOf(const ColoringBook::IRegion& region) {
    if (const auto* numbered = dynamic_cast<const ColoringBook::IRegionWithNumber*>(&region))
        return numbered->TargetMaterial();
    const auto* matched = dynamic_cast<const ColoringBook::RegionWithTargetColor*>(&region);
    return matched ? matched->TargetMaterial() : 0;
}

/// The point farthest from the edge, on the coarsest grid that has one inside.
Vec2 PointInside(const PolygonCollider& collider) {
    constexpr int FINEST_GRID = 1000;
    const Bounds bounds = collider.WorldBounds();
    // The side runs through 3, 9, 27, 81, 243 and 729. Being odd, each grid has a cell centered on
    // the middle of the bounds, and a roomy region is settled after nine samples.
    for (int side = 3; side < FINEST_GRID; side *= 3) {
        Vec2 best;
        float deepest = 0;
        for (int cell = 0; cell < side * side; ++cell) {
            // Samples sit at cell centers, never on the bounds: with side 3, cell 5 is column 2,
            // row 1, so the fraction is about (0.83, 0.5).
            const Vec2 fraction = (Vec2(Vec2i(cell % side, cell / side)) + 0.5f) / float(side);
            const Vec2 point = Vec2(bounds.Min()) + fraction * Vec2(bounds.Size());
            // Points outside count as depth 0, and the strict comparison keeps the first of
            // equally deep points.
            if (const float depth = collider.Contains(point) ? collider.DistanceToOutline(point) : 0; depth > deepest) {
                best = point;
                deepest = depth;
            }
        }
        // The depth must exceed a thousandth of the diagonal: for bounds of 300 by 400 that is
        // 0.5. A shallower hit goes on to a finer grid, since a tap so near the outline could
        // miss.
        if (deepest > glm::length(bounds.Size()) / FINEST_GRID)
            return best;
    }
    throw std::runtime_error("the region is too thin to tap");
}

/// The cover is gone, and either the completion screen is up or the picture has ended its intro and a tap on its
/// middle would reach it.
bool PictureIsShown() {
    const ColoringView* view = ActiveView();
    if (!view || view->CurrentStage() == ColoringView::Stage::Loading ||
        view->PreloaderWidget->Owner().Require<CanvasGroup>().Alpha() > 0)
        return false;
    if (view->CurrentStage() == ColoringView::Stage::Completed)
        return true;
    const Camera& camera = view->CameraRescaler->ControllableCamera().Camera();
    const Vec2 middle = camera.WorldToScreen(view->Image().GetImageBounds().center);
    // A hit here means that some interface item lies over the middle and would take the tap
    // instead of the picture.
    return view->Image().ReadyToColor() && camera.PixelRect().Contains(middle) && !Pointers::HitAt(middle);
}

} // namespace

void Player::WaitForPicture() {
    // The screen shows a change only from the frame after it, whose layout takes it in.
    bool shownBefore = false;
    // Two checks in a row must succeed: false, true, true ends at the third. The exchange stands
    // left of the && so that it also runs when the picture is not shown, and a single good frame
    // is forgotten.
    const bool shown = host.StepUntil([&] {
        const bool now = PictureIsShown();
        return std::exchange(shownBefore, now) && now;
    });
    if (!shown)
        throw std::runtime_error("no picture has opened");
}

PictureReport Player::Picture() {
    const ColoringBook::AbstractImage& image = LoadedView().Image();
    const Content::Page& page = *image.CurrentPage();
    PictureReport report{.page = int(page.ID()), .kind = int(page.Type()), .completed = page.completed};
    // Region ids run from 0 without gaps, so the index into both lists is the region id.
    for (int id = 0; id < image.RegionsCount(); ++id) {
        report.materials.push_back(image.GetRegion(id)->Material());
        report.targets.push_back(TargetOf(*image.GetRegion(id)));
    }
    return report;
}

// The selector is looked up again after the first tap. A second tap follows only if another
// selector now leads to the color and the color is not yet active.
void Player::ChooseColor(int id) {
    const UI::AbstractColorSelectionWidget& palette = *LoadedView().ColorSelectorWidget;
    const auto tapTowardIt = [&] {
        const Handle<UI::ColoringScene::AbstractUIColoringToolSelector> selector = palette.SelectorLeadingTo(id);
        if (!selector)
            throw std::runtime_error(fmt::format("the palette has no color {}", id));
        selector->ScrollIntoView();
        // Scrolling moves the button, so a frame passes before its rectangle is read.
        host.Step();
        const Vec2 point = selector->Owner().Require<Box>().ScreenRect().Center();
        // The hit may be a child of the selector, such as its label; anything else there would
        // swallow the tap.
        if (const Node* hit = Pointers::HitAt(point); !hit || !hit->IsWithin(selector->Owner()))
            throw std::runtime_error(fmt::format("color {} cannot be pressed now", id));
        host.Tap(point);
        return selector;
    };
    // The first tap may only have opened its group.
    if (const auto tapped = tapTowardIt(); tapped != palette.SelectorLeadingTo(id) && palette.GetActiveColor() != id)
        tapTowardIt();
}

void Player::Paint(int region) {
    const ColoringView& view = LoadedView();
    const ColoringBook::IRegion* target = view.Image().GetRegion(region);
    if (!target)
        throw std::runtime_error(fmt::format("there is no region {}", region));

    auto& camera = view.CameraRescaler->ControllableCamera();
    // A world point, so it stays valid when the camera moves; its screen position is computed anew
    // at each use.
    const Vec2 point = PointInside(target->Collider());
    const auto onScreen = [&] { return camera.Camera().WorldToScreen(point); };
    const auto reachable = [&] {
        return camera.Camera().PixelRect().Contains(onScreen()) && !Pointers::HitAt(onScreen());
    };
    // The camera moves only if needed and if the picture allows dragging. Otherwise the check
    // below reports the region.
    if (!reachable() && camera.DragEnabled) {
        camera.Translate(Vec3(point, 0) - camera.Owner().Position());
        host.Step();
    }
    if (!reachable())
        throw std::runtime_error(fmt::format("region {} is covered", region));
    host.Tap(onScreen());
}

void Player::FinishPicture() {
    // A plain picture gets a few colors from all over the palette.
    constexpr int FREE_COLORS = 6;
    const int colorCount = int(LoadedView().ImagePalette->PaletteMaterials().size()) - 1;
    // Taken once before painting, so the plan below rests on the state at the start; regions
    // already done are left out.
    const PictureReport picture = Picture();
    const bool plain = picture.kind == int(Content::PageType::Common);

    std::map<int, std::vector<int>> regionsByColor;
    for (int region = 0; region < int(picture.targets.size()); ++region) {
        // Evaluated from left to right: with 24 colors, regions 0 to 5 get colors 1, 5, 9, 13, 17
        // and 21, and region 6 starts again at 1. The leading 1 skips material 0, which marks an
        // uncolored region here.
        if (plain && picture.materials[region] == 0)
            regionsByColor[1 + region % FREE_COLORS * colorCount / FREE_COLORS].push_back(region);
        else if (!plain && picture.materials[region] != picture.targets[region])
            regionsByColor[picture.targets[region]].push_back(region);
    }
    // Grouping by color means each one is chosen once, in ascending order, before all its regions
    // are painted.
    for (const auto& [color, regions] : regionsByColor) {
        ChooseColor(color);
        for (const int region : regions)
            Paint(region);
    }
    // Pressed even if no region was left to color; Press throws if the button is missing or
    // disabled.
    if (plain)
        Press("Complete");
}

} // namespace Playtest
