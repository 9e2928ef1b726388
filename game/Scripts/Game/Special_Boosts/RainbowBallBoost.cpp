/*
 * Runs the ball's looks in two ways: a frame callback turns the glow toward the camera and spins
 * the ball, while a tween and a routine, both begun at the start, pulse the glow and blend its
 * colour. The camera is looked up once, and without one the glow is not turned. The colour routine
 * starts only when there are colours to index.
 */
#include "game/Scripts/Game/Special_Boosts/RainbowBallBoost.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace Zorvek::Scripts::Game::Special_Boosts {

namespace {
// The glow's pulse: down to this share of its size and back, each way in this many seconds.
constexpr float PulseScale = 0.7f;
constexpr float PulseTime = 0.2f;
// Degrees a second the ball spins.
constexpr float Spin = 360;
} // namespace

RainbowBallBoost::RainbowBallBoost(Settings settings)
    : ball(settings.ball), glow(settings.glow), particleSystemRenderer(settings.particleSystemRenderer),
      colors(std::move(settings.colors)) {}

void RainbowBallBoost::OnStart() {
    if (Camera* camera = Camera::Main())
        cameraTransform = camera->Object();
    Tweens::Scale(glow->Object(), PulseScale, PulseTime).SetLoops(Forever, Loop::BackAndForth);
    if (colors.empty())
        Log::Error("Error?");
    else
        StartRoutine(ChangeColors());
}

void RainbowBallBoost::OnFrame() {
    if (const SceneObject* eye = cameraTransform.Get()) {
        const Vector3 toCamera = Normalized(eye->Position() - Object().Position());
        if (!IsZero(toCamera))
            glow->Object().SetRotation(FromToRotation(World::Up, toCamera));
    }
    ball->Rotate(Euler(ball->Right() * Spin * Time::Delta()));
}

Routine RainbowBallBoost::ChangeColors() {
    std::size_t index = 0;
    float t = 0;
    while (true) {
        // The last colour leads back to the first: with three colours, index 2 is followed by 0.
        const std::size_t next = index + 1 < colors.size() ? index + 1 : 0;
        const Color color = colors[index] + (colors[next] - colors[index]) * Clamp01(t);
        glow->Material().color = color;
        if (ParticleSystem* particles = particleSystemRenderer.Get())
            particles->tint = color;
        t += Time::Delta();
        // The overshoot is dropped, so the next pair starts exactly on its own first colour: 1.01
        // becomes 0, not 0.01.
        if (t >= 1) {
            t = 0;
            index = next;
        }
        co_await NextFrame();
    }
}

} // namespace Zorvek::Scripts::Game::Special_Boosts
