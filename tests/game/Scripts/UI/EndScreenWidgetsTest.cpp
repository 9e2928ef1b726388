/*
 * Builds two end-screen widgets by hand on a bare canvas and steps them frame by frame to check
 * how their numbers count up or down. The leaderboard row takes its values from
 * LeaderBoardManager's static fields, so these are set before each static action is called. The
 * food cell is given its numbers directly. Both tests first show starting values, then raise them
 * and read the labels after every frame, so that the way to the end is checked as well as the end.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "game/Scripts/UI/FinalScreenLeaderBoard.h"
#include "game/Scripts/UI/FoodPreview.h"
#include "tests/support/Phone.h"

#include <set>

namespace Zorvek::Tests {
namespace {

Label& AddLabel(SceneObject& parent, std::string name) {
    return AddWidget(parent, std::move(name), {.size = {300, 100}}).Add<Label>("");
}

struct Row {
    FinalScreenLeaderBoard& row;
    Label &position, &total, &gain;
};

// Makes the row with all four labels its settings ask for. The name label is not handed back, as
// no check reads it.
Row PutRow() {
    SceneObject& canvas = Scenes::Root().AddChild("Canvas");
    canvas.Add<Canvas>();
    SceneObject& object = AddWidget(canvas, "Row", {.size = {800, 120}});
    Label& position = AddLabel(object, "Position");
    Label& name = AddLabel(object, "Name");
    Label& total = AddLabel(object, "Total");
    Label& gain = AddLabel(object, "New");
    auto& row = object.Add<FinalScreenLeaderBoard>(FinalScreenLeaderBoard::Settings{
        .positionText = position, .nameText = name, .totalFruitsText = total, .newFruitsText = gain});
    return {row, position, total, gain};
}

// The leaderboard credited a second time: the place runs from 12 to 9 through every place between, the total to
// its new value, and the level's fruit to exactly twice what it was, all within half a second.
TEST(FinalScreenLeaderBoard, CountsOnToTheLeaderboardsNewValuesInHalfASecond) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        Row row = PutRow();
        // The row gets a frame of its own before the static actions, which take no row as
        // argument, are called.
        app.Step();
        // The gain shown is the new total less the old: 537 - 500 = 37.
        LeaderBoardManager::PlayerPosition = 12;
        LeaderBoardManager::OldPlayerTotalFruitsCount = 500;
        LeaderBoardManager::PlayerTotalFruitsCount = 537;
        FinalScreenLeaderBoard::InitializeAction();
        EXPECT_EQ(row.position.Text(), "12.");
        EXPECT_EQ(row.total.Text(), "537");
        EXPECT_EQ(row.gain.Text(), "37");

        // The old total moves up to 537, so this credit is again 574 - 537 = 37, and the gain
        // label has to reach 37 + 37 = 74.
        LeaderBoardManager::PlayerPosition = 9;
        LeaderBoardManager::OldPlayerTotalFruitsCount = 537;
        LeaderBoardManager::PlayerTotalFruitsCount = 574;
        FinalScreenLeaderBoard::UpdateFinalScreenLeaderBoardAction();
        // Starts with the place shown before the first frame; 12 is gone after it and would
        // otherwise be missing from the set.
        std::set<std::string> places{row.position.Text()};
        int lastGain = 37;
        // One frame more than half a second at 60 a second, so the count has ended when the final
        // values are read.
        for (int frame = 0; frame < 31; ++frame) {
            app.Step();
            // A falling count shows the whole part of where it has got to: it leaves 12 in the first frame.
            if (frame == 0) {
                EXPECT_EQ(row.position.Text(), "11.");
            }
            places.insert(row.position.Text());
            const int gain = std::stoi(row.gain.Text());
            EXPECT_GE(gain, lastGain);
            lastGain = gain;
        }
        // Exact equality fails on a skipped place as well as on one beyond the range.
        EXPECT_EQ(places, (std::set<std::string>{"12.", "11.", "10.", "9."}));
        EXPECT_EQ(row.position.Text(), "9.");
        EXPECT_EQ(row.total.Text(), "574");
        EXPECT_EQ(row.gain.Text(), "74");
        EXPECT_EQ(row.row.Position(), 12) << "the first values are kept";
        EXPECT_EQ(row.row.NewFruitsCount(), 37);
    });
}

TEST(FoodPreview, SevenCountsUpToFourteenInHalfASecondWhileTheNumberSwellsOnce) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        SceneObject& canvas = Scenes::Root().AddChild("Canvas");
        canvas.Add<Canvas>();
        SceneObject& cell = AddWidget(canvas, "Cell", {.size = {230, 250}});
        Image& image = AddWidget(cell, "Icon", {.size = {140, 140}}).Add<Image>();
        Label& count = AddLabel(cell, "Label");
        auto& preview = cell.Add<FoodPreview>(FoodPreview::Settings{.image = image, .foodCountText = count});
        app.Step();
        preview.SetData(Sprite{"Models/Foods/Apple"}, 7);
        EXPECT_EQ(count.Text(), "7");
        EXPECT_EQ(image.sprite, Sprite{"Models/Foods/Apple"});

        // The end screens stand still behind: the count runs in real time.
        Time::SetScale(0);
        preview.UpdateDataAfterBonus(14);
        // Starts at the resting scale, so it stays 1 if the number never swells.
        float largest = 1;
        int last = 7;
        // These frames stop just short of half a second; the three after the loop carry the count
        // past its end.
        for (int frame = 0; frame < 29; ++frame) {
            app.Step();
            const int shown = std::stoi(count.Text());
            EXPECT_GE(shown, last);
            EXPECT_LE(shown, 14);
            last = shown;
            largest = std::max(largest, count.Object().LocalScale().x);
        }
        EXPECT_LT(last, 14) << "still counting just before half a second";
        app.Step(3);
        EXPECT_EQ(count.Text(), "14");
        // The scale is sampled once a frame and may miss the exact peak, hence the wide tolerance.
        EXPECT_NEAR(largest, FoodPreview::SwellScale, 0.05f);
        EXPECT_NEAR(count.Object().LocalScale().x, 1, 1e-4f);
        // The first count is kept, as in the row above: the label reads 14 while this stays 7.
        EXPECT_EQ(preview.OldFoodCount(), 7);
        // The scale was set through a static call, so it is put back before the script ends.
        Time::SetScale(1);
    });
}

} // namespace
} // namespace Zorvek::Tests
