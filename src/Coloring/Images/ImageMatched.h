#pragma once

#include "Coloring/Images/Image.h"
#include "Coloring/Images/ImageWidgets.h"
#include "Platform/Runtime/AnimationCurve.h"

#include <unordered_map>
#include <unordered_set>

namespace ColoringBook {

/// The picture that is colored after an example. A region takes any color until it has the right one; then it glows
/// and locks. An untouched picture opens by showing itself finished and fading to white.
class ImageMatched : public Image, public IImageWithPalette, public IImageWithExample {
public:
    /// The strength of the glow over its second.
    Platform::AnimationCurve regionCompletedAnimationCurve;
    /// Optional.
    Platform::Handle<IExampleWidget> exampleWidget;

    [[nodiscard]] std::shared_ptr<ColoringBook::Palette::IImagePalette> Palette() const override;
    [[nodiscard]] std::shared_ptr<Platform::Sprite> Example() const override;

    [[nodiscard]] bool IsRegionRecolorValid(int regionID, int material) const override;
    void OnRegionMaterialChanged(IRegion& region) override;

protected:
    void OnCreate() override;

    void LoadImageData() override;
    IRegion& DecorateSceneNodeWithRegion(Platform::Node& node) override;
    void OnImageStateLoaded() override;
    void OnImageCompletelyReady() override;

    void PlaySoundOnDo(int regionID, int material) override;
    void OnRegionCompleted(IRegion& region) override;
    void OnRegionColorChanged(int region, int material) override;

private:
    struct Glow {
        Platform::RoutineHandle routine;
        Platform::Color32 initial;
    };

    Platform::Routine PlayIntro();
    void ShowTargets(float whiteness);
    void ShowExample();
    Platform::Routine PlayGlow(Platform::Handle<IRegion> region, Platform::Color32 initial);
    void SuspendGlows();

    bool startAnimationInProgress = false;
    // Both by region id.
    std::unordered_set<std::uint32_t> unmatched;
    std::unordered_map<std::uint32_t, Glow> glows;
};

} // namespace ColoringBook
