// Turns a sound recipe into samples. The same recipe always gives the same samples, on any machine and thread.
#pragma once

#include "engine/audio/SoundRecipe.h"

#include <cstdint>
#include <vector>

namespace Engine {

constexpr int SampleRate = 44100; // hertz

// Mono 16-bit samples at SampleRate. A loop's last sample leads into its first as smoothly as any two neighbours.
struct Pcm {
    std::vector<std::int16_t> samples;
    bool loops = false;

    double Seconds() const { return static_cast<double>(samples.size()) / SampleRate; }
};

// Mixes in floating point and converts at the end; a mix that would clip is scaled down to fit.
Pcm Synthesise(const SoundRecipe& recipe);

} // namespace Engine
