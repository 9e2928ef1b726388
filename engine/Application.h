// The engine as a whole: one application in a process, advanced a frame at a time by the platform's loop.
#pragma once

namespace Engine {

class Device;

namespace Application {

// Makes the device current and opens the save store; the device outlives the application. Throws when the store
// cannot be had. The sound output is made current afterwards, so that a copy of the game that is refused its store
// never opens the sound device.
void Start(Device& device);
// One frame, without drawing: drawing only reads what the frame left behind.
void RunFrame(double measuredSeconds);

// Asks the loop to end after this frame.
void Quit();
bool IsQuitting();
// Sends the app to the background as a phone would, saves, and closes the store.
void Stop();

} // namespace Application

} // namespace Engine
