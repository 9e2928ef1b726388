#include "engine/canvas/RectTransform.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "game/Scripts/UI/Event/EventTimerPanel.h"
#include "tests/game/Scripts/UI/MenuPanels.h"
#include "tests/game/Scripts/UI/SkinPreview.h"

namespace Zorvek::Tests {
namespace {

using Scripts::UI::PreviewSkinPanel;
using Scripts::UI::Event::EventTimerPanel;

// The menu after launch, with the ads off so that nothing lies over it.
void LaunchMenu(Phone& phone, const Phone::Script& script) {
    TurnAdsOff(phone);
    phone.Launch([&script](App& app) {
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Event Button"); }, 5));
        script(app);
    });
}

// The current task filled from a match of exactly its fruits, and the menu's check after banking it.
void CompleteTask() {
    LocationProgress match;
    for (const auto& component :
         EventManager::Tasks.at(static_cast<std::size_t>(EventManager::CurrentTaskIndex)).TaskComponents()) {
        match.FoodTypes.push_back(component.FoodType());
        match.FoodsCount.push_back(component.Count());
    }
    EventManager::UpdateEventData(match);
    EventManager::CheckTask();
}

std::string Standing(const App& app, int row, const char* part) {
    return app.Find(fmt::format("Event Panel/Standing {}/{}", row, part))->Require<Label>().Text();
}

TEST(EventPanels, TheTimeLeftReadsInBothForms) {
    using namespace std::chrono;
    const Color caption = Color::Rgb(0xFFFFFF, 0.6f);
    EXPECT_EQ(EventTimerPanel::ShortText(seconds(30)), "00:00:30");
    EXPECT_EQ(EventTimerPanel::RichText(seconds(30), caption),
              "<color=#FFFFFF99>Days:</color>00   <color=#FFFFFF99>Hours:</color>00:01");
    EXPECT_EQ(EventTimerPanel::ShortText(hours(53)), "Days:03");
    EXPECT_EQ(EventTimerPanel::RichText(hours(53), caption),
              "<color=#FFFFFF99>Days:</color>02   <color=#FFFFFF99>Hours:</color>05:00");
    EXPECT_EQ(EventTimerPanel::ShortText(hours(27)), "Days:02");
    EXPECT_EQ(EventTimerPanel::ShortText(seconds(-3)), "00:00:00") << "after the end, until the event closes";
}

// A completed task shows its badge on the menu; the next opening of the event screen slides it out and the next task
// in, once.
TEST(EventPanels, ACompletedTaskSlidesOutOnce) {
    Phone phone;
    LaunchMenu(phone, [](App& app) {
        EXPECT_FALSE(app.IsVisible("Task Badge"));
        CompleteTask();
        app.Step();
        EXPECT_TRUE(app.IsVisible("Task Badge"));
        app.Tap("Event Button");
        app.Step();
        EXPECT_FALSE(app.IsVisible("Task Badge"));
        ASSERT_TRUE(app.IsVisible("Old Task"));
        EXPECT_EQ(app.Find("Old Task/Title")->Require<Label>().Text(), "Task 1:");
        EXPECT_EQ(app.Find("Current Task/Title")->Require<Label>().Text(), "Task 2:");
        const auto& old = EventManager::Tasks.at(static_cast<std::size_t>(EventManager::OldTaskIndex)).TaskComponents();
        EXPECT_EQ(app.Find("Old Task/Event Task Row/Count")->Require<Label>().Text(),
                  fmt::format("{0}/{0}", old.front().Count()))
            << "a completed task reads full";
        const auto& next =
            EventManager::Tasks.at(static_cast<std::size_t>(EventManager::CurrentTaskIndex)).TaskComponents();
        EXPECT_EQ(app.Find("Current Task/Event Task Row/Count")->Require<Label>().Text(),
                  fmt::format("0/{}", next.front().Count()));
        app.Run(1.2f);
        EXPECT_NEAR(app.Find("Current Task")->LocalPosition().x, 0, 0.01f);
        EXPECT_NEAR(app.Find("Old Task")->LocalPosition().x, 1200, 0.01f);

        app.Tap("Event Panel/Back");
        app.Tap("Event Button");
        app.Step();
        EXPECT_FALSE(app.IsVisible("Old Task")) << "the slide plays once";
        EXPECT_EQ(app.Find("Current Task/Title")->Require<Label>().Text(), "Task 2:");
        EXPECT_TRUE(app.CanTap("Event Panel/Back"));
    });
}

// The standings: a player among the top three is shown in place and the fourth row is hidden; a player below them
// is shown on the fourth row with the place.
TEST(EventPanels, TheStandingsPlaceThePlayer) {
    Phone phone;
    LaunchMenu(phone, [](App& app) {
        for (int index = 0; index < EventManager::RivalCount; ++index)
            EventManager::EnemyDataForLeaderBoardsEvent[static_cast<std::size_t>(index)].FruitsCount =
                300 - 100 * index;
        for (const auto& [score, place] : {std::pair{250, 2}, std::pair{50, 263}}) {
            SCOPED_TRACE(score);
            EventManager::PlayerTotalFruitsCountEvent = score;
            EventManager::UpdatePlayerPosition();
            ASSERT_EQ(EventManager::PlayerPositionEvent, place);
            app.Tap("Event Button");
            app.Step();
            if (place <= 3) {
                EXPECT_EQ(Standing(app, place, "Name"), GameDataManager::PlayerName);
                EXPECT_EQ(Standing(app, place, "Place"), fmt::format("{}.", place));
                EXPECT_FALSE(app.IsVisible("Standing 4"));
                EXPECT_EQ(Standing(app, 3, "Fruits"), "200");
            } else {
                EXPECT_EQ(Standing(app, 3, "Fruits"), "100");
                EXPECT_EQ(Standing(app, 4, "Name"), GameDataManager::PlayerName);
                EXPECT_EQ(Standing(app, 4, "Place"), fmt::format("{}.", place));
                EXPECT_EQ(Standing(app, 4, "Fruits"), std::to_string(score));
            }
            app.Tap("Event Panel/Back");
        }
    });
}

// On a phone, a tall and a wide screen the prize's preview stands between the timer and the prize's pill and every
// standing is on the screen; on the tall one the preview grows into the added height instead of leaving it empty over
// the prize, and the room under the standings stays about as on a phone.
TEST(EventPanels, TheScreenSharesOutEachShapesHeight) {
    struct Shape {
        Pixels size;
        bool grows;
    };
    // The preview's height on a phone, and the most room under the lowest standing, in canvas units: a phone has
    // some 250.
    constexpr float PhoneHeight = 720;
    constexpr float MostRoomBelow = 350;
    for (const Shape shape : {Shape{{540, 960}, false}, Shape{{540, 1260}, true}, Shape{{960, 540}, false}}) {
        SCOPED_TRACE(shape.size.x * 10000 + shape.size.y);
        Phone phone;
        LaunchMenu(phone, [&](App& app) {
            app.device.screenSize = shape.size;
            EventManager::PlayerTotalFruitsCountEvent = 0;
            EventManager::UpdatePlayerPosition();
            app.Tap("Event Button");
            app.Run(0.5f);
            ASSERT_TRUE(app.IsVisible("Event Panel/Standing 4"));
            const auto rect = [&app](const char* path) {
                return app.Find(path)->Require<RectTransform>().ScreenRect();
            };
            const Rect preview = rect("Event Panel/Prize Preview");
            EXPECT_LT(preview.Center().y, rect("Event Panel/Timer").min.y);
            EXPECT_GT(preview.Center().y, rect("Event Panel/First Prize").max.y);
            const Rect lowest = rect("Event Panel/Standing 4");
            EXPECT_GT(lowest.min.y, 0);

            const float scale = CanvasScale(shape.size);
            if (shape.grows)
                EXPECT_GT(preview.Size().y, 1.2f * PhoneHeight * scale);
            else
                EXPECT_NEAR(preview.Size().y, PhoneHeight * scale, 1);
            EXPECT_LT(lowest.min.y / scale, MostRoomBelow);
        });
    }
}

// An event that ends while the menu is up pays its prize and presents it; the prize popup keeps its preview also
// when the event screen, opened before, closes on the event's end.
TEST(EventPanels, AWonEventPresentsItsPrize) {
    for (const bool screenIsOpen : {false, true}) {
        SCOPED_TRACE(screenIsOpen);
        Phone phone;
        LaunchMenu(phone, [screenIsOpen](App& app) {
            app.Tap("Event Button");
            app.Step();
            ASSERT_NO_FATAL_FAILURE(ExpectThePreviewShows(app, *EventManager::Events.front().Rewards().front().Skin()));
            EXPECT_TRUE(app.IsVisible("Event Panel/Prize Preview"));
            if (!screenIsOpen) {
                app.Tap("Event Panel/Back");
                EXPECT_FALSE(app.IsVisible("Skin Preview"));
                // The shop has shown the player's own skin in the preview since.
                PreviewSkinPanel::UpdatePreviewSkinAction(*GameDataManager::CurrentSkin, true);
            }
            CompleteTask();
            ASSERT_EQ(EventManager::PlayerPositionEvent, 1);
            const EventReward& prize = EventManager::Events.front().Rewards().front();
            const float before = GameCurrencyManager::CurrencyAmount();
            const std::size_t hapticsBefore = app.haptics.played.size();

            app.device.now = EventManager::EventEndTime + std::chrono::seconds(1);
            app.Step(2);
            EXPECT_EQ(EventManager::CurrentEventIndex, 1) << "the next event runs";
            EXPECT_FLOAT_EQ(GameCurrencyManager::CurrencyAmount(), before + static_cast<float>(prize.MoneyCount()));
            EXPECT_TRUE(prize.Skin()->Unlocked);
            ASSERT_TRUE(app.IsVisible("Event Prize"));
            EXPECT_FALSE(app.IsVisible("Event Panel")) << "the screen of an ended event closes";
            // The popup keeps its preview.
            ASSERT_NO_FATAL_FAILURE(ExpectThePreviewShows(app, *prize.Skin()));
            EXPECT_TRUE(app.IsVisible("Event Prize/Prize Preview"));
            EXPECT_EQ(app.Find("Event Prize/Money/Amount")->Require<Label>().Text(),
                      fmt::format("+{}", prize.MoneyCount()));
            const std::vector playedSince(app.haptics.played.begin() + static_cast<long>(hapticsBefore),
                                          app.haptics.played.end());
            EXPECT_THAT(playedSince, testing::Contains(HapticPreset::Success));
            if (screenIsOpen) {
                EXPECT_THAT(playedSince, testing::Contains(HapticPreset::LightImpact))
                    << "the open screen closes as its back button does";
            }
            app.Run(0.5f);
            app.Tap("Event Prize/Get");
            EXPECT_FALSE(app.IsVisible("Event Prize"));
            EXPECT_FALSE(app.IsVisible("Skin Preview"));
            EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
            app.Run(0.5f);
            EXPECT_TRUE(app.CanTap("Play Button"));
        });
    }
}

// An event whose time ran out while the game was closed is ended, and its prize presented, when the menu comes up.
TEST(EventPanels, AnEventThatEndedWhileClosedIsPresentedAtLaunch) {
    Phone phone;
    LaunchMenu(phone, [](App&) { CompleteTask(); });
    phone.now += std::chrono::days(8);
    phone.Launch([](App& app) {
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("Event Prize/Get"); }, 5));
        EXPECT_EQ(EventManager::CurrentEventIndex, 1);
        app.Tap("Event Prize/Get");
        app.Run(0.5f);
        EXPECT_TRUE(app.CanTap("Play Button"));
    });
}

} // namespace
} // namespace Zorvek::Tests
