#include "engine/effects/ParticleSystem.h"

#include "engine/core/ScratchList.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/LiveComponents.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace Engine {

namespace {

// The earth's pull, in units a second squared, that a gravity of 1 gives.
constexpr float EarthGravity = 9.81f;
// Simulate moves in steps this long, so that a fast-forward ends where frames would have.
constexpr float SimulationStep = 1.0f / 30;
// Frames longer than this are cut, so that a stall does not throw a burst of particles far from home.
constexpr float LongestStep = 0.1f;
// More would cost a phone more than any effect is worth.
constexpr int MostParticles = 10000;
// Seconds of rounding within which a run counts as ended.
constexpr float EndTolerance = 1e-4f;

// Each effect draws its own chances, so that effects never disturb the game's draws or one another.
std::uint64_t NextSeed() {
    static std::uint64_t seed = 0x5EED;
    return seed += 0x9E3779B97F4A7C15ull;
}

template <class Enum>
Enum ReadChoice(const Data& data, std::initializer_list<std::pair<const char*, Enum>> choices, Enum fallback) {
    if (data.IsNull())
        return fallback;
    const auto text = data.As<std::string>();
    for (const auto& [name, value] : choices) {
        if (text == name)
            return value;
    }
    std::string names;
    for (const auto& choice : choices)
        names += std::string(names.empty() ? "" : ", ") + choice.first;
    data.Fail("is not one of " + names);
}

// A direction within `degrees` of `axis`, spread evenly over that cap of the sphere.
Vector3 WithinCone(Vector3 axis, float degrees, RandomSequence& random) {
    const float cosine = 1 - random.Value() * (1 - std::cos(std::clamp(degrees, 0.0f, 180.0f) * Pi / 180));
    const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const float around = random.Value() * 2 * Pi;
    const Vector3 local(sine * std::cos(around), cosine, sine * std::sin(around));
    return FromToRotation(World::Up, axis) * local;
}

} // namespace

Spread Spread::From(const Data& data) {
    if (data.IsNumber()) {
        const auto value = data.As<float>();
        return {value, value};
    }
    const auto values = data.As<std::vector<float>>();
    if (values.size() != 2 || values[1] < values[0])
        data.Fail("is a number or a range [least, most]");
    return {values[0], values[1]};
}

ParticleRecipe ParticleRecipe::From(const Data& data) {
    ParticleRecipe recipe;
    recipe.duration = data.Get<float>("duration", recipe.duration);
    if (!(recipe.duration > 0))
        data["duration"].Fail("must be above 0");
    recipe.looping = data.Get<bool>("looping", recipe.looping);
    recipe.playOnStart = data.Get<bool>("playOnStart", recipe.playOnStart);
    recipe.maxParticles = data.Get<int>("maxParticles", recipe.maxParticles);
    if (recipe.maxParticles < 0 || recipe.maxParticles > MostParticles)
        data["maxParticles"].Fail(fmt::format("must lie between 0 and {}", MostParticles));
    recipe.rate = data.Get<float>("rate", recipe.rate);
    if (recipe.rate < 0)
        data["rate"].Fail("must not be below 0");
    if (data.Has("bursts")) {
        for (const Data& burst : data["bursts"].Items()) {
            const auto values = burst.As<std::vector<float>>();
            if (values.size() != 2 || values[0] < 0 || values[1] < 0)
                burst.Fail("a burst is [time, count]");
            recipe.bursts.push_back({values[0], static_cast<int>(values[1])});
        }
        std::ranges::stable_sort(recipe.bursts, {}, &Burst::time);
    }
    recipe.lifetime = data.Get<Spread>("lifetime", recipe.lifetime);
    if (!(recipe.lifetime.min > 0))
        data["lifetime"].Fail("must be above 0");
    recipe.speed = data.Get<Spread>("speed", recipe.speed);
    recipe.size = data.Get<Spread>("size", recipe.size);
    recipe.startColor = data.Get<Color>("startColor", recipe.startColor);
    recipe.startColors = data.Get<std::vector<Color>>("startColors", {});
    recipe.colorOverLifetime = data.Get<Gradient>("colorOverLifetime", {});
    recipe.sizeOverLifetime = data.Get<Curve>("sizeOverLifetime", {});
    recipe.gravity = data.Get<float>("gravity", 0);
    recipe.drag = data.Get<float>("drag", 0);
    recipe.space = ReadChoice(data["space"], {{"world", ParticleSpace::World}, {"local", ParticleSpace::Local}},
                              ParticleSpace::World);
    recipe.direction = Normalized(data.Get<Vector3>("direction", World::Up));
    if (IsZero(recipe.direction))
        data["direction"].Fail("must not be zero");
    recipe.spread = data.Get<float>("spread", 0);
    recipe.radius = data.Get<float>("radius", 0);
    recipe.box = data.Get<Vector3>("box", {});
    recipe.look = ReadChoice(data["look"],
                             {{"soft", ParticleLook::Soft}, {"disc", ParticleLook::Disc}, {"glow", ParticleLook::Glow}},
                             ParticleLook::Soft);
    recipe.realTime = data.Get<bool>("realTime", false);
    return recipe;
}

