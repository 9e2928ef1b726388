/*
 * Holds at most one pending position and one pending rotation, a later call replacing the earlier,
 * and enlists the body with the collision world; disabling it or placing its object directly drops
 * both.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/CollisionWorld.h"

namespace Engine {

RigidBody::~RigidBody() {
    CollisionWorld::Get().Release(*this);
}

void RigidBody::MovePosition(Vector3 position) {
    // Reading the pose makes the next direct placing call OnMoved.
    Object().Position();
    pendingPosition = position;
    Enlist();
}

void RigidBody::MoveRotation(Quaternion rotation) {
    Object().Position();
    pendingRotation = glm::normalize(rotation);
    Enlist();
}

void RigidBody::Enlist() {
    CollisionWorld::Get().Enlist(*this);
}

void RigidBody::OnEnable() {
    WatchMoves();
    CollisionWorld::Get().RefreshBelow(Object());
}

void RigidBody::OnDisable() {
    pendingPosition.reset();
    pendingRotation.reset();
    CollisionWorld::Get().Release(*this);
}

void RigidBody::OnMoved() {
    // Without this, a placing made while the flag is set would drop the pending move.
    if (isBeingPlaced)
        return;
    pendingPosition.reset();
    pendingRotation.reset();
}

} // namespace Engine
