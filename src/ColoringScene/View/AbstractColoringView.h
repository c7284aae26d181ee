#pragma once

#include "Coloring/Images/ImageLoader.h"
#include "ColoringScene/Camera/CameraRescaler.h"

#include <memory>

namespace UI {
class AbstractColorSelectionWidget;
}

namespace UI::ColoringScene {

/// Joins a picture, its camera and its palette widget: the base of the game's coloring screen and of the editors.
class AbstractColoringView : public Platform::Component {
public:
    /// The room around the fitted picture, as a fraction of it.
    static constexpr float FIT_PADDING = 0.2f;

    Platform::Handle<ColoringBook::ImageLoader> ImageLoader;
    Platform::Handle<UI::CameraRescaler> CameraRescaler;
    Platform::Handle<AbstractColorSelectionWidget> ColorSelectorWidget;

    /// Chosen when the picture has loaded.
    std::shared_ptr<ColoringBook::Palette::IImagePalette> ImagePalette;

    /// The view of the present scene, and its camera; empty if it has none.
    static Platform::Handle<AbstractColoringView> Active();
    static Platform::Handle<Velmora::ScreenControl::ControllableCamera> MainCamera();

    [[nodiscard]] ColoringBook::AbstractImage& Image() const { return ImageLoader->Image(); }

    /// Attaches the auto-resolver and sets its switch, which starts nothing.
    virtual void ToggleAutoResolver(bool isOn);

protected:
    void OnCreate() override;
    /// Subscribes and shows the palette widget.
    void OnStart() override;
    void OnDestroy() override;

    /// Listens to the picture, and sends it the camera's input. Call it once.
    virtual void Subscribe();

    virtual void OnImageCompleted() {}
    /// Starts UpdateDataAfterLoad() on success.
    virtual void OnImageDataLoaded(bool success);
    /// At the end of the frame: fits the camera, hands the palette to the widget and applies the saved state.
    virtual Platform::Routine UpdateDataAfterLoad();
    /// Fits the camera, and the preview camera if the scene has one, to the picture.
    virtual void UpdateBounds();

    /// The textures reach their materials later, and a missing one is done without.
    void PreloadMaterialTextures(const ColoringBook::Palette::IImagePalette& palette);
};

} // namespace UI::ColoringScene
