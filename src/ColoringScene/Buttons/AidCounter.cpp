#include "ColoringScene/Buttons/AidCounter.h"

#include "Platform/Device/DeviceFacts.h"

#include <string>
#include <utility>

namespace UI::ColoringScene {

using namespace Platform;

// A count of 0 or less shows "AD" online and "0" offline.
void AidCounter::Write(int count) {
    text->SetText(count > 0 ? std::to_string(count) : DeviceFacts::Current().IsNetworkReachable() ? "AD" : "0");
}

// The remembered number starts at 0, so a first call with 3 pulses and one with 0 does not.
void AidCounter::PulseIfChanged(int count) {
    constexpr float PULSE_SECONDS = 0.8f;
    if (std::exchange(counterValue, count) != count)
        AnimatedCounter->Play(PULSE_SECONDS);
}

} // namespace UI::ColoringScene
