// Every sound the game ships, heard through the mixer as a player would hear it.
#include "engine/audio/OpenAlOutput.h"
#include "engine/audio/Synthesiser.h"
#include "engine/resources/Resources.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "tests/engine/audio/SoundFigures.h"
#include "tests/engine/device/FakeDevice.h"
#include "tests/support/Phone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Zorvek::Tests {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using namespace Engine::Testing;

const double OneDecibelDown = std::pow(10, -1 / 20.0); // of full scale: the loudest any sound may peak
constexpr double SilentEdge = 0.002;        // of full scale, about -54 dBFS: an edge no louder is heard as no click
constexpr double FadeInSeconds = 0.001;     // within which a sound has not yet reached half its peak
constexpr double FadeOutSeconds = 0.002;    // within which a sound has died to a twentieth of its peak
constexpr double SeamRoughness = 1.5;       // how much rougher than its neighbourhood a loop's seam may be
constexpr double MinimumDifference = 0.6;   // between any two effects, by the likeness measure
constexpr double ShortestMusicSeconds = 60; // a whole 90 s level hears a tune come round at most once
constexpr double LongestEffectSeconds = 2.5;

constexpr std::size_t MusicHop = 1024;  // samples between frames when measuring a long loop
constexpr float HighestBass = -5;       // semitones above middle C: a bass line's middle lies below G3
constexpr float LowestMelody = 12;      // a tune's middle lies at C5 or above
constexpr std::size_t TunePitches = 5;  // a tune moves among at least this many notes
constexpr double StrikeGrid = 0.25;     // beats: the rhythm's notes fall on sixteenths
constexpr double BandShare = 0.1;       // of a frame's energy for a band to count as sounding in it
constexpr double HeldBand = 0.5;        // of the loop through which the low band and the middle band sound
constexpr double SteadyBeat = 0.3;      // how regularly the strikes must come round on the beat
constexpr double OffBeatLag = 1.37;     // beats: a lag on which no rhythm of the loops repeats
constexpr double BeatOverOffBeat = 0.2; // how much more regularly they come round on the beat than off it
constexpr double WindBrightest = 1000;  // hertz: a soft wind is dark
constexpr double WindDips = 10;         // decibels: the most the wind falls below its loudest in any second

// "Audio/FX/ZK_Button" for each recipe under Audio/, in name order.
std::vector<std::string> ShippedSounds() {
    const fs::path resources = PhoneSettings::BuiltResourceFolder();
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(resources / "Audio"))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back(fs::relative(entry.path(), resources).replace_extension().generic_string());
    std::ranges::sort(paths);
    return paths;
}

std::vector<std::string> ShippedUnder(const std::string& folder) {
    std::vector<std::string> paths;
    for (const std::string& path : ShippedSounds())
        if (path.starts_with(folder))
            paths.push_back(path);
    return paths;
}

SoundRecipe LoadShipped(const std::string& path) {
    return SoundRecipe::Load(PhoneSettings::BuiltResourceFolder() / (path + ".json"), path);
}

std::vector<float> Rendered(const SoundRecipe& recipe) {
    std::vector<float> samples;
    for (const std::int16_t sample : Synthesise(recipe).samples)
        samples.push_back(static_cast<float>(sample) / 32767);
    return samples;
}

// The step into sample `i`, and how that step changes into the next: a click is a jump in either.
double StepInto(std::span<const float> samples, std::size_t i) {
    return static_cast<double>(samples[i]) - samples[i - 1];
}
double BendAt(std::span<const float> samples, std::size_t i) {
    return std::abs(StepInto(samples, i + 1) - StepInto(samples, i));
}

// The largest step and bend within 5 ms either side of `at`, leaving out those that touch `at` itself.
std::pair<double, double> RoughnessAround(std::span<const float> samples, std::size_t at) {
    const std::size_t reach = SampleRate / 200;
    double step = 0;
    double bend = 0;
    for (std::size_t i = at - reach; i <= at + reach; ++i) {
        if (i != at)
            step = std::max(step, std::abs(StepInto(samples, i)));
        if (i + 1 < at || i > at + 1)
            bend = std::max(bend, BendAt(samples, i));
    }
    return {step, bend};
}

// A pitch on the semitone grid that lies in F major; a pitch off the grid is a bell's partial or a detuned double,
// and colours a note rather than being one.
bool FitsTheKey(float pitch) {
    if (std::abs(pitch - std::round(pitch)) > 0.01f)
        return true;
    constexpr std::array<int, 7> FMajor{5, 7, 9, 10, 0, 2, 4}; // F G A Bb C D E, semitones above C
    const int pitchClass = ((static_cast<int>(std::lround(pitch)) % 12) + 12) % 12;
    return std::ranges::find(FMajor, pitchClass) != FMajor.end();
}

// "ZK_Button" for "Audio/FX/ZK_Button".
std::string ClipName(const testing::TestParamInfo<std::string>& info) {
    return info.param.substr(info.param.rfind('/') + 1);
}

