// Renders every sound recipe under a resource folder's Audio/ into a WAV file and prints its figures, for a sound
// designer to listen to and to read: `zorvek_sounds RESOURCES OUT`, or the `sounds` target, which writes to the build
// folder's sounds/.
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesiser.h"
#include "tests/engine/audio/SoundFigures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Engine;
using namespace Engine::Testing;

constexpr std::size_t ContourSlices = 8;

// Shifts the bytes out lowest first, so the file is the same whatever the machine's own byte
// order: 0x1234 in two bytes goes out as 34, then 12. Takes at most four bytes, the width of
// value.
void WriteLittleEndian(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// 16-bit mono PCM.
void WriteWav(const fs::path& path, const std::vector<std::int16_t>& samples) {
    std::ofstream file(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    // This size counts all that follows it: 4 bytes of WAVE, 8 + 16 of the format chunk, 8 of the
    // data chunk's header, then the samples.
    WriteLittleEndian(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    WriteLittleEndian(file, 16, 4);
    WriteLittleEndian(file, 1, 2); // plain PCM
    WriteLittleEndian(file, 1, 2); // one channel
    WriteLittleEndian(file, SampleRate, 4);
    // Bytes a second, then bytes a sample frame and bits a sample: all follow from one channel of
    // two bytes, and must change with it.
    WriteLittleEndian(file, SampleRate * 2, 4);
    WriteLittleEndian(file, 2, 2);
    WriteLittleEndian(file, 16, 2);
    file.write("data", 4);
    WriteLittleEndian(file, dataBytes, 4);
    for (const std::int16_t sample : samples)
        WriteLittleEndian(file, static_cast<std::uint16_t>(sample), 2);
}

// Counts from middle C: 48 is added so that 0 lands in octave 48 / 12 = 4. A pitch of 9 becomes
// 57, whose remainder 9 is A and whose quotient is 4, so A4.
std::string NoteName(double semitones) {
    constexpr std::array<const char*, 12> Names{"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    // Written as a negation so that a pitch that is not a number fails it too. The lower bound
    // also keeps the rounded value at 0 or above, as its remainder indexes the names.
    if (!(semitones > -48 && semitones < 72))
        return "-";
    const long rounded = std::lround(semitones) + 48;
    return fmt::format("{}{}", Names[static_cast<std::size_t>(rounded % 12)], rounded / 12);
}

// Needs at least one sample, and two for a loop, since the ends are read directly.
void Print(const std::string& name, const SoundRecipe& recipe, const std::vector<float>& samples) {
    const std::vector<Frame> frames = FramesOf(samples);
    const std::span<const float> all(samples);
    fmt::print("{}\n  {:.2f} s, peak {:.1f} dBFS, level {:.1f} dBFS, first {:.4f}, last {:.4f}\n", name,
               static_cast<double>(samples.size()) / SampleRate, Decibels(Peak(all)), Decibels(RootMeanSquare(all)),
               samples.front(), samples.back());
    // Band shares are weighted by each frame's energy, so near silence hardly counts: a frame of
    // level 1 with a low share of 0.8 and one of level 0.1 with none print a low band of 0.8 /
    // 1.01, or 79%.
    double low = 0, mid = 0, high = 0, energy = 0;
    for (const Frame& frame : frames) {
        const double e = frame.level * frame.level;
        low += frame.low * e;
        mid += frame.mid * e;
        high += frame.high * e;
        energy += e;
    }
    fmt::print("  centroid {:.0f} Hz, tonal {:.0f}%, bands low {:.0f}% mid {:.0f}% high {:.0f}%\n", CentroidOf(frames),
               100 * TonalShareOf(frames), 100 * low / energy, 100 * mid / energy, 100 * high / energy);
    std::string pitches;
    for (const double pitch : PitchContourOf(frames, ContourSlices))
        pitches += NoteName(pitch) + " ";
    std::string levels;
    for (const double level : LoudnessContourOf(frames, ContourSlices))
        levels += fmt::format("{:.0f} ", level);
    fmt::print("  pitch {}\n  level {}\n", pitches, levels);
    if (recipe.loop) {
        // A lag of 1.33 beats matches neither the beat nor the half beat, so its figure is the one
        // to hold the other two against.
        const double beat = recipe.SecondsPerBeat();
        fmt::print(
            "  strikes repeat: beat {:.2f}, half beat {:.2f}, a third off the beat {:.2f}; low band held {:.0f}%, "
            "mid {:.0f}%\n",
            StrikeRegularityOf(frames, beat), StrikeRegularityOf(frames, beat / 2),
            StrikeRegularityOf(frames, beat * 1.33), 100 * BandPresenceOf(frames, &Frame::low, 0.1),
            100 * BandPresenceOf(frames, &Frame::mid, 0.1));
        const std::size_t n = samples.size();
        // When the loop wraps, the last sample is followed by the first. That step is printed
        // beside the largest one inside the sound, since a click shows as a seam step that stands
        // out.
        double largest = 0;
        for (std::size_t i = 1; i < n; ++i)
            largest = std::max(largest, static_cast<double>(std::abs(samples[i] - samples[i - 1])));
        fmt::print("  seam step {:.5f}, slope change {:.5f}, largest step {:.5f}\n",
                   std::abs(samples[0] - samples[n - 1]),
                   std::abs((samples[1] - samples[0]) - (samples[n - 1] - samples[n - 2])), largest);
    }
}

} // namespace

// Returns 2 on wrong arguments and 1 when a recipe throws, which ends the run there with the WAV
// files before it already written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RESOURCES OUT\n", argv[0]);
        return 2;
    }
    const fs::path resources = argv[1];
    const fs::path out = argv[2];
    fs::create_directories(out);
    std::vector<fs::path> recipes;
    for (const auto& entry : fs::recursive_directory_iterator(resources / "Audio"))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            recipes.push_back(entry.path());
    // The directory walk has no set order; sorting keeps printouts comparable between runs.
    std::ranges::sort(recipes);
    std::vector<std::pair<std::string, Likeness>> effects;
    try {
        for (const fs::path& file : recipes) {
            const std::string name = file.stem().string();
            const SoundRecipe recipe = SoundRecipe::Load(file, name);
            const Pcm pcm = Synthesise(recipe);
            WriteWav(out / (name + ".wav"), pcm.samples);
            std::vector<float> samples;
            for (const std::int16_t sample : pcm.samples)
                samples.push_back(static_cast<float>(sample) / 32767);
            Print(name, recipe, samples);
            if (!recipe.loop)
                effects.emplace_back(name, LikenessOf(samples));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    fmt::print("nearest other effect:\n");
    for (const auto& [name, likeness] : effects) {
        // Points into effects, which no longer grows. It stays null for a lone effect, which then
        // prints no line; on a tie the earlier effect is kept.
        const std::pair<std::string, Likeness>* nearest = nullptr;
        double difference = 0;
        for (const auto& other : effects) {
            const double d = Difference(likeness, other.second);
            if (other.first != name && (!nearest || d < difference)) {
                nearest = &other;
                difference = d;
            }
        }
        if (nearest)
            fmt::print("  {} to {}: {:.2f}\n", name, nearest->first, difference);
    }
    return 0;
}
