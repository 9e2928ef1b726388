/*
 * Takes the main camera at creation and turns the object toward it each frame; without a camera
 * the rotation stays.
 */
#include "game/Scripts/Game/Snake/LookAtCamera.h"

#include "engine/render/Camera.h"

namespace Zorvek::Scripts::Game::Snake {

void LookAtCamera::OnCreate() {
    if (Camera* main = Camera::Main())
        camera = main->Object();
}

void LookAtCamera::OnFrame() {
    if (SceneObject* eye = camera.Get())
        Object().SetRotation(LookRotation(eye->Position() - Object().Position(), World::Up));
}

} // namespace Zorvek::Scripts::Game::Snake
