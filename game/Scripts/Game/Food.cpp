/*
 * Carries a fruit from its pop-in to a snake's body. A contact with a mouth either starts the
 * flight routine or, off screen, hands the fruit over at once. While it flies, the fruit listens
 * to the body's deactivateFoods signal, which ends the flight with a fall to the ground. Landing
 * and falling both drop that subscription and clear isActive, so that a fruit left on the ground
 * can be eaten again.
 */
#include "game/Scripts/Game/Food.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/Snake/BodyController.h"

namespace Zorvek::Scripts::Game {

namespace {
// A falling fruit looks for the ground from this far above itself, and this far down.
constexpr float FallProbeHeight = 10;
constexpr float FallProbeLength = 50;
} // namespace

void Food::OnCreate() {
    defaultScale = Object().LocalScale();
    Object().SetLocalScale(0);
    Tweens::Scale(Object(), defaultScale, PopInTime);
    foodCollider = Object().Get<SphereCollider>();
    if (!foodCollider)
        Log::Error("Error?");
    cam = Camera::Main();
}

bool Food::IsOnScreen() const {
    const Camera* camera = cam.Get();
    if (!camera)
        return false;
    // The viewport runs from 0 to 1 both ways; a z of 0 or less lies behind the camera, where x
    // and y alone could still look valid.
    const Vector3 viewport = camera->WorldToViewport(Object().Position());
    return viewport.z > 0 && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
}

void Food::OnContactBegin(Collider& other) {
    // A fruit in flight ignores other mouths, so it has one eater at a time.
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
    timer = 0;
    // A fruit caught during its pop-in is still small. Full size is set here, and the tweens are
    // killed so that neither a pop-in, a hop nor a fall competes with the flight.
    Object().SetLocalScale(defaultScale);
    Tweens::Kill(Object());
    flight.Stop();

    if (IsOnScreen()) {
        isActive = true;
        body->Eating();
        body->deactivateFoods.Add(this, &Food::DeactivateTarget);
        flight = StartRoutine(Fly());
    } else {
        body->SetFood(*this, false);
        targetPoint = nullptr;
        isActive = false;
    }
}

Routine Food::Fly() {
    while (true) {
        co_await NextFrame();
        SceneObject* target = targetPoint.Get();
        Snake::BodyController* body = bodyController.Get();
        if (!target || !body) {
            // The snake is gone altogether: nothing to land in, so the fruit drops where it is.
            DeactivateTarget();
            co_return;
        }
        timer += Time::Delta() / FlightTime;
        // The end point is read anew each frame, so the fruit meets a moving mouth. After 0.1 s
        // the timer is 0.3, and the fruit is 30% of the way from pos to where the mouth is now.
        Object().SetPosition(pos + (target->Position() - pos) * std::min(timer, 1.0f));
        if (timer >= 1) {
            // Unsubscribed before the handover: the body's signal must no longer drop a fruit that
            // it has taken.
            body->deactivateFoods.Remove(this, &Food::DeactivateTarget);
            isActive = false;
            targetPoint = nullptr;
            body->SetFood(*this, true);
            co_return;
        }
    }
}

void Food::DeactivateTarget() {
    flight.Stop();
    if (Snake::BodyController* body = bodyController.Get())
        body->deactivateFoods.Remove(this, &Food::DeactivateTarget);
    targetPoint = nullptr;
    isActive = false;
    // Starting 10 above the fruit finds ground that is level with it or higher; the ray ends 40
    // below it. With no hit the fruit stays where it is.
    const Vector3 from = Object().Position() + World::Up * FallProbeHeight;
    if (const auto hit = Physics::Raycast(from, -World::Up, FallProbeLength, settings.layerMask))
        Tweens::Move(Object(), hit->point + World::Up * RestHeight, FallTime);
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
