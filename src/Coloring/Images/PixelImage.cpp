/*
 * Turns taps, brush strokes and fills on a grid into changes of numbered cells. LoadImageState
 * prepares a table from position to region id, OnRegionStateLoaded fills it in, and CellAt reads
 * it to reach the cell through RegionsIndex. Taps and the cells along a stroke meet in
 * OnRegionTouched, which recolors the cell or, with the fill tool active, floods from it. The
 * flood changes and saves its cells one by one but updates the palette, the count and the
 * listeners once, at the end.
 */
#include "Coloring/Images/PixelImage.h"

#include "Coloring/Effects/SplashEffect.h"
#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Palette/PaletteProvider.h"
#include "Coloring/Regions/PixelRegion.h"
#include "Coloring/Regions/RegionLabel.h"
#include "Coloring/Tools/ColoringToolManager.h"
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Content/Page.h"
#include "Core/Game/GameManager.h"
#include "Foundation/Geometry/GridWalk.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Pictures/Serialization/PixelImageAsset.h"

#include <array>

namespace ColoringBook {

using namespace Platform;
using Serialization::PixelImageAsset;
using Utility::Logs::DebugLog;

void PixelImage::LoadImageData() {
    CurrentPage()->LoadImageDataAsync<PixelImageAsset>(InstanceId(), {this, &PixelImage::LoadAssetAsync});
}

Routine PixelImage::LoadAsset(std::shared_ptr<Serialization::IImageAsset> data) {
    Routine load = AbstractImage::LoadAsset(std::move(data));
    co_await std::move(load);
    SetCompleted(false);
}

IRegion& PixelImage::DecorateSceneNodeWithRegion(Node& node) {
    return node.GetOrAdd<PixelRegion>();
}

Bounds PixelImage::GetImageBounds() const {
    if (const auto* data = dynamic_cast<const PixelImageAsset*>(ImageData().get()))
        return Bounds::FromMinMax({0, 0, 0}, Vec3(data->Size(), 0));
    DebugLog::LogWarning("PixelImage ImageData is not PixelImageAsset");
    return AbstractImage::GetImageBounds();
}

void PixelImage::LoadImageState() {
    const auto* data = dynamic_cast<const PixelImageAsset*>(ImageData().get());
    size = data ? data->Size() : Vec2i(0, 0);
    // Has to be ready before the base call, since OnRegionStateLoaded writes into it. Positions
    // that get no region stay NO_CELL.
    RegionsByPositions.assign(std::size_t(size.x) * size.y, NO_CELL);
    AbstractNumberedImage::LoadImageState();
}

void PixelImage::OnRegionStateLoaded(IRegion& region) {
    AbstractNumberedImage::OnRegionStateLoaded(region);
    // A position outside the grid throws std::out_of_range here instead of writing past the table.
    RegionsByPositions.at(dynamic_cast<const PixelRegion&>(region).Position()) = int(region.ID());
}

NumberedRegion* PixelImage::CellAt(Vec2i coordinates) const {
    // Both axes are checked, because the index alone would not show the error: at width 4, (4, 0)
    // gives index 4, which belongs to (0, 1).
    if (coordinates.x < 0 || coordinates.y < 0 || coordinates.x >= size.x || coordinates.y >= size.y)
        return nullptr;
    // A gap holds NO_CELL, a negative id, for which the index returns null.
    return RegionsIndex.TryToGetByID(RegionsByPositions[coordinates.x + coordinates.y * size.x]);
}

void PixelImage::OnPause(bool paused) {
    DebugLog::LogErrorFormat("OnAppPause: {0}", paused);
    if (paused && !Completed())
        SaveImageState();
}

void PixelImage::SetHighlighted(NumberedRegion& region, bool highlighted) {
    AbstractNumberedImage::SetHighlighted(region, highlighted);
    region.Label().SetLabelColor(highlighted ? ActiveRegionLabelColor : CommonRegionLabelColor);
}

void PixelImage::OnTouchReceived(Hits hits, Vec3 point) {
    // The active color is not tested here, since the fill tool accepts a cell of any number;
    // OnRegionTouched tests it for the coloring tool.
    for (const auto* collider : hits)
        if (NumberedRegion* cell = RegionsIndex.ByCollider(collider); cell && !cell->Finished())
            return OnRegionTouched(cell, point);
}

void PixelImage::OnRegionTouched(IRegion* region, Vec2 position) {
    // A null region stays null through the cast, so the brush may pass on what CellAt gives for a
    // gap.
    auto* cell = dynamic_cast<PixelRegion*>(region);
    if (!cell || cell->Finished())
        return;

    // An active brush emits its own splash in OnPointerHold, so a burst for each cell is left out.
    const auto splash = [&] {
        if (!brushActive)
            EmitSplashBurst(Palette::PaletteProvider::GetColor(cell->TargetMaterial()), position);
    };
    if (ColoringToolManager::IsToolActive(ColoringTool::Coloring)) {
        if (!IsRegionRecolorValid(int(cell->ID()), MaterialManager::Active()))
            return;
        splash();
        cell->Recolor();
    } else if (const ColoringToolFill& fill = ColoringToolManager::Fill(); fill.Active() && !fill.FillInProgress) {
        Game::GameManager::Events().FillToolUsed.Raise();
        // Floods by the tapped cell's own number, whatever color is selected.
        FillFromRegion(int(cell->ID()), cell->TargetMaterial());
        Audio::SFXManager::Instance()->OnOneOfColorsCompleted();
        splash();
    }
}

void PixelImage::OnPointerHold(Vec2 /*screen*/, Vec3 world, std::int64_t milliseconds) {
    if (milliseconds < BRUSH_MODE_DELAY_MS || Completed())
        return;

    // With dragging off, the camera goes on reporting a hold wherever the finger moves, but only once a frame: a quick
    // stroke takes every cell on its way from where the last report left it.
    brushActive = true;
    if (MainCamera)
        MainCamera->DragEnabled = false;
    EmitSplash(world);
    const Vec2 to(world);
    // The first report of a stroke has no earlier point, so its segment starts and ends at the
    // finger.
    for (const Vec2i& cell : Geometry::CellsOnSegment(brushPoint.value_or(to), to, size))
        OnRegionTouched(CellAt(cell), world);
    brushPoint = to;
}

void PixelImage::DeactivateBrush() {
    // Without this the next stroke would begin with a line from the end of this one.
    brushPoint.reset();
    // Zooming and releasing also arrive when no brush was active; the camera's dragging must then
    // stay as it is.
    if (!std::exchange(brushActive, false))
        return;
    // If the stroke finished the picture, the completion screen has turned dragging off for good.
    if (MainCamera && !Completed())
        MainCamera->DragEnabled = true;
    if (SplashEffectEmitter)
        SplashEffectEmitter->StopLoopedEmission();
}

void PixelImage::FillFromRegion(int regionID, int material) {
    const auto* start = dynamic_cast<const PixelRegion*>(RegionsIndex.TryToGetByID(regionID));
    if (!start)
        return;

    ColoringToolFill& tool = ColoringToolManager::Fill();
    tool.FillInProgress = true;
    // Turns the position back into coordinates: at width 10, position 23 is column 3, row 2.
    const int filled = FillFromPosition({start->Position() % size.x, start->Position() / size.x}, material);
    tool.FillInProgress = false;
    // Toggling an inactive tool would switch it on, and this method can be called without the
    // tool.
    if (tool.Active())
        tool.ToggleTool();

    UpdateColorSelectorsAvailability(regionID, material);
    SetCompletedRegions(CompletedRegions() + filled);
    OnRegionColorChanged(-1, -1);
    HintHelper.TryToGrantHint();
}

int PixelImage::FillFromPosition(Vec2i start, int material) {
    // The replay shows the cells in the order in which they are filled: depth first, by this list.
    constexpr std::array<std::array<int, 2>, 8> NEIGHBORS{
        {{-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}}};

    const Color color = Palette::PaletteProvider::GetColor(material);
    int filled = 0;
    // The open cells wait in a vector, not in recursive calls, so a large area cannot exhaust the
    // call stack.
    for (std::vector<Vec2i> pending{start}; !pending.empty();) {
        const Vec2i at = pending.back();
        pending.pop_back();
        // Tested on removal, because a cell can be added by several neighbors before its turn.
        // Once filled it counts as finished and is skipped, which also brings the flood to an end.
        if (!IsPositionValidForRecolor(at, material))
            continue;

        NumberedRegion& cell = *CellAt(at);
        cell.SetMaterial(material);
        SaveState(int(cell.ID()), material, color);
        ++filled;
        // The last cell added is the next one taken, so the list is added backwards: from (5, 5),
        // the cell (4, 5) goes in last and is tried first.
        for (const auto& [dx, dy] : NEIGHBORS | std::views::reverse)
            pending.emplace_back(at.x + dx, at.y + dy);
    }
    return filled;
}

bool PixelImage::IsPositionValidForRecolor(Vec2i coordinates, int material) const {
    const NumberedRegion* cell = CellAt(coordinates);
    // The flood also offers coordinates beyond the edge; CellAt gives null for them, and they are
    // refused here.
    return cell && !cell->Finished() && cell->TargetMaterial() == material;
}

} // namespace ColoringBook
