#pragma once

#include "Coloring/Images/ImageInterfaces.h"
#include "Platform/Graphics/MeshFilter.h"
#include "Platform/Graphics/MeshRenderer.h"
#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Template.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Content {
class Page;
}

namespace Effects {
class SplashEffect;
}

namespace Platform {
class PolygonCollider;
}

namespace Velmora::ScreenControl {
class ControllableCamera;
}

namespace ColoringBook {

namespace Serialization {
class IImageAsset;
class IRegionAsset;
} // namespace Serialization

class IRegion;

/// The picture that is being colored, and the base of its kinds. Its node draws the contour, stays at the origin and
/// has one child for each region and no others.
///
/// It opens in two steps: LoadPage() builds the regions over some frames and raises ImageDataLoaded; then the screen
/// chooses the palette and calls LoadImageState(). From there on it takes taps, keeps the open saved state current, and
/// writes it when the scene is left, when the app is paused and at completion.
class AbstractImage : public Platform::Component, public virtual IImage {
public:
    using Requires = Platform::Components<Platform::MeshFilter, Platform::MeshRenderer>;
    using ImageCompletedEvent = Platform::Event<>;
    using Hits = std::span<Platform::PolygonCollider* const>;

    std::shared_ptr<Platform::Material> ContourMaterial;
    /// Optional.
    Platform::Template<Effects::SplashEffect> SplashEffectTemplate;
    /// Splashes and labels follow its zoom, and the pixel brush holds it still. Optional; set it before the start.
    Platform::Handle<Velmora::ScreenControl::ControllableCamera> MainCamera;

    /// The saved state has been applied to every region.
    Platform::Event<> ImageStateLoaded;
    /// The picture has been marked completed and saved.
    ImageCompletedEvent ImageCompleted;
    /// The preview is about to be captured: whatever shows the picture other than as it is must stop now.
    Platform::Event<> BeforeSave;

    /// Null before the first load.
    [[nodiscard]] const std::shared_ptr<Serialization::IImageAsset>& ImageData() const { return imageData; }
    [[nodiscard]] const std::shared_ptr<Content::Page>& CurrentPage() const { return currentPage; }
    [[nodiscard]] int RegionsCount() const { return int(regions.size()); }
    /// Null if there is no such region.
    [[nodiscard]] IRegion* GetRegion(int id) const;
    [[nodiscard]] virtual Platform::Bounds GetImageBounds() const;

    /// Whether the saved state is applied and any intro is over, so that it takes taps and saves itself.
    [[nodiscard]] bool ReadyToColor() const { return imageReadyToColor; }
    /// A completed picture refuses every change.
    [[nodiscard]] bool Completed() const { return completed; }
    [[nodiscard]] int CompletedRegions() const { return completedRegions; }
    [[nodiscard]] int TotalValidRegions() const { return totalValidRegions; }
    /// From 0 to 1; 0 if no region counts.
    [[nodiscard]] float Progress() const;

    // Opening. One load at a time. No page, no data or unusable data raise ImageDataLoaded(false).

    void LoadPage(std::shared_ptr<Content::Page> page);
    void LoadAssetAsync(std::shared_ptr<Serialization::IImageAsset> data);
    /// For the editors: builds every region within the call, and destroys those left over from a larger picture.
    void LoadAssetSync(const std::shared_ptr<Serialization::IImageAsset>& data);
    virtual void LoadImageState();

    // The screen connects the camera's events to these.

    /// The hits are the colliders under the finger, the likeliest first.
    virtual void OnTouchReceived(Hits hits, Platform::Vec3 point) = 0;
    virtual void OnZoomChanged(float /*cameraSize*/) {}
    virtual void OnPointerHold(Platform::Vec2 /*screen*/, Platform::Vec3 /*world*/, std::int64_t /*milliseconds*/) {}
    virtual void OnPointerMove(Platform::Vec2 /*screen*/, Platform::Vec3 /*world*/) {}
    virtual void OnPointerRelease(Platform::Vec2 /*screen*/, Platform::Vec3 /*world*/) {}

    // Coloring.

    [[nodiscard]] virtual bool IsRegionRecolorValid(int regionID, int material) const = 0;
    /// Colors a region as a tap does, if the picture's rules allow it.
    virtual void Do(int regionID, int material, Platform::Color color);
    virtual void Undo();
    /// For replays: no rule, count, save or event. An unknown region is skipped.
    void DoSimple(int regionID, int material, Platform::Color color);
    /// Draws every region uncolored, leaving ids and counts alone; with `resetState` the save is wiped as well.
    virtual void Reset(bool resetState);

    /// Marks it completed, saves it and raises ImageCompleted, every time that it is called.
    virtual void OnImageCompleted();
    /// Writes the state, the preview and the page's status; nothing before ReadyToColor().
    virtual void SaveImageState();

    /// For the regions: one has taken another material, or only another look.
    virtual void OnRegionMaterialChanged(IRegion& /*region*/) {}

protected:
    void OnStart() override;
    void OnPause(bool paused) override;

    /// Asks the current page for this kind of data, to be handed to LoadAssetAsync().
    virtual void LoadImageData() = 0;
    virtual Platform::Routine LoadAsset(std::shared_ptr<Serialization::IImageAsset> data);
    /// This kind's region component on the node, added if it is missing.
    virtual IRegion& DecorateSceneNodeWithRegion(Platform::Node& node) = 0;
    IRegion& CreateRegion(const Serialization::IRegionAsset& record, int materialID);
    void OnImageDataLoaded(bool success);

    virtual void OnRegionStateLoaded(IRegion& region);
    virtual void OnImageStateLoaded();
    virtual void OnImageCompletelyReady();

    /// Decides by the active tool what a tap means. The region is null if the tap found none.
    virtual void OnRegionTouched(IRegion* region, Platform::Vec2 position);
    /// Whether Do() would apply the change.
    [[nodiscard]] bool Accepts(int regionID, int material) const;
    virtual void ConfirmRegionCompletion(IRegion& region);
    virtual void OnRegionCompleted(IRegion& /*region*/) {}
    virtual void OnRegionColorChanged(int region, int material);
    /// Notes one change in the open saved state, in memory.
    virtual void SaveState(int region, int material, Platform::Color color);

    void SetCompleted(bool value) { completed = value; }
    virtual void SetCompletedRegions(int count) { completedRegions = count; }
    virtual void SetTotalValidRegions(int count) { totalValidRegions = count; }

    void EmitSplashBurst(Platform::Color color, Platform::Vec2 position);
    /// Starts or moves a spray in the active color, which goes on until the emitter is stopped.
    void EmitSplash(Platform::Vec2 position);

    /// By id.
    std::vector<Platform::Handle<IRegion>> regions;
    Platform::Handle<Effects::SplashEffect> SplashEffectEmitter;

private:
    bool BeginLoad(const std::shared_ptr<Serialization::IImageAsset>& data);
    void AddRegion(Serialization::IRegionAsset& record);
    void CountOnce(const IRegion& region);
    [[nodiscard]] float SplashScale() const;

    std::shared_ptr<Serialization::IImageAsset> imageData;
    std::shared_ptr<Content::Page> currentPage;
    std::vector<bool> counted; ///< By region id: whether it is among the completedRegions.
    int completedRegions = 0;
    int totalValidRegions = 0;
    bool completed = false;
    bool imageReadyToColor = false;
};

} // namespace ColoringBook
