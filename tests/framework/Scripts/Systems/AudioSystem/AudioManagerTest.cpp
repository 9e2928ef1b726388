/*
 * Checks the audio manager through launched apps in two ways. Most tests use the app's recorded
 * sound output and read source volumes, playing flags and started effects; the two advertising
 * tests put the real mixer in its place and measure the samples it renders. Sources are looked up
 * by object name in a fixed order, with the first two sharing the music and the third carrying the
 * wind. Nothing fades unless frames are run, so a check made straight after a call proves that the
 * change was immediate. Settings that must outlast a launch are tested by launching again on the
 * same phone.
 */
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"

#include "engine/audio/OpenAlOutput.h"
#include "engine/audio/Synthesiser.h"
#include "engine/core/Time.h"
#include "framework/Scripts/Systems/AudioSystem/ButtonAudioController.h"
#include "framework/Scripts/Systems/AudioSystem/CustomAudioPitchController.h"
#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "tests/engine/audio/Samples.h"
#include "tests/support/Phone.h"

#include <memory>
#include <vector>

namespace Brantel::Scripts::Systems::AudioSystem {
namespace {

using Zorvek::Scripts::Game::GameDataManager;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

// Throws when the object or its audio source is absent, so a wrong path ends the test with the
// name in the message and callers can use the reference without a null check.
AudioSource& SourceNamed(App& app, std::string_view name) {
    SceneObject* object = app.Find(name);
    if (!object || !object->Get<AudioSource>())
        throw std::logic_error(fmt::format("no audio source \"{}\"", name));
    return *object->Get<AudioSource>();
}

// The two music sources and the wind, by the names their objects have.
std::vector<AudioSource*> Sources(App& app) {
    // The order matters to the tests: index 2 is the wind, and indexes 0 and 1 are the pair that
    // music alternates between.
    return {&SourceNamed(app, "Music Audio Sources/Music Audio Source 1"),
            &SourceNamed(app, "Music Audio Sources/Music Audio Source 2"),
            &SourceNamed(app, "Music Audio Sources/Music Audio Source 3")};
}

// Reads the volumes as they stand at the call. The wind is included, so a check on the whole
// vector covers it even while it is not playing.
std::vector<float> Volumes(App& app) {
    std::vector<float> volumes;
    for (AudioSource* source : Sources(app))
        volumes.push_back(source->Volume());
    return volumes;
}

TEST(AudioManager, AFreshInstallIsHeardAndTheMuteSwitchHoldsAcrossRestarts) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        EXPECT_FALSE(AudioManager::IsMuted());
        EXPECT_NE(app.Find("Systems Managers Behaviours/Audio Manager Behaviour"), nullptr);
        EXPECT_THAT(Volumes(app), testing::Each(0.5f));
        // The wind is the game's, handed over at launch, and waits for a sprint.
        AudioSource& wind = *Sources(app)[2];
        EXPECT_EQ(wind.clip.path, "Audio/Music/ZK_Wind");
        EXPECT_FALSE(wind.IsPlaying());

        // Static storage lets the listener, which captures nothing, count into it, and keeps the
        // counter alive should the listener outlast this block.
        static int notices = 0;
        AudioManager::OnAudioStateChange.Add([] { ++notices; });
        AudioManager::Mute();
        EXPECT_EQ(notices, 1);
        EXPECT_TRUE(AudioManager::IsMuted());
        EXPECT_THAT(Volumes(app), testing::Each(0.0f));
        // The fallback is the opposite of the expected value, so a missing key would fail here.
        // The check after UnMute falls back to true for the same reason.
        EXPECT_TRUE(SaveManager::Load(BrantelSaveKeys::IsMuted, false));
    });
    phone.LaunchManagers([](App& app) {
        EXPECT_TRUE(AudioManager::IsMuted());
        EXPECT_THAT(Volumes(app), testing::Each(0.0f));
        AudioManager::UnMute();
        EXPECT_THAT(Volumes(app), testing::Each(0.5f));
        EXPECT_FALSE(SaveManager::Load(BrantelSaveKeys::IsMuted, true));
    });
    // A further launch is needed to show that unmuting is kept as well; a fresh phone would answer
    // false without any save.
    phone.LaunchManagers([](App&) { EXPECT_FALSE(AudioManager::IsMuted()); });
}

