// What the rivals and the wandering special boosts share in steering: they head for the middle of the free space
// round them, the mean end point of a fan of rays.
#pragma once

#include "engine/math/Math.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::Game {

// The heading toward a mean end point that lies `offset` from the steerer: flattened and of length 1, zero when the
// space is free all round. One that points straight back is bent a little to the right: a smoothed turn toward the
// exact opposite of the present heading would never begin, and the steerer would run on into what is ahead.
inline Vector3 HeadingToward(Vector3 offset, Vector3 forward, Vector3 right) {
    const Vector3 heading = Normalized(Flattened(offset));
    if (glm::dot(heading, Normalized(Flattened(forward))) < -0.9999f)
        return Normalized(heading + Normalized(Flattened(right)) * 0.05f);
    return heading;
}

} // namespace Zorvek::Scripts::Game
