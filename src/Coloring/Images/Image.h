#pragma once

#include "Coloring/Images/AbstractImage.h"

#include <unordered_map>

namespace ColoringBook {

/// The plain picture: any color goes on any region, the same color again erases, and the last step can be undone. It is
/// completed only when the player says so.
class Image : public AbstractImage {
public:
    void LoadImageState() override;
    void OnTouchReceived(Hits hits, Platform::Vec3 point) override;

    [[nodiscard]] bool IsRegionRecolorValid(int /*regionID*/, int /*material*/) const override { return true; }
    void Do(int regionID, int material, Platform::Color color) override;
    /// Changes no count and raises no event; the save gets it as one more step.
    void Undo() override;

protected:
    void OnCreate() override;

    void LoadImageData() override;
    Platform::Routine LoadAsset(std::shared_ptr<Serialization::IImageAsset> data) override;
    IRegion& DecorateSceneNodeWithRegion(Platform::Node& node) override;
    void OnRegionStateLoaded(IRegion& region) override;

    /// Comes before the change, whether or not that is accepted.
    virtual void PlaySoundOnDo(int regionID, int material);

    /// The regions that can be tapped: none until the saved state is applied.
    std::unordered_map<const Platform::PolygonCollider*, Platform::Handle<IRegion>> regionsByColliders;
};

} // namespace ColoringBook
