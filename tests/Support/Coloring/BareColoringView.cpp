/*
 * Builds a game scene with little more than a camera, its controls and a picture, and makes the
 * picture ready for coloring. OnStart relies on the loader and camera that BuildScene has set: it
 * subscribes to the picture and starts the load. A successful load starts SetUpPicture, which fits
 * the camera, chooses the materials and applies the saved state.
 */
#include "Support/Coloring/BareColoringView.h"

#include "Coloring/Capture/PreviewGenerator.h"
#include "Coloring/Images/ImageLoader.h"
#include "Coloring/Layout/PictureLayout.h"
#include "Coloring/Palette/PaletteProvider.h"
#include "Coloring/Tools/ColoringToolManager.h"
#include "Coloring/Velmora/ScreenControl/CameraControlMouse.h"
#include "Coloring/Velmora/ScreenControl/CameraControlTouch.h"
#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "Core/Content/Page.h"

namespace Testing {

using namespace Platform;
using namespace ColoringBook;
using namespace Velmora::ScreenControl;

void BareColoringView::BuildScene(Node& root) {
    Node& cameraNode = root.AddChild("Camera");
    auto& camera = cameraNode.Add<ControllableCamera>();
    auto& mouse = cameraNode.Add<CameraControlMouse>();
    mouse.ActiveCamera = camera;
    mouse.ZoomSpeed = -1;
    mouse.SetControlEnabled(true);
    auto& touch = cameraNode.Add<CameraControlTouch>();
    touch.ActiveCamera = camera;
    touch.ZoomSpeed = 0.05f;
    BuildPreviewCamera(root);

    // The view is added before the picture, because it is handed to BuildPicture as both the
    // palette and the example. Its loader can only be filled in afterwards.
    auto& view = root.AddChild("View").Add<BareColoringView>();
    const auto page = ImageLoader::PageToOpen();
    view.camera = camera;
    view.loader = BuildPicture(root, page ? page->Type() : Content::PageType::Common,
                               {.camera = camera, .palette = view, .example = view});
}

void BareColoringView::MarkColorAsCompleted(int color, bool animated, float progress) {
    marks.push_back({color, animated, progress});
}

void BareColoringView::OnStart() {
    AbstractImage& picture = loader->Image();
    picture.RegionColorChanged.Add(this, [this](int region, int material) { changes.emplace_back(region, material); });
    picture.ImageCompleted.Add(this, [this] { ++completions; });
    // Until this arrives dataLoaded is empty, which is different from false. After a failure
    // SetUpPicture does not run, so stateLoaded stays false.
    picture.ImageDataLoaded.Add(this, [this](bool success) {
        dataLoaded = success;
        if (success)
            StartRoutine(SetUpPicture());
    });
    ConnectInput(*camera, picture);
    ColoringToolManager::Reset();
    // Comes last, so that the handlers above are in place whenever the result arrives.
    loader->Load();
}

Routine BareColoringView::SetUpPicture() {
    co_await EndOfFrame();
    AbstractImage& picture = loader->Image();

    const Bounds bounds = picture.GetImageBounds();
    camera->Owner().SetPosition(bounds.center);
    camera->TranslationBounds = bounds;
    // Fits the wider need of the two and adds a fifth. With extents of 30 by 10 and an aspect of
    // 2, the width needs 15 and the height 10, so the size is 18.
    camera->MaxSize = 1.2f * std::max(bounds.extents.x / camera->Camera().Aspect(), bounds.extents.y);
    camera->SetSize(camera->MaxSize);
    camera->TriggerChange();
    PreviewGenerator::Active()->SetCameraBounds(bounds);

    if (const auto* withPalette = dynamic_cast<IImageWithPalette*>(&picture))
        Palette::PaletteProvider::InitMaterials(withPalette->Palette());
    else
        Palette::PaletteProvider::InitMaterials();
    picture.LoadImageState();
    if (auto* startable = dynamic_cast<ICanBeStarted*>(&picture))
        startable->SetStarted(true);
    // Set at the very end, since tests wait for it before they touch the picture.
    stateLoaded = true;
}

} // namespace Testing
