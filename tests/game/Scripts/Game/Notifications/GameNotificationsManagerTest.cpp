/*
 * Sends the app to the background on a simulated phone and reads back the week of local
 * notifications that this leaves pending. A test launches the managers, steps a frame, arranges
 * coins, skins, fruits or the challenge, and then calls GoToBackground, because the plan is made
 * from the state at that moment. The pending list is compared slot by slot: the player's own
 * messages take the first slots and general texts fill the rest. Returning to the foreground
 * empties both the phone's pending list and the manager's own list, so the next departure plans
 * afresh.
 */
#include "game/Scripts/Game/Notifications/GameNotificationsManager.h"

#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "tests/game/Scripts/Game/Data/GameData.h"

#include <set>

namespace Zorvek::Tests {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

const std::string HeartsEyes = "\xF0\x9F\x98\x8D";
const std::string ExplodingHead = "\xF0\x9F\xA4\xAF";
// Indexed by a text's position in the list of general messages, so the three entries match the
// three texts that can be used.
const std::array<std::string, 3> DefaultEmoji = {"\xF0\x9F\x98\x8E", "\xF0\x9F\x98\x89", "\xF0\x9F\xA4\xA4"};

// None of the messages about the player's own situation applies.
void NothingToTell() {
    // A first launch has an open challenge, which would put the daily message into slot 0. The
    // coins and the fruits are left alone here, so a test that wants those messages absent must
    // not raise them.
    ChallengeManager::CurrentChallenge()->Advance(1000000);
}

// Keeps the order of the pending list, which matters because the caller compares the times element
// by element.
std::vector<DateTime> FireTimes(const App& app) {
    std::vector<DateTime> times;
    for (const LocalNotification& notification : app.notifications.pending)
        times.push_back(notification.fireTime);
    return times;
}

TEST(GameNotifications, SevenSlotsAtTheirTimesMovedADayWhenTheFirstIsLessThanTwoHoursAway) {
    struct Case {
        int hour;
        int minute;
        int extraDays;
    };
    // Each entry is a day offset followed by hour and minute, so slot 3 of a plan made on 14 March
    // falls on 17 March at 11:30.
    const std::vector<std::pair<int, std::pair<int, int>>> slots = {
        {0, {19, 20}}, {1, {15, 10}}, {2, {20, 0}}, {3, {11, 30}}, {4, {18, 40}}, {5, {11, 40}}, {6, {18, 45}}};
    // The first slot is at 19:20. At 17:19 it is still 2 h 1 min away and the plan stays; at 17:21
    // it is 1 h 59 min away and all seven slots move by a day, not just the first. At 20:00 it has
    // already passed, which moves the plan by one day as well.
    for (const Case& check : {Case{10, 0, 0}, Case{17, 19, 0}, Case{17, 21, 1}, Case{18, 0, 1}, Case{20, 0, 1}}) {
        Phone phone;
        phone.now = MakeDateTime(2027, 3, 14, check.hour, check.minute);
        std::vector<DateTime> expected;
        for (const auto& [day, time] : slots)
            expected.push_back(
                MakeDateTime(2027, 3, 14 + static_cast<unsigned>(day + check.extraDays), time.first, time.second));
        phone.LaunchManagers([&expected, &check](App& app) {
            app.Step();
            NothingToTell();
            app.GoToBackground();
            EXPECT_THAT(FireTimes(app), ElementsAreArray(expected)) << check.hour << ":" << check.minute;
        });
    }
}

TEST(GameNotifications, ThePlayersOwnNewsComesFirstInItsOrderAndGeneralMessagesFillTheWeek) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        // The offline detector hears the phone from its first frame on.
        app.Step();
        // The coins bring the skin offer and the fruits the leaderboard message. The challenge is
        // left open on purpose, without NothingToTell, so that all three personal messages compete
        // and their order shows.
        GameCurrencyManager::SetCurrencyAmount(1000);
        LeaderBoardManager::AddFruitsCheat(400);
        app.GoToBackground();
        ASSERT_THAT(app.notifications.pending, SizeIs(7));
        const auto& texts = GameDataManager::NotificationsSettings;
        const auto& pending = app.notifications.pending;
        EXPECT_EQ(pending[0].title, texts.UnlockNewSkinNotification().Title());
        EXPECT_EQ(pending[0].body, texts.UnlockNewSkinNotification().Body() + " " + HeartsEyes + "!!!");
        EXPECT_EQ(pending[1].title, texts.DailyTaskAvailableNotification().Title());
        EXPECT_EQ(pending[1].body, texts.DailyTaskAvailableNotification().Body() + " " + ExplodingHead + "!!!");
        EXPECT_EQ(pending[2].title, texts.MoveUpLeaderboardNotification().Title());
        EXPECT_EQ(pending[2].body, texts.MoveUpLeaderboardNotification().Body() + " " + HeartsEyes + "!!!");
        for (std::size_t slot = 3; slot < 7; ++slot) {
            const auto& general = texts.DefaultNotifications();
            const auto text =
                std::ranges::find(general, pending[slot].title, &NotificationsSettings::NotificationData::Title);
            // Stops the test before the iterator is used, since a title that is not among the
            // general texts would leave it at the end of the list.
            ASSERT_NE(text, general.end()) << pending[slot].title;
            const auto index = static_cast<std::size_t>(text - general.begin());
            EXPECT_EQ(pending[slot].body, text->Body() + " " + DefaultEmoji[index] + (index == 0 ? "!!!" : "?"));
        }
        // Slot 3 keeps its own day and time although it carries the first general message: the
        // personal messages use up slots and do not push the others back. The date rests on the
        // clock a Phone starts with.
        EXPECT_EQ(pending[3].fireTime, MakeDateTime(2027, 3, 17, 11, 30));
    });
}

