// What a whole level is watched for while someone plays it: a snake that leaves the island, a snake held in one small
// place, lines logged as "Error?" or as errors, and the rivals' lives and what ended them.
#pragma once

#include "tests/game/Scripts/Game/Level/ScriptedPlayer.h"
#include "tests/support/App.h"

#include <fmt/core.h>

#include <deque>

namespace Zorvek::Tests {

// Snakes whose root, looked at once a second, has kept within HeldRadius of where it was for HeldSeconds in a row: in
// a pocket, or pressed against a wall. A rival's watchdog ends such a life at its sixth failed look, so five seconds
// see it first; a snake out in the open covers more than the radius in a second.
class HeldWatch {
public:
    static constexpr float HeldRadius = 1.5f;
    static constexpr int HeldSeconds = 5;

    // Once a frame; it looks once a second of the level's clock.
    void Look() {
        if (Time::Now() < nextLook)
            return;
        nextLook = Time::Now() + 1;
        for (const Ref<SceneObject>& snake : LevelSetUp().SnakesTransforms()) {
            if (!snake)
                continue;
            std::deque<Vector3>& seen = places[snake.Get()];
            const auto* player = snake->Get<PlayerController>();
            const auto* rival = snake->Get<EnemyController>();
            if ((player && player->IsDestroyed()) || (rival && rival->IsDestroyed())) {
                seen.clear();
                continue;
            }
            const Vector3 at = Flattened(snake->Position());
            // A rival set down elsewhere after a death starts afresh.
            if (!seen.empty() && Distance(seen.back(), at) > 8)
                seen.clear();
            seen.push_back(at);
            if (seen.size() > static_cast<std::size_t>(HeldSeconds) + 1)
                seen.pop_front();
            if (seen.size() <= static_cast<std::size_t>(HeldSeconds))
                continue;
            const bool kept =
                std::ranges::all_of(seen, [&seen](Vector3 each) { return Distance(each, seen.front()) < HeldRadius; });
            if (kept) {
                held.push_back(fmt::format("{} at ({:.0f}, {:.0f})", snake->Name(), at.x, at.z));
                seen.clear();
            }
        }
    }

    // Each time a snake was held, its name and where.
    std::vector<std::string> held;

private:
    double nextLook = 0;
    std::map<const SceneObject*, std::deque<Vector3>> places;
};

class LevelWatch {
public:
    explicit LevelWatch(const App& app)
        : app(app), errorLinesBefore(app.TimesLogged("Error?")), errorsBefore(app.LinesLogged(Log::Level::Error)) {}

    // Once a frame.
    void Look() {
        held.Look();
        rivals.Look();
        // Ten looks a second are enough to see a snake leave the island.
        if (++frame % 6 != 0)
            return;
        if (const std::optional<std::string> off = SnakeOffTheIsland()) {
            ++looksOffTheIsland;
            if (offTheIsland.empty())
                offTheIsland = *off;
        }
    }

    int ErrorLines() const { return app.TimesLogged("Error?") - errorLinesBefore; }
    int Errors() const { return app.LinesLogged(Log::Level::Error) - errorsBefore; }

    HeldWatch held;
    RivalLives rivals;
    // How many looks found a snake off the island, and what the first of them saw.
    int looksOffTheIsland = 0;
    std::string offTheIsland;

private:
    const App& app;
    int errorLinesBefore;
    int errorsBefore;
    int frame = 0;
};

} // namespace Zorvek::Tests
