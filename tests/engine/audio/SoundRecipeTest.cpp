/*
 * Feeds small JSON recipes to the parser and checks the error texts, the parsed values and the
 * sound made from them. WithVoice wraps a voice in a whole recipe, and ErrorOf turns a refused
 * recipe into its message so that a table can compare texts. The synthesiser tests go through the
 * same parser first, so a change in the JSON form shows up there as well. They measure the
 * finished samples by length, period and peak, with tolerances, and do not compare them with
 * stored audio.
 */
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesiser.h"
#include "engine/resources/Data.h"
#include "tests/engine/audio/Samples.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

using Testing::Peak;
using Testing::Period;

// The extra fields go in front of "voices", so they must end with a comma of their own. The voice
// text is pasted in as it stands, so several voices joined by commas also work.
std::string WithVoice(const std::string& voice, const std::string& more = "") {
    return R"({)" + more + R"("voices": [)" + voice + "]}";
}

const std::string Plain = R"({"wave": "sine", "notes": [[0, 1, "C4"]]})";

// Only DataError is caught: an exception of another type leaves the helper and fails the test. A
// recipe that parses gives "no error", which matches none of the expected messages.
std::string ErrorOf(const std::string& json) {
    try {
        SoundRecipe::Parse(json, "Audio/FX/Bad");
    } catch (const DataError& error) {
        return error.what();
    }
    return "no error";
}

TEST(SoundRecipe, AMistakeNamesTheFileAndTheField) {
    // Places in a message count from zero: the "H4" sits in the second voice, its second note,
    // third item, hence voices[1].notes[1][2].
    const std::pair<std::string, std::string> cases[] = {
        {WithVoice(R"({"wave": "violin", "notes": [[0, 1, "C4"]]})"),
         R"(Audio/FX/Bad: voices[0].wave: "violin" is not one of sine, triangle, square, saw, noise)"},
        {WithVoice(R"({"wave": 3, "notes": [[0, 1, "C4"]]})"),
         "Audio/FX/Bad: voices[0].wave: should be one of sine, triangle, square, saw, noise"},
        {WithVoice(Plain + R"(, {"wave": "saw", "notes": [[0, 1, "C4"], [1, 1, "H4"]]})"),
         R"(Audio/FX/Bad: voices[1].notes[1][2]: "H4" is not a note name like "C5", "F#4" or "Bb3")"},
        {WithVoice(R"({"wave": "sine", "notes": [[0, 1]]})"),
         "Audio/FX/Bad: voices[0].notes[0]: should be [start beat, length in beats, pitch] or the same with a volume"},
        {WithVoice(R"({"wave": "sine", "notes": [[0, "long", 3]]})"),
         "Audio/FX/Bad: voices[0].notes[0][1]: expected a number, found a text"},
        {WithVoice(R"({"wave": "sine", "notes": [[0, 1, 3, 1.5]]})"),
         "Audio/FX/Bad: voices[0].notes[0][3]: 1.5 lies outside 0 to 1"},
        {WithVoice(R"({"wave": "sine", "notes": []})"), "Audio/FX/Bad: voices[0].notes: has no notes"},
        {WithVoice(R"({"wave": "sine"})"), "Audio/FX/Bad: voices[0].notes: is missing"},
        {WithVoice(R"({"wave": "sine", "envelope": {"sustain": 2}, "notes": [[0, 1, 0]]})"),
         "Audio/FX/Bad: voices[0].envelope.sustain: 2 lies outside 0 to 1"},
        {WithVoice(R"({"wave": "sine", "glide": {"by": 12}, "notes": [[0, 1, 0]]})"),
         "Audio/FX/Bad: voices[0].glide.over: is missing"},
        {WithVoice(R"({"wave": "sine", "lowPass": 5, "notes": [[0, 1, 0]]})"),
         "Audio/FX/Bad: voices[0].lowPass: 5 lies outside 20 to 20000"},
        {WithVoice(Plain, R"("tempo": 0, )"), "Audio/FX/Bad: tempo: 0 lies outside 10 to 1000"},
        {WithVoice(Plain, R"("loop": "yes", )"), "Audio/FX/Bad: loop: expected true or false, found a text"},
        {WithVoice(Plain, R"("loop": true, "length": 0, )"),
         "Audio/FX/Bad: a loop needs a length of more than 0 beats"},
        {R"({"voices": []})", "Audio/FX/Bad: voices: has no voices"},
        {R"({"voices": {}})", "Audio/FX/Bad: voices: expected a list, found an object"},
        {R"({})", "Audio/FX/Bad: voices: is missing"},
        {R"([1])", "Audio/FX/Bad: should be an object"},
    };
    for (const auto& [json, message] : cases)
        EXPECT_EQ(ErrorOf(json), message) << json;
    // Only the start is compared, which leaves the wording of the JSON complaint itself free.
    EXPECT_THAT(ErrorOf(R"({"voices": [)"), testing::StartsWith("Audio/FX/Bad: not valid JSON: "));
}

TEST(SoundRecipe, ReadsNoteNamesAndSemitones) {
    // Pitches count in semitones from C4. B9 is five octaves up plus eleven, 5 * 12 + 11 = 71. The
    // octave belongs to the letter before the flat is applied, so Cb4 is one below C4, not one
    // below C5.
    const std::pair<const char*, float> names[] = {{"C4", 0},  {"A4", 9},    {"C5", 12}, {"Bb3", -2},
                                                   {"F#4", 6}, {"C-1", -60}, {"B9", 71}, {"Cb4", -1}};
    for (const auto& [name, semitones] : names)
        EXPECT_EQ(SemitonesOfNoteName(name), semitones) << name;
    // The letter must be a capital, one accidental at most may follow, then one octave digit with
    // an optional minus, and nothing after it, not even a space.
    for (const char* bad : {"", "C", "H4", "C#", "C10", "c4", "C#b4", "4C", "C4 "})
        EXPECT_FALSE(SemitonesOfNoteName(bad)) << bad;

    // A number in the pitch place is taken as semitones, so -3 comes through unchanged. Tempo and
    // loop are left out here, so the last two checks pin their defaults.
    const SoundRecipe recipe =
        SoundRecipe::Parse(WithVoice(R"({"wave": "noise", "notes": [[0.5, 1, -3, 0.25]]})"), "x");
    ASSERT_EQ(recipe.voices.size(), 1u);
    const SoundVoice& voice = recipe.voices[0];
    EXPECT_EQ(voice.waveform, Waveform::Noise);
    EXPECT_EQ(voice.notes[0].start, 0.5);
    EXPECT_EQ(voice.notes[0].pitch, -3);
    EXPECT_EQ(voice.notes[0].volume, 0.25f);
    EXPECT_EQ(recipe.tempo, 120);
    EXPECT_FALSE(recipe.loop);
}

TEST(SoundRecipe, ALoopLastsWholeBarsUnlessItSaysHowLong) {
    // The second note starts at beat 3 and lasts 2, so the voice ends at beat 5. Rounded up to
    // bars of four beats that makes 8. A stated length of 6 wins over the rounding, and without a
    // loop the length stays 0.
    const std::string voice = R"({"wave": "sine", "notes": [[0, 1, 0], [3, 2, 4]]})";
    EXPECT_EQ(SoundRecipe::Parse(WithVoice(voice, R"("loop": true, )"), "x").loopBeats, 8);
    EXPECT_EQ(SoundRecipe::Parse(WithVoice(voice, R"("loop": true, "length": 6, )"), "x").loopBeats, 6);
    EXPECT_EQ(SoundRecipe::Parse(WithVoice(voice), "x").loopBeats, 0);
}

TEST(Synthesiser, PlaysTheNotesPitchAndHoldsForItsLength) {
    // A4 for one beat at 120 a minute, then 0.2 s of release.
    const SoundRecipe recipe = SoundRecipe::Parse(
        WithVoice(R"({"wave": "sine", "volume": 0.5, "envelope": {"attack": 0, "decay": 0, "sustain": 1,
                     "release": 0.2}, "notes": [[0, 1, "A4"]]})"),
        "x");
    // One beat at 120 a minute is 0.5 s, and the release adds 0.2 s, which gives the 0.7 s below.
    const Pcm pcm = Synthesise(recipe);
    EXPECT_NEAR(pcm.Seconds(), 0.7, 0.001);
    EXPECT_FALSE(pcm.loops);
    // Half a second of samples covers just the held beat. The release is kept out, as its fading
    // would disturb the measured period and peak. The span borrows from pcm, which has to outlive
    // it.
    const std::span<const std::int16_t> held(pcm.samples.data(), SampleRate / 2);
    EXPECT_NEAR(Period(held), SampleRate / 440.0, 0.01);
    EXPECT_NEAR(Peak(held), 0.5 * 32767, 0.01 * 32767);
    // Soft edges: it starts from silence and has died away by its last sample.
    EXPECT_LT(std::abs(pcm.samples.front()), 400);
    EXPECT_LT(std::abs(pcm.samples.back()), 400);
    // The same recipe must give the same samples each time it is synthesised.
    EXPECT_EQ(Synthesise(recipe).samples, pcm.samples);
}

