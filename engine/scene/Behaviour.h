// The base of game code: a component that the frame loop calls and that can run routines.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Runs the routine at once up to its first wait. It stops when the object is hidden or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // The engine makes these calls, and only on live behaviours.

    // Later than OnCreate, but before the behaviour's first step, frame or drawing.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() { wantsSteps = false; }
    virtual void OnFrame() { wantsFrames = false; }

    // A trigger and a collider met, go on meeting, or parted; one of them is on this object or under its rigid body.
    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}
    // The same for two solids.
    virtual void OnCollisionBegin(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionEnd(Collider& /*other*/) {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}

    // For the frame loop.
    static void StartPending();
    static void StepAll();
    static void UpdateAll();
    // What a phone tells the app when it leaves or regains the front, sent to every started behaviour that is live.
    static void SendFocus(bool hasFocus);
    static void SendPause(bool isPaused);

private:
    void OnStateChanged() final;
    static void SendToStarted(const std::function<void(Behaviour&)>& send);
    static void CallAll(std::vector<Ref<Behaviour>>& list, void (Behaviour::*callback)(), bool Behaviour::*wanted);

    std::vector<RoutineHandle> routines;
    bool startIsDue = false;
    bool started = false;
    // Cleared by the default callbacks, so that a behaviour which overrides neither costs nothing per frame.
    bool wantsSteps = true;
    bool wantsFrames = true;
};

} // namespace Engine
