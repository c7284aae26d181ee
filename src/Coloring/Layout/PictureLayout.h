#pragma once

#include "Coloring/Images/AbstractImage.h"
#include "Coloring/Images/ImageWidgets.h"
#include "Core/Content/PageType.h"
#include "Platform/Graphics/Camera.h"

class PreviewGenerator;

namespace ColoringBook {

class ImageLoader;

/// What the picture needs of the screen around it. Each may be left empty.
struct PictureSurroundings {
    Platform::Handle<Velmora::ScreenControl::ControllableCamera> camera;
    Platform::Handle<IPaletteWidget> palette;
    Platform::Handle<IExampleWidget> example;
};

/// Adds the picture for pages of that type, with its loader. The parent must stay at the origin.
ImageLoader& BuildPicture(Platform::Node& parent, Content::PageType type, const PictureSurroundings& surroundings);

/// The second half of BuildPicture(), for a picture of a class of the caller's choice: gives it its materials, splash,
/// glow and surroundings, and adds the loader to its node.
ImageLoader& EquipPicture(AbstractImage& picture, const PictureSurroundings& surroundings);

/// How previews and exports show the picture, and so also the finished one on screen: without numbers, highlight or
/// splashes. A region left uncolored stays blank.
Platform::CameraFilter FinishedLook();

/// Adds the hidden camera for previews and exports, which sees the picture on white in the FinishedLook().
PreviewGenerator& BuildPreviewCamera(Platform::Node& parent);

/// Sends the camera's taps, holds, moves, releases and zooms to the picture, until either is gone.
void ConnectInput(Velmora::ScreenControl::ControllableCamera& camera, AbstractImage& picture);

} // namespace ColoringBook
