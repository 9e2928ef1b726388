#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

// Behaviours whose OnStart has run, in build order; each list drops those that turn out not to want its call.
std::vector<Ref<Behaviour>> stepping;
std::vector<Ref<Behaviour>> framing;
std::vector<Ref<Behaviour>> startedOnes;
// Those that became live and wait for their OnStart.
std::vector<Ref<Behaviour>> waitingToStart;
// Whether a started behaviour was destroyed since the lists were last cleared of the gone: a snake grown back a segment
// a frame starts behaviours in frames that destroy nothing, and walking the whole lists then cost each frame more the
// longer the snakes were.
bool startedOneIsGone = false;

// The lists are searched by build order, which a behaviour that is gone no longer has: it must leave them first.
void DropGone(std::vector<Ref<Behaviour>>& list) {
    std::erase_if(list, [](const Ref<Behaviour>& entry) { return !entry; });
}

void InsertInBuildOrder(std::vector<Ref<Behaviour>>& list, Behaviour& behaviour) {
    const auto at = std::ranges::upper_bound(list, behaviour.BuildOrder(), {},
                                             [](const Ref<Behaviour>& entry) { return entry->BuildOrder(); });
    list.emplace(at, behaviour);
}

} // namespace

Behaviour::~Behaviour() {
    if (started)
        startedOneIsGone = true;
    StopAllRoutines();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!IsLive())
        throw std::logic_error(Object().Name() + " cannot start a routine while it is not live");
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    RoutineHandle handle = Routines::Enlist(*this, std::move(routine));
    routines.push_back(handle);
    Routines::RunFirstPart(handle);
    return handle;
}

void Behaviour::StopAllRoutines() {
    // Stopping one may start another, so work on the list as it is now.
    for (const RoutineHandle& handle : std::exchange(routines, {}))
        handle.Stop();
}

void Behaviour::OnStateChanged() {
    if (!IsLive()) {
        StopAllRoutines();
        return;
    }
    if (!started && !startIsDue) {
        startIsDue = true;
        waitingToStart.emplace_back(*this);
    }
}

void Behaviour::StartPending() {
    while (!waitingToStart.empty()) {
        auto due = std::exchange(waitingToStart, {});
        if (std::exchange(startedOneIsGone, false)) {
            for (auto* list : {&startedOnes, &stepping, &framing})
                DropGone(*list);
        }
        std::ranges::sort(due, {}, [](const Ref<Behaviour>& entry) { return entry ? entry->BuildOrder() : 0; });
        for (const Ref<Behaviour>& behaviour : due) {
            if (!behaviour)
                continue;
            behaviour->startIsDue = false;
            if (!behaviour->IsLive())
                continue; // it waits again for its next enabling
            behaviour->started = true;
            InsertInBuildOrder(startedOnes, *behaviour);
            InsertInBuildOrder(stepping, *behaviour);
            InsertInBuildOrder(framing, *behaviour);
            Log::Guarded(behaviour->Object().Name(), [&] { behaviour->OnStart(); });
        }
    }
}

void Behaviour::CallAll(std::vector<Ref<Behaviour>>& list, void (Behaviour::*callback)(), bool Behaviour::*wanted) {
    // A callback may start behaviours, which join the list for the next round.
    static std::vector<Ref<Behaviour>> round;
    round.assign(list.begin(), list.end());
    for (const Ref<Behaviour>& behaviour : round) {
        if (behaviour && behaviour->IsLive() && (*behaviour).*wanted)
            Log::Guarded(behaviour->Object().Name(), [&] { ((*behaviour).*callback)(); });
    }
    std::erase_if(list, [wanted](const Ref<Behaviour>& behaviour) { return !behaviour || !((*behaviour).*wanted); });
}

void Behaviour::StepAll() {
    CallAll(stepping, &Behaviour::OnPhysicsStep, &Behaviour::wantsSteps);
}

void Behaviour::UpdateAll() {
    CallAll(framing, &Behaviour::OnFrame, &Behaviour::wantsFrames);
}

void Behaviour::SendToStarted(const std::function<void(Behaviour&)>& send) {
    for (const Ref<Behaviour>& behaviour : std::vector(startedOnes)) {
        if (behaviour && behaviour->IsLive())
            Log::Guarded(behaviour->Object().Name(), [&] { send(*behaviour); });
    }
    std::erase_if(startedOnes, [](const Ref<Behaviour>& behaviour) { return !behaviour; });
}

void Behaviour::SendFocus(bool hasFocus) {
    SendToStarted([hasFocus](Behaviour& behaviour) { behaviour.OnFocus(hasFocus); });
}

void Behaviour::SendPause(bool isPaused) {
    SendToStarted([isPaused](Behaviour& behaviour) { behaviour.OnPause(isPaused); });
}

} // namespace Engine
