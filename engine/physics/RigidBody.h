// Makes the colliders on an object and below it one moving body. There is no gravity and there are no forces.
#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace Engine {

class RigidBody : public Component {
public:
    ~RigidBody() override;

    // Carried out in this physics step, after every OnPhysicsStep; the body is then pushed out of the solids it meets.
    // Placing the object directly in the meantime calls the move off.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class CollisionWorld;

    void Enlist();

    std::optional<Vector3> pendingPosition;
    std::optional<Quaternion> pendingRotation;
    bool isEnlisted = false;
    bool isBeingPlaced = false;
};

} // namespace Engine
