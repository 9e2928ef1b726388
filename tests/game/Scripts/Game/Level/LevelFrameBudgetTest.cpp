#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/FrameCost.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/game/Scripts/Game/Level/ScriptedPlayer.h"

#include <fmt/core.h>

namespace Zorvek::Tests {
namespace {

constexpr Pixels PhoneSize{540, 960};
// What a level frame may cost, every pass counted.
constexpr int DrawBudget = 100;
constexpr int TriangleBudget = 100000;

struct Worst {
    int triangles = 0;
    std::string when;
    std::string cost;
};

// Draws the frame and keeps it when it is the dearest yet, with its cost mesh by mesh.
void Measure(Testing::OffscreenDrawing& drawing, Worst& worst, const std::string& when) {
    drawing.renderer.Draw(PhoneSize);
    const FrameStats& stats = drawing.renderer.Stats();
    EXPECT_LE(stats.drawCalls, DrawBudget) << when;
    if (stats.triangles > worst.triangles) {
        const Testing::FrameCost cost =
            Testing::CostOfFrame(*Camera::Main(), static_cast<float>(PhoneSize.x) / PhoneSize.y);
        worst = {stats.triangles,
                 fmt::format("{}: {} draws, {} triangles; the shadow map {} draws, {} triangles", when, stats.drawCalls,
                             stats.triangles, stats.shadowDrawCalls, stats.shadowTriangles),
                 cost.Describe(40)};
    }
}

// The island with seven rivals, played for a whole level by the scripted player and drawn once a second: the player's
// snake grows to some ninety segments, the camera steps back as it grows, the extra waves bring the island's fruit to
// over a thousand, and each death scatters hundreds of them. Every frame stays within the budget; the dearest is
// printed, mesh by mesh. The dearest comes after the grown player's crash, with some 700 fruit in view, most of them
// drawn by their distant likenesses and casting no shadow.
TEST(LevelFrameBudget, AWholeLevelOnTheIslandWithSevenRivalsStaysWithinTheDrawsAndTriangles) {
    constexpr int Island = 12;
    constexpr float LevelSeconds = 90;
    constexpr int CrashAfterSeconds = 60;
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        app.device.screenSize = PhoneSize;
        Screen::qualityLevel = 1;
        Testing::OffscreenDrawing drawing(PhoneSize);
        Random::Seed(5);
        LoadLevel(app, Island);
        ASSERT_EQ(LevelSetUp().SnakesTransforms().size(), 8u);
        GameStateManager::SetCurrentState(GameState::Game);
        ScriptedPlayer player(app);
        Worst worst;
        const double start = Time::Now();
        // Once grown, the player runs into a rival, so that its body's fruit is scattered in view.
        int deathsBeforeTheCrash = -1;
        for (int second = 1; second <= LevelSeconds; ++second) {
            if (second > CrashAfterSeconds && deathsBeforeTheCrash < 0)
                deathsBeforeTheCrash = player.deaths;
            while (Time::Now() - start < second) {
                const bool crashes = deathsBeforeTheCrash >= 0 && player.deaths == deathsBeforeTheCrash &&
                                     player.pressed && GameStateManager::CurrentState() == GameState::Game;
                const std::optional<Vector3> into = crashes ? HeadingIntoARival(player) : std::nullopt;
                if (into) {
                    app.MoveTo(ScriptedPlayer::Anchor + Vector2(into->x, into->z) * ScriptedPlayer::DragLength);
                    app.Step();
                } else {
                    player.Frame();
                }
            }
            Measure(drawing, worst, fmt::format("{} s into the level", second));
        }
        app.Release();
        EXPECT_GT(player.deaths, deathsBeforeTheCrash) << "the grown player ran into a rival";
        fmt::print("The dearest frame, {}\n{}", worst.when, worst.cost);
        EXPECT_LE(worst.triangles, TriangleBudget) << worst.when << "\n" << worst.cost;
    });
}

} // namespace
} // namespace Zorvek::Tests
