/*
 * Drives the node's single particle system for both the burst and the spray. Both go through
 * Emit(), which stops the system, writes its color, size, speed, place and loop flag, and plays it
 * again. Because they share that system, starting one ends the other.
 */
#include "Coloring/Effects/SplashEffect.h"

#include "Platform/Scene/Node.h"

namespace Effects {

using namespace Platform;

void SplashEffect::EmitBurst(Vec3 position, Color color, float cameraScale) {
    Emit(position, color, cameraScale, false);
}

void SplashEffect::StartLoopedEmission(Vec3 position, Color color, float cameraScale) {
    Emit(position, color, cameraScale, true);
}

void SplashEffect::StopLoopedEmission() {
    Particles().Stop();
    UpdateLoop(false);
}

void SplashEffect::Emit(Vec3 position, Color color, float cameraScale, bool loop) {
    Particles().Stop();
    UpdateEmission(color, cameraScale);
    UpdatePosition(position);
    UpdateLoop(loop);
    Particles().Play();
}

// Size and speed grow in step with the camera. At a camera size of 12 the defaults give 12 / 24 *
// 0.5 = 0.25 and 12 / 24 * 40 = 20.
void SplashEffect::UpdateEmission(Color color, float cameraScale) {
    ParticleSystem& particles = Particles();
    particles.startColor = color;
    particles.startSize = cameraScale / TargetCameraSize * ParticleSize;
    particles.startSpeed = cameraScale / TargetCameraSize * ParticleSpeed;
}

void SplashEffect::UpdatePosition(Vec3 position) {
    Particles().shapePosition = position;
}

void SplashEffect::UpdateLoop(bool loop) {
    Particles().loop = loop;
}

ParticleSystem& SplashEffect::Particles() const {
    return Owner().Require<ParticleSystem>();
}

} // namespace Effects