TEST(AudioManager, PlaySfxPlaysOnceAtTheGivenVolumeUnlessMutedOrEmpty) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        // Whatever the launch itself has started is counted first, so the indexes below refer to
        // the effects of this test.
        const std::size_t before = app.sound.started.size();
        AudioManager::PlaySfx(GameDataManager::AudioButton, 0.7f);
        AudioManager::PlaySfx(GameDataManager::AudioDeath, 1);
        AudioManager::PlaySfx(AudioClip{}, 1);
        // Three calls add two sounds, because the empty clip starts nothing. This is an ASSERT
        // since the lines below index the two new entries, which would be out of range if they
        // were absent.
        ASSERT_EQ(app.sound.started.size(), before + 2);
        const auto& click = app.sound.started[before];
        EXPECT_EQ(click.clip.path, "Audio/FX/ZK_Button");
        EXPECT_FLOAT_EQ(click.settings.volume, 0.7f);
        EXPECT_FALSE(click.settings.loop);
        EXPECT_FLOAT_EQ(app.sound.started[before + 1].settings.volume, 1);

        AudioManager::Mute();
        AudioManager::PlaySfx(GameDataManager::AudioButton, 1);
        // The count is still the one click from before the mute: a muted effect is dropped, not
        // started at volume zero.
        EXPECT_EQ(app.sound.TimesStarted("ZK_Button"), 1);
    });
}

TEST(AudioManager, MusicCrossFadesInGameTimeAndStopsTheTrackItLeaves) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        const std::vector<AudioSource*> music = Sources(app);
        // The first track goes to the second source, music[1]. The next one goes to music[0], and
        // the one after that back to music[1], which is why the indexes change places through this
        // test.
        AudioManager::PlayMusic(GameDataManager::AudioMainMenu, 1);
        // Slightly longer than the one-second fade, so the exact comparison with the full level of
        // 0.5 does not depend on which frame ends it.
        app.Run(1.1f);
        EXPECT_EQ(music[1]->clip, GameDataManager::AudioMainMenu);
        EXPECT_TRUE(music[1]->IsPlaying());
        EXPECT_FLOAT_EQ(music[1]->Volume(), 0.5f);

        AudioManager::PlayMusic(GameDataManager::AudioGamePlayBackground1, 2);
        app.Run(1);
        // One second into a two-second fade, the new track has risen to 0.5 * 1/2 = 0.25 and the
        // old one has fallen to the same level. The tolerance allows for a frame more or less.
        EXPECT_NEAR(music[0]->Volume(), 0.25f, 0.01f);
        EXPECT_NEAR(music[1]->Volume(), 0.25f, 0.01f);
        // Game time stands still, and so does the fade.
        Time::SetScale(0);
        // Five seconds would finish the remaining one-second half several times over if the fade
        // counted real time.
        app.Run(5);
        EXPECT_NEAR(music[0]->Volume(), 0.25f, 0.01f);
        Time::SetScale(1);
        // The half that was left, with a small margin. The fade resumes from where it stood;
        // starting again would need two seconds.
        app.Run(1.1f);
        EXPECT_FLOAT_EQ(music[0]->Volume(), 0.5f);
        EXPECT_TRUE(music[0]->IsPlaying());
        EXPECT_FALSE(music[1]->IsPlaying());

        // No clip, no change; no length, a cut.
        AudioManager::PlayMusic(AudioClip{}, 1);
        EXPECT_TRUE(music[0]->IsPlaying());
        // No frame runs between this call and the checks, so a zero length has to set the new
        // level and stop the old source within the call itself.
        AudioManager::PlayMusic(GameDataManager::AudioMainMenu, 0);
        EXPECT_FLOAT_EQ(music[1]->Volume(), 0.5f);
        EXPECT_FALSE(music[0]->IsPlaying());

        // The sources belong to no scene, so the music plays on across a scene load.
        app.LoadScene(1);
        EXPECT_TRUE(music[1]->IsPlaying());
    });
}

