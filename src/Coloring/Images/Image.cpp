/*
 * Lets a picture be colored freely and its steps be taken back. Loading the state maps each
 * collider to its region, and a tap goes to the first of its hits that is in that map. Do hands an
 * accepted change to the base class and then records it in the shared History; Undo takes the
 * record and writes the earlier material and color to both the region and the save.
 */
#include "Coloring/Images/Image.h"

#include "Coloring/Regions/RegionBase.h"
#include "Coloring/Tools/History.h"
#include "Core/Audio/SFXManager.h"
#include "Core/Content/Page.h"
#include "Foundation/Utility/Extensions/Color32Utils.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Pictures/Serialization/ImageData.h"

namespace ColoringBook {

using namespace Platform;
using Utility::Extensions::Color32Utils;
using Utility::Logs::DebugLog;

void Image::OnCreate() {
    // The history is a single shared instance, so steps left from another picture could otherwise
    // be undone on regions here that have the same ids.
    History::Instance().Reset();
}

void Image::LoadImageData() {
    CurrentPage()->LoadImageDataAsync<Serialization::ImageAsset>(InstanceId(), {this, &Image::LoadAssetAsync});
}

Routine Image::LoadAsset(std::shared_ptr<Serialization::IImageAsset> data) {
    Routine load = AbstractImage::LoadAsset(std::move(data));
    co_await std::move(load);
    SetCompleted(false);
}

IRegion& Image::DecorateSceneNodeWithRegion(Node& node) {
    return node.GetOrAdd<Region>();
}

void Image::LoadImageState() {
    // Comes before the base call, since clearing later would drop the entries that
    // OnRegionStateLoaded adds.
    regionsByColliders.clear();
    AbstractImage::LoadImageState();
}

void Image::OnRegionStateLoaded(IRegion& region) {
    AbstractImage::OnRegionStateLoaded(region);
    regionsByColliders[&region.Collider()] = region;
}

void Image::OnTouchReceived(Hits hits, Vec3 point) {
    const auto hit =
        std::ranges::find_if(hits, [&](const auto* collider) { return regionsByColliders.contains(collider); });
    OnRegionTouched(hit == hits.end() ? nullptr : regionsByColliders.at(*hit).Get(), point);
}

void Image::Do(int regionID, int material, Color color) {
    const IRegion* region = GetRegion(regionID);
    if (!region)
        return;
    // Both old values are read before the base call changes the region; the history needs them for
    // the way back.
    const int before = region->GetMaterial();
    const Color colorBefore = region->GetMaterialColor();
    DebugLog::LogFormat("DO {0}: {1} -> {2} ({3} -> {4})", regionID, before, material,
                        Color32Utils::ToHexString(colorBefore), Color32Utils::ToHexString(color));
    PlaySoundOnDo(regionID, material);

    // A refused change must not reach the history, or Undo would take back a step that never
    // happened.
    if (!Accepts(regionID, material))
        return;
    AbstractImage::Do(regionID, material, color);
    History::Instance().Add(regionID, before, colorBefore, material, color);
}

void Image::Undo() {
    if (!History::Instance().CanUndo()) {
        AbstractImage::Undo();
        return;
    }
    const HistoryEntry entry = History::Instance().Undo();
    DebugLog::LogFormat("UNDO: {0} {1}", entry.ID, entry.Before);
    // Goes around Do, which would record the undo as a new step. If region 5 went from material 0
    // to 3, the entry's Before is 0, and 0 is both shown and saved.
    DoSimple(int(entry.ID), entry.Before, entry.ColorBefore);
    SaveState(int(entry.ID), entry.Before, entry.ColorBefore);
}

void Image::PlaySoundOnDo(int /*regionID*/, int /*material*/) {
    Audio::SFXManager::Instance()->OnAreaColored();
}

} // namespace ColoringBook