TEST(GameNotifications, TheSkinOfferNeedsThePriceOfASkinThatCanStillBeHad) {
    struct Case {
        float coins;
        bool allCommon;
        bool allRare;
        bool offered;
    };
    Phone phone;
    phone.LaunchManagers([](App& app) {
        // The offline detector hears the phone from its first frame on.
        app.Step();
        NothingToTell();
        // 499 against 500 coins marks the price of a common skin. With the common ones all
        // unlocked, 600 coins are too few for a rare skin and 1000 are enough. With both kinds
        // unlocked no sum helps, and with just the rare ones gone the offer stands for a common
        // skin.
        for (const Case& check :
             {Case{499, false, false, false}, Case{500, false, false, true}, Case{600, true, false, false},
              Case{1000, true, false, true}, Case{1000, true, true, false}, Case{5000, false, true, true}}) {
            GameCurrencyManager::SetCurrencyAmount(check.coins);
            GameDataManager::AllRandomCommonSkinsUnlocked = check.allCommon;
            GameDataManager::AllRandomRareSkinsUnlocked = check.allRare;
            app.GoToBackground();
            ASSERT_THAT(app.notifications.pending, SizeIs(7));
            EXPECT_EQ(app.notifications.pending[0].title ==
                          GameDataManager::NotificationsSettings.UnlockNewSkinNotification().Title(),
                      check.offered)
                << check.coins;
            // Clears the plan between cases; without it the next departure would keep the old week
            // and its old first message.
            app.ReturnToForeground();
            EXPECT_THAT(app.notifications.pending, IsEmpty());
            EXPECT_THAT(GameNotificationsManager::Notifications, IsEmpty());
        }
    });
}

TEST(GameNotifications, LeavingTwiceWithoutReturningPlansOneWeek) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        // The offline detector hears the phone from its first frame on.
        app.Step();
        app.GoToBackground();
        app.GoToBackground();
        // The scheduled list goes on growing over the whole run, while pending holds what is still
        // waiting. Seven here proves that the second departure added nothing, and 14 further down
        // that a return allows a new plan.
        EXPECT_THAT(app.notifications.scheduled, SizeIs(7));
        EXPECT_THAT(GameNotificationsManager::Notifications, SizeIs(7));
        app.ReturnToForeground();
        app.GoToBackground();
        EXPECT_THAT(app.notifications.scheduled, SizeIs(14));
        EXPECT_THAT(app.notifications.pending, SizeIs(7));
    });
}

TEST(GameNotifications, OneToThreeGeneralTextsAreUsedNoneLeavesTheirSlotsEmptyAndMoreThanThreeAreLeftOut) {
    struct Case {
        int texts;
        std::size_t planned;
    };
    // One slot goes to the daily message. Without general texts it stands alone, and a single text
    // is repeated to fill the other six slots.
    for (const Case& check : {Case{0, 1}, Case{1, 7}, Case{2, 7}, Case{3, 7}, Case{5, 7}}) {
        std::string list;
        // Two texts give {"title": "T0", "body": "B0"}, {"title": "T1", "body": "B1"}, with the
        // comma before every entry but the first.
        for (int text = 0; text < check.texts; ++text)
            list += fmt::format(R"({}{{"title": "T{}", "body": "B{}"}})", text == 0 ? "" : ", ", text, text);
        Phone phone;
        phone.ReplaceResource("Notifications Settings.json",
                              fmt::format(R"({{"unlockNewSkinNotification": {{"title": "Skin", "body": "S"}},
            "dailyTaskAvailableNotification": {{"title": "Daily", "body": "D"}},
            "moveUpLeaderboardNotification": {{"title": "Up", "body": "U"}}, "defaultNotifications": [{}]}})",
                                          list));
        phone.LaunchManagers([&check](App& app) {
            app.Step();
            app.GoToBackground();
            const auto& pending = app.notifications.pending;
            ASSERT_THAT(pending, SizeIs(check.planned)) << check.texts;
            // The challenge of a first launch is open.
            EXPECT_EQ(pending[0].title, "Daily");
            std::set<std::string> used;
            for (std::size_t slot = 1; slot < pending.size(); ++slot) {
                used.insert(pending[slot].title);
                // The digit that ends the title is the text's position in the list, so T2 must
                // come with B2 and the third emoji. This works for up to ten texts.
                const int index = pending[slot].title.back() - '0';
                EXPECT_LT(index, std::min(check.texts, 3)) << check.texts;
                EXPECT_EQ(pending[slot].body,
                          fmt::format("B{} {}{}", index, DefaultEmoji[static_cast<std::size_t>(index)],
                                      index == 0 ? "!!!" : "?"));
            }
            // With one text the outcome is certain. With more, the test leaves open which of them
            // turn up.
            if (check.texts == 1) {
                EXPECT_THAT(used, ElementsAre("T0"));
            }
        });
    }
}

} // namespace
} // namespace Zorvek::Tests
