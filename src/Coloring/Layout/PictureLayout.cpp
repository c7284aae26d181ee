/*
 * Assembles the nodes, components and materials of a picture on screen. BuildPicture() picks the
 * image class by page type and hands it to EquipPicture(), which fills in what all pictures need,
 * then what numbered and matched ones need, and adds the loader. The preview camera stands apart
 * from the picture and draws through FinishedLook(). That filter leaves out the layer on which
 * BuildSplash() puts its nodes, so both have to use SPLASH_LAYER.
 */
#include "Coloring/Layout/PictureLayout.h"

#include "Coloring/Capture/PreviewGenerator.h"
#include "Coloring/Effects/SplashEffect.h"
#include "Coloring/Images/ImageLoader.h"
#include "Coloring/Images/ImageMatched.h"
#include "Coloring/Images/ImageNumbered.h"
#include "Coloring/Images/PixelImage.h"
#include "Coloring/Regions/RegionLabel.h"
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"

namespace ColoringBook {

using namespace Platform;

namespace {

constexpr Color INK = Color32::Rgb(0x2b2733);
/// Numbers stay dark on a drawn region, and turn white on a cell.
constexpr Color REGION_HIGHLIGHT = Color32::Rgb(0xcfc9de);
constexpr Color CELL_HIGHLIGHT = Color32::Rgb(0x4d4566);

constexpr int SPLASH_LAYER = 6;

Effects::SplashEffect& BuildSplash(Node& parent) {
    Node& node = parent.AddChild("Splash");
    node.SetLayer(SPLASH_LAYER);
    return node.Add<Effects::SplashEffect>();
}

AbstractImage& AddPicture(Node& node, Content::PageType type) {
    switch (type) {
    case Content::PageType::Numbers: return node.Add<ImageNumbered>();
    case Content::PageType::Match: return node.Add<ImageMatched>();
    case Content::PageType::Pixel: return node.Add<PixelImage>();
    // Any type not named above becomes a plain Image, so a new page type compiles without a case
    // here but gets no numbers.
    default: return node.Add<Image>();
    }
}

} // namespace

ImageLoader& BuildPicture(Node& parent, Content::PageType type, const PictureSurroundings& surroundings) {
    return EquipPicture(AddPicture(parent.AddChild("Picture"), type), surroundings);
}

ImageLoader& EquipPicture(AbstractImage& picture, const PictureSurroundings& surroundings) {
    picture.ContourMaterial = Material::Create("Unlit/SolidColor", INK);
    picture.ContourMaterial->SetQueue(RenderQueue::OUTLINE);
    picture.SplashEffectTemplate = BuildSplash;
    picture.MainCamera = surroundings.camera;

    // The tests go by the object's class, not by page type, since a caller may bring a picture of
    // its own class. The two blocks are independent: a picture that is of both kinds gets both.
    if (auto* numbered = dynamic_cast<AbstractNumberedImage*>(&picture)) {
        const Color highlight = dynamic_cast<PixelImage*>(numbered) ? CELL_HIGHLIGHT : REGION_HIGHLIGHT;
        numbered->RegionHighlightMaterial = Material::Create("Unlit/Highlight", highlight);
        numbered->ColorSelectorWidget = surroundings.palette;
    }
    if (auto* matched = dynamic_cast<ImageMatched*>(&picture)) {
        // The value climbs from 0 to 1 by 0.3 and sinks back to 0 at 1, so the rise is quicker
        // than the fall.
        matched->regionCompletedAnimationCurve = AnimationCurve({{0, 0}, {0.3f, 1}, {1, 0}});
        matched->exampleWidget = surroundings.example;
    }
    return picture.Owner().Add<ImageLoader>();
}

CameraFilter FinishedLook() {
    // The shifts bind tighter than the `|`, and `~` inverts the whole: with SPLASH_LAYER at 6, bit
    // 64 is cleared along with the label's bit, and all other layers stay visible.
    return {.layerMask = ~(1u << RegionLabel::LAYER | 1u << SPLASH_LAYER),
            .replacementShader = Shader::Find("Unlit/Uncolored"),
            .replacementTag = "Highlight"};
}

PreviewGenerator& BuildPreviewCamera(Node& parent) {
    Node& node = parent.AddChild("PreviewCamera");
    Camera& camera = node.Add<Camera>();
    camera.SetEnabled(false);
    camera.background = Color::White();
    camera.filter = FinishedLook();

    auto& generator = node.Add<PreviewGenerator>();
    // Taken from the camera's filter instead of being named again, so that the generator and the
    // camera start with the same shader and tag.
    generator.ReplacementShader = camera.filter.replacementShader;
    generator.ReplacementTag = camera.filter.replacementTag;
    return generator;
}

// The handlers are those of AbstractImage, so a picture of any class can be connected.
void ConnectInput(Velmora::ScreenControl::ControllableCamera& camera, AbstractImage& picture) {
    camera.CameraColliderHit.Add(&picture, &AbstractImage::OnTouchReceived);
    camera.CameraZoomChanged.Add(&picture, &AbstractImage::OnZoomChanged);
    camera.CameraPointerHold.Add(&picture, &AbstractImage::OnPointerHold);
    camera.CameraPointerMove.Add(&picture, &AbstractImage::OnPointerMove);
    camera.CameraPointerRelease.Add(&picture, &AbstractImage::OnPointerRelease);
}

} // namespace ColoringBook