class ShippedSound : public testing::TestWithParam<std::string> {};

// Played at full volume from its first sample: one pass, and for a loop the start of the next, so that the seam is
// heard as it is in play.
TEST_P(ShippedSound, IsHeardInKeyUnclippedAndWithoutAClickAtItsEdges) {
    const std::string path = GetParam();
    Testing::FakeDevice device;
    device.resources = PhoneSettings::BuiltResourceFolder();
    const SoundRecipe recipe = SoundRecipe::Load(device.resources / (path + ".json"), path);
    const std::size_t length = Synthesise(recipe).samples.size();
    ASSERT_GT(length, 0);

    const auto output = OpenAlOutput::Loopback();
    SoundOutput::SetCurrent(output.get());
    output->Start(AudioClip{path}, {.volume = 1, .loop = recipe.loop});
    output->WaitUntilPrepared();
    std::vector<float> heard(length + SampleRate / 10);
    output->RenderInto(heard);
    const std::span<const float> pass = std::span<const float>(heard).first(length);

    EXPECT_GT(RootMeanSquare(pass), 0.02) << path << " is all but silent";
    const double peak = Peak(pass);
    EXPECT_LE(peak, OneDecibelDown) << path << " peaks at " << Decibels(peak) << " dBFS";
    for (const SoundVoice& voice : recipe.voices)
        for (const SoundNote& note : voice.notes)
            if (voice.waveform != Waveform::Noise) {
                EXPECT_TRUE(FitsTheKey(note.pitch)) << path << " leaves F major at beat " << note.start;
            }

    const double seconds = static_cast<double>(length) / SampleRate;
    if (recipe.loop) {
        ASSERT_GT(length, SampleRate / 100) << path;
        const auto [step, bend] = RoughnessAround(heard, length);
        EXPECT_LE(std::abs(StepInto(heard, length)), SeamRoughness * step + 1e-4)
            << path << " jumps where it starts again";
        EXPECT_LE(std::max(BendAt(heard, length - 1), BendAt(heard, length)), SeamRoughness * bend + 1e-4)
            << path << " turns sharply where it starts again";
        if (path.starts_with("Audio/Music/") && path != "Audio/Music/ZK_Wind") {
            EXPECT_GE(seconds, ShortestMusicSeconds) << path;
        }
    } else {
        EXPECT_LT(seconds, LongestEffectSeconds) << path << " is long for an effect";
        // Soft edges: it rises from silence and dies back into it.
        EXPECT_LT(std::abs(pass.front()), SilentEdge) << path;
        EXPECT_LT(std::abs(pass.back()), SilentEdge) << path;
        const auto fadeIn = static_cast<std::size_t>(FadeInSeconds * SampleRate);
        const auto fadeOut = static_cast<std::size_t>(FadeOutSeconds * SampleRate);
        EXPECT_LT(Peak(pass.first(fadeIn)), peak / 2) << path << " starts with a click";
        EXPECT_LT(Peak(pass.last(fadeOut)), peak / 20) << path << " is cut off";
    }
}

INSTANTIATE_TEST_SUITE_P(Audio, ShippedSound, testing::ValuesIn(ShippedSounds()), ClipName);

// No two effects could be taken for one another by their length, brightness, or the pitch and loudness they follow;
// the same effect a semitone up or a little faster would be.
TEST(ShippedSounds, EveryEffectIsDistinctFromEveryOther) {
    std::vector<std::pair<std::string, Likeness>> effects;
    for (const std::string& path : ShippedUnder("Audio/FX/"))
        effects.emplace_back(path, LikenessOf(Rendered(LoadShipped(path))));
    ASSERT_EQ(effects.size(), 10);
    for (std::size_t a = 0; a < effects.size(); ++a)
        for (std::size_t b = a + 1; b < effects.size(); ++b)
            EXPECT_GT(Difference(effects[a].second, effects[b].second), MinimumDifference)
                << effects[a].first << " sounds like " << effects[b].first;

    SoundRecipe higher = LoadShipped("Audio/FX/ZK_Eat_Fruit");
    for (SoundVoice& voice : higher.voices)
        for (SoundNote& note : voice.notes)
            note.pitch += 1;
    EXPECT_LT(Difference(LikenessOf(Rendered(higher)), LikenessOf(Rendered(LoadShipped("Audio/FX/ZK_Eat_Fruit")))),
              MinimumDifference / 2);
    SoundRecipe faster = LoadShipped("Audio/FX/ZK_Win_Popup");
    faster.tempo *= 1.08;
    EXPECT_LT(Difference(LikenessOf(Rendered(faster)), LikenessOf(Rendered(LoadShipped("Audio/FX/ZK_Win_Popup")))),
              MinimumDifference / 2);
}

