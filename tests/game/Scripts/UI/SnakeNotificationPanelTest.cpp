#include "game/Scripts/UI/SnakeNotificationPanel.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "tests/game/Scripts/UI/MenuPopups.h"

#include <set>

namespace Zorvek::Tests {
namespace {

using Brantel::Scripts::Systems::CurrencySystem::GameCurrencyManager;

SnakeNotificationPanel& Hint() {
    return MenuObject("Hint").Require<SnakeNotificationPanel>();
}

Vector2 HintAt() {
    return MenuObject("Hint").Require<RectTransform>().AnchoredPosition();
}

Vector2 PointAt(std::string_view name) {
    return MenuObject(name).Require<RectTransform>().AnchoredPosition();
}

void SetFruit(FoodType type, int count) {
    Inventory& tally = GameDataManager::ProgressInventory;
    const auto found = std::ranges::find(tally.FoodsTypes, type);
    if (found == tally.FoodsTypes.end()) {
        tally.FoodsTypes.push_back(type);
        tally.FoodsCount.push_back(count);
    } else {
        tally.FoodsCount.at(static_cast<std::size_t>(found - tally.FoodsTypes.begin())) = count;
    }
}

TEST(SnakeNotificationPanel, OnlyTheKindsThatFitThePlayerApply) {
    Phone phone;
    LaunchMenu(phone, false, [](App&) {
        // An island whose targets are more than a round away.
        const auto& steps = GameDataManager::UnlockSettings.UnlockSettings();
        const auto far = std::ranges::find_if(steps, [](const UnlockSettings& step) {
            const auto& targets = step.FoodsSettingsForOpenLocation();
            return !targets.empty() && std::ranges::all_of(targets, [](const auto& target) {
                return target.FoodCount() > SnakeNotificationPanel::NextIslandReach + 1;
            });
        });
        ASSERT_NE(far, steps.end());
        const int step = static_cast<int>(far - steps.begin());
        const auto& targets = far->FoodsSettingsForOpenLocation();
        // Nothing applies: too few coins, the next island far, no event, a boost running.
        GameCurrencyManager::SetCurrencyAmount(400);
        ASSERT_EQ(GameCurrencyManager::CurrencyAmount(), 400);
        EventManager::CurrentEventIndex = -1;
        GameDataManager::CurrentBoost = &GameDataManager::BoostSettings.at(0);
        GameDataManager::LastOpenLocationIndex = step;
        for (const auto& target : targets)
            SetFruit(target.FoodType(), 0);
        EXPECT_TRUE(Hint().GetAvailableNotifications().empty());
        Hint().ShowNotification();
        EXPECT_EQ(HintAt(), PointAt("Hint Start")) << "nothing to say, nothing shown";

        // Every target within 50 fruits: the next island's hint.
        for (const auto& target : targets)
            SetFruit(target.FoodType(), target.FoodCount() - SnakeNotificationPanel::NextIslandReach);
        EXPECT_EQ(Hint().GetAvailableNotifications().size(), 1u);
        SetFruit(targets[0].FoodType(), targets[0].FoodCount() - SnakeNotificationPanel::NextIslandReach - 1);
        EXPECT_TRUE(Hint().GetAvailableNotifications().empty()) << "one fruit further is too far";
        GameDataManager::LastOpenLocationIndex = static_cast<int>(GameDataManager::Locations.size()) - 1;
        for (const auto& target : targets)
            SetFruit(target.FoodType(), target.FoodCount());
        EXPECT_TRUE(Hint().GetAvailableNotifications().empty()) << "there is no island after the last";
        GameDataManager::LastOpenLocationIndex = step;

        // The coins for a random common skin, a running event and no boost: all three, in that order.
        GameCurrencyManager::SetCurrencyAmount(500);
        EventManager::CurrentEventIndex = 0;
        GameDataManager::CurrentBoost = nullptr;
        for (const auto& target : targets)
            SetFruit(target.FoodType(), 0);
        EXPECT_EQ(Hint().GetAvailableNotifications().size(), 3u);
        GameDataManager::AllRandomCommonSkinsUnlocked = true;
        EXPECT_EQ(Hint().GetAvailableNotifications().size(), 2u) << "500 buys only a common skin";
    });
}

TEST(SnakeNotificationPanel, SlidesInAndGoesAtTheFirstTouchAfterItArrived) {
    Phone phone;
    LaunchMenu(phone, false, [](App& app) {
        GameDataManager::CurrentBoost = nullptr;
        ASSERT_FALSE(Hint().GetAvailableNotifications().empty());
        // The menu's banking ended with no popup up, so its hint came in as the menu did; a touch sends it away.
        EXPECT_EQ(HintAt(), PointAt("Hint Finish"));
        app.TapAt(app.ScreenPositionOf("Carousel"));
        app.Run(SnakeNotificationPanel::SlideOutSeconds + 0.1f);
        EXPECT_EQ(HintAt(), PointAt("Hint Start")) << "out of sight";
        EXPECT_FALSE(app.CanTap("Hint"));

        Hint().ShowNotification();
        EXPECT_FALSE(app.Find("Hint/Text")->Require<Label>().Text().empty());
        app.Run(0.1f);
        // A finger during the slide does not send it back.
        app.Press(app.ScreenPositionOf("Carousel"));
        app.Run(0.1f);
        app.Release();
        app.Run(0.3f);
        EXPECT_EQ(HintAt(), PointAt("Hint Finish"));
        EXPECT_TRUE(Hint().IsActive());

        app.TapAt(app.ScreenPositionOf("Carousel"));
        EXPECT_FALSE(Hint().IsActive());
        app.Run(SnakeNotificationPanel::SlideOutSeconds + 0.1f);
        EXPECT_EQ(HintAt(), PointAt("Hint Start"));
        EXPECT_TRUE(app.CanTap("Play Button"));

        // Shown again, it starts from out of sight.
        Hint().ShowNotification();
        app.Run(0.5f);
        EXPECT_EQ(HintAt(), PointAt("Hint Finish"));
    });
}

// Every hint that wraps shares its words out between its lines instead of leaving one word alone on the last: each of
// its lines is at least half as wide as the widest.
TEST(SnakeNotificationPanel, AHintOfTwoLinesLeavesNoWordAlone) {
    constexpr float LeastShareOfTheWidest = 0.5f;
    constexpr int MostShows = 400;
    Phone phone;
    LaunchMenu(phone, false, [](App& app) {
        GameCurrencyManager::SetCurrencyAmount(5000);
        GameDataManager::CurrentBoost = nullptr;
        std::set<std::string> unseen;
        for (const SnakeNotificationSettings* kind : Hint().GetAvailableNotifications())
            unseen.insert(kind->Descriptions().begin(), kind->Descriptions().end());
        ASSERT_GE(unseen.size(), 6u);
        int wrapped = 0;
        const Label& label = app.Find("Hint/Text")->Require<Label>();
        for (int show = 0; show < MostShows && !unseen.empty(); ++show) {
            Hint().ShowNotification();
            if (!unseen.erase(label.Text()))
                continue;
            const TextLayout& layout = label.Layout();
            EXPECT_EQ(layout.Scale(), 1) << label.Text();
            std::vector<Vector2> spans(static_cast<std::size_t>(layout.LineCount()), Vector2(1e9f, -1e9f));
            for (const PlacedGlyph& glyph : layout.Glyphs()) {
                Vector2& span = spans.at(static_cast<std::size_t>(glyph.line));
                span = {std::min(span.x, glyph.position.x), std::max(span.y, glyph.position.x)};
            }
            const auto width = [](Vector2 span) { return span.y - span.x; };
            const float widest = width(*std::ranges::max_element(spans, {}, width));
            wrapped += spans.size() > 1 ? 1 : 0;
            for (const Vector2 span : spans)
                EXPECT_GE(width(span), LeastShareOfTheWidest * widest) << label.Text();
        }
        EXPECT_TRUE(unseen.empty()) << "a hint never shown: " << *unseen.begin();
        EXPECT_GT(wrapped, 0) << "no hint took two lines";
    });
}

// A window can come up while the hint is out, as the weekly event's prize does when the event ends in the menu: it
// must lie over the hint, whose bubble would otherwise cover part of it.
TEST(SnakeNotificationPanel, LiesUnderEveryPanelAndPopupOfTheMenu) {
    Phone phone;
    LaunchMenu(phone, false, [](App&) {
        SceneObject& canvas = *Scenes::Root().Find("Menu Canvas");
        // Where the part of the canvas that holds the object is drawn among the canvas's children.
        const auto drawnAt = [&canvas](std::string_view name) {
            const SceneObject* part = &MenuObject(name);
            while (part->Parent() != &canvas)
                part = part->Parent();
            const auto& children = canvas.Children();
            return std::ranges::find_if(children, [part](const auto& child) { return child.get() == part; }) -
                   children.begin();
        };
        for (const char* window : {"Skins Shop", "Boosts Panel", "Leaderboard", "Challenge Popup", "Event Panel",
                                   "Event Prize", "Open Skin Panel", "Rate Us Popup", "Name Popup"})
            EXPECT_LT(drawnAt("Hint"), drawnAt(window)) << window;
    });
}

} // namespace
} // namespace Zorvek::Tests
