#include "game/Scripts/Game/CameraSight.h"

namespace Zorvek::Scripts::Game {

void CameraSight::OnPhysicsStep() {
    const SceneObject* snake = rig->Target();
    if (!snake)
        return;
    const Vector3 toward = snake->Position() - Object().Position();
    const float reach = glm::length(toward) - stopsShort;
    if (reach <= 0)
        return;
    Object().SetRotation(LookRotation(toward));
    // The box keeps its size, since a box of another size is a new shape for the physics; its far end is moved to stop
    // short of the snake, and its near end, away from the camera once the camera has stepped back, meets nothing there.
    box->SetCenter({0, 0, reach - box->Size().z / 2});
}

} // namespace Zorvek::Scripts::Game
