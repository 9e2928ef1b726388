/*
 * Poses scene objects from keyed clips. Starting a clip looks up the object of each track once and
 * keeps it at the track's index; posing then writes the values at the clip time into the objects
 * that still exist. Enabling and disabling keep a shared list of live animators, which the frame
 * update walks to move each one on. Pose reads the playing clip unchecked, so it may run only
 * while one is set.
 */
#include "engine/effects/Animator.h"

#include "engine/core/ScratchList.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr std::string_view SpeedName = "speed";

// Never freed: the scenes are torn down as the process exits, after the statics made later than this list have gone,
// and their animators still leave it then.
std::vector<Animator*>& LiveAnimators() {
    static auto* animators = new std::vector<Animator*>();
    return *animators;
}

} // namespace

Animator::Animator(std::vector<AnimationClip> clips, std::string startClip)
    : clips(std::move(clips)), startClip(std::move(startClip)) {}

void Animator::SetTrigger(std::string_view name) {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    if (found != clips.end())
        Start(static_cast<std::size_t>(found - clips.begin()));
}

void Animator::SetFloat(std::string_view name, float value) {
    // A negative or non-finite speed plays as 0, yet the list below keeps the value as given, and
    // GetFloat returns that.
    if (name == SpeedName)
        speed = std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
    const auto found = std::ranges::find(floats, name, &std::pair<std::string, float>::first);
    if (found != floats.end())
        found->second = value;
    else
        floats.emplace_back(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(floats, name, &std::pair<std::string, float>::first);
    // Until it is set, "speed" reads as 1, the rate the animator begins with.
    return found != floats.end() ? found->second : (name == SpeedName ? 1.0f : 0.0f);
}

void Animator::Stop() {
    playing.reset();
    targets.clear();
}

std::string_view Animator::Playing() const {
    return playing ? std::string_view(clips[*playing].name) : std::string_view();
}

void Animator::Start(std::size_t clip) {
    playing = clip;
    clipTime = 0;
    targets.clear();
    // One entry per track, in track order, because Pose pairs the two lists by index.
    for (const AnimationTrack& track : clips[clip].tracks)
        targets.emplace_back(track.part.empty() ? &Object() : Object().Find(track.part));
    Pose();
}

void Animator::Advance(float seconds) {
    // Written so that a time that is not a number also returns here.
    if (!playing || !(seconds > 0))
        return;
    const AnimationClip& clip = clips[*playing];
    clipTime += seconds * speed;
    if (clipTime >= clip.length) {
        if (clip.loops && clip.length > 0) {
            // Keeps the overshoot, even across several rounds: with a length of 2, a time of 4.5
            // goes on from 0.5.
            clipTime = std::fmod(clipTime, clip.length);
        } else {
            // The last keys are shown before the start clip takes over, so that a short clip is never skipped.
            clipTime = clip.length;
            Pose();
            // A start clip that has itself just ended is not started again but stops, leaving its
            // last pose. Time left over past the end is dropped.
            const auto start = std::ranges::find(clips, startClip, &AnimationClip::name);
            if (start != clips.end() && start - clips.begin() != static_cast<std::ptrdiff_t>(*playing))
                Start(static_cast<std::size_t>(start - clips.begin()));
            else
                Stop();
            return;
        }
    }
    Pose();
}

void Animator::Pose() {
    const AnimationClip& clip = clips[*playing];
    for (std::size_t index = 0; index < clip.tracks.size(); ++index) {
        SceneObject* target = targets[index].Get();
        if (!target)
            continue;
        const AnimationTrack& track = clip.tracks[index];
        if (!track.position.empty())
            target->SetLocalPosition(Interpolate(track.position, clipTime));
        if (!track.rotation.empty())
            target->SetLocalRotation(Euler(Interpolate(track.rotation, clipTime)));
        if (!track.scale.empty())
            target->SetLocalScale(Interpolate(track.scale, clipTime));
        if (!track.color.empty()) {
            if (MeshRenderer* renderer = target->Get<MeshRenderer>())
                renderer->Material().color = Interpolate(track.color, clipTime);
        }
    }
}

void Animator::UpdateAll() {
    ScratchList<Animator*> animators(LiveAnimators());
    const float seconds = Time::Delta();
    for (Animator* animator : animators)
        animator->Advance(seconds);
}

void Animator::OnEnable() {
    LiveAnimators().push_back(this);
    // A clip that was playing when the animator was disabled goes on from its old clip time; the
    // start clip plays only when none is set.
    if (!playing)
        SetTrigger(startClip);
}

void Animator::OnDisable() {
    std::erase(LiveAnimators(), this);
}

} // namespace Engine
