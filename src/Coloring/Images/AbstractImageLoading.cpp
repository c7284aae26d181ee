// How a picture is opened: its regions, its bounds and its saved state.

#include "Coloring/Images/AbstractImage.h"

#include "Coloring/Regions/IRegion.h"
#include "Core/Game/GameManager.h"
#include "Core/Saves/ImageStateManager.h"
#include "Foundation/Geometry/MeshGeometry/Serialization/SerializablePathSet.h"
#include "Foundation/UI/FrameRateEnumerator.h"
#include "Pictures/Serialization/IImageAsset.h"
#include "Platform/Physics/PolygonCollider.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Scene/Scene.h"

namespace ColoringBook {

using namespace Platform;
using Saves::ImageStateManager;
using Serialization::IImageAsset;
using Serialization::IImageAssetWithMesh;
using Serialization::IRegionAsset;

// The ready flag is cleared before anything else, so that it does not speak for the previous
// picture while the new one loads. A null page is reported as a failed load through the same
// event.
void AbstractImage::LoadPage(std::shared_ptr<Content::Page> page) {
    ImageDataLoaded.imageDataIsReady = false;
    currentPage = std::move(page);
    if (currentPage)
        LoadImageData();
    else
        OnImageDataLoaded(false);
}

void AbstractImage::LoadAssetAsync(std::shared_ptr<IImageAsset> data) {
    StartRoutine(LoadAsset(std::move(data)));
}

// The data is taken by value, so the coroutine keeps it alive across the frames in which it is
// suspended. Success is reported only after the awaited enumeration has ended, when the regions
// have been built.
Routine AbstractImage::LoadAsset(std::shared_ptr<IImageAsset> data) {
    // Enough to keep the preloader moving, and no more: frames make the load longer.
    constexpr float LOADING_FRAME_RATE = 7;

    if (!BeginLoad(data))
        co_return;
    const UI::FrameRateEnumerator<std::shared_ptr<IRegionAsset>> slices(
        LOADING_FRAME_RATE, [this](const auto& record) { AddRegion(*record); });
    auto records = data->GetRegions();
    regions.reserve(records.size());
    Routine creation = slices.Enumerate(std::move(records));
    co_await std::move(creation);
    OnImageDataLoaded(true);
}

void AbstractImage::LoadAssetSync(const std::shared_ptr<IImageAsset>& data) {
    if (!BeginLoad(data))
        return;
    // Each record takes the next free index as its id, so the order of the records decides the
    // ids.
    for (const auto& record : data->GetRegions())
        AddRegion(*record);
    // At once, or another load in this frame would reuse nodes that are about to go.
    while (Owner().ChildCount() > RegionsCount())
        DestroyImmediately(Handle<Node>(Owner().Child(Owner().ChildCount() - 1)));
    OnImageDataLoaded(true);
}

// Validation comes before any change, so refused data leaves the previous data and regions in
// place. On failure the event has already been raised, and callers need only return.
bool AbstractImage::BeginLoad(const std::shared_ptr<IImageAsset>& data) {
    if (!data || !Guarded([&] { data->Validate(); })) {
        OnImageDataLoaded(false);
        return false;
    }

    imageData = data;
    // AddRegion() numbers from the size of this list, so it must be empty for ids to start at 0.
    regions.clear();
    Owner().Require<MeshRenderer>().SetMaterial(ContourMaterial);
    if (const auto* drawn = dynamic_cast<const IImageAssetWithMesh*>(data.get()))
        Owner().Require<MeshFilter>().SetMesh(drawn->Contour());
    return true;
}

void AbstractImage::AddRegion(IRegionAsset& record) {
    // Saves and the undo history know a region by its position, whatever id it was stored with.
    record.SetID(RegionsCount());
    // The region starts with material 0; its saved material arrives in LoadImageState().
    regions.emplace_back(CreateRegion(record, 0));
}

// Relies on the child's index being the region's id. With 10 nodes left from an earlier load, id 3
// takes child 3 again, while id 10 gets a new node.
IRegion& AbstractImage::CreateRegion(const IRegionAsset& record, int materialID) {
    // The nodes of an earlier load are used again.
    Node& node = record.ID() < Owner().ChildCount() ? Owner().Child(record.ID())
                                                    : Owner().AddChild("INNER_MESH_" + std::to_string(record.ID()));
    IRegion& region = DecorateSceneNodeWithRegion(node);
    region.SetParentImage(*this);
    if (const auto* drawn = dynamic_cast<const IImageAssetWithMesh*>(imageData.get()))
        region.SetData(record, drawn->ImagePaths());
    else
        region.SetData(record, {});
    region.SetMaterial(materialID);
    return region;
}

// The flag is set before the event, so that a handler that reads it finds it true.
void AbstractImage::OnImageDataLoaded(bool success) {
    if (success)
        ImageDataLoaded.imageDataIsReady = true;
    ImageDataLoaded.handlers.Raise(success);
}

// The contour's local rectangle can stand for world bounds because the picture's node stays at the
// origin. Without a contour the colliders' world bounds are united, and children without a
// collider are passed over.
Bounds AbstractImage::GetImageBounds() const {
    if (const auto& contour = Owner().Require<MeshFilter>(); contour.HasMesh()) {
        const Rect rect = contour.LocalRect();
        return Bounds::FromMinMax({rect.Min(), 0}, {rect.Max(), 0});
    }

    Bounds bounds;
    for (const Node& child : Owner().Children())
        if (const auto* collider = child.Get<PolygonCollider>())
            bounds.Encapsulate(collider->WorldBounds());
    return bounds;
}

// The save must be open before the regions read from it. The counts go back to zero through the
// virtual setters, so that derived classes which mirror them follow, and `counted` is emptied so
// that a second load counts afresh.
void AbstractImage::LoadImageState() {
    ImageStateManager::CreateOrLoad(currentPage);
    counted.clear();
    SetCompletedRegions(0);
    SetTotalValidRegions(0);
    for (const auto& region : regions)
        OnRegionStateLoaded(*region);
    OnImageStateLoaded();
}

void AbstractImage::OnRegionStateLoaded(IRegion& region) {
    // If reading one region's saved state fails, the others still load, and this one is still
    // judged below by the material it has.
    Guarded([&] {
        const auto& saved = ImageStateManager::State().GetRegion(int(region.ID()));
        region.SetMaterial(saved.MaterialID());
        // The palette does not know the player's own colors by the id that a region stores.
        if (saved.MaterialID() < 0)
            region.SetMaterialColor(saved.Color);
    });
    // Regions that are not valid stay out of both numbers here. With 10 regions, of which 2 are
    // not valid and 4 valid ones are completed, progress is 4 / 8 = 0.5.
    if (region.IsRegionValid()) {
        if (region.IsRegionCompleted())
            CountOnce(region);
        SetTotalValidRegions(totalValidRegions + 1);
    }
}

// On a first load, listeners run while ReadyToColor() is still false. The second step is a
// separate virtual method, so a kind of picture can put it off.
void AbstractImage::OnImageStateLoaded() {
    ImageStateLoaded.Raise();
    OnImageCompletelyReady();
}

void AbstractImage::OnImageCompletelyReady() {
    imageReadyToColor = true;
    auto& leaving = Game::GameManager::Events().ColoringSceneLeave;
    // Removing first keeps a repeated load from connecting the handler twice and saving twice on
    // leaving.
    leaving.Remove(this, &AbstractImage::SaveImageState);
    leaving.Add(this, &AbstractImage::SaveImageState);
}

} // namespace ColoringBook