float MedianPitch(const SoundVoice& voice) {
    std::vector<float> pitches;
    for (const SoundNote& note : voice.notes)
        pitches.push_back(note.pitch);
    std::ranges::nth_element(pitches, pitches.begin() + static_cast<long>(pitches.size() / 2));
    return pitches[pitches.size() / 2];
}

bool Holds(const SoundVoice& voice) {
    return voice.waveform != Waveform::Noise && voice.envelope.sustain > 0;
}

bool PlaysBass(const SoundVoice& voice) {
    return Holds(voice) && MedianPitch(voice) < HighestBass;
}

// One note at a time, high, and moving.
bool PlaysATune(const SoundVoice& voice) {
    std::set<float> pitches;
    std::set<double> starts;
    for (const SoundNote& note : voice.notes) {
        pitches.insert(note.pitch);
        starts.insert(note.start);
    }
    return Holds(voice) && MedianPitch(voice) >= LowestMelody && pitches.size() >= TunePitches &&
           starts.size() == voice.notes.size();
}

// Notes that strike and die away, every one on the grid.
bool KeepsTime(const SoundVoice& voice) {
    return voice.envelope.sustain == 0 && std::ranges::all_of(voice.notes, [](const SoundNote& note) {
               const double steps = note.start / StrikeGrid;
               return std::abs(steps - std::round(steps)) < 1e-6;
           });
}

class ShippedMusic : public testing::TestWithParam<std::string> {};

// Written with a bass line, a tune and a rhythm, and heard so: the low and middle bands sound through most of the loop
// and its strikes come round on the beat.
TEST_P(ShippedMusic, HasABassATuneAndARhythm) {
    const std::string path = GetParam();
    const SoundRecipe recipe = LoadShipped(path);
    EXPECT_TRUE(std::ranges::any_of(recipe.voices, PlaysBass)) << path << " has no bass line";
    EXPECT_TRUE(std::ranges::any_of(recipe.voices, PlaysATune)) << path << " has no tune";
    std::size_t strikes = 0;
    for (const SoundVoice& voice : recipe.voices)
        if (KeepsTime(voice))
            strikes += voice.notes.size();
    EXPECT_GE(static_cast<double>(strikes), recipe.loopBeats) << path << " strikes less than once a beat";

    const std::vector<Frame> frames = FramesOf(Rendered(recipe), MusicHop);
    EXPECT_GE(BandPresenceOf(frames, &Frame::low, BandShare), HeldBand) << path << ": the bass is seldom heard";
    EXPECT_GE(BandPresenceOf(frames, &Frame::mid, BandShare), HeldBand) << path << ": the tune is seldom heard";
    const double beat = recipe.SecondsPerBeat();
    const double onTheBeat = StrikeRegularityOf(frames, beat, MusicHop);
    EXPECT_GE(onTheBeat, SteadyBeat) << path << " has no steady beat";
    EXPECT_GE(onTheBeat - StrikeRegularityOf(frames, OffBeatLag * beat, MusicHop), BeatOverOffBeat)
        << path << " strikes as often off the beat as on it";
}

std::vector<std::string> ShippedTunes() {
    std::vector<std::string> paths = ShippedUnder("Audio/Music/");
    std::erase(paths, "Audio/Music/ZK_Wind");
    return paths;
}

INSTANTIATE_TEST_SUITE_P(Audio, ShippedMusic, testing::ValuesIn(ShippedTunes()), ClipName);

// The sprint's wind is air alone: noise, dark, and never dropping out while it loops.
TEST(ShippedSounds, TheWindIsASoftUnbrokenBedOfNoise) {
    const SoundRecipe recipe = LoadShipped("Audio/Music/ZK_Wind");
    EXPECT_TRUE(recipe.loop);
    for (const SoundVoice& voice : recipe.voices)
        EXPECT_EQ(voice.waveform, Waveform::Noise);
    const std::vector<float> samples = Rendered(recipe);
    const std::vector<Frame> frames = FramesOf(samples, MusicHop);
    EXPECT_LT(CentroidOf(frames), WindBrightest);
    const auto seconds = static_cast<std::size_t>(std::lround(static_cast<double>(samples.size()) / SampleRate));
    const std::vector<double> loudness = LoudnessContourOf(frames, seconds);
    EXPECT_LT(std::ranges::max(loudness) - std::ranges::min(loudness), WindDips);
}

// The data store's clips start to be made at launch, so that none waits when it is first played, and each has its
// recipe.
TEST(ShippedSounds, EveryClipOfTheDataStoreIsPreparedAtLaunchFromItsRecipe) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        EXPECT_EQ(app.sound.prepared.size(), 12);
        EXPECT_THAT(app.sound.prepared, testing::Contains(Scripts::Game::GameDataManager::AudioButton));
        for (const AudioClip& clip : app.sound.prepared)
            EXPECT_TRUE(Resources::Exists(clip.path)) << clip.path;
    });
}

} // namespace
} // namespace Zorvek::Tests
