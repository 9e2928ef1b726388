#include "game/Scripts/Game/Coin.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/Food.h"
#include "game/Scripts/Game/Snake/BodyController.h"

namespace Zorvek::Scripts::Game {

void Coin::OnCreate() {
    defaultScale = Object().LocalScale();
    Object().SetLocalScale(0);
    Tweens::Scale(Object(), defaultScale, Food::PopInTime);
    Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(Random::Range(90.0f, 180.0f), World::Up));
}

void Coin::OnContactBegin(Collider& other) {
    if (isActive || !other.Object().HasTag(Brantel::Scripts::Utilities::Tags::FoodTrigger))
        return;
    auto* body = other.Object().GetInParents<Snake::BodyController>();
    if (!body) {
        Log::Error("Error?");
        return;
    }
    pos = Object().Position();
    bodyController = body;
    targetPoint = body->TargetForFood();
    body->Eating();
    isActive = true;
    timer = 0;
    Object().SetLocalScale(defaultScale);
    Tweens::Kill(Object());
    StartRoutine(Fly());
}

Routine Coin::Fly() {
    while (true) {
        co_await NextFrame();
        Snake::BodyController* body = bodyController.Get();
        if (!body) {
            // Nobody left to take it: it stays where it got to and can be taken again.
            isActive = false;
            co_return;
        }
        timer += Time::Delta() / Food::FlightTime;
        // The mouth of a snake that died is still where it was, so the coin ends its flight there.
        if (const SceneObject* target = targetPoint.Get())
            Object().SetPosition(pos + (target->Position() - pos) * std::min(timer, 1.0f));
        if (timer >= 1) {
            targetPoint = nullptr;
            isActive = false;
            body->SetCoin(*this);
            co_return;
        }
    }
}

} // namespace Zorvek::Scripts::Game
