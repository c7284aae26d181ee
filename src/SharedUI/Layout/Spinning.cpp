/*
 * Turns a node a little on each update, as long as it is visible and its box overlaps the clip
 * area.
 */
#include "SharedUI/Layout/Spinning.h"

#include "Platform/Runtime/FrameTime.h"
#include "Platform/Toolkit/PaintState.h"

#include <cmath>

namespace UI {

using namespace Platform;

void Spinning::OnUpdate() {
    // Subtracting turns clockwise: at 300 degrees per second a frame of 0.02 seconds takes off 6.
    // Unscaled time keeps it turning at any time scale, and fmod keeps the angle from growing
    // without end.
    const PaintState state = PaintState::Of(Owner());
    if (state.Visible() && Owner().Require<Box>().ScreenRect().Overlaps(state.clip))
        Owner().SetLocalRotation(
            std::fmod(Owner().LocalRotation() - degreesPerSecond * FrameTime::UnscaledDelta(), 360.0f));
}

} // namespace UI
