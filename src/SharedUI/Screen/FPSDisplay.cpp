/*
 * A label on a canvas of its own shows a smoothed frame time and the rate derived from it, both
 * refreshed every frame.
 */
#include "SharedUI/Screen/FPSDisplay.h"

#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/FrameTime.h"
#include "Platform/Runtime/Screen.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/Builder/Containers.h"

namespace UI {

using namespace Platform;

void FPSDisplay::OnCreate() {
    Scene::KeepAcrossLoads(Owner());
    label = Panel(CanvasPanel(Owner(), "Overlay", {}, INT32_MAX), "FrameTime").Add<Text>();
    label->SetAlignment(Alignment::TopLeft);
    label->SetColor({0, 0, 0.5f});
    label->SetTakesHits(false);
}

void FPSDisplay::OnUpdate() {
    // Moves a tenth of the way to the latest frame: 16 ms followed by a frame of 26 ms gives 17
    // ms.
    deltaTime += (FrameTime::UnscaledDelta() - deltaTime) * 0.1f;
    // Two percent of the screen's height, rounded down: 21 for 1080.
    const int fontSize = 2 * Screen::Current().size.y / 100;
    label->SetFontSize(float(fontSize));
    label->SetText(Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime));
}

} // namespace UI
