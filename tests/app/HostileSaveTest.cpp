// Saves that a crash, a bad disk or a meddling player left: files cut short or with flipped bytes, every stored key
// holding values out of range or of the wrong kind, and hostile names. The game starts, says in its log what it could
// not use, keeps the rest, shows names as they were written, and a monkey then finds every screen usable.
#include "tests/app/Monkey.h"

#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "tests/game/Scripts/UI/ShopFixture.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace Zorvek::Tests {
namespace {

namespace fs = std::filesystem;
using Brantel::Scripts::Systems::SaveSystem::SaveManager;
using Scripts::Game::ChallengeManager;
using Scripts::Game::EventManager;
using Scripts::Game::Challenges_System::Challenge;
using Json = nlohmann::json;

constexpr std::array Tables{"progress", "preferences"};

fs::path SaveFile(const Phone& phone) {
    return phone.dataFolder / "zorvek.db";
}

// Runs statements on the closed save file, as harm from outside the game would, and gives the rows they select.
std::vector<std::pair<std::string, std::string>> OnTheFile(const fs::path& file, const std::string& sql,
                                                           const std::vector<std::string>& texts = {}) {
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    for (std::size_t index = 0; index < texts.size(); ++index) {
        sqlite3_bind_blob(statement, static_cast<int>(index) + 1, texts[index].data(),
                          static_cast<int>(texts[index].size()), SQLITE_TRANSIENT);
    }
    std::vector<std::pair<std::string, std::string>> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto text = [statement](int column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        };
        rows.emplace_back(text(0), text(1));
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

void SetStored(const fs::path& file, const char* table, const std::string& key, const std::string& value) {
    // Stored as text, whatever bytes it holds, as the game stores its own.
    OnTheFile(file,
              fmt::format("INSERT OR REPLACE INTO {} (key, value) VALUES (CAST(?1 AS TEXT), CAST(?2 AS TEXT))", table),
              {key, value});
}

// A save of some standing: a few levels' fruit banked, coins, two skins, a claimed challenge, a board of rivals and
// an event under way, with the keys each of those writes.
void PlayAWhile(Phone& phone) {
    phone.Launch([](App& app) {
        Monkey way(app, 7);
        ASSERT_TRUE(way.ReachUsableMenu());
        GameCurrencyManager::SetCurrencyAmount(2500);
        GameDataManager::SetPlayerName("Zed");
        SaveManager::Save(SaveKeys::PlayerName, GameDataManager::PlayerName);
        ASSERT_TRUE(way.PlayStartsALevel());
        ASSERT_NO_FATAL_FAILURE(SteerForFruit(app, 3));
        ASSERT_TRUE(way.ReachUsableMenu());
        ChallengeManager::Credit(ChallengeManager::CurrentChallenge()->ChallengeType(),
                                 ChallengeManager::CurrentChallenge()->ActionAmount());
        ChallengeManager::CurrentChallenge()->Claim();
        OpenShop(app);
        app.Tap("Skins Shop/Common Buttons/Random Coins");
        app.Run(4);
        ASSERT_TRUE(way.ReachUsableMenu());
        app.Tap("Leaderboard Button");
        app.Run(1);
        ASSERT_TRUE(way.ReachUsableMenu());
    });
}

// After start-up: the menu is reached and works, and a monkey plays a while on whatever the save left.
void PlayOnIt(App& app, std::uint64_t seed, float seconds) {
    Monkey monkey(app, seed);
    ASSERT_NO_FATAL_FAILURE(monkey.ProveTheMenuWorks());
    monkey.Play(seconds);
    ASSERT_NO_FATAL_FAILURE(monkey.ProveTheMenuWorks());
}

// What the game says when it cannot use a stored value or file. These, and nothing else, may be logged as errors.
void ExpectTheStoreToComplain(App& app) {
    app.ExpectError("is damaged");
    app.ExpectError("is not of the kind asked for");
}

// Rewrites every number in a value.
Json WithNumbers(Json value, const Json& number) {
    if (value.is_number())
        return number;
    if (value.is_array() || value.is_object()) {
        for (auto& item : value)
            item = WithNumbers(item, number);
    }
    return value;
}

struct Harm {
    const char* name;
    // The stored text that replaces one; the same text for a value that is not JSON.
    std::function<std::string(const std::string& stored)> change;
};

std::string Rewritten(const std::string& stored, const std::function<Json(const Json&)>& change) {
    const Json value = Json::parse(stored, nullptr, false);
    return value.is_discarded() ? stored : change(value).dump();
}

const std::vector<Harm>& Harms() {
    static const std::vector<Harm> harms{
        {"LargestWholeNumbers",
         [](const std::string& text) {
             return Rewritten(text, [](const Json& value) { return WithNumbers(value, 2147483647); });
         }},
        {"SmallestWholeNumbers",
         [](const std::string& text) {
             return Rewritten(text, [](const Json& value) { return WithNumbers(value, -2147483647 - 1); });
         }},
        {"MinusOne",
         [](const std::string& text) {
             return Rewritten(text, [](const Json& value) { return WithNumbers(value, -1); });
         }},
        {"HugeNumbers",
         [](const std::string& text) {
             return Rewritten(text, [](const Json& value) { return WithNumbers(value, 3e38); });
         }},
        {"BeyondWholeNumbers",
         [](const std::string& text) {
             return Rewritten(text, [](const Json& value) { return WithNumbers(value, 5e9); });
         }},
        {"Fractions",
         [](const std::string& text) {
             return Rewritten(text, [](const Json& value) { return WithNumbers(value, 0.5); });
         }},
        {"OtherKinds",
         [](const std::string& text) {
             return Rewritten(text, [](const Json& value) {
                 return value.is_string() ? Json(12) : value.is_array() ? Json::object() : Json("twelve");
             });
         }},
        {"EmptyOrNothing",
         [](const std::string& text) {
             return Rewritten(text, [](const Json& value) {
                 return value.is_array() ? Json::array() : value.is_object() ? Json::object() : Json();
             });
         }},
        {"FarDates",
         [](const std::string& text) {
             return Rewritten(text, [](const Json& value) {
                 return value.is_string() ? Json("9999-12-31 23:59:59") : WithNumbers(value, 99999);
             });
         }},
        {"UnreadableText", [](const std::string&) { return std::string("{\"cut sh\xff"); }},
    };
    return harms;
}

// Keys whose values each case leaves alone, to see that they are kept.
bool IsKeptAlone(const std::string& key) {
    return key == SaveKeys::PlayerName || key.starts_with("Unlocked");
}

void PrintTo(const Harm& harm, std::ostream* out) {
    *out << harm.name;
}

class HostileValues : public testing::TestWithParam<Harm> {};

// Every stored key but a few holds the harm at once; the game starts on it, keeps the few as they were, and plays.
TEST_P(HostileValues, TheGameStartsKeepsWhatIsValidAndPlaysOn) {
    Phone phone;
    PlayAWhile(phone);
    const fs::path file = SaveFile(phone);
    std::map<std::string, std::string> kept;
    int harmed = 0;
    for (const char* table : Tables) {
        for (const auto& [key, value] : OnTheFile(file, fmt::format("SELECT key, value FROM {}", table))) {
            if (IsKeptAlone(key)) {
                kept[key] = value;
                continue;
            }
            const std::string changed = GetParam().change(value);
            harmed += changed != value ? 1 : 0;
            SetStored(file, table, key, changed);
        }
    }
    ASSERT_GT(harmed, 20) << "the save holds too little to harm";
    ASSERT_TRUE(kept.contains(SaveKeys::PlayerName));

    phone.Launch([&kept](App& app) {
        ExpectTheStoreToComplain(app);
        EXPECT_EQ(Encode(GameDataManager::PlayerName), kept.at(SaveKeys::PlayerName));
        for (const SkinSettings& skin : GameDataManager::SkinsSettings) {
            if (const auto found = kept.find("Unlocked" + NameOf(skin.SkinType())); found != kept.end()) {
                EXPECT_EQ(Encode(skin.Unlocked), found->second) << NameOf(skin.SkinType());
            }
        }
        PlayOnIt(app, 11, 25);
    });
    // What the launch made of it is a save the next one takes as it is.
    phone.Launch([](App& app) {
        ExpectTheStoreToComplain(app);
        PlayOnIt(app, 12, 10);
    });
}

INSTANTIATE_TEST_SUITE_P(Saves, HostileValues, testing::ValuesIn(Harms()),
                         [](const testing::TestParamInfo<Harm>& info) { return std::string(info.param.name); });

// The long run, by hand: each harm in each key alone, the rest of the save as it was.
TEST(HostileValues, DISABLED_EachHarmInEachKeyAlone) {
    Phone played;
    PlayAWhile(played);
    std::vector<std::tuple<const char*, std::string, std::string>> rows;
    for (const char* table : Tables) {
        for (const auto& [key, value] : OnTheFile(SaveFile(played), fmt::format("SELECT key, value FROM {}", table)))
            rows.emplace_back(table, key, value);
    }
    int launches = 0;
    for (const auto& [table, key, value] : rows) {
        for (const Harm& harm : Harms()) {
            const std::string changed = harm.change(value);
            if (changed == value)
                continue;
            SCOPED_TRACE(fmt::format("{} in {}", harm.name, key));
            Phone phone;
            fs::copy_file(SaveFile(played), SaveFile(phone));
            SetStored(SaveFile(phone), table, key, changed);
            phone.Launch([&](App& app) {
                ExpectTheStoreToComplain(app);
                PlayOnIt(app, static_cast<std::uint64_t>(launches), 20);
            });
            ++launches;
        }
    }
    std::printf("hostile values: %d launches over %zu keys\n", launches, rows.size());
}

constexpr int Most = std::numeric_limits<int>::max();

// Counts that a save holds at the very end of what they can hold stay there as play adds to them, a challenge's
// target below nothing is drawn again, and the event's fruit below nothing ranks last.
TEST(HostileValues, CountsSavedAtTheirEndsStayThereAsPlayAddsToThem) {
    Phone phone;
    phone.LaunchManagers([](App&) {
        for (const char* key : {SaveKeys::StartsCount, SaveKeys::TotalGamePlayTime, SaveKeys::RateUsSkipCount,
                                SaveKeys::PlayerTotalFruitsCount})
            SaveManager::Save(key, Most);
        SaveManager::Save(SaveKeys::SnakeInventory, Inventory{{FoodType::Apple}, {Most}, 0});
        SaveManager::Save(std::string(SaveKeys::ActionAmount) + ChallengeManager::CurrentChallenge()->Name(), -3000);
        SaveManager::Save(SaveKeys::PlayerTotalFruitsCountEvent, -Most - 1);
    });
    phone.LaunchManagers([](App& app) {
        EXPECT_EQ(app.TimesLogged("below 0; a target is drawn afresh"), 1);
        Challenge& challenge = *ChallengeManager::CurrentChallenge();
        EXPECT_GE(challenge.ActionAmount(), 0);
        ChallengeManager::Credit(challenge.ChallengeType(), 1);
        GameDataManager::IncrementStartsCount();
        GameDataManager::UpdateTotalGamePlayTime(90);
        GameDataManager::SkipRateUs();
        const LocationProgress result{.FoodTypes = {FoodType::Apple}, .FoodsCount = {5}, .Level = 1, .CoinsCount = 3};
        GameDataManager::SaveLocationProgress(result);
        LeaderBoardManager::UpdateLeaderBoardData(result);
        EXPECT_EQ(GameDataManager::StartsCount, Most);
        EXPECT_EQ(GameDataManager::TotalGamePlayTime, Most);
        EXPECT_EQ(GameDataManager::RateUsSkipCount, Most);
        EXPECT_EQ(GameDataManager::SnakeInventory.FoodsCount.at(0), Most);
        EXPECT_EQ(LeaderBoardManager::PlayerTotalFruitsCount, Most);
        // Fruit below nothing in the event, against rivals who have some, is the lowest place there is.
        for (auto& rival : EventManager::EnemyDataForLeaderBoardsEvent)
            rival.FruitsCount = 100;
        EventManager::UpdatePlayerPosition();
        EXPECT_EQ(EventManager::PlayerPositionEvent, EventManager::LowestPlace);
    });
}

class HostileFiles : public testing::TestWithParam<int> {};

// A save file cut short, with the copy of the last clean start kept (0) or lost (1), or with bytes flipped in 8, 12,
// 16 or 20 places (2 to 5): the game starts, on what it could keep, and plays.
TEST_P(HostileFiles, CutShortOrFlippedTheGameStartsAndPlays) {
    const int damage = GetParam();
    Phone phone;
    PlayAWhile(phone);
    // Once more, so that the copy kept at a clean start is of this save too.
    phone.Launch([](App&) {});
    const auto balance = OnTheFile(SaveFile(phone), "SELECT key, value FROM progress WHERE key = 'RVK_CA'");
    ASSERT_EQ(balance.size(), 1u);
    std::string bytes = ReadFile(SaveFile(phone));
    ASSERT_GT(bytes.size(), 8192u);
    RandomSequence chance(static_cast<std::uint64_t>(damage) + 1);
    if (damage < 2) {
        bytes.resize(static_cast<std::size_t>(chance.Range(100, static_cast<int>(bytes.size()) - 1)));
    } else {
        // The pages beyond the first hold the values; a flip there may leave a file that still opens.
        for (int flip = 0; flip < 4 * damage; ++flip) {
            const auto at = static_cast<std::size_t>(chance.Range(4096, static_cast<int>(bytes.size())));
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << chance.Range(0, 8)));
        }
    }
    WriteFile(SaveFile(phone), bytes);
    if (damage == 1)
        fs::remove(phone.dataFolder / "zorvek.db-last-good");
    phone.Launch([&balance, damage](App& app) {
        ExpectTheStoreToComplain(app);
        // The copy of the last clean start holds the balance; without it the game starts afresh.
        const std::string kept = Encode(GameCurrencyManager::CurrencyAmount());
        if (app.TimesLogged("goes on from the last good copy") > 0) {
            EXPECT_EQ(kept, balance.front().second);
        }
        if (app.TimesLogged("starts afresh") > 0 || damage == 1) {
            EXPECT_EQ(kept, "0");
        }
        if (damage == 0) {
            EXPECT_EQ(app.TimesLogged("goes on from the last good copy"), 1);
        }
        PlayOnIt(app, 21, 20);
    });
}

