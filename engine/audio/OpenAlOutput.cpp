/*
 * Plays clips through a fixed set of OpenAL sources, tracked as numbered voices. Start records a
 * voice and tries to begin it; while the bank is still making its sound, the voice waits without a
 * source and each Update tries again. A voice that has begun holds a source until it is stopped,
 * its sound ends, or a newer voice takes the source over. A voice missing from the map has ended,
 * and Change and Stop then do nothing.
 */
#include "engine/audio/OpenAlOutput.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace Engine {

namespace {

constexpr int SourceCount = 32; // one-shots that can sound at once; the oldest gives way to a new one
constexpr float LowestPitch = 0.05f;
constexpr float HighestPitch = 8;

struct DeviceCloser {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

struct ContextDestroyer {
    void operator()(ALCcontext* context) const {
        // OpenAL expects a context not to be current when it is destroyed.
        if (alcGetCurrentContext() == context)
            alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

using DevicePointer = std::unique_ptr<ALCdevice, DeviceCloser>;
using ContextPointer = std::unique_ptr<ALCcontext, ContextDestroyer>;

// A voice that has been started and not yet reclaimed.
struct Playing {
    AudioClip clip;
    VoiceSettings settings;
    int source = -1; // into State::sources; -1 while its sound is still being made
};

// Gives null when the library does not know the name. The cast is unchecked, so the type asked for
// must match the named function.
template <class Function>
Function Extension(ALCdevice* device, const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

} // namespace

struct OpenAlOutput::State {
    State(DevicePointer openedDevice, const ALCint* attributes) : device(std::move(openedDevice)) {
        context.reset(alcCreateContext(device.get(), attributes));
        if (!context || !alcMakeContextCurrent(context.get()))
            throw SoundDeviceError("the sound device would not mix");
        // Sounds play as they are, wherever the listener is.
        alDistanceModel(AL_NONE);
        sources.resize(SourceCount);
        alGenSources(SourceCount, sources.data());
        // Filled from the back, so that TakeSource, which pops from the end, hands out source 0
        // first.
        for (int i = SourceCount - 1; i >= 0; --i) {
            alSourcei(sources[i], AL_SOURCE_RELATIVE, AL_TRUE);
            freeSources.push_back(i);
        }
    }

    // Sources go before buffers, because a buffer still attached to a source cannot be deleted.
    // The context is a member and outlives this body, so the calls still reach it.
    ~State() {
        for (ALuint source : sources)
            alSourceStop(source);
        alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
        for (const auto& [path, buffer] : buffers)
            alDeleteBuffers(1, &buffer);
    }

    ALint SourceState(const Playing& playing) const {
        ALint sourceState = AL_STOPPED;
        alGetSourcei(sources[playing.source], AL_SOURCE_STATE, &sourceState);
        return sourceState;
    }

    // Brings the source in line with the voice's settings, and needs a voice that has one. A
    // stopped source is left alone, so changing the volume of a sound that has ended does not play
    // it again. A voice begun while paused stays in the initial state until a later call finds it
    // no longer paused.
    void Apply(const Playing& playing) {
        const ALuint source = sources[playing.source];
        alSourcef(source, AL_GAIN, std::max(playing.settings.volume, 0.0f));
        // A pitch of 0.01 is played at 0.05, and one of 10 at 8.
        alSourcef(source, AL_PITCH, std::clamp(playing.settings.pitch, LowestPitch, HighestPitch));
        alSourcei(source, AL_LOOPING, playing.settings.loop ? AL_TRUE : AL_FALSE);
        const ALint sourceState = SourceState(playing);
        if (playing.settings.paused && sourceState == AL_PLAYING)
            alSourcePause(source);
        else if (!playing.settings.paused && (sourceState == AL_PAUSED || sourceState == AL_INITIAL))
            alSourcePlay(source);
    }

    // Samples are uploaded once for each path. Later voices of the same clip share the buffer,
    // which is kept until the output is destroyed.
    ALuint BufferFor(const std::string& path, const Pcm& pcm) {
        auto [entry, isNew] = buffers.try_emplace(path, 0);
        if (isNew) {
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO16, pcm.samples.data(),
                         static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), SampleRate);
        }
        return entry->second;
    }

    void Release(Playing& playing) {
        if (playing.source < 0)
            return;
        const ALuint source = sources[playing.source];
        // Rewinding leaves the source as new, so that Apply starts it for the next voice; a stopped one it would not.
        alSourceRewind(source);
        alSourcei(source, AL_BUFFER, 0);
        freeSources.push_back(playing.source);
        playing.source = -1;
    }

    // A free source, or the one of the oldest one-shot; none when every source holds a loop.
    int TakeSource() {
        if (freeSources.empty()) {
            // Ids only grow, so the map's first match is the oldest. With 2 loops and 30 one-shots
            // holding all 32 sources, the next voice ends the oldest of those 30, even if it is
            // paused. The voice being begun still has source -1 and cannot be picked itself, and
            // erasing another entry leaves the caller's reference and Update's iterator valid.
            const auto oldest = std::find_if(voices.begin(), voices.end(), [](const auto& voice) {
                return voice.second.source >= 0 && !voice.second.settings.loop;
            });
            if (oldest == voices.end())
                return -1;
            Release(oldest->second);
            voices.erase(oldest);
        }
        const int source = freeSources.back();
        freeSources.pop_back();
        return source;
    }

