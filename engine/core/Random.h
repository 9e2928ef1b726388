// The game's one source of chance. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>

namespace Engine {

// A sequence of its own, for what must not disturb the game's draws: particles, scattered scenery, noise.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed) : state(seed) {}

    // In [0, 1).
    float Value();
    float Range(float min, float max);
    // `max` itself is never drawn; an empty range gives `min`.
    int Range(int min, int max);

private:
    std::uint64_t Next();
    std::uint64_t state;
};

namespace Random {

void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int max);

template <class List>
int IndexIn(const List& list) {
    return Range(0, static_cast<int>(list.size()));
}

} // namespace Random

} // namespace Engine
