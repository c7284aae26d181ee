// How a picture is colored and saved.

#include "Coloring/Images/AbstractImage.h"

#include "Analytics/CustomEventReporter.h"
#include "Coloring/Capture/PreviewGenerator.h"
#include "Coloring/Effects/SplashEffect.h"
#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Palette/PaletteProvider.h"
#include "Coloring/Regions/IRegion.h"
#include "Coloring/Tools/ColoringToolManager.h"
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "Core/Content/Library.h"
#include "Core/Content/Page.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Input/Input.h"

namespace ColoringBook {

using namespace Platform;
using Game::GameManager;
using Saves::ImageStateManager;
using Utility::Logs::DebugLog;

// Without a template the emitter stays null, and the splash methods then do nothing.
void AbstractImage::OnStart() {
    // Beside the picture, whose children are all regions.
    if (SplashEffectTemplate)
        SplashEffectEmitter = Instantiate(SplashEffectTemplate, *Owner().Parent());
}

IRegion* AbstractImage::GetRegion(int id) const {
    return id >= 0 && id < RegionsCount() ? regions[id].Get() : nullptr;
}

float AbstractImage::Progress() const {
    return totalValidRegions == 0 ? 0 : float(completedRegions) / float(totalValidRegions);
}

// The sticker tool comes before the null check, since a sticker may be placed where there is no
// region. It is given the raw input position, not the point that was passed in.
void AbstractImage::OnRegionTouched(IRegion* region, Vec2 position) {
    if (ColoringToolManager::IsToolActive(ColoringTool::Sticker)) {
        const auto touches = Input::Touches();
        ColoringToolManager::StickerTool().AddSticker(touches.empty() ? Input::MousePosition() : touches[0].position);
        return;
    }
    if (!region)
        return;

    if (ColoringToolManager::IsToolActive(ColoringTool::Coloring)) {
        // This must be asked before Recolor(), because a numbered region that has just been
        // finished is refused and would get no splash.
        if (Accepts(int(region->ID()), MaterialManager::Active()))
            EmitSplashBurst(MaterialManager::ActiveColor(), position);
        region->Recolor();
    } else if (ColoringToolColorPicker& picker = ColoringToolManager::ColorPicker(); picker.Active()) {
        // The picker serves for one pick and then switches itself off.
        picker.PickMaterial(region->Material(), region->GetMaterialColor());
        picker.SetToolStatus(false);
    }
}

// The region is looked up before the rule is asked, so IsRegionRecolorValid() is not reached with
// an id outside the picture.
bool AbstractImage::Accepts(int regionID, int material) const {
    return !completed && GetRegion(regionID) && IsRegionRecolorValid(regionID, material);
}

// The order matters. The change is counted and noted in the saved state before the event goes out,
// because a listener may complete the picture in response, and that writes the save.
void AbstractImage::Do(int regionID, int material, Color color) {
    if (!Accepts(regionID, material))
        return;
    DebugLog::LogFormat("DO: {0} {1}", regionID, material);
    DoSimple(regionID, material, color);
    ConfirmRegionCompletion(*GetRegion(regionID));
    SaveState(regionID, material, color);
    OnRegionColorChanged(regionID, material);
}

void AbstractImage::DoSimple(int regionID, int material, Color color) {
    if (IRegion* region = GetRegion(regionID)) {
        region->SetMaterial(material);
        region->SetMaterialColor(color);
    }
}

void AbstractImage::Undo() {
    DebugLog::Log("Cannot undo");
}

void AbstractImage::Reset(bool resetState) {
    const auto uncolored = Palette::PaletteProvider::GetDefaultMaterial();
    for (const auto& region : regions)
        region->SetMaterial(uncolored);
    if (resetState)
        ImageStateManager::Reset();
}

// OnRegionCompleted() runs after each change that leaves the region completed, even if the region
// was counted earlier.
void AbstractImage::ConfirmRegionCompletion(IRegion& region) {
    if (!region.IsRegionCompleted())
        return;
    CountOnce(region);
    OnRegionCompleted(region);
}

// Keeps a region from being counted twice: if region 5 is completed, then recolored and still
// completed, the count rises by one only. The resize adds false entries after LoadImageState() has
// emptied the list.
void AbstractImage::CountOnce(const IRegion& region) {
    counted.resize(regions.size());
    if (counted[region.ID()])
        return;
    counted[region.ID()] = true;
    SetCompletedRegions(completedRegions + 1);
}

void AbstractImage::OnRegionColorChanged(int region, int material) {
    RegionColorChanged.Raise(region, material);
}

// The flag goes first, so that changes are refused from here on. The handler is removed after the
// save so that leaving the scene does not write it again, and listeners are told last, when the
// save has been attempted.
void AbstractImage::OnImageCompleted() {
    completed = true;
    SaveImageState();
    GameManager::Events().ColoringSceneLeave.Remove(this, &AbstractImage::SaveImageState);
    ImageCompleted.Raise();
}

// Guarded, so that a failed update does not keep Do() from raising its event.
void AbstractImage::SaveState(int region, int material, Color color) {
    Guarded([&] { ImageStateManager::Update(region, material, color); });
}

void AbstractImage::SaveImageState() {
    if (!imageReadyToColor)
        return;

    // The preview can be made again and the player's work cannot, so a failed capture must not stop the save.
    std::shared_ptr<GpuTexture> preview;
    // If a BeforeSave listener or the capture fails, the preview stays null and the save goes
    // ahead with that.
    Guarded([&] {
        BeforeSave.Raise();
        preview = PreviewGenerator::Active()->CapturePreview(ImageStateManager::PREVIEW_SIZE);
    });
    // The steps build on each other: the state is written, then the page's status is renewed, then
    // the page may be completed, and the library is saved last. A failure skips the steps after
    // it.
    Guarded([&] {
        ImageStateManager::Save(preview);
        currentPage->UpdatePageStatus();
        Content::Library::TryToCompletePage(*currentPage);
        Content::Library::Save(Content::Shelf::Books);
    });
}

void AbstractImage::OnPause(bool paused) {
    using Analytics::CustomEventReporter;

    const GameManager& hub = GameManager::Instance();
    const std::string picId = std::to_string(hub.SelectedPageId);
    if (paused && !completed) {
        // The system may end a paused app without another call, so the work is written now.
        SaveImageState();
        CustomEventReporter::EventLevelEnd(picId, hub.LastPageItemIndex, hub.LastUsedBookAlias, 0);
    } else {
        CustomEventReporter::EventLevelStart(picId, hub.LastPageItemIndex, hub.LastUsedBookAlias);
    }
}

void AbstractImage::EmitSplashBurst(Color color, Vec2 position) {
    if (SplashEffectEmitter)
        SplashEffectEmitter->EmitBurst(Vec3(position, 0), color, SplashScale());
}

void AbstractImage::EmitSplash(Vec2 position) {
    if (SplashEffectEmitter)
        SplashEffectEmitter->StartLoopedEmission(Vec3(position, 0), MaterialManager::ActiveColor(), SplashScale());
}

// Without a camera the emitter's own target size is returned, which makes the scale 1. The emitter
// is used unchecked here, so callers must test it first.
float AbstractImage::SplashScale() const {
    return MainCamera ? MainCamera->Size() : SplashEffectEmitter->TargetCameraSize;
}

} // namespace ColoringBook
