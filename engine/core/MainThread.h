// Callbacks handed to the main thread: an outside service answers through them, from any thread, and the answer runs
// at the start of a later frame, before pending OnStart, as the frame's order promises.
#pragma once

#include <functional>

namespace Engine::MainThread {

// Runs at the start of the next frame. Safe from any thread.
void Post(std::function<void()> callback);
// Runs at the start of the first frame at least `realSeconds` of real time from now. Main thread only.
void PostAfter(float realSeconds, std::function<void()> callback);

// For the frame loop: runs what is due, in order of posting. What these callbacks post waits for a later frame; an
// exception from one is logged and the others still run.
void RunPosted();

} // namespace Engine::MainThread