namespace {

// A recipe is read from its file once in a run of the game: a snake's segments each carry sparks, and a rival grown
// back after a respawn would otherwise read and parse the same file for every segment. Keyed by the file itself, so
// that a device of other resources reads its own.
const ParticleRecipe& RecipeAt(const std::string& path) {
    static std::map<std::filesystem::path, ParticleRecipe> read;
    std::filesystem::path file = Device::Current().ResourceFolder() / path;
    auto found = read.find(file);
    if (found == read.end())
        found = read.emplace(std::move(file), ParticleRecipe::From(Resources::Load(path))).first;
    return found->second;
}

} // namespace

ParticleSystem::ParticleSystem(const std::string& path) : ParticleSystem(RecipeAt(path)) {}

ParticleSystem::ParticleSystem(ParticleRecipe recipe)
    : startColor(recipe.startColor), colorOverLifetime(recipe.colorOverLifetime), recipe(std::move(recipe)),
      random(NextSeed()) {}

void ParticleSystem::Play() {
    if (isPlaying && recipe.looping)
        return;
    isPlaying = true;
    time = 0;
    nextBurst = 0;
    owed = 0;
}

void ParticleSystem::Stop() {
    isPlaying = false;
}

void ParticleSystem::Clear() {
    isPlaying = false;
    particles.clear();
}

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0))
        return;
    if (!isPlaying)
        Play();
    // Only the last stretch as long as the longest life can still show; whole runs before it are skipped, so that
    // any fast-forward ends at once.
    const float shown = recipe.lifetime.max + recipe.duration;
    if (seconds > shown) {
        if (!recipe.looping) {
            particles.clear();
            isPlaying = false;
            return;
        }
        const double skipped = std::isfinite(seconds) ? std::fmod(double(seconds) - shown, recipe.duration) : 0;
        seconds = shown + static_cast<float>(skipped);
    }
    while (seconds > 0) {
        const float step = std::min(seconds, SimulationStep);
        Step(step);
        seconds -= step;
    }
}

void ParticleSystem::Advance(float seconds) {
    if (seconds > 0)
        Step(std::min(seconds, LongestStep));
}