// Steady tones for the music, so that what is heard says which track it is.
void UseTonesForMusic(Phone& phone) {
    // Builds a music resource around a single note. The note spans the loop from 0 to 4 and the
    // envelope is flat, so the tone does not dip by itself and a change in level comes from the
    // manager. Braces are doubled because fmt takes single ones as placeholders.
    const auto tone = [](const char* note) {
        return fmt::format(R"({{"tempo": 60, "loop": true, "length": 4, "voices": [{{"wave": "sine", "volume": 0.8,
            "envelope": {{"attack": 0, "decay": 0, "sustain": 1, "release": 0}}, "notes": [[0, 4, "{}"]]}}]}})",
                           note);
    };
    phone.ReplaceResource("Audio/Music/ZK_Main_Menu.json", tone("A4"));
    phone.ReplaceResource("Audio/Music/ZK_Gameplay_Background_1.json", tone("E5"));
    // Both gameplay tracks get the same note, so a period check for E5 holds whichever of the two
    // is played.
    phone.ReplaceResource("Audio/Music/ZK_Gameplay_Background_2.json", tone("E5"));
    phone.ReplaceResource("Audio/Music/ZK_Wind.json", tone("C4"));
}

// Periods are counted in samples at 44100 a second: about 100.2 for A4 and 66.9 for E5. They lie
// so far apart that the tolerance of 0.5 used below cannot confuse the tracks.
constexpr double A4Period = 44100 / 440.0;
constexpr double E5Period = 44100 / 659.255;

// The managers over the mixer itself: each frame is followed by the samples that a frame's time plays.
class Heard {
public:
    // The loopback output has to be current before the managers start, so that what they play goes
    // to the mixer and not to the app's recorder. Waiting for it to be prepared comes last, once
    // the managers have started.
    explicit Heard(App& app) : app(app), output(OpenAlOutput::Loopback()) {
        SoundOutput::SetCurrent(output.get());
        app.StartManagers();
        output->WaitUntilPrepared();
    }
    // The current output is shared by the whole program. A copy's destructor would put the
    // recorder back while the first object was still rendering.
    Heard(const Heard&) = delete;
    // The destructor body runs before the members are destroyed, so the mixer has stopped being
    // the current output by the time it is deleted.
    ~Heard() { SoundOutput::SetCurrent(&app.sound); }

    // Advances the game and the mixer in step and returns what was heard: each frame updates the
    // managers first and then renders SampleRate / 60 samples. Adding 0.5 rounds the frame count,
    // so 1.5 s gives 90 frames and a product just below a whole number does not lose one.
    std::vector<float> Listen(float seconds) {
        std::vector<float> samples;
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
            app.Step();
            std::vector<float> chunk(SampleRate / 60);
            output->RenderInto(chunk);
            samples.insert(samples.end(), chunk.begin(), chunk.end());
        }
        return samples;
    }
    // What the frame after a change plays holds the mixer's short ramp to its new level.
    void LetSettle() { Listen(1.0f / 60); }

private:
    App& app;
    std::unique_ptr<OpenAlOutput> output;
};

double Peak(const std::vector<float>& samples) {
    return Engine::Testing::Peak(std::span<const float>(samples));
}
double Period(const std::vector<float>& samples) {
    return Engine::Testing::Period(std::span<const float>(samples));
}

// An ad stops game time and holds the music; the time scale and the calls are the advertising's.
void ShowAnAd(Heard& heard, float seconds, double* peakDuringAd) {
    // Game time stops before the music is held, and one frame is discarded before measuring, so
    // the peak leaves out the ramp down to silence. The caller still has to let the ramp after the
    // resume settle.
    Time::SetScale(0);
    AudioManager::PauseMusic();
    heard.LetSettle();
    *peakDuringAd = Peak(heard.Listen(seconds));
    // No frame runs between resuming the music and restarting game time, so the next frame sees
    // both changes together.
    AudioManager::ResumeMusic();
    Time::SetScale(1);
}

