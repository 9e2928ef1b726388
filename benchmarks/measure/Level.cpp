#include "benchmarks/measure/Level.h"

#include "benchmarks/measure/Allocations.h"
#include "content/Locations/IslandRecipe.h"
#include "tests/game/Scripts/Game/Level/ScriptedPlayer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Zorvek::Measure {

namespace {

using Clock = std::chrono::steady_clock;
using namespace Tests;

double ProcessorMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    if (text.empty())
        throw std::runtime_error("cannot read " + file.string());
    return nlohmann::json::parse(text);
}

// What tells whether a frame made or destroyed anything: every scene object there is, the persistent ones included,
// and how many foods are flying to a mouth or held by one.
struct Census {
    std::vector<const SceneObject*> objects;
    int flying = 0;
    int held = 0;
    bool operator==(const Census&) const = default;
};

Census TakeCensus() {
    Census census;
    Scenes::Everything().Visit([&census](SceneObject& object) { census.objects.push_back(&object); });
    std::ranges::sort(census.objects);
    for (const Food* food : EveryFruit()) {
        census.flying += food->IsFlying() ? 1 : 0;
        census.held += food->Object().IsShown() ? 0 : 1;
    }
    return census;
}

// Grows by one segment every snake that is alive and shorter than `segments`; true when one grew.
bool GrowSnakes(int segments) {
    bool grew = false;
    for (const Ref<SceneObject>& root : LevelSetUp().SnakesTransforms()) {
        if (!root)
            continue;
        BodyController& body = root->Require<BodyController>();
        if (body.Positions().empty() || !body.HeadTransform() || !body.HeadTransform()->IsActive())
            continue;
        if (static_cast<int>(body.BodySegments().size()) < segments) {
            body.AddBody();
            grew = true;
        }
    }
    return grew;
}

} // namespace

HeavyPhone::HeavyPhone() {
    TurnAdsOff(*this);
    screenSize = PhoneScreen;
    const std::filesystem::path resources = PhoneSettings::BuiltResourceFolder();
    nlohmann::json settings = ReadJson(resources / "Locations Settings.json");
    auto& locations = settings.at("locations");
    islands = static_cast<int>(locations.size());
    // The largest by its land, the area inside its shoreline as the level builds it; of islands as large, the one
    // with the most rivals.
    double largest = -1;
    int mostRivals = -1;
    for (int index = 0; index < static_cast<int>(locations.size()); ++index) {
        const auto& location = locations[static_cast<std::size_t>(index)];
        const std::string recipe = location.at("locationGameObject").get<std::string>() + ".json";
        const std::string text = ReadFile(resources / recipe);
        if (text.empty())
            throw std::runtime_error("cannot read " + (resources / recipe).string());
        const double area = Content::IslandRecipe::Shoreline(Data::Parse(text, recipe)).LandArea();
        const int rivals = location.at("enemiesCount").get<int>();
        if (area > largest || (area == largest && rivals > mostRivals)) {
            largest = area;
            mostRivals = rivals;
            island = index;
        }
    }
    auto& heavy = locations[static_cast<std::size_t>(island)];
    heavy["enemiesCount"] = HeavySnakes - 1;
    // The island's own foods, in their own shares, brought to the heavy count.
    auto& foods = heavy.at("foodsSettingsForLocation");
    int listed = 0;
    for (const auto& food : foods)
        listed += food.at("foodCount").get<int>();
    int given = 0;
    for (auto& food : foods) {
        const int count = food.at("foodCount").get<int>() * HeavyFruits / listed;
        food["foodCount"] = count;
        given += count;
    }
    foods[0]["foodCount"] = foods[0].at("foodCount").get<int>() + HeavyFruits - given;
    ReplaceResource("Locations Settings.json", settings.dump(2));
}

