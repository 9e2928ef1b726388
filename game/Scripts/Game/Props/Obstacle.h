// A rock, cactus, palm or block of ice that turns half see-through while the camera's sight meets its fade trigger, so
// that the snake behind it stays in sight. It sits on the object of that trigger, which may be made of several boxes:
// it stays faded while the sight meets any of them.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

class Obstacle : public Behaviour {
public:
    // The tag of the camera's trigger; no other collider fades an obstacle.
    static constexpr std::string_view CameraTag = "Camera";
    static constexpr float FadedAlpha = 0.5f;
    // Seconds of a fade either way.
    static constexpr float FadeTime = 0.2f;

    Ref<MeshRenderer> meshRenderer;

    void OnContactBegin(Collider& other) override;
    void OnContactEnd(Collider& other) override;

private:
    // Starts from the alpha the renderer has now, so a fade that is cut short turns back from where it got to.
    void FadeTo(float alpha);

    Tween fade;
    // How many of the trigger's boxes the sight meets now.
    int sightContacts = 0;
};

} // namespace Zorvek::Scripts::Game
