// The game scene's queue of dropped body segments: each is hidden at once and destroyed later, one every 0.1 s of
// game time, newest first, so that a death never frees a whole body in one frame.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

#include <vector>

namespace Zorvek::Scripts::Game {

class DestroyManager : public Behaviour {
public:
    // Seconds between two destructions.
    static constexpr float Interval = 0.1f;

    // Hides the object, which leaves view and physics at once, and queues it.
    void AddObject(SceneObject& gameObject);
    std::size_t WaitingCount() const { return objectsForDestroy.size(); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    std::vector<Ref<SceneObject>> objectsForDestroy;
    // Seconds to the next destruction; it runs on while the queue is empty.
    float timer = Interval;
};

} // namespace Zorvek::Scripts::Game
