/*
 * Runs the game one frame at a time in a fixed order: time, device events and input come first,
 * then physics steps, updates and sound, and last destruction, scene switching and saving. Start
 * must come before the first RunFrame, because a frame reads the device it makes current and
 * commits to the store it opens. Quit only raises a flag, so the frame in which it is called still
 * runs to its end.
 */
#include "engine/Application.h"

#include "engine/audio/SoundOutput.h"
#include "engine/canvas/Graphics.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Table.h"
#include "engine/tween/Tween.h"

#include <variant>

namespace Engine::Application {

namespace {

bool isQuitting = false;
std::vector<DeviceEvent> events;

void HandleAppEvents() {
    for (const DeviceEvent& event : events) {
        if (const auto* focus = std::get_if<FocusEvent>(&event)) {
            Behaviour::SendFocus(focus->hasFocus);
        } else if (const auto* pause = std::get_if<PauseEvent>(&event)) {
            Behaviour::SendPause(pause->isPaused);
            // A phone may end a paused app without another word, so what has been played is saved now.
            if (pause->isPaused)
                Storage::Commit();
        } else if (std::holds_alternative<QuitEvent>(event)) {
            Quit();
        }
    }
}

void RunPhysicsSteps() {
    // One frame may take no step or several, as BeginNextStep decides. In each, behaviours act
    // before physics moves and waiting routines resume after it.
    while (Time::BeginNextStep()) {
        Behaviour::StepAll();
        Physics::Step();
        Routines::ResumeAfterStep();
    }
}

} // namespace

void Start(Device& device) {
    Device::SetCurrent(&device);
    Storage::Open(device.DataFolder());
    isQuitting = false;
}

void RunFrame(double measuredSeconds) {
    Time::BeginFrame(measuredSeconds);

    events.clear();
    Device::Current().PollEvents(events);
    Input::BeginFrame(events);
    HandleAppEvents();
    MainThread::RunPosted();

    Behaviour::StartPending();
    RunPhysicsSteps();
    Canvas::DispatchPointerEvents();
    Behaviour::UpdateAll();
    Routines::ResumeInFrame();
    Tweens::Update();
    Animator::UpdateAll();
    ParticleSystem::UpdateAll();
    SoundOutput::Current().Update();
    Behaviour::StartPending();
    SceneObject::DestroyDoomed();
    Scenes::SwitchIfRequested();
    Storage::Commit();
}

void Quit() {
    isQuitting = true;
}

bool IsQuitting() {
    return isQuitting;
}

void Stop() {
    // Both messages go out while the store is still open, so anything behaviours store in answer
    // to them is part of the commit below.
    Behaviour::SendFocus(false);
    Behaviour::SendPause(true);
    Storage::Commit();
    Storage::Close();
}

} // namespace Engine::Application
