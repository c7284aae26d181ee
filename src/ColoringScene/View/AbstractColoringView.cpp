/*
 * Runs the life that coloring screens have in common. OnCreate() registers the view as the active
 * one and OnStart() subscribes to the picture; a successful load then starts the routine that fits
 * the camera, chooses the palette and applies the saved coloring. The load itself is left to the
 * derived view, which should start it after the base OnStart(), or the result may find no
 * listener.
 */
#include "ColoringScene/View/AbstractColoringView.h"

#include "Coloring/Capture/PreviewGenerator.h"
#include "Coloring/Layout/PictureLayout.h"
#include "ColoringScene/Palettes/AbstractColorSelectionWidget.h"
#include "ColoringScene/View/AutoResolver.h"
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Content/Library.h"
#include "Core/Content/Resource/VeshResourceLoader.h"
#include "Core/Saves/ImageStateManager.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Pictures/Palette/IImagePalette.h"
#include "Platform/Assets/GpuTexture.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Global.h"
#include "SharedUI/Screen/VisibilityConditionManager.h"

namespace UI::ColoringScene {

using Utility::Logs::DebugLog;

using namespace Platform;

namespace {

// Written by OnCreate() alone, so the view created last is the active one.
struct ActiveColoringView {
    Handle<AbstractColoringView> view;
};

} // namespace

Handle<AbstractColoringView> AbstractColoringView::Active() {
    return Global<ActiveColoringView>().view;
}

Handle<Velmora::ScreenControl::ControllableCamera> AbstractColoringView::MainCamera() {
    return Active() ? &Active()->CameraRescaler->ControllableCamera() : nullptr;
}

void AbstractColoringView::OnCreate() {
    Global<ActiveColoringView>().view = this;
    // Cleared at both ends of the view's life, so that conditions set for one screen do not carry
    // over to the next. A derived view should set its own after this call.
    VisibilityConditionManager::Clear();
}

void AbstractColoringView::OnStart() {
    Subscribe();
    ColorSelectorWidget->Show();
}

void AbstractColoringView::OnDestroy() {
    VisibilityConditionManager::Clear();
}

void AbstractColoringView::Subscribe() {
    Image().ImageCompleted.Add(this, &AbstractColoringView::OnImageCompleted);
    Image().ImageDataLoaded.Add(this, &AbstractColoringView::OnImageDataLoaded);
    ColoringBook::ConnectInput(CameraRescaler->ControllableCamera(), Image());
}

void AbstractColoringView::ToggleAutoResolver(bool isOn) {
    // Reuses the component if it is there, so switching on and off does not pile up resolvers.
    auto& autoResolver = Owner().GetOrAdd<AutoResolver>();
    autoResolver.Image = Image();
    autoResolver.AutoResolve = isOn;
}

void AbstractColoringView::OnImageDataLoaded(bool success) {
    if (success)
        StartRoutine(UpdateDataAfterLoad());
}

Routine AbstractColoringView::UpdateDataAfterLoad() {
    co_await EndOfFrame(); // The camera's area has no size before the first layout pass.
    UpdateBounds();
    ColoringBook::Saves::ImageStateManager::CreateOrLoad(Image().CurrentPage());

    // A picture without a palette of its own, or whose palette is null, falls back to the
    // application's. Textures are loaded here only for the picture's own palette.
    const auto* withPalette = dynamic_cast<const ColoringBook::IImageWithPalette*>(&Image());
    ImagePalette = withPalette ? withPalette->Palette() : nullptr;
    if (ImagePalette)
        PreloadMaterialTextures(*ImagePalette);
    else
        ImagePalette = ApplicationSupport::ApplicationSettingsProvider::Palette();
    ColorSelectorWidget->UpdatePalette(ImagePalette);

    // Comes last, when the page has its state and the widget its palette.
    Image().LoadImageState();
}

void AbstractColoringView::UpdateBounds() {
    const Bounds bounds = Image().GetImageBounds();
    CameraRescaler->ResetCamera(bounds, FIT_PADDING);
    if (const auto preview = PreviewGenerator::Active())
        preview->SetCameraBounds(bounds);
}

void AbstractColoringView::PreloadMaterialTextures(const ColoringBook::Palette::IImagePalette& palette) {
    using namespace Content::Resource;
    for (const auto& material : palette.PaletteMaterials()) {
        // Has to come before the cast below, which would turn -1 into 4294967295.
        if (material->TextureID() == -1)
            continue;
        const auto record = Content::Library::Textures().Get(std::uint32_t(material->TextureID()));
        if (!record) {
            DebugLog::LogWarningFormat("Color {0} asks for the unknown texture {1}", material->ID(),
                                       material->TextureID());
            continue;
        }
        // Copies `material`, because the texture may arrive when the loop is long over and a
        // reference would dangle.
        const auto apply = [material](const std::shared_ptr<GpuTexture>& texture) {
            if (texture)
                material->SetMainTexture(texture);
        };
        VeshResourceLoader::LoadAsync<GpuTexture>(InstanceId(), record->resource,
                                                  BundlePathResolver::For(record->resource.BundleName), {this, apply});
    }
}

} // namespace UI::ColoringScene