std::vector<Frame> PlayHeavyLevel(App& app, int island, int segments, int frames, const PlayOptions& options) {
    // The set-up is four steps a frame, so that it passes quickly; play is a step a frame.
    constexpr int SetUpFramesPerSecond = 15;
    constexpr int PlayFramesPerSecond = 60;
    constexpr float SpawnSeconds = HeavyFruits / 60.0f + 5;
    constexpr int SettlingFrames = 60;
    GameDataManager::CurrentLocationIndex = island;
    SaveManager::Save(SaveKeys::TutorialCompleted, true);
    app.LoadScene(GameSceneIndex);
    app.Step(1);
    if (LevelSetUp().SnakesTransforms().size() != HeavySnakes)
        throw std::runtime_error("the heavy level has the wrong number of snakes");
    GameStateManager::SetCurrentState(GameState::Game);
    ScriptedPlayer player(app);
    SceneObject* const hud = app.Find("HUD");
    if (!hud)
        throw std::runtime_error("the heavy level shows no HUD");

    // One frame of play: the finger follows the nearest fruit, a dead player is revived as by a watched ad, and
    // the snakes are kept at their length. What a frame makes finishes in the next one.
    bool madeNothingBefore = false;
    // The settling frames are drawn too, so that the first measured frame does not pay for what the first drawing
    // builds.
    const auto play = [&](bool isMeasured, bool isDrawn) {
        if (GameStateManager::CurrentState() == GameState::LevelFailed) {
            ++player.deaths;
            Time::SetScale(1);
            GameStateManager::SetCurrentState(GameState::Game);
            PubSubManager::Publish(Events::RevivePlayerEvent{});
        }
        // The level's own revive takes its end screens away; this one comes round them, so it puts the level's
        // screen back as that does: the failed screen, shown a second after the death, would else stay over the
        // level for the rest of the run.
        if (SceneObject* failed = app.Find("Level Failed")) {
            failed->Hide();
            hud->Show();
        }
        if (!player.pressed) {
            app.Press(ScriptedPlayer::Anchor);
            player.pressed = true;
        } else if (const Food* food = player.NearestFruit()) {
            const Vector3 toward = Normalized(Flattened(food->Object().Position() - player.Root().Position()));
            app.MoveTo(ScriptedPlayer::Anchor + Vector2(toward.x, toward.z) * ScriptedPlayer::DragLength);
        }
        const bool grew = GrowSnakes(segments);
        Frame frame;
        const bool takesCensus = isMeasured && options.countsAllocations;
        const Census before = takesCensus ? TakeCensus() : Census{};
        const std::uint64_t allocations = AllocationsOnThisThread();
        const double mainThreadStart = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double processStart = ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto start = Clock::now();
        const bool draws = isDrawn && options.draw;
        if (draws)
            options.draw();
        app.Step(1);
        if (draws && options.finish)
            options.finish();
        frame.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        frame.mainThreadMilliseconds = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID) - mainThreadStart;
        frame.processMilliseconds = ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
        frame.allocations = AllocationsOnThisThread() - allocations;
        const bool madeNothing = takesCensus && !grew && TakeCensus() == before;
        frame.isQuiet = isMeasured && madeNothing && madeNothingBefore;
        madeNothingBefore = madeNothing;
        return frame;
    };

    app.framesPerSecond = SetUpFramesPerSecond;
    const double spawnStart = Time::Now();
    while (LevelSetUp().IsSpawningPickups() || LevelSetUp().SnakesTransforms().size() < HeavySnakes) {
        if (Time::Now() - spawnStart > SpawnSeconds)
            throw std::runtime_error("the heavy level's fruit took too long to come");
        play(false, false);
    }
    app.framesPerSecond = PlayFramesPerSecond;
    for (int frame = 0; frame < SettlingFrames; ++frame)
        play(false, true);
    std::vector<Frame> measured;
    measured.reserve(static_cast<std::size_t>(frames));
    for (int frame = 0; frame < frames; ++frame)
        measured.push_back(play(true, true));
    return measured;
}

double Quantile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

double Median(std::vector<double> values) {
    return Quantile(std::move(values), 0.5);
}

} // namespace Zorvek::Measure
