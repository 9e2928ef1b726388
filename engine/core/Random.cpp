#include "engine/core/Random.h"

#include "engine/device/Device.h"

#include <optional>

namespace Engine {

namespace {

// The float mantissa has 24 bits, so that many random bits fill [0, 1) evenly.
constexpr int FloatBits = 24;

} // namespace

// SplitMix64: small, fast, and the same on every machine.
std::uint64_t RandomSequence::Next() {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return mixed ^ (mixed >> 31);
}

float RandomSequence::Value() {
    return static_cast<float>(Next() >> (64 - FloatBits)) / static_cast<float>(1u << FloatBits);
}

float RandomSequence::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomSequence::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // The high half of a 128-bit product spreads the draw over the span without the bias of a remainder.
    const auto scaled = static_cast<std::uint64_t>((static_cast<unsigned __int128>(Next()) * span) >> 64);
    return static_cast<int>(min + static_cast<std::int64_t>(scaled));
}

namespace Random {

namespace {

std::optional<RandomSequence>& Game() {
    static std::optional<RandomSequence> sequence;
    return sequence;
}

// Unless a seed was given, the first draw takes the device's.
RandomSequence& Sequence() {
    auto& sequence = Game();
    if (!sequence)
        sequence.emplace(Device::Current().RandomSeed());
    return *sequence;
}

} // namespace

void Seed(std::uint64_t seed) {
    Game().emplace(seed);
}

float Value() {
    return Sequence().Value();
}

float Range(float min, float max) {
    return Sequence().Range(min, max);
}

int Range(int min, int max) {
    return Sequence().Range(min, max);
}

} // namespace Random

} // namespace Engine
