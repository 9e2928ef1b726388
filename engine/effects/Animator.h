// Plays short clips that move, turn and scale an object and its named descendants.
#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

class Animator : public Component {
public:
    // Plays the clip of that name from its start; a name without a clip does nothing. A clip loops or plays once.
    void SetTrigger(std::string_view name);
    // "speed" is the rate at which clips play.
    void SetFloat(std::string_view name, float value);
    void Stop();

    // For the frame loop.
    static void UpdateAll();
};

} // namespace Engine
