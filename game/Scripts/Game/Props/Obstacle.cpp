/*
 * Counts contacts with the camera's trigger and fades only at the edges: over two boxes the count
 * runs 1, 2, 1, 0, and only the first 1 and the 0 start a fade.
 */
#include "game/Scripts/Game/Props/Obstacle.h"

#include "engine/physics/Collider.h"

namespace Zorvek::Scripts::Game {

void Obstacle::OnContactBegin(Collider& other) {
    if (other.IsTrigger() && other.HasTag(CameraTag) && ++sightContacts == 1)
        FadeTo(FadedAlpha);
}

void Obstacle::OnContactEnd(Collider& other) {
    if (other.IsTrigger() && other.HasTag(CameraTag) && sightContacts > 0 && --sightContacts == 0)
        FadeTo(1);
}

void Obstacle::FadeTo(float alpha) {
    if (!meshRenderer)
        return;
    // Without this, an unfinished fade and the new one would both write the same alpha.
    fade.Kill();
    MeshRenderer& renderer = *meshRenderer;
    fade = Tweens::To(
        renderer, [&renderer] { return renderer.Material().color.a; },
        [&renderer](float value) { renderer.Material().color.a = value; }, alpha, FadeTime);
}

} // namespace Zorvek::Scripts::Game
