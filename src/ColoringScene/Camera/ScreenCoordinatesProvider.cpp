#include "ColoringScene/Camera/ScreenCoordinatesProvider.h"

#include "Platform/Runtime/Screen.h"

namespace UI {

using namespace Platform;

void ScreenCoordinatesProvider::OnUpdate() {
    // Between side bars the element keeps its size while its share of the window changes.
    if (Approximately(previousSize, OwnBox().Size()) && previousScreenSize == Screen::Current().size)
        return;
    previousSize = OwnBox().Size();
    previousScreenSize = Screen::Current().size;
    OnRectChanged.Raise();
}

} // namespace UI
