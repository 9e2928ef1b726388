#include "game/Scripts/Game/Food.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace Zorvek::Scripts::Game {

void Food::OnCreate() {
    foodCollider = Object().Get<SphereCollider>();
    if (!foodCollider)
        Log::Error("Error?");
}

void Food::Jump() {
    const Vector3 rest = Object().Position();
    const float delay = Random::Range(0.0f, 0.3f);
    const float height = Random::Range(0.2f, 0.5f);
    const float up = Random::Range(0.05f, 0.15f);
    const float down = Random::Range(0.05f, 0.15f);
    Tweens::Move(Object(), rest + Vector3(0, height, 0), up).SetDelay(delay).Then(Tweens::Move(Object(), rest, down));
}

} // namespace Zorvek::Scripts::Game
