// The seeded monkey over the whole game: launches one after another on one phone, some quit and some killed, with the
// phone's clock moved either way between them. Every launch ends by finding its way back to a menu whose Play works;
// a crash, a sanitizer's report, a logged error or a dead end fails it, with the seed and the monkey's last acts.
#include "tests/app/Monkey.h"

#include <cstdlib>

namespace Zorvek::Tests {
namespace {

// With ZORVEK_MONKEY_SCENES set, each launch tells how many game seconds it spent in the menu and in a level, to
// show where a long run spends its time.
void TellTheScenesTime(const App& app, const Monkey& monkey, std::uint64_t seed, int launch) {
    if (!std::getenv("ZORVEK_MONKEY_SCENES"))
        return;
    const auto secondsIn = [&app](int scene) {
        const auto found = app.secondsInScene.find(scene);
        return found == app.secondsInScene.end() ? 0.0 : found->second;
    };
    std::printf("monkey scenes: seed %llu launch %d menu %.1f level %.1f console %d opened %d taps%s\n",
                static_cast<unsigned long long>(seed), launch, secondsIn(MenuSceneIndex), secondsIn(GameSceneIndex),
                monkey.consoleOpenings, monkey.consoleActs, Application::IsQuitting() ? " reset" : "");
}

constexpr int AFewWanderingBoostErrors = 10;

struct Tally {
    int launches = 0;
    int kills = 0;
    double gameSeconds = 0;
};

// One seed's play, `gameSeconds` long in all, in launches of a random length.
void PlaySeed(std::uint64_t seed, double gameSeconds, Tally& tally) {
    SCOPED_TRACE(fmt::format("monkey seed {}", seed));
    Phone phone;
    phone.seed = seed;
    RandomSequence chance(seed * 2654435761u + 17);
    for (int launch = 0; tally.gameSeconds < gameSeconds || launch == 0; ++launch) {
        const double seconds =
            std::min<double>(chance.Range(20.0f, 300.0f), std::max(gameSeconds - tally.gameSeconds, 10.0));
        const bool isKilled = chance.Value() < 0.3f;
        const std::uint64_t launchSeed = seed * 1000003u + static_cast<std::uint64_t>(launch);
        phone.isNetworkReachable = chance.Value() > 0.15f;
        SCOPED_TRACE(fmt::format("launch {} of {:.0f} s{}", launch, seconds, isKilled ? ", then killed" : ""));
        phone.Launch([&](App& app) {
            Monkey monkey(app, launchSeed);
            monkey.Play(seconds);
            // The rules log "Error?" at each step that a wandering special boost finds no ground ahead of it, and one
            // that slipped past the island's wall comes back within a few steps; many more would be one stuck there.
            if (app.TimesLogged("Error?") <= AFewWanderingBoostErrors)
                app.ExpectError("Error?");
            if (testing::Test::HasFatalFailure())
                return;
            monkey.ProveTheMenuWorks();
            TellTheScenesTime(app, monkey, seed, launch);
            if (isKilled)
                app.Kill();
        });
        tally.launches += 1;
        tally.kills += isKilled ? 1 : 0;
        tally.gameSeconds += seconds;
        if (testing::Test::HasFailure())
            return;
        // Between launches the phone's clock jumps, mostly ahead, sometimes back.
        phone.now += TimeSpan(static_cast<TimeSpan::rep>(chance.Range(-30.0f, 200.0f) * 3600e6));
    }
}

class MonkeySeed : public testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeySeed, PlaysAMinuteAndAHalfAndAlwaysFindsAMenuWhosePlayWorks) {
    Tally tally;
    PlaySeed(GetParam(), 90, tally);
    EXPECT_GE(tally.launches, 1);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeySeed, testing::Values(1, 2, 3));

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtoull(text, nullptr, 10) : fallback;
}

// The long run, by hand: ZORVEK_MONKEY_SEEDS seeds from ZORVEK_MONKEY_FIRST_SEED on, each played for
// ZORVEK_MONKEY_MINUTES of game time and each a test of its own.
class MonkeyLongRun : public testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyLongRun, DISABLED_PlaysForMinutesFromTheEnvironment) {
    Tally tally;
    PlaySeed(GetParam(), static_cast<double>(FromEnvironment("ZORVEK_MONKEY_MINUTES", 30)) * 60, tally);
    std::printf("monkey seed %llu: %d launches, %d killed, %.0f s of game time%s\n",
                static_cast<unsigned long long>(GetParam()), tally.launches, tally.kills, tally.gameSeconds,
                HasFailure() ? ", FAILED" : "");
}

INSTANTIATE_TEST_SUITE_P(Environment, MonkeyLongRun,
                         testing::Range(FromEnvironment("ZORVEK_MONKEY_FIRST_SEED", 100),
                                        FromEnvironment("ZORVEK_MONKEY_FIRST_SEED", 100) +
                                            FromEnvironment("ZORVEK_MONKEY_SEEDS", 1)));

} // namespace
} // namespace Zorvek::Tests