TEST(Synthesiser, ALoopRunsOnAcrossItsSeamAndLoudMixesAreScaledToFit) {
    // A note that runs past the end of the loop carries on from its start.
    const SoundRecipe loop =
        SoundRecipe::Parse(WithVoice(R"({"wave": "saw", "lowPass": 2000, "notes": [[0, 1, "C4"], [3, 2, "G3"]]},
                     {"wave": "noise", "volume": 0.3, "notes": [[2, 0.5, 12]]})",
                                     R"("loop": true, "length": 4, "tempo": 100, )"),
                           "x");
    const Pcm pcm = Synthesise(loop);
    EXPECT_TRUE(pcm.loops);
    EXPECT_NEAR(pcm.Seconds(), 4 * 60 / 100.0, 0.001);
    // The jump from the last sample back to the first may be no larger than the largest one
    // between neighbours inside the loop, otherwise the seam would click. The subtraction is done
    // in int, so two 16-bit extremes cannot overflow it.
    int largestStep = 0;
    for (std::size_t i = 1; i < pcm.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
    EXPECT_LE(std::abs(pcm.samples.back() - pcm.samples.front()), largestStep);
    // A note that begins at beat 0 starts from near silence, so a clear level in the very first
    // sample has to come from the wrapped G3.
    EXPECT_GT(std::abs(pcm.samples.front()), 100) << "the wrapped note is not heard at the start";

    // Four full-scale voices in unison would peak at 4: the mix is brought down to at least 1 dB below full scale.
    const SoundRecipe loud = SoundRecipe::Parse(WithVoice(Plain + "," + Plain + "," + Plain + "," + Plain), "x");
    const Pcm loudPcm = Synthesise(loud);
    const auto [low, high] = std::ranges::minmax_element(loudPcm.samples);
    // One decibel down is a factor of about 0.891, or roughly 29204 of 32767. The lower bound of
    // 0.8 makes sure that the mix is not turned down much further than needed.
    const double oneDecibelDown = std::pow(10, -1 / 20.0) * 32767;
    // The lowest sample is negated as an int, so even -32768 has a positive counterpart.
    EXPECT_LE(std::max(-*low, static_cast<int>(*high)), oneDecibelDown);
    EXPECT_GT(*high, 0.8 * 32767);
}

} // namespace
} // namespace Engine
