// Measures the game's speed and memory on this machine and prints one line for each figure, its name and its value.
// Every figure comes from the real game: the headless app playing the real scenes, drawn by the real renderer where
// a figure is about drawing, and the desktop game itself for the start. Times are medians of several runs, each run
// a launch of its own.
//
//     zorvek_measure                      every figure
//     zorvek_measure step_ms frame_ms     only these, and what they are taken with
//     zorvek_measure --play 30            plays the heavy level for 30 s of game time and prints nothing, for a
//     profiler
//     zorvek_measure --play 30 60         the same with snakes of 60 segments, as `step_growth` plays them
#include "benchmarks/measure/Launch.h"
#include "benchmarks/measure/Level.h"
#include "benchmarks/measure/Start.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/SaveKeys.h"
#include "tests/game/Scripts/Game/Level/GameLevel.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zorvek::Measure {

namespace {

using namespace Tests;
using Clock = std::chrono::steady_clock;

// Launches of each kind whose medians are taken; --runs sets a number for all of them.
int StepRuns = 3;
int FrameRuns = 3;
int StartRuns = 5;
// Frames measured in each run: 20 s of play without drawing, 10 s with the longer snakes, 1.5 s drawn.
constexpr int StepFrames = 1200;
constexpr int LongSnakeFrames = 600;
constexpr int DrawnFrames = 90;
// The rounds of menu and level after which memory is compared.
constexpr int EarlyRounds = 5;
constexpr int LateRounds = 30;
// Game seconds that each round spends in the level and back in the menu.
constexpr float RoundLevelSeconds = 1;
constexpr float RoundMenuSeconds = 0.5f;
// Frames of each scene of a round that are drawn, so that what drawing keeps is counted too.
constexpr int RoundDrawnFrames = 3;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct StepRun {
    double median = 0;
    double p99 = 0;
    // The most allocations in a frame in which nothing was made or destroyed, and how many such frames there were.
    double quietAllocations = 0;
    int quietFrames = 0;
};

StepRun PlayedSteps(const HeavyPhone& phone, int segments, int frameCount) {
    const Figures figures = Launched(phone, [&phone, segments, frameCount](App& app) {
        const std::vector<Frame> frames =
            PlayHeavyLevel(app, phone.island, segments, frameCount, {.countsAllocations = true});
        std::vector<double> times;
        std::uint64_t quietAllocations = 0;
        int quietFrames = 0;
        for (const Frame& frame : frames) {
            times.push_back(frame.milliseconds);
            if (frame.isQuiet) {
                quietAllocations = std::max(quietAllocations, frame.allocations);
                ++quietFrames;
            }
        }
        return Figures{{"median", Median(times)},
                       {"p99", Quantile(times, 0.99)},
                       {"quietAllocations", static_cast<double>(quietAllocations)},
                       {"quietFrames", quietFrames}};
    });
    return {figures.at("median"), figures.at("p99"), figures.at("quietAllocations"),
            static_cast<int>(figures.at("quietFrames"))};
}

Figures DrawnFigures(const HeavyPhone& phone) {
    return Launched(phone, [&phone](App& app) {
        Drawing drawing(PhoneScreen);
        int mostDraws = 0;
        int mostTriangles = 0;
        const PlayOptions options{.draw =
                                      [&] {
                                          drawing.Send();
                                          mostDraws = std::max(mostDraws, drawing.Stats().drawCalls);
                                          mostTriangles = std::max(mostTriangles, drawing.Stats().triangles);
                                      },
                                  .finish = [&drawing] { drawing.Finish(); }};
        const std::vector<Frame> frames = PlayHeavyLevel(app, phone.island, HeavySegments, DrawnFrames, options);
        std::vector<double> times, mainThread, process;
        for (const Frame& frame : frames) {
            times.push_back(frame.milliseconds);
            mainThread.push_back(frame.mainThreadMilliseconds);
            process.push_back(frame.processMilliseconds);
        }
        return Figures{{"frame_ms", Median(times)},       {"frame_main_cpu_ms", Median(mainThread)},
                       {"frame_cpu_ms", Median(process)}, {"draw_calls", mostDraws},
                       {"triangles", mostTriangles},      {"peak_mb", PeakResidentMegabytes()}};
    });
}

// Every island open and the tutorial done, as for a player who has come far; then the menu again, to show it.
void OpenEveryIsland(App& app) {
    GameDataManager::LastOpenLocationIndex = static_cast<int>(GameDataManager::Locations.size()) - 1;
    SaveManager::Save(SaveKeys::TutorialCompleted, true);
    app.LoadScene(0);
}

// Runs the menu until Play can be pressed, drawing its first frames and then one in ten: what drawing the menu
// builds is built, and the wait stays short.
void WaitForPlay(App& app, Drawing& drawing) {
    constexpr float MaxSeconds = 10;
    constexpr int DrawnAtFirst = 3;
    constexpr int DrawnThen = 10;
    for (int frame = 0; !app.CanTap("Play Button"); ++frame) {
        if (frame > MaxSeconds * 60)
            throw std::runtime_error("the menu's Play button never came");
        app.Step(1);
        if (frame < DrawnAtFirst || frame % DrawnThen == 0)
            drawing.Draw();
    }
    drawing.Draw();
}

// From the finger lifting off Play to the first frame of the level drawn, on the island in the menu's view.
double LevelLoadMilliseconds(const HeavyPhone& phone, int island) {
    return Launched(phone,
                    [island](App& app) {
                        Drawing drawing(PhoneScreen);
                        OpenEveryIsland(app);
                        GameDataManager::CurrentLocationIndex = island;
                        WaitForPlay(app, drawing);
                        app.Press(app.ScreenPositionOf("Play Button"));
                        app.Step(1);
                        drawing.Draw();
                        app.Release();
                        const auto start = Clock::now();
                        // The press's frame asks for the game scene, which comes at its end; the frame after it is the
                        // level's first.
                        app.Step(1);
                        drawing.Draw();
                        app.Step(1);
                        drawing.Draw();
                        const double milliseconds = MillisecondsSince(start);
                        if (Scenes::CurrentIndex() != GameSceneIndex)
                            throw std::runtime_error("Play did not load the level");
                        return Figures{{"ms", milliseconds}};
                    })
        .at("ms");
}

// Rounds of Play, a second of the level, leaving by the pause popup and the menu again.
double MemoryGrowthMegabytes(const HeavyPhone& phone) {
    return Launched(phone,
                    [&phone](App& app) {
                        Drawing drawing(PhoneScreen);
                        OpenEveryIsland(app);
                        GameDataManager::CurrentLocationIndex = phone.island;
                        const auto runDrawn = [&](float seconds) {
                            const int frames = static_cast<int>(seconds * static_cast<float>(app.framesPerSecond));
                            for (int frame = 0; frame < frames; ++frame) {
                                app.Step(1);
                                if (frame < RoundDrawnFrames)
                                    drawing.Draw();
                            }
                        };
                        double early = 0;
                        for (int round = 1; round <= LateRounds; ++round) {
                            WaitForPlay(app, drawing);
                            app.Tap("Play Button");
                            if (!app.RunUntil([] { return Scenes::CurrentIndex() == GameSceneIndex; }, 3))
                                throw std::runtime_error("Play did not load the level");
                            runDrawn(RoundLevelSeconds);
                            app.Tap("Home");
                            app.Run(0.6f);
                            app.Tap("Pause/Yes");
                            if (!app.RunUntil([] { return Scenes::CurrentIndex() == 0; }, 5))
                                throw std::runtime_error("leaving the level did not bring the menu");
                            runDrawn(RoundMenuSeconds);
                            if (round == EarlyRounds)
                                early = ResidentMegabytes();
                        }
                        return Figures{{"mb", ResidentMegabytes() - early}};
                    })
        .at("mb");
}

void Print(const std::string& name, double value, int decimals) {
    fmt::print("{} {:.{}f}\n", name, value, decimals);
}

int Run(const std::set<std::string>& wanted) {
    const auto wants = [&wanted](std::initializer_list<const char*> names) {
        return wanted.empty() || std::ranges::any_of(names, [&](const char* name) { return wanted.contains(name); });
    };
    HeavyPhone phone;

    if (wants({"step_ms", "step_p99_ms", "step_growth", "steering_allocations"})) {
        std::vector<double> medians, p99s, longMedians;
        double allocations = 0;
        for (int run = 0; run < StepRuns; ++run) {
            const StepRun steps = PlayedSteps(phone, HeavySegments, StepFrames);
            medians.push_back(steps.median);
            p99s.push_back(steps.p99);
            allocations = std::max(allocations, steps.quietAllocations);
            if (wants({"step_growth"}))
                longMedians.push_back(PlayedSteps(phone, 2 * HeavySegments, LongSnakeFrames).median);
        }
        if (wants({"step_ms"}))
            Print("step_ms", Median(medians), 2);
        if (wants({"step_p99_ms"}))
            Print("step_p99_ms", Median(p99s), 2);
        if (wants({"step_growth"}))
            Print("step_growth", Median(longMedians) / Median(medians), 2);
        if (wants({"steering_allocations"}))
            Print("steering_allocations", allocations, 0);
    }
    if (wants({"frame_ms", "frame_main_cpu_ms", "frame_cpu_ms", "draw_calls", "triangles", "peak_mb"})) {
        std::vector<double> frames, mainThread, process;
        double draws = 0, triangles = 0, peak = 0;
        for (int run = 0; run < FrameRuns; ++run) {
            const Figures drawn = DrawnFigures(phone);
            frames.push_back(drawn.at("frame_ms"));
            mainThread.push_back(drawn.at("frame_main_cpu_ms"));
            process.push_back(drawn.at("frame_cpu_ms"));
            draws = std::max(draws, drawn.at("draw_calls"));
            triangles = std::max(triangles, drawn.at("triangles"));
            peak = std::max(peak, drawn.at("peak_mb"));
        }
        if (wants({"frame_ms"}))
            Print("frame_ms", Median(frames), 1);
        if (wants({"frame_ms", "frame_main_cpu_ms"}))
            Print("frame_main_cpu_ms", Median(mainThread), 1);
        if (wants({"frame_ms", "frame_cpu_ms"}))
            Print("frame_cpu_ms", Median(process), 1);
        if (wants({"draw_calls"}))
            Print("draw_calls", draws, 0);
        if (wants({"triangles"}))
            Print("triangles", triangles, 0);
        if (wants({"peak_mb"}))
            Print("peak_mb", peak, 0);
    }
    if (wants({"start_ms"})) {
        std::vector<double> starts;
        for (int run = 0; run < StartRuns; ++run)
            starts.push_back(MillisecondsToTheMenu());
        Print("start_ms", Median(starts), 0);
    }
    if (wants({"level_load_ms"})) {
        double slowest = 0;
        for (int island = 0; island < phone.islands; ++island)
            slowest = std::max(slowest, LevelLoadMilliseconds(phone, island));
        Print("level_load_ms", slowest, 0);
    }
    if (wants({"growth_mb"}))
        Print("growth_mb", MemoryGrowthMegabytes(phone), 1);
    return 0;
}

// Plays the heavy level without drawing, for a profiler to watch.
int Play(float seconds, int segments) {
    HeavyPhone phone;
    Launched(phone, [&phone, seconds, segments](App& app) {
        PlayHeavyLevel(app, phone.island, segments, static_cast<int>(seconds * 60), {});
        return Figures{};
    });
    return 0;
}

} // namespace

} // namespace Zorvek::Measure

int main(int argc, char** argv) {
    try {
        std::vector<std::string> arguments(argv + 1, argv + argc);
        if (arguments.size() >= 2 && arguments[0] == "--runs") {
            Zorvek::Measure::StepRuns = Zorvek::Measure::FrameRuns = Zorvek::Measure::StartRuns =
                std::stoi(arguments[1]);
            arguments.erase(arguments.begin(), arguments.begin() + 2);
        }
        if ((arguments.size() == 2 || arguments.size() == 3) && arguments[0] == "--play")
            return Zorvek::Measure::Play(std::stof(arguments[1]), arguments.size() == 3
                                                                      ? std::stoi(arguments[2])
                                                                      : Zorvek::Measure::HeavySegments);
        return Zorvek::Measure::Run({arguments.begin(), arguments.end()});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
