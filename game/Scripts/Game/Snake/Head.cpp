#include "game/Scripts/Game/Snake/Head.h"

#include "engine/tween/Tween.h"

namespace Zorvek::Scripts::Game::Snake {

namespace {
// Degrees the jaw drops about its hinge, and the seconds it takes to drop and to shut.
constexpr float JawOpening = 28;
constexpr float JawDrop = 0.07f;
constexpr float JawShut = 0.12f;
} // namespace

void Head::SnapJaw() {
    SceneObject* jaw = settings.jaw.Get();
    if (!jaw)
        return;
    Tweens::Kill(*jaw);
    jaw->SetLocalRotation(NoRotation);
    const Quaternion open = AngleAxis(JawOpening, World::Right);
    Tweens::To(
        *jaw, [jaw] { return jaw->LocalRotation(); },
        [jaw](Quaternion rotation) { jaw->SetLocalRotation(glm::normalize(rotation)); }, open, JawDrop)
        .Then(Tweens::To(
                  *jaw, [jaw] { return jaw->LocalRotation(); },
                  [jaw](Quaternion rotation) { jaw->SetLocalRotation(glm::normalize(rotation)); }, NoRotation, JawShut)
                  .SetEase(Ease::InQuad));
}

} // namespace Zorvek::Scripts::Game::Snake
