// Plays short clips that move, turn and scale an object and its named descendants, and tint their material.
// Clips come with a model recipe (see engine/models/Models.h), which puts an Animator on the object it builds.
#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Keys of one part over a clip's time, in seconds; straight from key to key. A part without keys of a kind keeps
// that kind as it is.
struct AnimationTrack {
    // A descendant of the animated object by name; empty for the object itself.
    std::string part;
    std::vector<Keyframe<Vector3>> position;
    // Euler angles in degrees, turned about z, then x, then y.
    std::vector<Keyframe<Vector3>> rotation;
    std::vector<Keyframe<Vector3>> scale;
    // The colour of the part's mesh renderer's material.
    std::vector<Keyframe<Color>> color;
};

struct AnimationClip {
    std::string name;
    // Seconds; a clip that loops starts again after it.
    float length = 1;
    bool loops = false;
    std::vector<AnimationTrack> tracks;
};

class Animator : public Component {
public:
    // `startClip`, when it names a clip, plays whenever the animator goes live and after each clip that plays once.
    explicit Animator(std::vector<AnimationClip> clips, std::string startClip = {});

    // Plays the clip of that name from its start; a name without a clip does nothing. A clip loops or plays once.
    void SetTrigger(std::string_view name);
    // "speed" is the rate at which clips play: 1 as authored, 2 twice as fast.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Leaves every part as it is now.
    void Stop();

    // The clip playing, or empty.
    std::string_view Playing() const;
    // Seconds into the clip playing.
    float ClipTime() const { return clipTime; }
    const std::vector<AnimationClip>& Clips() const { return clips; }

    // Moves the playing clip on by `seconds` at the animator's speed and poses its parts.
    void Advance(float seconds);

    // For the frame loop: every live animator moves on by the frame's scaled time.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Start(std::size_t clip);
    void Pose();

    std::vector<AnimationClip> clips;
    std::string startClip;
    std::vector<std::pair<std::string, float>> floats;
    std::optional<std::size_t> playing;
    float clipTime = 0;
    float speed = 1;
    // The object of each track of the playing clip, found when it starts.
    std::vector<Ref<SceneObject>> targets;
};

} // namespace Engine
