#include "game/Scripts/Game/CameraSight.h"

#include <cmath>

namespace Zorvek::Scripts::Game {

void CameraSight::OnPhysicsStep() {
    const SceneObject* snake = rig->Target();
    if (!snake)
        return;
    const Vector3 toward = snake->Position() - Object().Position();
    const float length = Distance(snake->Position(), Object().Position()) - stopsShort;
    if (length <= 0)
        return;
    Object().SetRotation(LookRotation(toward));
    const Vector3 size = box->Size();
    if (std::abs(size.z - length) > LengthTolerance) {
        box->SetSize({size.x, size.y, length});
        box->SetCenter({0, 0, length / 2});
    }
}

} // namespace Zorvek::Scripts::Game
