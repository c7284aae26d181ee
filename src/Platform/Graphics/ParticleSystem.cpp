/*
 * Simulates short-lived drops and draws each as one quad. Play() starts the emission; Simulate(),
 * hooked into the frame's phases by OnCreate(), moves, ages and removes particles, then emits what
 * a loop owes. Both mark the renderer stale, so that LocalRect() and Build() are read again.
 */
#include "Platform/Graphics/ParticleSystem.h"

#include "Platform/Graphics/Triangles.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/FrameTime.h"
#include "Platform/Runtime/Random.h"

#include <cmath>

namespace Platform {

namespace {

constexpr int MAX_PARTICLES = 1000;

} // namespace

Rect ParticleSystem::Particle::Square() const {
    // Shrinks slowly at first: a particle of size 2 has radius 1 at birth, 0.75 at half its life
    // and 0 at the end.
    const float radius = size / 2 * (1 - age * age);
    return Rect::FromMinMax(position - radius, position + radius);
}

void ParticleSystem::OnCreate() {
    Phases().Simulate.Add(this, &ParticleSystem::Simulate);
}

void ParticleSystem::Play() {
    emitting = true;
    particlesDue = 0;
    Emit(loop ? 1 : burstCount);
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not postponed.
    for (; count > 0 && ParticleCount() < MAX_PARTICLES; --count) {
        const float angle = Random::Range(0.0f, 2 * PI);
        // Some drops are paler, so that they show on a region of their own color.
        const float paleness = Random::Value() * Random::Value() * 0.7f;
        particles.push_back({
            .position = shapePosition,
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * startSpeed * Random::Range(0.3f, 1.0f),
            .color = Lerp(startColor, Platform::Color(1, 1, 1, startColor.a), paleness),
            .size = startSize * Random::Range(0.5f, 1.5f),
            .lifetime = lifetime * Random::Range(0.7f, 1.0f),
        });
        MarkStale();
    }
}

void ParticleSystem::Simulate() {
    const float delta = FrameTime::Delta();
    // Comes before the removal, so that the step in which the last particle dies also causes a
    // rebuild.
    if (!particles.empty())
        MarkStale();
    for (Particle& particle : particles) {
        particle.position += particle.velocity * delta;
        // Exponential decay makes the slowdown of the velocity independent of the frame rate. With
        // a drag of 7, about half is left after 0.1 seconds.
        particle.velocity *= std::exp(-drag * delta);
        particle.age += delta / particle.lifetime;
    }
    // The negated test also removes an age that is not a number, as 0 / 0 gives for a zero
    // lifetime in a step of zero length.
    std::erase_if(particles, [](const Particle& particle) { return !(particle.age < 1); });

    // A burst was emitted whole by Play(), so without a loop the emission ends at the next step.
    emitting = emitting && loop;
    if (emitting) {
        particlesDue += loopRate * delta;
        const int count = FloorToInt(particlesDue);
        // The fraction is carried over: at 60 per second, steps of 0.025 seconds owe 1.5 each and
        // emit 1, then 2.
        particlesDue -= float(count);
        Emit(count);
    }
}

Rect ParticleSystem::LocalRect() const {
    if (particles.empty())
        return {};
    Vec2 min = particles.front().position, max = min;
    for (const Particle& particle : particles) {
        min = glm::min(min, particle.Square().Min());
        max = glm::max(max, particle.Square().Max());
    }
    return Rect::FromMinMax(min, max);
}

void ParticleSystem::Build(Triangles& triangles) const {
    for (const Particle& particle : particles) {
        // Full opacity for the first two thirds of the life, then a linear fade: at age 0.9, 0.3
        // of the color's alpha is left.
        const float opacity = particle.color.a * Clamp01(3 * (1 - particle.age));
        triangles.AddQuad(particle.Square(), {-1, -1, 2, 2}, particle.color.WithAlpha(opacity));
    }
}

const Shader& ParticleSystem::DefaultShader() const {
    return *Platform::Shader::Find("Particles/Default");
}

} // namespace Platform