TEST(AudioManager, MutedDuringACrossFadeNothingIsHeardThroughAnAdUntilSoundIsBackOn) {
    Phone phone;
    UseTonesForMusic(phone);
    phone.LaunchEngine([](App& app) {
        Heard heard(app);
        AudioManager::PlayMusic(GameDataManager::AudioMainMenu, 1);
        const std::vector<float> menu = heard.Listen(1.5f);
        EXPECT_GT(Peak(menu), 0.3);
        EXPECT_NEAR(Period(menu), A4Period, 0.5);

        // The mute below comes about 0.6 s into this two-second fade, while both sources are
        // sounding.
        AudioManager::PlayMusic(GameDataManager::AudioGamePlayBackground1, 2);
        heard.Listen(0.5f);
        // An effect that sounds as the switch goes off is cut off too.
        AudioManager::PlaySfx(GameDataManager::AudioWinPopup, 1);
        heard.Listen(0.1f);
        AudioManager::Mute();
        heard.LetSettle();
        EXPECT_LT(Peak(heard.Listen(1)), 1e-4) << "the fade went on being heard";

        // Starts at a value that would fail the check, so the result has to come from the
        // measurement.
        double peakDuringAd = 1;
        ShowAnAd(heard, 1, &peakDuringAd);
        EXPECT_LT(peakDuringAd, 1e-4);
        heard.LetSettle();
        EXPECT_LT(Peak(heard.Listen(2)), 1e-4) << "the music came back with the end of the ad";

        // About 1.6 s of game time passed before the ad and 2 s after it, which is more than the
        // fade's length. The sound that returns must therefore be the new track at its level, not
        // the rest of a fade.
        AudioManager::UnMute();
        heard.LetSettle();
        // The period is taken from the last half second of this, well clear of the return of the
        // sound.
        const std::vector<float> level = heard.Listen(1.5f);
        EXPECT_GT(Peak(level), 0.3);
        // The fade has ended on the new track.
        EXPECT_NEAR(Period(std::vector<float>(level.end() - SampleRate / 2, level.end())), E5Period, 0.5);
    });
}

TEST(AudioManager, AnAdHoldsBothHalvesOfACrossFadeAndTheFadeGoesOnAfterIt) {
    Phone phone;
    UseTonesForMusic(phone);
    phone.LaunchEngine([](App& app) {
        Heard heard(app);
        AudioManager::PlayMusic(GameDataManager::AudioMainMenu, 0);
        heard.Listen(0.5f);
        AudioManager::PlayMusic(GameDataManager::AudioGamePlayBackground1, 2);
        // Stops halfway through the fade, when both tracks are audible, so a pause that held just
        // one of them would leave a tone in the ad.
        heard.Listen(1);

        double peakDuringAd = 1;
        ShowAnAd(heard, 1, &peakDuringAd);
        EXPECT_LT(peakDuringAd, 1e-4);
        heard.LetSettle();
        // Heard soon after the ad, with most of a second of the fade still to go: the music must
        // be back at once, not when the fade ends.
        EXPECT_GT(Peak(heard.Listen(0.2f)), 0.2);
        // Game time reaches about 2.7 s since the fade began, so the last half second starts after
        // its two seconds and holds the new track alone.
        const std::vector<float> after = heard.Listen(1.5f);
        EXPECT_NEAR(Period(std::vector<float>(after.end() - SampleRate / 2, after.end())), E5Period, 0.5);
    });
}

TEST(AudioManager, TheWindFadesInDuringPlayIsQuietOutsideItAndSilentWhileMuted) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        AudioSource& wind = *Sources(app)[2];
        // The state is set before the wind is asked for, because outside play the same call leaves
        // it silent, as the last part of this test shows.
        GameStateManager::SetCurrentState(GameState::Game);
        AudioManager::PlayWind(true);
        EXPECT_TRUE(wind.IsPlaying());
        app.Run(0.15f);
        // 0.1875 is three quarters of the wind's full level of 0.25. The wind is started at the
        // call and its volume then climbs over the following frames.
        EXPECT_NEAR(wind.Volume(), 0.1875f, 0.01f);
        app.Run(0.2f);
        EXPECT_FLOAT_EQ(wind.Volume(), 0.25f);

        // No frames are run around these state changes: leaving play silences the wind and
        // returning restores it at once, without another fade.
        GameStateManager::SetCurrentState(GameState::GamePause);
        EXPECT_FLOAT_EQ(wind.Volume(), 0);
        GameStateManager::SetCurrentState(GameState::Game);
        EXPECT_FLOAT_EQ(wind.Volume(), 0.25f);

        // Muted, the wind neither starts, stops, nor comes back with play.
        AudioManager::Mute();
        // Both calls are ignored while muted, so the wind keeps running silently and stays
        // available for when the sound is back on.
        AudioManager::StopWind();
        AudioManager::PlayWind(false);
        EXPECT_TRUE(wind.IsPlaying());
        GameStateManager::SetCurrentState(GameState::GamePause);
        GameStateManager::SetCurrentState(GameState::Game);
        EXPECT_FLOAT_EQ(wind.Volume(), 0);
        AudioManager::UnMute();

        // With the sound back on the same request takes effect: the wind fades out and its source
        // is stopped by the end of the fade.
        AudioManager::PlayWind(false);
        app.Run(0.35f);
        EXPECT_FALSE(wind.IsPlaying());

        // Outside play a fade-in starts the wind and ends at once, leaving it as quiet as the fade-out did; play
        // brings it in.
        GameStateManager::SetCurrentState(GameState::Menu);
        AudioManager::PlayWind(true);
        app.Run(0.5f);
        EXPECT_TRUE(wind.IsPlaying());
        EXPECT_FLOAT_EQ(wind.Volume(), 0);
        GameStateManager::SetCurrentState(GameState::Game);
        EXPECT_FLOAT_EQ(wind.Volume(), 0.25f);
        // Unlike PlayWind(false), this stops the source and clears its volume within the call, so
        // no frames are run before the checks.
        AudioManager::StopWind();
        EXPECT_FALSE(wind.IsPlaying());
        EXPECT_FLOAT_EQ(wind.Volume(), 0);
    });
}

