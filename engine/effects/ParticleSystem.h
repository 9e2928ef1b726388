// Particle effects, in the world or, on an object under a canvas, on the canvas.
#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class ParticleSystem : public Component {
public:
    // `path` names a JSON recipe: "Effects/Clouds".
    explicit ParticleSystem(const std::string& path);

    // A particle's colour is the product of these three. Only the start colour is fixed at its birth.
    Color startColor;
    Gradient colorOverLifetime;
    Color tint;

    // Does nothing to a looping effect that is playing already.
    void Play();
    // Emits no more; the particles alive live on.
    void Stop();
    bool IsPlaying() const;
    // Runs the effect forward at once.
    void Simulate(float seconds);

    // For the frame loop.
    static void UpdateAll();
};

} // namespace Engine
