// The parts a body takes from its skin, the glows it gives them (sprint, rainbow ball, a lost life) and the leader's
// crown.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/InitializationManager.h"
#include "game/Scripts/Game/Snake/Body.h"
#include "game/Scripts/Game/Snake/BodyController.h"
#include "game/Scripts/Game/Snake/Head.h"
#include "game/Scripts/Game/Snake/Tail.h"

#include <cmath>

namespace Zorvek::Scripts::Game::Snake {

namespace {
// The crown scales in and out in this many seconds.
constexpr float CrownTime = 0.3f;
// Only a leader above this level wears it.
constexpr int CrownLevel = 5;
// The rainbow look blinks in the boost's last seconds, this many pulses a second.
constexpr float RainbowBlinkSeconds = 2;
constexpr float RainbowPulsesPerSecond = 4;
// A lost life blinks three times in about a second.
constexpr float LostLifeBlinkSeconds = 1;
constexpr float LostLifePulsesPerSecond = 3;

// Accepts null, so callers can pass on the legs and tail end of skins that have none.
void SetEmission(MeshRenderer* renderer, Color color) {
    if (renderer)
        renderer->Material().emission = color;
}

Color Blend(Color from, Color to, float share) {
    return from + (to - from) * share;
}
} // namespace

// Needs the skin from SetData and a first trail point already in place. It makes the head and
// tail, remembers the colours for the glows, and finishes with the first segment.
void BodyController::LoadSnakeSettings() {
    SceneObject& headCopy = Instantiate(skinSettings->Head(), {.parent = Object()});
    headTransform = headCopy;
    headCopy.SetLocalPosition({});
    headCopy.SetForward(Object().Forward());

    // The head is a child of the root and moves with it. The tail is given only a position and no
    // parent, so the root doesn't carry it along.
    SceneObject& tailCopy = Instantiate(skinSettings->Tail(), {.position = Object().Position()});
    tailTransform = tailCopy;
    tailCopy.SetForward(Object().Forward());
    tail = tailCopy.Require<Tail>();
    if (Animator* legs = tail->LegsAnimator())
        legs->SetTrigger(IsRun);

    const bool isPlayer = IsPlayer();
    // The two kinds of snake are told apart at the tail: a rival's gets its steering component,
    // the player's mesh gets a tag.
    if (!isPlayer) {
        if (enemyController)
            tail->SetData(*enemyController);
        else
            Log::Error("Error?");
    } else if (MeshRenderer* mesh = tailCopy.GetInChildren<MeshRenderer>()) {
        mesh->Object().SetTag(Brantel::Scripts::Utilities::Tags::PlayerBody);
    }

    bodyGameObject = skinSettings->Body();
    head = headCopy.Require<Head>();
    animator = head->HeadAnimator();
    if (Animator* legs = head->LegsAnimator())
        legs->SetTrigger(IsRun);
    // Has to be read before any glow is applied, because every effect here returns to this colour
    // or blends from it.
    defaultEmissionColor = head->HeadSkinnedMeshRenderer().Material().emission;
    newEmissionColor = skinSettings->SpeedBoostEmissionColor();
    ShowClouds(Object().Position());
    // Works only once `bodyGameObject` is set above, as that is the template for segments.
    AddBody();
}

// Colours the head, the current segments and the tail. Legs and tail end are optional because the
// effects differ: the sprint lights both, the rainbow ball the legs only, a lost life neither.
// Whoever removes a glow must cover at least the parts that were lit.
void BodyController::SetEmission(Color color, bool withLegs, bool withTailEnd) {
    if (Head* part = head.Get()) {
        Snake::SetEmission(&part->HeadSkinnedMeshRenderer(), color);
        if (withLegs)
            Snake::SetEmission(part->LegsSkinnedMeshRenderer(), color);
    }
    for (const Ref<Body>& segment : bodySegments) {
        if (Body* body = segment.Get())
            Snake::SetEmission(&body->SkinnedMeshRenderer(), color);
    }
    if (Tail* part = tail.Get()) {
        Snake::SetEmission(&part->TailMeshRenderer(), color);
        if (withLegs)
            Snake::SetEmission(part->LegsSkinnedMeshRenderer(), color);
        if (withTailEnd)
            Snake::SetEmission(part->TailAssSkinnedMeshRenderer(), color);
    }
}

void BodyController::PlaySprintEffects(bool isPlaying) {
    const auto playOrStop = [isPlaying](ParticleSystem& effect) {
        if (isPlaying)
            effect.Play();
        else
            effect.Stop();
    };
    if (Head* part = head.Get())
        playOrStop(part->ParticleSystem());
    for (const Ref<Body>& segment : bodySegments) {
        if (Body* body = segment.Get())
            playOrStop(body->ParticleSystem());
    }
    if (Tail* part = tail.Get())
        playOrStop(part->ParticleSystem());
}

void BodyController::SetLegsSpeed(float speed) {
    if (Head* part = head.Get(); part && part->LegsSkinnedMeshRenderer() && part->LegsAnimator())
        part->LegsAnimator()->SetFloat(Speed, speed);
    if (Tail* part = tail.Get(); part && part->LegsSkinnedMeshRenderer() && part->LegsAnimator())
        part->LegsAnimator()->SetFloat(Speed, speed);
}

void BodyController::RunLegs() {
    if (Head* part = head.Get(); part && part->LegsAnimator())
        part->LegsAnimator()->SetTrigger(IsRun);
    if (Tail* part = tail.Get(); part && part->LegsAnimator())
        part->LegsAnimator()->SetTrigger(IsRun);
}

// With the rainbow ball the look is handed to a routine that recolours the snake every frame; a
// plain sprint sets its colour once.
void BodyController::ActivateSpeedBoostEffect() {
    speedBoostIsActive = true;
    if (GameDataManager::RainbowBallBoostIsActive) {
        // A repeated call must not leave two routines writing the colour, so the old one is
        // stopped first.
        specialBoostEffectCoroutine.Stop();
        specialBoostEffectCoroutine = StartRoutine(SpecialBoostEffect());
        return;
    }
    SetEmission(newEmissionColor, true, true);
    PlaySprintEffects(true);
    SetLegsSpeed(SprintLegsSpeed);
}

// Serves both looks. The routine is stopped before the default colour is set, otherwise its next
// frame would paint over it.
void BodyController::DeactivateSpeedBoostEffect() {
    speedBoostIsActive = false;
    specialBoostEffectCoroutine.Stop();
    SetEmission(defaultEmissionColor, true, true);
    PlaySprintEffects(false);
    SetLegsSpeed(WalkLegsSpeed);
}

// Has no end of its own: it runs until DeactivateSpeedBoostEffect or a new start stops it through
// its handle.
Routine BodyController::SpecialBoostEffect() {
    SetLegsSpeed(SprintLegsSpeed);
    PlaySprintEffects(true);
    while (true) {
        const float boostTime = InitializationManager::CurrentSpecialBoostTime;
        const float tau = timeForSpecialBoostEffect;
        // Full colour until two seconds before the end, then a blink. For a boost of 10 s, at 8 s
        // the sine is 0 and the default colour shows, at 8.125 s it is 1 and the glow is full, and
        // at 8.25 s it is 0 again. Taking the absolute value gives four pulses a second instead of
        // two.
        const Color color =
            boostTime - RainbowBlinkSeconds > tau
                ? newEmissionColor
                : Blend(defaultEmissionColor, newEmissionColor, std::abs(std::sin(RainbowPulsesPerSecond * Pi * tau)));
        // Set anew each frame, so a segment gained during the boost glows as well.
        SetEmission(color, true, false);
        co_await NextFrame();
    }
}

// Blends from the default colour to the glow and back with the absolute sine of 3 * Pi * t: full
// at 1/6 s, default again at 1/3 s, and so on for three pulses.
Routine BodyController::ShowEffectForImmortalBonus() {
    float t = 0;
    while (t < LostLifeBlinkSeconds) {
        t += Time::Delta();
        SetEmission(Blend(defaultEmissionColor, newEmissionColor, std::abs(std::sin(LostLifePulsesPerSecond * Pi * t))),
                    false, false);
        co_await NextFrame();
    }
    // The last frame rarely falls exactly on one second and may leave a trace of the glow, so the
    // default is set outright.
    SetEmission(defaultEmissionColor, false, false);
}

// Compares what is due with what is shown and starts a tween only when they differ, so it can be
// called repeatedly without restarting the animation. A hidden head counts as not due, which takes
// the crown off a dead leader.
void BodyController::ActivateCrown() {
    const UI::SnakeData* record = snakeData.Get();
    const bool isDue =
        record && record->Leader && headTransform && headTransform->IsShown() && record->Level > CrownLevel;
    if (isDue && !_crownActivated) {
        _crownActivated = true;
        // A crown still scaling out would pull against the new tween, so the old one is stopped
        // first.
        Tweens::Kill(*_crown);
        Tweens::Scale(*_crown, 1, CrownTime).SetEase(Ease::OutBack);
    } else if (!isDue && _crownActivated) {
        _crownActivated = false;
        Tweens::Kill(*_crown);
        Tweens::Scale(*_crown, 0, CrownTime).SetEase(Ease::InBack);
    }
}

} // namespace Zorvek::Scripts::Game::Snake
