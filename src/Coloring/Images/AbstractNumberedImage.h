#pragma once

#include "Coloring/Hints/ImageHintHelper.h"
#include "Coloring/Images/AbstractImage.h"
#include "Coloring/Images/ImageRegionsIndex.h"
#include "Coloring/Images/ImageWidgets.h"

namespace ColoringBook {

/// The rules that numbered and pixel pictures share: a region takes only the color of its number and keeps it, the
/// regions of the selected color are highlighted, the palette hears of each color's progress, and the last region
/// completes the picture.
class AbstractNumberedImage : public AbstractImage,
                              public IImageWithIndex,
                              public ICanBeStarted,
                              public IImageWithPalette {
public:
    /// The look of the unfinished regions of the selected color. Without one there is no highlight.
    std::shared_ptr<Platform::Material> RegionHighlightMaterial;
    /// Optional. It must be set before the picture starts.
    Platform::Handle<IPaletteWidget> ColorSelectorWidget;

    [[nodiscard]] std::shared_ptr<ColoringBook::Palette::IImagePalette> Palette() const override;
    [[nodiscard]] NumberedRegion* GetNextUncoloredRegion() const override;
    [[nodiscard]] std::span<const Platform::Handle<NumberedRegion>> GetRegionsByColor() const override;
    /// From then on finished colors are animated and progress is heard.
    void SetStarted(bool value) override { started = value; }

    void LoadImageState() override;
    [[nodiscard]] bool IsRegionRecolorValid(int regionID, int material) const override;
    void Do(int regionID, int material, Platform::Color color) override;
    void OnRegionMaterialChanged(IRegion& region) override;

protected:
    void OnStart() override;

    void OnRegionStateLoaded(IRegion& region) override;
    void SetCompletedRegions(int count) override;
    void SetTotalValidRegions(int count) override;

    /// After a change: the color's mark, a sound, and the completion of the picture if nothing is left.
    virtual void UpdateColorSelectorsAvailability(int regionID, int material);
    virtual void SetHighlighted(NumberedRegion& region, bool highlighted);

    ImageRegionsIndex RegionsIndex;
    ImageHintHelper HintHelper;

private:
    void ActiveColorChanged(int oldColor, int newColor);
    void FadeLabels(float cameraSize);

    bool started = false;
};

} // namespace ColoringBook
