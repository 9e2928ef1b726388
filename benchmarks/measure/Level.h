// The heavy level that the step and frame figures are taken on: the island with the most land, with eight snakes of a
// set length and 600 fruits, played by a finger that steers the player's snake toward the nearest fruit, as the level
// tests' scripted player does. Rivals die and respawn as they do in play; a respawned rival is grown back, a segment
// a frame, to the set length, so that the load stays that of the heavy level.
#pragma once

#include "tests/support/App.h"
#include "tests/support/Phone.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Zorvek::Measure {

constexpr int HeavySnakes = 8;
constexpr int HeavyFruits = 600;
constexpr int HeavySegments = 30;
constexpr Engine::Pixels PhoneScreen{540, 960};

// A phone with the screen of a small phone and without ads, whose tuning makes the island with the most land the heavy
// level.
class HeavyPhone : public Tests::Phone {
public:
    HeavyPhone();
    // The index of that island among the locations, and how many there are.
    int island = 0;
    int islands = 0;
};

// What one frame of the heavy level took, and what it did.
struct Frame {
    double milliseconds = 0;
    // Processor time of the frame: the main thread's own, and that of the whole process, the software driver's
    // drawing threads included.
    double mainThreadMilliseconds = 0;
    double processMilliseconds = 0;
    std::uint64_t allocations = 0;
    // Neither this frame nor the one before made or destroyed a scene object or took a food: what a frame makes
    // finishes in the next, where behaviours start and tweens read where they start from.
    bool isQuiet = false;
};

struct PlayOptions {
    // Drawing, timed with each frame as the desktop game's loop has it: `draw` sends the picture that the frame before
    // left, the frame's work runs while the driver draws it, and `finish` works out the next picture and waits until
    // the one sent is all there.
    std::function<void()> draw;
    std::function<void()> finish;
    // Tells which frames made nothing, which takes a look at the whole scene before and after each frame.
    bool countsAllocations = false;
};

// Loads the heavy level in the running launch, grows every snake to `segments` and waits until the fruit lies on the
// island, four physics steps a frame. Then it plays `frames` frames of one step each and gives what each took.
std::vector<Frame> PlayHeavyLevel(Tests::App& app, int island, int segments, int frames, const PlayOptions& options);

double Median(std::vector<double> values);
// The value below which that share of the values lie, between the two nearest.
double Quantile(std::vector<double> values, double share);

} // namespace Zorvek::Measure
