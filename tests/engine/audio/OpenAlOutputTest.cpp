/*
 * Drives the sound output through an in-memory loopback device and checks the rendered samples by
 * measurement, since nothing is played aloud. A typical test starts a voice, waits until it is
 * prepared, renders a stretch of the mix, and compares its Peak or Period with an earlier stretch
 * or with the known note. Tests count time by the seconds they render, so the lengths and order of
 * the Render calls decide which voices are still sounding. The last two tests do without the
 * loopback and check the silent output's bookkeeping and its destruction ahead of a source. The
 * log sink and the current output are shared by the whole process, so tests that set the sink
 * clear it again.
 */
#include "engine/audio/OpenAlOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentOutput.h"
#include "engine/audio/Synthesiser.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/audio/Samples.h"
#include "tests/engine/device/FakeDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::Peak;
using Testing::Period;

// In samples per cycle, the unit Period returns, so the two compare directly; a pitch of 2 halves
// it.
constexpr double A4Period = SampleRate / 440.0;

// What the mixer sends to the speakers is read back through a loopback device, over recipes written for the test.
class Loopback : public testing::Test {
protected:
    Loopback() {
        // Named for the process too, so that runs side by side keep to their own recipes.
        device.resources =
            std::filesystem::path(testing::TempDir()) /
            fmt::format("{}-{}", testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
        std::filesystem::create_directories(device.resources / "Audio");
        // A steady A4 that loops every 4 s, and a 0.2 s blip of the same note.
        Write("Audio/Tone", R"({"tempo": 60, "loop": true, "length": 4, "voices": [{"wave": "sine", "volume": 0.5,
            "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}, "notes": [[0, 4, "A4"]]}]})");
        Write("Audio/Blip", R"({"tempo": 60, "voices": [{"wave": "sine", "volume": 0.4,
            "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}, "notes": [[0, 0.2, "A4"]]}]})");
        Write("Audio/Broken", R"({"voices": [{"wave": "violin", "notes": [[0, 1, "C4"]]}]})");
        // Installed before the output is made, so anything logged from its creation on is counted
        // too; the broken recipe test relies on an exact count.
        Log::SetSink([this](Log::Level level, std::string_view message) { logged.emplace_back(level, message); });
        output = OpenAlOutput::Loopback();
        // An AudioSource is never handed an output in these tests, so this registration is what
        // connects it to the one rendered here. The fixture keeps ownership.
        SoundOutput::SetCurrent(output.get());
    }
    ~Loopback() override {
        // The sink captures this fixture, so it has to go before `logged` does.
        Log::SetSink(nullptr);
        // Ends the output while its recipe folder still exists; the folder is removed only
        // afterwards.
        output.reset();
        std::filesystem::remove_all(device.resources);
    }

    void Write(const std::string& path, const std::string& recipe) {
        // The path has no extension, just as a clip names it. The temporary stream closes at the
        // end of the statement, so the recipe is complete on disk before a voice asks for it.
        std::ofstream(device.resources / (path + ".json")) << recipe;
    }

    // The next `seconds` of the mix.
    std::vector<float> Render(double seconds) {
        std::vector<float> samples(static_cast<std::size_t>(seconds * SampleRate));
        output->RenderInto(samples);
        return samples;
    }

    // Waiting here keeps the render that follows from beginning before the sound is ready, which
    // would put silence where a test expects the note.
    Voice StartReady(const char* path, VoiceSettings settings = {}) {
        const Voice voice = output->Start(AudioClip{path}, settings);
        output->WaitUntilPrepared();
        return voice;
    }

    // Skips the start of a render, where a change just made may still be settling. The result only
    // views `samples`: a temporary from Render may be passed within one expression, but the span
    // must not be kept beyond it. `seconds` must not exceed the rendered length.
    static std::span<const float> After(const std::vector<float>& samples, double seconds) {
        return std::span(samples).subspan(static_cast<std::size_t>(seconds * SampleRate));
    }

    Testing::FakeDevice device;
    std::unique_ptr<OpenAlOutput> output;
    std::vector<std::pair<Log::Level, std::string>> logged;
};

TEST_F(Loopback, PitchTwoHalvesThePeriodAndVolumeScalesTheLevel) {
    const Voice tone = StartReady("Audio/Tone", {.volume = 1, .loop = true});
    const std::vector<float> normal = Render(0.5);
    EXPECT_NEAR(Period(After(normal, 0.05)), A4Period, 0.05);
    const double level = Peak(After(normal, 0.05));
    EXPECT_GT(level, 0.3);

    // The settings are passed as a whole, so `loop` is repeated; a field left out would take its
    // default instead of keeping its present value.
    output->Change(tone, {.volume = 1, .pitch = 2, .loop = true});
    const std::vector<float> raised = Render(0.5);
    EXPECT_NEAR(Period(After(raised, 0.05)), A4Period / 2, 0.05);

    output->Change(tone, {.volume = 0.25f, .pitch = 2, .loop = true});
    // Pitch stays at 2, so only the volume differs: a level of 0.5 would have to become 0.125,
    // give or take 0.01.
    EXPECT_NEAR(Peak(After(Render(0.5), 0.05)), level / 4, level * 0.02);
}

TEST_F(Loopback, APausedVoiceRendersSilenceAndGoesOnWhenUnpaused) {
    const Voice tone = StartReady("Audio/Tone", {.loop = true});
    const double level = Peak(After(Render(0.2), 0.05));
    ASSERT_GT(level, 0.3);

    output->Change(tone, {.loop = true, .paused = true});
    const std::vector<float> paused = Render(0.5);
    EXPECT_EQ(Peak(After(paused, 0.01)), 0);
    // The update gives the output its chance to retire finished voices; a paused one must not be
    // mistaken for one of them.
    output->Update();
    EXPECT_FALSE(output->HasEnded(tone));

    output->Change(tone, {.loop = true, .paused = false});
    const std::vector<float> resumed = Render(0.2);
    EXPECT_NEAR(Peak(After(resumed, 0.01)), level, level * 0.02);
    EXPECT_NEAR(Period(After(resumed, 0.01)), A4Period, 0.05);
}

TEST_F(Loopback, OneShotsOverlapAndEndWhileLoopsGoOn) {
    const Voice single = StartReady("Audio/Blip");
    const double one = Peak(std::span<const float>(Render(0.15)));
    ASSERT_GT(one, 0.2);
    // Together with the 0.15 s above this makes 0.35 s, well past the blip's 0.2 s.
    Render(0.2);
    output->Update();
    EXPECT_TRUE(output->HasEnded(single));

    // Two started together add up; a third started later sounds on top of them.
    const Voice first = StartReady("Audio/Blip");
    // Nothing is rendered between the two starts, so both begin at the same sample and their peaks
    // add up to twice one.
    const Voice second = StartReady("Audio/Blip");
    EXPECT_NEAR(Peak(std::span<const float>(Render(0.1))), 2 * one, one * 0.05);
    const Voice third = StartReady("Audio/Blip");
    // The first two have 0.1 s left here. The opening 0.05 s therefore holds three blips, and from
    // 0.11 s on only the third remains, back at the level of one.
    const std::vector<float> overlap = Render(0.15);
    EXPECT_GT(Peak(std::span(overlap).first(SampleRate / 20)), 2 * one);
    EXPECT_NEAR(Peak(After(overlap, 0.11)), one, one * 0.05) << "the first two go on past their end";

    // A loop outlives its own length; the one-shots have ended.
    const Voice tone = StartReady("Audio/Tone", {.loop = true});
    // Longer than the 4 s recipe, so the tone has to have wrapped round to be heard below.
    Render(4.5);
    output->Update();
    for (const Voice blip : {first, second, third})
        EXPECT_TRUE(output->HasEnded(blip));
    EXPECT_FALSE(output->HasEnded(tone));
    EXPECT_GT(Peak(std::span<const float>(Render(0.1))), 0.3);
    output->Stop(tone);
    EXPECT_TRUE(output->HasEnded(tone));
    EXPECT_EQ(Peak(After(Render(0.1), 0.01)), 0);
}

TEST_F(Loopback, MoreOneShotsThanSourcesMakeTheOldestGiveWay) {
    std::vector<Voice> voices;
    // Nothing is rendered in this loop, so no blip can end by playing out: one that has ended gave
    // way to a later start. The low volume keeps the sum of many small.
    for (int i = 0; i < 40; ++i)
        voices.push_back(StartReady("Audio/Blip", {.volume = 0.02f}));
    int ended = 0;
    for (const Voice voice : voices)
        ended += output->HasEnded(voice);
    EXPECT_GT(ended, 0);
    EXPECT_TRUE(output->HasEnded(voices.front()));
    EXPECT_FALSE(output->HasEnded(voices.back()));
    EXPECT_GT(Peak(std::span<const float>(Render(0.1))), 0);
}

TEST_F(Loopback, ABrokenRecipeIsReportedOnceByFileAndFieldAndPlaysNothing) {
    const Voice broken = StartReady("Audio/Broken");
    const Voice again = StartReady("Audio/Broken");
    const Voice missing = StartReady("Audio/Nothing");
    EXPECT_TRUE(output->HasEnded(broken));
    EXPECT_TRUE(output->HasEnded(again));
    EXPECT_TRUE(output->HasEnded(missing));
    // Three starts but two lines: the second start of the broken recipe adds none.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].first, Log::Level::Error);
    EXPECT_EQ(logged[0].second,
              R"(Audio/Broken: voices[0].wave: "violin" is not one of sine, triangle, square, saw, noise)");
    // Only the beginning is compared, because the recipe folder differs between tests and
    // processes.
    EXPECT_THAT(logged[1].second, testing::StartsWith("Audio/Nothing: there is no sound recipe at "));
    EXPECT_EQ(Peak(std::span<const float>(Render(0.1))), 0);
    // The calls about a voice that never started do nothing.
    output->Change(broken, {.pitch = 2});
    output->Stop(broken);
}

TEST_F(Loopback, ASourcePausesItsClipAndOneShotsAndStopsThemWhenItGoes) {
    // Held by pointer so that the test can destroy the object, and the source with it, while its
    // voices are sounding.
    auto holder = std::make_unique<SceneObject>("Speaker");
    AudioSource& source = holder->Add<AudioSource>();
    source.clip = AudioClip{"Audio/Tone"};
    source.loop = true;
    source.SetVolume(0.5f);
    source.Play();
    output->WaitUntilPrepared();
    EXPECT_TRUE(source.IsPlaying());
    const double half = Peak(After(Render(0.1), 0.05));

    // A one-shot at half the source's volume: a quarter of the full level on top of the tone.
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(AudioClip{"Audio/Tone"}, 0.5f);
    output->WaitUntilPrepared();
    // With the clip stopped only the one-shot is left, at 0.5 * 0.5 = 0.25 of full volume, which
    // is half of `half`.
    EXPECT_NEAR(Peak(After(Render(0.1), 0.05)), half / 2, half * 0.02);

    source.Play();
    output->WaitUntilPrepared();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // The one-shot has played just 0.1 s of its 4 s, so silence here means that Pause reached it
    // as well as the clip.
    EXPECT_EQ(Peak(After(Render(0.1), 0.01)), 0);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // The clip alone would only reach `half`; going above it shows that the one-shot resumed too.
    EXPECT_GT(Peak(After(Render(0.1), 0.01)), half);

    // Destroying the source silences the clip and the one-shot alike.
    holder.reset();
    EXPECT_EQ(Peak(After(Render(0.1), 0.01)), 0);

    // A pitch set before playing is the one the clip starts at.
    SceneObject other("Other speaker");
    AudioSource& raised = other.Add<AudioSource>();
    raised.clip = AudioClip{"Audio/Tone"};
    raised.SetPitch(2);
    raised.Play();
    output->WaitUntilPrepared();
    EXPECT_NEAR(Period(After(Render(0.2), 0.02)), A4Period / 2, 0.05);
    other.Hide();
    EXPECT_EQ(Peak(After(Render(0.1), 0.01)), 0) << "hiding the object stops its source";
}

TEST(SoundOutput, WithoutADeviceTheGameGoesOnSilentlyAfterOneLine) {
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, std::string_view message) { lines.emplace_back(message); });
    // A device name that cannot be opened forces the fallback, whatever hardware the machine has.
    const std::unique_ptr<SoundOutput> output = MakeSoundOutput("no such sound device");
    Log::SetSink(nullptr);
    ASSERT_NE(dynamic_cast<SilentOutput*>(output.get()), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::HasSubstr("plays silently"));

    // Silence keeps the game's bookkeeping: one-shots end by the next update, loops when they are stopped.
    const Voice shot = output->Start(AudioClip{"Audio/FX/ZK_Button"}, {});
    const Voice loop = output->Start(AudioClip{"Audio/Music"}, {.loop = true});
    // An empty clip gets no voice at all, unlike the two above, which get one although this test
    // writes no recipes.
    EXPECT_EQ(output->Start(AudioClip{}, {}), Voice::None);
    // The one-shot lasts until an update, so a caller that asks straight after starting it still
    // finds it playing.
    EXPECT_FALSE(output->HasEnded(shot));
    output->Update();
    EXPECT_TRUE(output->HasEnded(shot));
    EXPECT_FALSE(output->HasEnded(loop));
    output->Stop(loop);
    EXPECT_TRUE(output->HasEnded(loop));
}

TEST(SoundOutput, ASourceThatOutlivesTheOutputGoesQuietly) {
    auto output = std::make_unique<SilentOutput>();
    SoundOutput::SetCurrent(output.get());
    auto holder = std::make_unique<SceneObject>("Speaker");
    AudioSource& source = holder->Add<AudioSource>();
    source.clip = AudioClip{"Audio/Music"};
    source.loop = true;
    source.Play();
    source.PlayOneShot(AudioClip{"Audio/FX/ZK_Button"});
    EXPECT_TRUE(source.IsPlaying());
    // The source still holds a looping clip and a one-shot at this point. Destroying the output
    // also withdraws it as the current one, so no dangling pointer is left for the source to
    // reach.
    output.reset();
    EXPECT_FALSE(SoundOutput::HasCurrent());
    std::vector<std::string> lines;
    // Set only now, so that the lines collected come from the destruction of the source and not
    // from the playing before it.
    Log::SetSink([&](Log::Level, std::string_view message) { lines.emplace_back(message); });
    EXPECT_NO_THROW(holder.reset());
    Log::SetSink(nullptr);
    EXPECT_THAT(lines, testing::IsEmpty());
}

} // namespace
} // namespace Engine
