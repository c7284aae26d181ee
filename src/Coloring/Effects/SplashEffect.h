#pragma once

#include "Platform/Graphics/ParticleSystem.h"
#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/Math.h"
#include "Platform/Scene/Component.h"

namespace Effects {

/// The burst of drops that marks a tap, and the spray that follows the pixel brush. `cameraScale` is the camera's
/// orthographic size, by which the drops are scaled to look the same at every zoom.
class SplashEffect : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::ParticleSystem>;

    /// The camera size at which the drops have the size and speed below.
    float TargetCameraSize = 24;
    float ParticleSize = 0.5f;
    float ParticleSpeed = 40;

    void EmitBurst(Platform::Vec3 position, Platform::Color color, float cameraScale);
    void StartLoopedEmission(Platform::Vec3 position, Platform::Color color, float cameraScale);
    void StopLoopedEmission();

private:
    void Emit(Platform::Vec3 position, Platform::Color color, float cameraScale, bool loop);
    void UpdateEmission(Platform::Color color, float cameraScale);
    void UpdatePosition(Platform::Vec3 position);
    void UpdateLoop(bool loop);
    [[nodiscard]] Platform::ParticleSystem& Particles() const;
};

} // namespace Effects