    // Starts the voice if its sound is ready. False when it can never start: its recipe failed or no source is free.
    bool TryToBegin(Playing& playing) {
        const std::string& path = playing.clip.path;
        if (const Pcm* pcm = bank.Find(path)) {
            const ALuint buffer = BufferFor(path, *pcm);
            playing.source = TakeSource();
            if (playing.source < 0)
                return false;
            alSourcei(sources[playing.source], AL_BUFFER, static_cast<ALint>(buffer));
            Apply(playing);
            return true;
        }
        // True here means "keep waiting": the voice stays in the map without a source, and the
        // next Update calls again.
        if (bank.IsPending(path))
            return true;
        if (reportedErrors.insert(path).second)
            Log::Error("{}", bank.ErrorOf(path));
        return false;
    }

    // Members are destroyed in reverse order, so the context goes before the device it was created
    // on, as OpenAL requires.
    DevicePointer device;
    ContextPointer context;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    std::vector<ALuint> sources;
    std::vector<int> freeSources;
    std::map<std::string, ALuint> buffers;
    std::map<std::uint64_t, Playing> voices; // oldest first
    std::uint64_t lastVoice = 0;
    std::set<std::string> reportedErrors;
    SoundBank bank;
};

OpenAlOutput::OpenAlOutput(const char* deviceName) {
    DevicePointer device(alcOpenDevice(deviceName));
    if (!device)
        throw SoundDeviceError(deviceName ? fmt::format("no sound device \"{}\"", deviceName) : "no sound device");
    state = std::make_unique<State>(std::move(device), nullptr);
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<State> state) : state(std::move(state)) {}

std::unique_ptr<OpenAlOutput> OpenAlOutput::Loopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        throw SoundDeviceError("the sound library cannot mix into memory");
    const auto openLoopback = Extension<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    const auto isFormatSupported =
        Extension<LPALCISRENDERFORMATSUPPORTEDSOFT>(nullptr, "alcIsRenderFormatSupportedSOFT");
    DevicePointer device(openLoopback(nullptr));
    if (!device || !isFormatSupported(device.get(), SampleRate, ALC_MONO_SOFT, ALC_FLOAT_SOFT))
        throw SoundDeviceError("the sound library cannot mix mono floating point into memory");
    // Pairs of name and value, ended by 0. They must describe the format checked above, since
    // RenderInto hands the mixer a plain span of floats.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate, 0};
    auto state = std::make_unique<State>(std::move(device), attributes);
    state->renderSamples = Extension<LPALCRENDERSAMPLESSOFT>(state->device.get(), "alcRenderSamplesSOFT");
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(state)));
}

OpenAlOutput::~OpenAlOutput() = default;

void OpenAlOutput::Prepare(const AudioClip& clip) {
    if (clip)
        state->bank.Prepare(clip.path, Device::Current().ResourceFolder() / (clip.path + ".json"));
}

Voice OpenAlOutput::Start(const AudioClip& clip, const VoiceSettings& settings) {
    if (!clip)
        return Voice::None;
    // A clip that was not prepared beforehand has its sound requested here, and the voice then
    // waits for it.
    Prepare(clip);
    const std::uint64_t id = ++state->lastVoice;
    Playing& playing = state->voices[id] = {.clip = clip, .settings = settings};
    // The id is returned even when the voice is dropped at once; being absent from the map, it
    // reads as ended.
    if (!state->TryToBegin(playing))
        state->voices.erase(id);
    return Voice{id};
}

void OpenAlOutput::Change(Voice voice, const VoiceSettings& settings) {
    const auto found = state->voices.find(static_cast<std::uint64_t>(voice));
    if (found == state->voices.end())
        return;
    // For a voice still waiting for its sound the settings are only stored, and TryToBegin applies
    // them when it starts. A pause or a new volume given meanwhile is therefore not lost.
    found->second.settings = settings;
    if (found->second.source >= 0)
        state->Apply(found->second);
}

void OpenAlOutput::Stop(Voice voice) {
    const auto found = state->voices.find(static_cast<std::uint64_t>(voice));
    if (found == state->voices.end())
        return;
    state->Release(found->second);
    state->voices.erase(found);
}

bool OpenAlOutput::HasEnded(Voice voice) const {
    const auto found = state->voices.find(static_cast<std::uint64_t>(voice));
    if (found == state->voices.end())
        return true;
    // A waiting voice has not ended, and neither has a paused one, since only the stopped state
    // counts.
    return found->second.source >= 0 && state->SourceState(found->second) == AL_STOPPED;
}

void OpenAlOutput::Update() {
    for (auto voice = state->voices.begin(); voice != state->voices.end();) {
        Playing& playing = voice->second;
        // Waiting voices try to begin, while the others are checked for having stopped. This is
        // where a sound that ran out gives its source back, so sources return to the free list
        // only as often as this runs, apart from explicit stops and takeovers.
        const bool goesOn = playing.source < 0 ? state->TryToBegin(playing) : state->SourceState(playing) != AL_STOPPED;
        if (goesOn) {
            ++voice;
        } else {
            state->Release(playing);
            voice = state->voices.erase(voice);
        }
    }
}

void OpenAlOutput::WaitUntilPrepared() {
    state->bank.WaitUntilIdle();
    Update();
}

void OpenAlOutput::RenderInto(std::span<float> samples) {
    // Only Loopback sets this function, so an output opened on a playback device throws here.
    if (!state->renderSamples)
        throw std::logic_error("only a loopback output can be read back");
    // The mix is mono, so one float is one sample frame: a span of 441 advances it by 10
    // milliseconds.
    state->renderSamples(state->device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
}

} // namespace Engine
