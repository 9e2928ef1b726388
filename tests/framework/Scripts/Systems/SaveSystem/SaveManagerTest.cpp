/*
 * Checks that saved values come back unchanged after a restart, and when they are committed. Most
 * tests save in one launch of a Phone and read in the next, since reading back in the same launch
 * would not prove that anything was stored. A table of sample values, one for each kind of type,
 * is run through the same checks. Other tests end a launch abruptly to tell committed data from
 * data merely held in memory, or wipe all progress and look at what remains.
 */
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"

#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "tests/support/Phone.h"

#include <unistd.h>

#include <cstdio>
#include <tuple>

namespace Brantel::Scripts::Systems::SaveSystem {
namespace {

using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

enum class Rarity { Common, Rare, Epic };
// The names stand in the order of the enumerators, so that Epic, with value 2, is at index 2. A
// change to one list needs the same change in the other.
constexpr auto NamesOf(Rarity) {
    return std::array{"Common", "Rare", "Epic"};
}

struct Rival {
    std::string name;
    int fruits = 0;
    DateTime since;
    std::vector<Rarity> skins;

    // Names each member once for whoever walks the fields. As self is a deduced type, the same
    // function serves a const Rival being read and a mutable one being filled. A member left out
    // here would not make the round trip.
    static void Fields(auto& self, auto field) {
        field("name", self.name);
        field("fruits", self.fruits);
        field("since", self.since);
        field("skins", self.skins);
    }
    // Compares all four members, so a field lost in saving shows up as a difference.
    bool operator==(const Rival&) const = default;
};

// One row of the table: the value is what gets saved, and the fallback must differ from it, or a
// load that failed would look like one that worked.
template <class T>
struct Kind {
    std::string key;
    T value;
    T fallback;
};

// The fraction of a second is there to show that a saved time is not cut to whole seconds.
const DateTime ClaimTime = MakeDateTime(2027, 3, 14, 9, 26, 53) + std::chrono::microseconds(123456);

// One of each kind that passes through the facade, with a default that differs from it.
const auto Kinds = std::tuple{
    Kind<bool>{"Flag", false, true},
    Kind<int>{"Count", std::numeric_limits<int>::min(), 0},
    Kind<float>{"Balance", 1234.567f, 0},
    Kind<double>{"LastOnline", 1'805'000'000.123456, 0},
    Kind<DateTime>{"ClaimTime", ClaimTime, {}},
    Kind<Rarity>{"Skin", Rarity::Epic, Rarity::Common},
    Kind<std::string>{"Name", "Zed \"the\" Großer\n", "Snake"},
    Kind<Rival>{"Rival", {"Ana", 12, ClaimTime, {Rarity::Rare}}, {}},
    Kind<std::vector<int>>{"Scores", {3, -1, 2}, {7}},
    Kind<std::vector<std::string>>{"Fruits", {"Apple", ""}, {}},
    Kind<std::vector<Rarity>>{"Skins", {}, {Rarity::Rare}},
    Kind<std::vector<Rival>>{"Rivals", {{"Bo", 1, {}, {}}, {"Cy", 2, ClaimTime, {Rarity::Epic, Rarity::Common}}}, {}},
};

// Calls the given function once for each row, in the order of the table. The rows have different
// types, so the function must be generic.
template <class Each>
void ForEachKind(Each each) {
    std::apply([&each](const auto&... kind) { (each(kind), ...); }, Kinds);
}

// Ends the launch the way a killed app ends, with only what its frames committed.
[[noreturn]] void Killed() {
    // _exit does not flush the stdio buffers, so messages of failed checks would be lost without
    // this line.
    std::fflush(nullptr);
    // Skips destructors and exit handlers, which might otherwise still write the save. The exit
    // code carries a failed check out of the process.
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

TEST(SaveManager, EveryKindComesBackAsItWasSavedAndADefaultIsNeverWritten) {
    Phone phone;
    phone.LaunchEngine([](App&) {
        ForEachKind([](const auto& kind) {
            // Nothing is saved under the key yet, so the fallback comes back. Neither this load
            // nor the one for the missing key may store it.
            EXPECT_EQ(SaveManager::Load(kind.key, kind.fallback), kind.fallback) << kind.key;
            EXPECT_EQ(SaveManager::Load("Missing" + kind.key, kind.fallback), kind.fallback) << kind.key;
            SaveManager::Save(kind.key, kind.value);
            EXPECT_EQ(SaveManager::Load(kind.key, kind.fallback), kind.value) << kind.key;
        });
    });
    phone.LaunchEngine([](App&) {
        ForEachKind([](const auto& kind) {
            EXPECT_TRUE(SaveManager::Exists(kind.key)) << kind.key;
            EXPECT_EQ(SaveManager::Load(kind.key, kind.fallback), kind.value) << kind.key;
            // The first launch loaded this key with a fallback, so its absence here proves that
            // loading does not write.
            EXPECT_FALSE(SaveManager::Exists("Missing" + kind.key)) << kind.key;
        });
    });
}

TEST(SaveManager, KeysAreCaseSensitiveAndASaveReplacesAValueOfAnyKind) {
    Phone phone;
    phone.LaunchEngine([](App&) {
        SaveManager::Save(BrantelSaveKeys::IsMuted, true);
        EXPECT_FALSE(SaveManager::Exists("rvk_m"));
        // A key of its own beside IsMuted: saving 5 here leaves the flag true, and deleting the
        // flag later leaves the 5.
        SaveManager::Save("rvk_m", 5);
        EXPECT_TRUE(SaveManager::Load(BrantelSaveKeys::IsMuted, false));

        SaveManager::Save(BrantelSaveKeys::Score, 40);
        // Replaces the number 40 by a text under the same key; the next launch finds just the
        // text.
        SaveManager::Save(BrantelSaveKeys::Score, std::string("forty"));
        SaveManager::Delete(BrantelSaveKeys::IsMuted);
        // Deleting a key that does not exist is allowed and changes nothing.
        SaveManager::Delete("NeverSaved");
        EXPECT_FALSE(SaveManager::Exists(BrantelSaveKeys::IsMuted));
    });
    phone.LaunchEngine([](App&) {
        EXPECT_EQ(SaveManager::Load<std::string>(BrantelSaveKeys::Score, ""), "forty");
        EXPECT_FALSE(SaveManager::Exists(BrantelSaveKeys::IsMuted));
        EXPECT_EQ(SaveManager::Load("rvk_m", 0), 5);
    });
}

TEST(SaveManager, TheGameCommitsWhatEachFrameSaved) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        SaveManager::Save(BrantelSaveKeys::CurrencyAmount, 10.5f);
        SaveManager::Save(BrantelSaveKeys::Highscore, 3);
        // The end of this frame commits 10.5 and 3. The save and the delete after it belong to a
        // frame that never ends, so the next launch still finds both earlier values.
        app.Step();
        SaveManager::Save(BrantelSaveKeys::CurrencyAmount, 99.f);
        SaveManager::Delete(BrantelSaveKeys::Highscore);
        Killed();
    });
    phone.LaunchEngine([](App& app) {
        EXPECT_EQ(SaveManager::Load(BrantelSaveKeys::CurrencyAmount, 0.f), 10.5f);
        EXPECT_EQ(SaveManager::Load(BrantelSaveKeys::Highscore, 0), 3);
        // What was saved before the app went to the background is kept, for a phone may end it without a word.
        SaveManager::Save(BrantelSaveKeys::CurrencyAmount, 12.f);
        // Going to the background commits at once, without a further frame, so 12 outlives the
        // kill that follows.
        app.GoToBackground();
        Killed();
    });
    phone.LaunchEngine([](App&) { EXPECT_EQ(SaveManager::Load(BrantelSaveKeys::CurrencyAmount, 0.f), 12.f); });
}

TEST(SaveManager, DeleteAllWipesEveryProgressKeyAndLeavesStoredPreferences) {
    const std::vector<std::string> keys = {BrantelSaveKeys::Score,
                                           std::string(BrantelSaveKeys::UpgradePrefix) + "Speed", "SnakeInventory",
                                           "CurrentSkinType"};
    Phone phone;
    phone.LaunchEngine([&keys](App&) {
        for (const std::string& key : keys)
            SaveManager::Save(key, 4);
        // Preferences are a store apart from progress, and the wipe must not reach it.
        Storage::Preferences().Set("Volume", 0.5f);
    });
    phone.LaunchEngine([&keys](App&) {
        // Takes effect within the launch: the loads below already give their fallback of -1 and
        // not the stored 4.
        SaveManager::DeleteAll();
        for (const std::string& key : keys) {
            EXPECT_FALSE(SaveManager::Exists(key)) << key;
            EXPECT_EQ(SaveManager::Load(key, -1), -1) << key;
        }
        // Progress saved after the wipe, in the same frame, is kept.
        SaveManager::Save(BrantelSaveKeys::IsFirstLaunch, false);
    });
    phone.LaunchEngine([](App&) {
        // ElementsAre demands the whole list, so a leftover key from the first launch would fail
        // here as well.
        EXPECT_THAT(Storage::Progress().Keys(), testing::ElementsAre(BrantelSaveKeys::IsFirstLaunch));
        EXPECT_EQ(Storage::Preferences().Get("Volume", 1.f), 0.5f);
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::SaveSystem
