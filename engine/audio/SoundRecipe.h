// A sound as its author writes it: voices that play notes, which the synthesiser turns into samples. Recipes are
// JSON files under Audio/ in the resource folder, so a new sound needs no code.
//
//     {
//       "tempo": 120,              beats a minute (default 120)
//       "volume": 0.8,             of the whole mix, 0 to 1 (default 1)
//       "loop": true,              music: the sound repeats without a seam (default false)
//       "length": 16,              beats in one pass of a loop (default: up to the last note's end, rounded up to
//                                  a bar of 4 beats); ignored by one-shots, which last until their last release ends
//       "voices": [{
//         "wave": "triangle",      sine, triangle, square, saw or noise
//         "volume": 0.5,           default 1
//         "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 0.6, "release": 0.2},
//                                  seconds, but sustain is a level from 0 to 1; none is shorter than a few
//                                  milliseconds, so no note starts or stops with a click
//         "glide": {"by": 12, "over": 0.08},  semitones reached, and seconds to reach them from the note's start
//         "vibrato": {"rate": 5, "depth": 0.15},  hertz, and semitones either way
//         "lowPass": 1800,         cut-off in hertz (default: none)
//         "notes": [[0, 0.5, "C5"], [0.5, 0.5, "E5", 0.7], [1, 2, 7]]
//                                  start beat, length in beats, pitch, and an optional volume from 0 to 1. A pitch
//                                  is a note name (C4 is middle C; sharps "F#4", flats "Bb3") or semitones above
//                                  middle C. A noise voice's pitch sets how coarse the noise is.
//       }]
//     }
//
// Any mistake throws a DataError that names the file and the field: "Audio/FX/ZK_Eat: voices[0].wave: ...".
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
constexpr auto NamesOf(Waveform) {
    return std::array{"sine", "triangle", "square", "saw", "noise"};
}

// Seconds, except the sustain level.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.08f;
};

struct SoundNote {
    double start = 0;  // beats
    double length = 1; // beats, until the release begins
    float pitch = 0;   // semitones above middle C
    float volume = 1;
};

struct SoundVoice {
    Waveform waveform = Waveform::Sine;
    float volume = 1;
    Envelope envelope;
    float glideSemitones = 0;
    float glideSeconds = 0;
    float vibratoHertz = 0;
    float vibratoSemitones = 0;
    float lowPassHertz = 0; // 0 for none
    std::vector<SoundNote> notes;
};

struct SoundRecipe {
    double tempo = 120;
    float volume = 1;
    bool loop = false;
    double loopBeats = 0; // filled in by Parse for a loop
    std::vector<SoundVoice> voices;

    // `source` names the recipe in errors.
    static SoundRecipe Parse(std::string_view json, const std::string& source);
    static SoundRecipe Load(const std::filesystem::path& file, const std::string& source);

    double SecondsPerBeat() const { return 60 / tempo; }
};

// "A4" gives 9, "C5" 12, "Bb3" -2; nothing for what is not a note name.
std::optional<float> SemitonesOfNoteName(std::string_view name);

} // namespace Engine
