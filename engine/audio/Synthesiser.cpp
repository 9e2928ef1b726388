#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr double MiddleCHertz = 261.6255653005986;
constexpr float ShortestEdgeSeconds = 0.003f; // attack or release: anything shorter clicks
constexpr float Headroom = 0.85f;             // the loudest a mix may peak, of full scale: 1.4 dB below it
constexpr int NoiseStepsPerCycle = 16;        // fresh noise values in one period of the note's pitch
constexpr double FilterSettleTimes = 6;       // time constants after which a filter's ring has died away
constexpr double TwoPi = 2 * std::numbers::pi;

// Corrects the jump of a saw or square wave so it does not alias: `phase` and `step` in cycles.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

class Oscillator {
public:
    Oscillator(Waveform waveform, std::uint32_t seed) : waveform(waveform), noiseState(seed | 1u) {}

    // One sample at `hertz`; every waveform starts at a phase where it is silent or about to rise.
    float Next(double hertz) {
        const double step = std::min(hertz / SampleRate, 0.5);
        double value = 0;
        switch (waveform) {
        case Waveform::Sine:
            value = std::sin(TwoPi * phase);
            break;
        case Waveform::Triangle:
            value = 4 * std::abs(std::fmod(phase + 0.75, 1.0) - 0.5) - 1;
            break;
        case Waveform::Square:
            value = (phase < 0.5 ? 1 : -1) + PolyBlep(phase, step) - PolyBlep(std::fmod(phase + 0.5, 1.0), step);
            break;
        case Waveform::Saw:
            value = 2 * phase - 1 - PolyBlep(phase, step);
            break;
        case Waveform::Noise:
            value = noiseValue;
            break;
        }
        phase += step;
        if (waveform == Waveform::Noise && std::floor(phase * NoiseStepsPerCycle) != noiseStep) {
            noiseStep = std::floor(phase * NoiseStepsPerCycle);
            noiseValue = NextNoise();
        }
        if (phase >= 1) {
            phase -= 1;
            noiseStep -= NoiseStepsPerCycle;
        }
        return static_cast<float>(value);
    }

private:
    // Xorshift: the same numbers everywhere, unlike the standard distributions.
    float NextNoise() {
        noiseState ^= noiseState << 13;
        noiseState ^= noiseState >> 17;
        noiseState ^= noiseState << 5;
        return static_cast<float>(noiseState) / 2147483648.0f - 1;
    }

    Waveform waveform;
    double phase = 0; // cycles, from 0 to 1
    std::uint32_t noiseState;
    double noiseStep = 0;
    float noiseValue = 0;
};

// The note's level `seconds` after it starts; it releases from whatever level it has reached at note-off.
float EnvelopeLevel(const Envelope& envelope, double seconds, double heldSeconds) {
    const auto held = [&](double t) {
        if (t < envelope.attack)
            return t / envelope.attack;
        if (t < envelope.attack + envelope.decay)
            return 1 - (1 - envelope.sustain) * (t - envelope.attack) / envelope.decay;
        return static_cast<double>(envelope.sustain);
    };
    if (seconds < heldSeconds)
        return static_cast<float>(held(seconds));
    const double released = seconds - heldSeconds;
    return released >= envelope.release ? 0.0f
                                        : static_cast<float>(held(heldSeconds) * (1 - released / envelope.release));
}

Envelope SoftEdged(Envelope envelope) {
    envelope.attack = std::max(envelope.attack, ShortestEdgeSeconds);
    envelope.release = std::max(envelope.release, ShortestEdgeSeconds);
    return envelope;
}

// Two one-pole stages in a row: 12 dB an octave, gentle enough to keep every waveform round.
class LowPass {
public:
    explicit LowPass(float hertz) : share(1 - std::exp(-TwoPi * hertz / SampleRate)) {}

    void Run(std::vector<float>& samples) {
        for (float& sample : samples) {
            first += share * (sample - first);
            second += share * (first - second);
            sample = static_cast<float>(second);
        }
    }

private:
    double share;
    double first = 0;
    double second = 0;
};

