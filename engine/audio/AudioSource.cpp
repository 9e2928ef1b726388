/*
 * Turns a component's clip, volume, pitch and pause state into voices on the current sound output.
 * The main voice follows later changes of the settings through Apply, while each one-shot keeps
 * the copy it started with and has only its paused flag changed afterwards.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Below this a source is inaudible and OpenAL's resampler gains nothing from going slower.
constexpr float LowestPitch = 0.01f;

} // namespace

AudioSource::~AudioSource() {
    if (!SoundOutput::HasCurrent())
        return;
    SoundOutput& output = SoundOutput::Current();
    output.Stop(voice);
    for (const OneShot& shot : oneShots)
        output.Stop(shot.voice);
}

void AudioSource::Play() {
    SoundOutput& output = SoundOutput::Current();
    output.Stop(voice);
    voice = Voice::None;
    settings.loop = loop;
    settings.paused = false;
    // Pause holds the one-shots as well, so they must be let go here; otherwise they would stay
    // silent although the source no longer counts as paused.
    SetOneShotsPaused(false);
    if (clip)
        voice = output.Start(clip, settings);
}

void AudioSource::Stop() {
    // An output that has already gone has stopped every voice with it.
    if (voice != Voice::None && SoundOutput::HasCurrent())
        SoundOutput::Current().Stop(voice);
    voice = Voice::None;
    settings.paused = false;
}

void AudioSource::OnDisable() {
    Stop();
    if (SoundOutput::HasCurrent())
        for (const OneShot& shot : oneShots)
            SoundOutput::Current().Stop(shot.voice);
    oneShots.clear();
}

void AudioSource::Pause() {
    settings.paused = true;
    Apply();
    SetOneShotsPaused(true);
}

void AudioSource::UnPause() {
    settings.paused = false;
    Apply();
    SetOneShotsPaused(false);
}

bool AudioSource::IsPlaying() const {
    return voice != Voice::None && !settings.paused && !SoundOutput::Current().HasEnded(voice);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    if (!shot)
        return;
    SoundOutput& output = SoundOutput::Current();
    // Forgetting ended one-shots on each call keeps the list from growing for as long as the
    // source lives.
    std::erase_if(oneShots, [&](const OneShot& playing) { return output.HasEnded(playing.voice); });
    // A volume of 0.5 and a scale of 0.5 start the shot at 0.25, and a negative scale gives
    // silence. On a paused source the shot starts paused and waits for UnPause or Play.
    const VoiceSettings shotSettings{.volume = settings.volume * std::max(volumeScale, 0.0f),
                                     .pitch = settings.pitch,
                                     .loop = false,
                                     .paused = settings.paused};
    oneShots.push_back({output.Start(shot, shotSettings), shotSettings});
}

void AudioSource::SetVolume(float volume) {
    // NaN is caught first because every comparison with it is false, so the clamp would let it
    // through.
    settings.volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    settings.pitch = std::isnan(pitch) ? 1 : std::max(pitch, LowestPitch);
    Apply();
}

void AudioSource::Apply() {
    if (voice != Voice::None)
        SoundOutput::Current().Change(voice, settings);
}

void AudioSource::SetOneShotsPaused(bool paused) {
    SoundOutput& output = SoundOutput::Current();
    for (OneShot& shot : oneShots) {
        if (shot.settings.paused == paused)
            continue;
        shot.settings.paused = paused;
        output.Change(shot.voice, shot.settings);
    }
}

} // namespace Engine
