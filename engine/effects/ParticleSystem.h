// Particle effects, in the world or, on an object under a canvas, on the canvas.
//
// An effect is a JSON recipe ("Effects/Clouds"); every field may be left out:
//
//     {"duration": 1, "looping": false, "playOnStart": true, "maxParticles": 200,
//      "rate": 30, "bursts": [[0, 20]],
//      "lifetime": [0.6, 1.2], "speed": [1, 3], "size": [0.3, 0.6],
//      "startColor": "#FFFFFF", "startColors": ["#FFD93B", "#FF9A1F"],
//      "colorOverLifetime": [[0, "#FFFFFF"], [0.7, "#FFFFFFFF"], [1, "#FFFFFF00"]],
//      "sizeOverLifetime": [[0, 0.5], [1, 1]],
//      "gravity": 0.5, "drag": 2, "space": "world",
//      "direction": [0, 1, 0], "spread": 30, "radius": 0.2, "box": [0, 0, 0],
//      "look": "soft", "realTime": false}
//
// Times are in seconds, speeds in units a second and sizes in units across: world units, or canvas units for an
// effect on a canvas. "bursts" are [time, count] within each run of "duration"; "rate" is particles a second.
// "spread" is how many degrees a particle may leave "direction" by (180 for every way); particles are born within
// "radius" of the object, or within a "box" of that size about it. "gravity" is a share of the earth's pull and
// "drag" the share of speed lost each second. In "local" space particles move with their object, in "world" space
// they stay where they were born. "look" is "soft" (a blurred disc, for clouds and snow), "disc" (a crisp one) or
// "glow" (soft and adding light, for sparks).
#pragma once

#include "engine/core/Random.h"
#include "engine/math/Curve.h"
#include "engine/resources/Data.h"
#include "engine/scene/SceneObject.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class ParticleLook { Soft, Disc, Glow };
constexpr std::size_t ParticleLookCount = 3;
enum class ParticleSpace { World, Local };

// A range to draw from, evenly.
struct Spread {
    float min = 0;
    float max = 0;

    static Spread From(const Data& data);
};

struct ParticleRecipe {
    float duration = 1;
    bool looping = false;
    bool playOnStart = true;
    int maxParticles = 500;
    float rate = 0;
    struct Burst {
        float time = 0;
        int count = 0;
    };
    std::vector<Burst> bursts;
    Spread lifetime{1, 1};
    Spread speed{1, 1};
    Spread size{0.5f, 0.5f};
    Color startColor = Colors::White;
    // Each particle takes one of these at random, times the start colour.
    std::vector<Color> startColors;
    Gradient colorOverLifetime;
    // A factor on the start size; without keys, 1 throughout.
    Curve sizeOverLifetime;
    float gravity = 0;
    float drag = 0;
    ParticleSpace space = ParticleSpace::World;
    Vector3 direction = World::Up;
    float spread = 0;
    float radius = 0;
    Vector3 box{};
    ParticleLook look = ParticleLook::Soft;
    bool realTime = false;

    // Throws a DataError naming the file and field of anything malformed.
    static ParticleRecipe From(const Data& data);
};

class ParticleSystem : public Component {
public:
    // `path` names a JSON recipe: "Effects/Clouds".
    explicit ParticleSystem(const std::string& path);
    explicit ParticleSystem(ParticleRecipe recipe);

    // A particle's colour is the product of these three. Only the start colour is fixed at its birth.
    Color startColor;
    Gradient colorOverLifetime;
    Color tint;

    // Does nothing to a looping effect that is playing already; a once effect starts again from its beginning.
    void Play();
    // Emits no more; the particles alive live on.
    void Stop();
    // Stops and takes away every particle at once.
    void Clear();
    // Emitting.
    bool IsPlaying() const { return isPlaying; }
    // Runs the effect forward at once in small steps, as though it had played for that long; one that was not
    // playing starts.
    void Simulate(float seconds);
    // Moves the effect on by `seconds` of its own time.
    void Advance(float seconds);

    std::size_t ParticleCount() const { return particles.size(); }
    const ParticleRecipe& Recipe() const { return recipe; }

    // A live particle as it is to be drawn, in the world.
    struct Drawn {
        Vector3 position{};
        float size = 0;
        Color color;
    };
    // Appends the live particles, for whatever draws them: the 3D renderer or the canvas.
    void AppendDrawn(std::vector<Drawn>& drawn) const;

    // For the frame loop: each live effect moves on by its frame time, scaled or real as its recipe says.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 position{};
        Vector3 velocity{};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
    };

    // `bornAfter` seconds into the step that is being taken.
    void Emit(int count, float bornAfter);
    void Step(float seconds);

    ParticleRecipe recipe;
    std::vector<Particle> particles;
    RandomSequence random;
    bool isPlaying = false;
    // Into the present run of the recipe's duration.
    float time = 0;
    std::size_t nextBurst = 0;
    // Particles owed by the rate, not yet whole.
    float owed = 0;
};

} // namespace Engine
