/*
 * Connects two buttons to the capture code, and lets the platform decide at creation whether each
 * is visible.
 */
#include "ColoringScene/Buttons/ExportButtons.h"

#include "Coloring/Capture/ImageCaptureMaster.h"
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/ApplicationSupport/NativeDevice.h"

namespace UI::ColoringScene {

using ApplicationSupport::ApplicationSettingsProvider;
using ApplicationSupport::NativeDevice;
using ::Utility::Sharing::ImageCaptureMaster;

void ButtonSaveBehaviour::OnCreate() {
    AbstractButtonBehaviour::OnCreate();
    // The click is connected first, but on iOS the button is then hidden.
    if (ApplicationSettingsProvider::IsRunningOnIOS())
        Owner().SetActive(false);
}

void ButtonSaveBehaviour::OnButtonClick() {
    using enum NativeDevice::Gravity;
    // The toast depends on the result of saving: an empty one shows no message.
    if (!ImageCaptureMaster::SaveImageToDeviceGallery(ImageCaptureMaster::CAPTURE_SIZE).empty())
        NativeDevice::ShowToast("Image saved to Gallery!", TOP | CENTER_HORIZONTAL, NativeDevice::ToastLength::LONG);
}

void ButtonShareBehaviour::OnCreate() {
    AbstractButtonBehaviour::OnCreate();
    // Both flags are false by default, so the button stays hidden unless the one for the running
    // platform is set before creation.
    Owner().SetActive(ApplicationSettingsProvider::IsRunningOnIOS() ? enabledOnIOS : enabledOnAndroid);
}

void ButtonShareBehaviour::OnButtonClick() {
    ImageCaptureMaster::ShareImage();
}

} // namespace UI::ColoringScene