INSTANTIATE_TEST_SUITE_P(Damage, HostileFiles, testing::Range(0, 6));

// Names as a hostile save holds them: the player's and the rivals', shown as written wherever they are shown.
TEST(HostileNames, AreShownAsWrittenOnTheBoardsAndInTheLevel) {
    const std::vector<std::string> names{"<color=#f00>Red</color>",   "{0}{}{{",
                                         "\"quoted\" 'and' `ticked`", std::string(10000, 'W'),
                                         "<b>bold</b> <size=200>big", "\\n %s %n"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.substr(0, 30));
        Phone phone;
        TurnAdsOff(phone);
        phone.LaunchManagers([&name](App&) {
            SaveManager::Save(SaveKeys::PlayerName, name);
            auto rivals = LeaderBoardManager::EnemyDataForLeaderBoards;
            ASSERT_FALSE(rivals.empty());
            rivals.front().Name = name;
            rivals.front().FruitsCount = 1000000;
            SaveManager::Save(SaveKeys::EnemyDataForLeaderBoards, rivals);
        });
        phone.Launch([&name](App& app) {
            Monkey way(app, 3);
            ASSERT_TRUE(way.ReachUsableMenu());
            EXPECT_EQ(GameDataManager::PlayerName, name);
            app.Tap("Leaderboard Button");
            app.Run(1);
            int shown = 0;
            for (const Label* label : Scenes::Everything().GetAllInChildren<Label>()) {
                if (label->Object().IsActive() && label->Text() == name) {
                    ++shown;
                    EXPECT_FALSE(label->style.markup) << label->Object().Name();
                }
            }
            EXPECT_GE(shown, 2) << "the player and the rival on the board";
            ASSERT_TRUE(way.ReachUsableMenu());
            ASSERT_TRUE(way.PlayStartsALevel());
            app.Run(1);
            const bool isInTheRanking =
                std::ranges::any_of(Scenes::Everything().GetAllInChildren<Label>(), [&name](const Label* label) {
                    return label->Object().IsActive() && label->Text() == name && !label->style.markup;
                });
            EXPECT_TRUE(isInTheRanking);
            ASSERT_TRUE(way.ReachUsableMenu());
        });
    }
}

// A name whose bytes are not UTF-8, as only a damaged file holds it: the value cannot be read, the default name is
// used, and the rest of the save is kept.
TEST(HostileNames, OneThatIsNotUtf8IsLoggedAndTheDefaultUsed) {
    Phone phone;
    TurnAdsOff(phone);
    phone.LaunchManagers([](App&) { GameCurrencyManager::SetCurrencyAmount(321); });
    SetStored(SaveFile(phone), "progress", SaveKeys::PlayerName, "\"Bo\xff\xfe\xc3\"");
    phone.Launch([](App& app) {
        EXPECT_EQ(GameDataManager::PlayerName, "Player");
        EXPECT_EQ(app.TimesLogged("unreadable"), 1);
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 321);
        PlayOnIt(app, 5, 10);
    });
}

} // namespace
} // namespace Zorvek::Tests