std::size_t SampleAt(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

// Where the sound is silent again after its last note: one-shots last this long.
double EndSeconds(const SoundRecipe& recipe) {
    double end = 0;
    for (const SoundVoice& voice : recipe.voices) {
        const double ring = voice.lowPassHertz > 0 ? FilterSettleTimes / (TwoPi * voice.lowPassHertz) : 0;
        for (const SoundNote& note : voice.notes) {
            const double noteEnd = (note.start + note.length) * recipe.SecondsPerBeat();
            end = std::max(end, noteEnd + SoftEdged(voice.envelope).release + ring);
        }
    }
    return end;
}

// Adds the voice's notes into `samples`; in a loop, what runs past the end carries on from the start.
void RenderNotes(const SoundRecipe& recipe, const SoundVoice& voice, std::uint32_t voiceIndex,
                 std::vector<float>& samples) {
    const Envelope envelope = SoftEdged(voice.envelope);
    const bool bends = voice.glideSemitones != 0 || voice.vibratoSemitones != 0;
    for (std::uint32_t noteIndex = 0; noteIndex < voice.notes.size(); ++noteIndex) {
        const SoundNote& note = voice.notes[noteIndex];
        const double heldSeconds = note.length * recipe.SecondsPerBeat();
        const std::size_t first = SampleAt(note.start * recipe.SecondsPerBeat());
        const std::size_t count = SampleAt(heldSeconds + envelope.release);
        Oscillator oscillator(voice.waveform, 0x9E3779B9u ^ (voiceIndex * 7919u + noteIndex * 104729u));
        const double steadyHertz = MiddleCHertz * std::exp2(note.pitch / 12.0);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            double hertz = steadyHertz;
            if (bends) {
                const double glide = voice.glideSeconds > 0 ? std::min(t / voice.glideSeconds, 1.0) : 1.0;
                const double vibrato = voice.vibratoSemitones * std::sin(TwoPi * voice.vibratoHertz * t);
                hertz = MiddleCHertz * std::exp2((note.pitch + voice.glideSemitones * glide + vibrato) / 12.0);
            }
            const float value = oscillator.Next(hertz) * EnvelopeLevel(envelope, t, heldSeconds) * note.volume;
            std::size_t at = first + i;
            if (recipe.loop)
                at %= samples.size();
            else if (at >= samples.size())
                break;
            samples[at] += value;
        }
    }
}

} // namespace

Pcm Synthesise(const SoundRecipe& recipe) {
    const std::size_t length = std::max<std::size_t>(
        1, SampleAt(recipe.loop ? recipe.loopBeats * recipe.SecondsPerBeat() : EndSeconds(recipe)));
    std::vector<float> mix(length, 0.0f);
    std::vector<float> voiceSamples(length);
    for (std::uint32_t i = 0; i < recipe.voices.size(); ++i) {
        const SoundVoice& voice = recipe.voices[i];
        std::fill(voiceSamples.begin(), voiceSamples.end(), 0.0f);
        RenderNotes(recipe, voice, i, voiceSamples);
        if (voice.lowPassHertz > 0) {
            LowPass filter(voice.lowPassHertz);
            // A loop's samples repeat, so a first pass leaves the filter as it would be on coming round again.
            if (recipe.loop) {
                std::vector<float> warmUp = voiceSamples;
                filter.Run(warmUp);
            }
            filter.Run(voiceSamples);
        }
        for (std::size_t s = 0; s < length; ++s)
            mix[s] += voiceSamples[s] * voice.volume * recipe.volume;
    }

    float peak = 0;
    for (float sample : mix)
        peak = std::max(peak, std::abs(sample));
    const float scale = peak > Headroom ? Headroom / peak : 1.0f;

    Pcm pcm{.loops = recipe.loop};
    pcm.samples.reserve(length);
    for (float sample : mix)
        pcm.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample * scale, -1.0f, 1.0f) * 32767)));
    return pcm;
}

} // namespace Engine
