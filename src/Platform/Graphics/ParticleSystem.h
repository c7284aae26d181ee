#pragma once

#include "Platform/Graphics/Renderer.h"

#include <vector>

namespace Platform {

/// Round drops that fly apart from a point, slow down, shrink and fade. A particle keeps the settings it was born with.
class ParticleSystem final : public Renderer {
public:
    Platform::Color startColor{1, 1, 1};
    float startSize = 1;  ///< The diameter of an average particle.
    float startSpeed = 5; ///< Of the fastest.
    Vec3 shapePosition;   ///< Where particles are born, in the node's space.
    bool loop = false;

    float lifetime = 0.55f;
    float drag = 7; ///< The share of its speed that a particle loses, per second.
    int burstCount = 22;
    float loopRate = 60; ///< Particles per second.

    /// Emits at once: a burst, or, when looping, the first particle of a stream that runs until Stop().
    void Play();
    /// Ends the emission; live particles fly on.
    void Stop() { emitting = false; }
    [[nodiscard]] bool IsEmitting() const { return emitting; }
    [[nodiscard]] int ParticleCount() const { return int(particles.size()); }

    [[nodiscard]] Rect LocalRect() const override;
    void Build(Triangles& triangles) const override;
    [[nodiscard]] const Platform::Shader& DefaultShader() const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Platform::Color color;
        float size = 0;
        float age = 0; ///< As a fraction of its lifetime.
        float lifetime = 0;

        [[nodiscard]] Rect Square() const;
    };

    void OnCreate() override;
    void Simulate();
    void Emit(int count);

    std::vector<Particle> particles;
    float particlesDue = 0;
    bool emitting = false;
};

} // namespace Platform