TEST(AudioManager, APickupSoundClimbsWithQuickRepeatsAndSinksBack) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        SceneObject& snake = Scenes::Root().AddChild("Snake");
        AudioSource& source = snake.Add<AudioSource>();
        auto& fruit = snake.Add<CustomAudioPitchController>(CustomAudioPitchController::Authored{
            .audioSource = source,
            .audioClip = AudioClip{"Audio/FX/ZK_Eat_Fruit"},
            .volume = 0.8f,
            .startPitch = 1,
            .minPitch = 0.9f,
            .maxPitch = 1.2f,
            .pitchIncrementStep = 0.1f,
            .pitchDecrementSpeed = 0.5f,
            .cooldown = 0.05f,
        });
        // It starts at its start pitch and has sunk by one frame's worth.
        app.Step();
        EXPECT_NEAR(fruit.CurrentPitch(), 1, 0.01f);

        // The sound takes the pitch held before the call, and the step is added afterwards for the
        // next one. That is why the source is still near 1 here.
        fruit.PlayEffect();
        fruit.PlayEffect(); // within the cooldown
        ASSERT_EQ(app.sound.TimesStarted("ZK_Eat_Fruit"), 1);
        EXPECT_FLOAT_EQ(app.sound.started.back().settings.volume, 0.8f);
        EXPECT_FLOAT_EQ(app.sound.started.back().settings.pitch, source.Pitch());
        EXPECT_NEAR(source.Pitch(), 1, 0.01f);
        for (int i = 0; i < 3; ++i) {
            // Four frames last about 0.067 s, longer than the 0.05 s cooldown. They lower the
            // pitch by about 0.033 while a play raises it by 0.1, so each round gains about 0.067
            // until the limit of 1.2 is reached.
            app.Step(4);
            fruit.PlayEffect();
        }
        EXPECT_EQ(app.sound.TimesStarted("ZK_Eat_Fruit"), 4);
        EXPECT_GT(app.sound.started.back().settings.pitch, 1.1f);
        EXPECT_FLOAT_EQ(fruit.CurrentPitch(), 1.2f);

        // Sinking from 1.2 to 0.9 at 0.5 a second takes 0.6 s. The rest of the two seconds shows
        // that the pitch stops at its minimum.
        app.Run(2);
        EXPECT_FLOAT_EQ(fruit.CurrentPitch(), 0.9f);

        // Muted, nothing plays but the pitch still climbs.
        AudioManager::Mute();
        fruit.PlayEffect();
        EXPECT_EQ(app.sound.TimesStarted("ZK_Eat_Fruit"), 4);
        // One step up from the minimum, 0.9 + 0.1, although no sound was started.
        EXPECT_FLOAT_EQ(fruit.CurrentPitch(), 1);
    });
}

TEST(AudioManager, AButtonWithItsSoundClicksThroughTheEffects) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        SceneObject& object = Scenes::Root().AddChild("Play");
        Button& button = object.Add<Button>();
        // No frame is run before the click, so the controller has to be listening to the button as
        // soon as it is added.
        auto& audio = object.Add<ButtonAudioController>(GameDataManager::AudioButton);
        button.onClick();
        EXPECT_EQ(app.sound.TimesStarted("ZK_Button"), 1);
        EXPECT_FLOAT_EQ(app.sound.started.back().settings.volume, 1);
        // Replaces the sound for later clicks without adding another controller; the button keeps
        // its one listener.
        audio.SetAudioClip(GameDataManager::AudioWinPopup);
        button.onClick();
        EXPECT_EQ(app.sound.TimesStarted("ZK_Win_Popup"), 1);
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::AudioSystem
