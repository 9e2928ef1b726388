// The engine as a whole: one application in a process, advanced a frame at a time by the platform's loop.
#pragma once

namespace Engine {

class Device;
class SoundOutput;

namespace Application {

// Both outlive the application. Throws when the save store cannot be had.
void Start(Device& device, SoundOutput& sound);
// One frame, without drawing: drawing only reads what the frame left behind.
void RunFrame(double measuredSeconds);

// Asks the loop to end after this frame.
void Quit();
bool IsQuitting();
// Sends the app to the background as a phone would, saves, and closes the store.
void Stop();

} // namespace Application

} // namespace Engine