void ParticleSystem::Step(float seconds) {
    // Births first, each at its moment within the step, so that every particle ages from when it was born.
    float into = 0;
    while (into < seconds && isPlaying) {
        const float untilEnd = recipe.duration - time;
        // Steps that add up to the end of a run, give or take rounding, end it.
        const bool endsRun = seconds - into >= untilEnd - EndTolerance;
        const float span = endsRun ? std::max(untilEnd, 0.0f) : seconds - into;
        const float end = endsRun ? recipe.duration : time + span;
        while (nextBurst < recipe.bursts.size() &&
               (recipe.bursts[nextBurst].time < end ||
                (endsRun && !recipe.looping && recipe.bursts[nextBurst].time <= recipe.duration))) {
            // A burst at the very end of a run belongs to it only when the effect does not loop on into the next.
            Emit(recipe.bursts[nextBurst].count, into + std::max(0.0f, recipe.bursts[nextBurst].time - time));
            ++nextBurst;
        }
        if (recipe.rate > 0) {
            // Births fall where the owed share reaches a whole particle; those past the cap are never born.
            const float due = owed + recipe.rate * span;
            const auto births = static_cast<std::int64_t>(due);
            const std::int64_t room = std::max<std::int64_t>(recipe.maxParticles - std::ssize(particles), 0);
            for (std::int64_t birth = 0; birth < std::min(births, room); ++birth)
                Emit(1, into + (static_cast<float>(birth) + 1 - owed) / recipe.rate);
            owed = due - static_cast<float>(births);
        }
        time = end;
        into = endsRun ? std::min(seconds, into + std::max(span, EndTolerance)) : seconds;
        if (endsRun) {
            if (recipe.looping) {
                time = 0;
                nextBurst = 0;
            } else {
                isPlaying = false;
            }
        }
    }

    const Vector3 pull = World::Up * (-EarthGravity * recipe.gravity);
    const Vector3 localPull =
        recipe.space == ParticleSpace::Local && IsLive() ? glm::inverse(Object().Rotation()) * pull : pull;
    for (Particle& particle : particles) {
        particle.age += seconds;
        const float moved = std::clamp(particle.age, 0.0f, seconds);
        particle.velocity = particle.velocity * std::max(0.0f, 1 - recipe.drag * moved) + localPull * moved;
        particle.position += particle.velocity * moved;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(int count, float bornAfter) {
    count = std::min(count, recipe.maxParticles - static_cast<int>(particles.size()));
    if (count <= 0)
        return;
    const bool isLocal = recipe.space == ParticleSpace::Local;
    // An effect run forward while its object is still being built is born where that object already stands.
    const bool hasObject = IsAttached();
    const Quaternion turn = hasObject && !isLocal ? Object().Rotation() : Quaternion(1, 0, 0, 0);
    const Vector3 origin = hasObject && !isLocal ? Object().Position() : Vector3{};
    for (int index = 0; index < count; ++index) {
        Particle particle;
        // Aged below zero until its moment in the step comes.
        particle.age = -bornAfter;
        Vector3 offset{};
        if (recipe.radius > 0)
            offset = WithinCone(World::Up, 180, random) * (recipe.radius * std::cbrt(random.Value()));
        for (int axis = 0; axis < 3; ++axis)
            offset[axis] += (random.Value() - 0.5f) * recipe.box[axis];
        particle.position = origin + turn * offset;
        particle.velocity = turn * WithinCone(recipe.direction, recipe.spread, random) *
                            random.Range(recipe.speed.min, recipe.speed.max);
        particle.lifetime = random.Range(recipe.lifetime.min, recipe.lifetime.max);
        particle.size = random.Range(recipe.size.min, recipe.size.max);
        particle.color = startColor;
        if (!recipe.startColors.empty())
            particle.color =
                particle.color * recipe.startColors[random.Range(0, static_cast<int>(recipe.startColors.size()))];
        particles.push_back(particle);
    }
}

void ParticleSystem::AppendDrawn(std::vector<Drawn>& drawn) const {
    const bool isLocal = recipe.space == ParticleSpace::Local;
    const Matrix toWorld = isLocal && IsLive() ? Object().WorldMatrix() : Matrix(1);
    const bool hasSizeCurve = !recipe.sizeOverLifetime.keys.empty();
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.lifetime;
        const Color color = particle.color * colorOverLifetime.Evaluate(share) * tint;
        const float size = particle.size * (hasSizeCurve ? recipe.sizeOverLifetime.Evaluate(share) : 1.0f);
        const Vector3 position = isLocal ? Vector3(toWorld * glm::vec4(particle.position, 1)) : particle.position;
        drawn.push_back({position, size, color});
    }
}

void ParticleSystem::UpdateAll() {
    // Copied: an effect may end its object's life from nowhere here, but the list must not change under the loop.
    ScratchList<ParticleSystem*> systems(LiveComponents::ParticleSystems());
    for (ParticleSystem* system : systems)
        system->Advance(system->recipe.realTime ? Time::RealDelta() : Time::Delta());
}

void ParticleSystem::OnEnable() {
    LiveComponents::Join(LiveComponents::ParticleSystems(), this);
    if (recipe.playOnStart)
        Play();
}

void ParticleSystem::OnDisable() {
    LiveComponents::Leave(LiveComponents::ParticleSystems(), this);
    Clear();
}

} // namespace Engine
