// The game killed at random moments around banking a level (doubled by the bonus ad or not), the bonus level that a
// full bonus bar opens, buying a skin, coins for an ad, an ad toward a skin won by ads, a boost for an ad, claiming the
// daily challenge and the weekly event's prize, and started again on the same
// data folder. Before each of these the launch notes in a journal what the player owns and what the step may make of
// it; after each kill the next launch, once its menu is usable, finds the coins and goods as they were before the step
// or as it leaves them, and never anything else: nothing lost, nothing paid twice.
#include "engine/storage/Encoding.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "game/Scripts/Game/LevelScreen.h"
#include "game/Scripts/UI/BoostsPanelManager.h"
#include "game/Scripts/UI/PreviewBoostForShop.h"
#include "tests/app/Monkey.h"
#include "tests/game/Scripts/UI/ShopFixture.h"
#include "tests/support/TemporaryFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

namespace Zorvek::Tests {
namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Brantel::Scripts::Systems::SaveSystem::SaveManager;
using Scripts::Game::ChallengeManager;
using Scripts::Game::EventManager;
using Scripts::Game::Challenges_System::ChallengeState;

constexpr const char* AnyChallenge = "*";

// What the player owns, read from the game's state.
struct Ledger {
    // The balance and the coins of a banked level that the menu has not paid into it yet.
    int coins = 0;
    std::string skins;
    // Skins that an opened island made available.
    std::string levelSkins;
    int lastOpenIsland = 0;
    // The fruit tallied toward the next island.
    std::string tally;
    // The daily challenge by name and state, or AnyChallenge when a step may move it on.
    std::string challenge;
    int event = -1;
    // The boost that runs, or AnyChallenge in what a step leaves when the step has nothing to do with boosts: a
    // running boost ends on the clock whenever its time is up.
    std::string boost;
    // The bonus bar, "available" once full, or AnyChallenge when the step leaves it to the level's fruit.
    std::string bonus;
    // The ads watched toward each skin, by skin.
    std::string adSkins;

    static void Fields(auto& self, auto field) {
        field("coins", self.coins);
        field("skins", self.skins);
        field("levelSkins", self.levelSkins);
        field("lastOpenIsland", self.lastOpenIsland);
        field("tally", self.tally);
        field("challenge", self.challenge);
        field("event", self.event);
        field("boost", self.boost);
        field("bonus", self.bonus);
        field("adSkins", self.adSkins);
    }

    bool Fits(const Ledger& expected) const {
        return coins == expected.coins && skins == expected.skins && levelSkins == expected.levelSkins &&
               lastOpenIsland == expected.lastOpenIsland && tally == expected.tally &&
               (expected.challenge == AnyChallenge || challenge == expected.challenge) && event == expected.event &&
               (expected.boost == AnyChallenge || boost == expected.boost) &&
               (expected.bonus == AnyChallenge || bonus == expected.bonus) && adSkins == expected.adSkins;
    }
};

std::string Describe(const Ledger& ledger) {
    return Encode(ledger);
}

using Tally = std::map<FoodType, int>;

std::string TextOf(const Tally& tally) {
    std::string text;
    for (const auto& [type, count] : tally) {
        if (count > 0)
            text += fmt::format("{}:{} ", NameOf(type), count);
    }
    return text;
}

std::string SkinsWhere(bool (*owned)(const SkinSettings&)) {
    std::string text;
    for (const SkinSettings& skin : GameDataManager::SkinsSettings) {
        if (owned(skin))
            text += NameOf(skin.SkinType()) + " ";
    }
    return text;
}

Tally TallyNow() {
    Tally tally;
    const Inventory& inventory = GameDataManager::SnakeInventory;
    for (std::size_t entry = 0; entry < inventory.FoodsTypes.size() && entry < inventory.FoodsCount.size(); ++entry)
        tally[inventory.FoodsTypes[entry]] += inventory.FoodsCount[entry];
    return tally;
}

// The daily challenge by name and state. A claimed one waits for the next; its state is not kept, so a restart has
// it completed again, and only the wait tells it was claimed.
std::string ChallengeNow(std::optional<ChallengeState> state = std::nullopt) {
    const auto* challenge = ChallengeManager::CurrentChallenge();
    if (!challenge)
        return "none";
    if (!ChallengeManager::ChallengeIsActive() || state == ChallengeState::Claimed)
        return challenge->Name() + " waits";
    return fmt::format("{} {}", challenge->Name(), NameOf(state.value_or(challenge->CurrentState())));
}

std::string BoostNow() {
    const auto* boost = GameDataManager::CurrentBoost;
    return boost && boost->RemainingSeconds() > 0 ? NameOf(boost->BoostType()) : "none";
}

std::string BonusNow() {
    const auto& bonus = GameDataManager::BonusLevelSettings;
    return bonus.Available ? "available" : std::to_string(bonus.CurrentAmountFruits);
}

std::string AdSkinsNow() {
    std::string text;
    for (const SkinSettings& skin : GameDataManager::SkinsSettings) {
        if (skin.AdvCountUnlocked > 0)
            text += fmt::format("{}:{} ", NameOf(skin.SkinType()), skin.AdvCountUnlocked);
    }
    return text;
}

Ledger LedgerNow() {
    Ledger ledger;
    ledger.coins = static_cast<int>(GameCurrencyManager::CurrencyAmount()) + GameDataManager::SnakeInventory.CoinsCount;
    ledger.skins = SkinsWhere([](const SkinSettings& skin) { return skin.Unlocked; });
    ledger.levelSkins = SkinsWhere([](const SkinSettings& skin) { return skin.LevelUnlocked; });
    ledger.lastOpenIsland = GameDataManager::LastOpenLocationIndex;
    ledger.tally = TextOf(TallyNow());
    ledger.challenge = ChallengeNow();
    ledger.event = EventManager::CurrentEventIndex;
    ledger.boost = BoostNow();
    ledger.bonus = BonusNow();
    ledger.adSkins = AdSkinsNow();
    return ledger;
}

// A step under way: what was owned before it, and what it may leave.
struct Step {
    std::string name;
    Ledger before;
    std::vector<Ledger> afters;
    DateTime now;

    static void Fields(auto& self, auto field) {
        field("name", self.name);
        field("before", self.before);
        field("afters", self.afters);
        field("now", self.now);
    }
};

// The journal that outlives each launch: one line a step, written whole before the step begins.
class Journal {
public:
    explicit Journal(std::filesystem::path file) : file(std::move(file)) {}

    void Write(const Step& step) const {
        const std::string line = Encode(step) + "\n";
        const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(write(descriptor, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        close(descriptor);
    }

    // Whether a launch found the last step undone or done.
    void NoteFound(const std::string& which) const {
        WriteFile(file.string() + "-found", ReadFile(file.string() + "-found") + which + "\n");
    }

    std::string LastFound() const {
        const std::string text = ReadFile(file.string() + "-found");
        const std::size_t start = text.find_last_of('\n', text.size() - 2);
        return text.empty() ? "" : text.substr(start == std::string::npos ? 0 : start + 1, text.size() - start - 2);
    }

    std::optional<Step> Last() const {
        const std::string text = ReadFile(file);
        if (text.empty())
            return std::nullopt;
        const std::size_t end = text.find_last_of('\n');
        const std::size_t start = text.find_last_of('\n', end - 1);
        const std::string line = text.substr(start == std::string::npos ? 0 : start + 1, end - start - 1);
        return Data::Parse(line, "journal").As<Step>();
    }

private:
    std::filesystem::path file;
};

// As the menu's banking makes of a ledger whose tally meets the next island's targets: the island opens, its skin
// becomes available and the tally starts again. Nothing otherwise.
std::optional<Ledger> Opened(Ledger ledger, const Tally& tally) {
    const int island = ledger.lastOpenIsland;
    if (island >= static_cast<int>(GameDataManager::Locations.size()) - 1)
        return std::nullopt;
    const auto& steps = GameDataManager::UnlockSettings.UnlockSettings();
    if (island < static_cast<int>(steps.size())) {
        for (const auto& target : steps[static_cast<std::size_t>(island)].FoodsSettingsForOpenLocation()) {
            const auto found = tally.find(target.FoodType());
            if (found == tally.end() || found->second < target.FoodCount())
                return std::nullopt;
        }
    }
    ledger.lastOpenIsland = island + 1;
    ledger.tally.clear();
    if (SkinSettings* skin = GameDataManager::Locations[static_cast<std::size_t>(island + 1)].SkinSettings();
        skin && !skin->LevelUnlocked) {
        skin->LevelUnlocked = true;
        ledger.levelSkins = SkinsWhere([](const SkinSettings& each) { return each.LevelUnlocked; });
        skin->LevelUnlocked = false;
    }
    return ledger;
}

// The ledger, and the one the menu may make of it when the next island is due.
std::vector<Ledger> WithOpening(const Ledger& ledger, const Tally& tally) {
    std::vector<Ledger> ledgers{ledger};
    if (const auto opened = Opened(ledger, tally))
        ledgers.push_back(*opened);
    return ledgers;
}

// What a step may change beyond coins, goods and the tally.
struct Concerns {
    bool boost = false;
    bool bonus = false;
};

// The player of one launch: finds the ledger as the journal allows, then takes steps until the launch is killed.
class Player {
public:
    Player(App& app, const Journal& journal, std::uint64_t seed)
        : app(app), journal(journal), chance(seed), way(app, seed ^ 0x5eed) {
        app.consent.isConsentRegion = false;
        app.ads.showSeconds = 0.5f;
        app.ads.loadSeconds = 0.1f;
        app.ads.fills = true;
        // Every ad is watched; the kills do the damage here.
        app.ads.outcomes.clear();
    }

    void Settle() {
        ASSERT_TRUE(way.ReachUsableMenu()) << way.History();
        // The menu has banked and its buttons are back.
        ASSERT_TRUE(app.RunUntil(
            [this] {
                return app.Find("Play Button")->Require<Engine::Button>().IsEnabled() && app.CanTap("Play Button");
            },
            10))
            << way.History();
        ASSERT_TRUE(way.ReachUsableMenu()) << way.History();
    }

    // What the last launch left is what the journal's last step allows.
    void CheckAgainst(const std::optional<Step>& last) {
        ASSERT_NO_FATAL_FAILURE(Settle());
        const Ledger found = LedgerNow();
        ExpectIslandsGaveTheirSkins();
        if (!last)
            return;
        const bool fits = found.Fits(last->before) ||
                          std::ranges::any_of(last->afters, [&](const Ledger& after) { return found.Fits(after); });
        journal.NoteFound(found.Fits(last->before) ? "before" : "after");
        EXPECT_TRUE(fits) << "after a kill during \"" << last->name << "\" the game holds\n  " << Describe(found)
                          << "\nbut before the step it held\n  " << Describe(last->before)
                          << "\nand the step may leave any of\n  " << [&] {
                                 std::string text;
                                 for (const Ledger& after : last->afters)
                                     text += Describe(after) + "\n  ";
                                 return text;
                             }();
    }

    // Steps at random until the kill that one of them arranged ends the launch.
    void TakeSteps(int steps) {
        for (int step = 0; step < steps && !testing::Test::HasFailure(); ++step) {
            const float roll = chance.Value();
            if (roll < 0.28f)
                BankALevel();
            else if (roll < 0.38f)
                BankALevel(true);
            else if (roll < 0.54f)
                BuyASkin();
            else if (roll < 0.64f)
                ClaimTheChallenge();
            else if (roll < 0.72f)
                CoinsForAnAd();
            else if (roll < 0.8f)
                ABoostForAnAd();
            else if (roll < 0.9f)
                AnAdTowardASkin();
            else
                EndTheEvent();
            if (testing::Test::HasFailure())
                return;
            Settle();
            // A kill arranged for this step ends it, whatever comes meanwhile: the journal's last step is the one
            // it fell in.
            while (isKillDue)
                app.Step();
        }
    }

private:
    // Notes the step and, often, arranges the kill somewhere within its first `frames` frames. The boost is looked at
    // only after a step that takes one, and the bonus bar, which a level's fruit fills, only after the bonus level.
    void Begin(const std::string& name, std::vector<Ledger> afters, int frames, Concerns concerns = {}) {
        Ledger before = LedgerNow();
        if (!concerns.boost) {
            before.boost = AnyChallenge;
            for (Ledger& after : afters)
                after.boost = AnyChallenge;
        }
        if (!concerns.bonus) {
            before.bonus = AnyChallenge;
            for (Ledger& after : afters)
                after.bonus = AnyChallenge;
        }
        // Undone, the step leaves what was there, which the next menu may still open an island on.
        if (auto opened = Opened(before, TallyNow())) {
            opened->challenge = AnyChallenge;
            opened->boost = AnyChallenge;
            afters.push_back(*opened);
        }
        journal.Write({.name = name, .before = before, .afters = std::move(afters), .now = app.device.now});
        if (chance.Value() < 0.5f) {
            // Half of them in the first frames, where the step's own press lands and is saved.
            const int frame = chance.Value() < 0.5f ? chance.Range(1, 5) : chance.Range(1, frames);
            app.KillDuringFrame(frame, static_cast<std::uint64_t>(chance.Range(0, 1 << 30)));
            isKillDue = true;
        }
    }

    // Not a step of the player's: the state that the next steps need, noted as a step that cannot be killed.
    void Prepare(const std::string& name, const std::function<void()>& change) {
        Ledger before = LedgerNow();
        before.boost = AnyChallenge;
        before.bonus = AnyChallenge;
        change();
        app.Step();
        Ledger after = LedgerNow();
        after.boost = AnyChallenge;
        after.bonus = AnyChallenge;
        // The clock it may have moved can bring the next challenge.
        after.challenge = AnyChallenge;
        journal.Write(
            {.name = name, .before = before, .afters = WithOpening(after, TallyNow()), .now = app.device.now});
    }

    // A level played for a few seconds and left by the pause popup, or collected on its end screen when it ended
    // meanwhile; either banks it. The menu then pays its coins, and opens the next island when the tally meets its
    // targets, as it is made to every other time. The bonus level, of coins alone, is started by the full bonus bar's
    // button and banks as a level does, emptying the bar.
    void BankALevel(bool isBonus = false) {
        if (!isBonus && chance.Value() < 0.5f)
            Prepare("fill the tally", [] { FillTheTallyToTheTargets(); });
        if (isBonus) {
            if (!GameDataManager::BonusLevelSettings.Available) {
                Prepare("fill the bonus bar", [] {
                    auto& bonus = GameDataManager::BonusLevelSettings;
                    bonus.Advance(bonus.NeedAmountFruits());
                });
                ASSERT_TRUE(way.ReachUsableMenu()) << way.History();
            }
            ASSERT_TRUE(app.CanTap("Bonus Button")) << way.History();
            app.Tap("Bonus Button");
            // The bonus level's snake comes a moment after the level starts; as the first level ever it holds for
            // the steering tutorial's panel.
            ASSERT_TRUE(app.RunUntil(
                [this] {
                    if (app.CanTap("Steering Tutorial/OK"))
                        app.Tap("Steering Tutorial/OK");
                    return GameStateManager::CurrentState() == GameState::Game &&
                           !LevelSetUp().SnakesTransforms().empty();
                },
                5))
                << way.History();
            ASSERT_TRUE(GameDataManager::BonusLevelSettings.Active);
        } else {
            ASSERT_TRUE(way.PlayStartsALevel()) << way.History();
        }
        SteerAWhile(chance.Range(1.0f, 6.0f));
        // A tutorial's panel that came up as the steering ended is confirmed, as a player would.
        for (int panel = 0; panel < 2; ++panel) {
            for (const char* ok : {"Steering Tutorial/OK", "Sprint Tutorial/OK"}) {
                if (app.CanTap(ok)) {
                    app.Tap(ok);
                    app.Step(2);
                }
            }
        }
        if (GameStateManager::CurrentState() == GameState::Game && chance.Value() < 0.4f) {
            // The clock wound on to its end, as 90 seconds of play would bring it, to reach the end screens often.
            Scripts::UI::LevelScreen::Instance->OnComplete();
            app.Step(2);
        }
        std::string button;
        LocationProgress result;
        if (GameStateManager::CurrentState() == GameState::Game) {
            app.Tap("Home");
            app.Run(0.6f);
            ASSERT_TRUE(app.CanTap("Pause/Yes")) << way.History();
            // The game stands still under the popup, so the result is what the snake holds now.
            result = PlayerBody().CalculateFoods();
            button = "Pause/Yes";
        } else {
            const auto collect = [this] {
                return app.CanTap("Level Failed/Collect") || app.CanTap("Level Complete/Collect");
            };
            const bool isShown = app.RunUntil(
                [&] {
                    if (app.CanTap("Revive Offer/Skip"))
                        app.Tap("Revive Offer/Skip");
                    return collect();
                },
                10);
            ASSERT_TRUE(isShown) << way.History();
            // Once Collect has popped in.
            app.Run(1);
            const bool failed = app.CanTap("Level Failed/Collect");
            button = failed ? "Level Failed/Collect" : "Level Complete/Collect";
            ASSERT_TRUE(EndScreenManager().CurrentLocationProgress());
            result = *EndScreenManager().CurrentLocationProgress();
            const std::string bonus = failed ? "Level Failed/Bonus" : "Level Complete/Bonus";
            if (app.CanTap(bonus) && chance.Value() < 0.5f) {
                DoubleAndCollect(bonus, button, result);
                return;
            }
        }
        Ledger after = LedgerNow();
        after.coins += result.CoinsCount;
        Tally tally = TallyNow();
        for (std::size_t entry = 0; entry < result.FoodTypes.size(); ++entry)
            tally[result.FoodTypes[entry]] += result.FoodsCount[entry];
        after.tally = TextOf(tally);
        // The level's fruit may move the challenge on.
        after.challenge = AnyChallenge;
        if (isBonus) {
            after.bonus = "0";
            Begin(button == "Pause/Yes" ? "leave the bonus level" : "collect the bonus level",
                  WithOpening(after, tally), 240, {.bonus = true});
        } else {
            Begin(button == "Pause/Yes" ? "leave a level" : "collect a level", WithOpening(after, tally), 240);
        }
        app.Tap(button);
    }

    // The bonus ad doubles the level's coins and fruit on the end screen; only Collect banks them, so a kill before it
    // leaves what was there.
    void DoubleAndCollect(const std::string& bonus, const std::string& collect, LocationProgress result) {
        Ledger after = LedgerNow();
        after.coins += 2 * result.CoinsCount;
        Tally tally = TallyNow();
        for (std::size_t entry = 0; entry < result.FoodTypes.size(); ++entry)
            tally[result.FoodTypes[entry]] += 2 * result.FoodsCount[entry];
        after.tally = TextOf(tally);
        after.challenge = AnyChallenge;
        Begin("double and collect a level", WithOpening(after, tally), 240);
        app.Tap(bonus);
        if (!app.RunUntil([] { return EndScreenManager().BonusWasReceived(); }, 5)) {
            ADD_FAILURE() << "the bonus ad paid nothing\n" << way.History();
            return;
        }
        // Once the doubled count has run up and Collect takes presses again.
        app.Run(1.5f);
        ASSERT_TRUE(app.CanTap(collect)) << way.History();
        app.Tap(collect);
    }

    // Steers for fruit, confirming the tutorial's second panel if it comes, until the time is up or the level ends.
    void SteerAWhile(float seconds) {
        ScriptedPlayer player(app);
        bool pressed = false;
        const double end = Time::Now() + seconds;
        for (int frame = 0; Time::Now() < end && frame < 3000; ++frame) {
            const GameState state = GameStateManager::CurrentState();
            if (state == GameState::LevelFailed || state == GameState::LevelComplete)
                break;
            if (state != GameState::Game) {
                if (pressed)
                    app.Release();
                pressed = false;
                if (app.CanTap("Sprint Tutorial/OK"))
                    app.Tap("Sprint Tutorial/OK");
                else
                    app.Step();
                continue;
            }
            if (!pressed)
                app.Press(ScriptedPlayer::Anchor);
            pressed = true;
            const Vector3 toward = CarefulHeading(player);
            app.MoveTo(ScriptedPlayer::Anchor + Vector2(toward.x, toward.z) * ScriptedPlayer::DragLength);
            app.Step();
        }
        if (pressed) {
            app.Release();
            app.Step();
        }
    }

    void BuyASkin() {
        const bool isRare = chance.Value() < 0.4f;
        const SkinRarityType rarity = isRare ? SkinRarityType::Rare : SkinRarityType::Common;
        const int price = isRare ? GameDataManager::RARE_SKIN_PRICE : GameDataManager::COMMON_SKIN_PRICE;
        const auto isPrize = [rarity](const SkinSettings& skin) {
            return skin.SkinRarityType() == rarity && !skin.Unlocked &&
                   (rarity == SkinRarityType::Common || skin.UnlockType() == UnlockType::Random);
        };
        if (std::ranges::none_of(GameDataManager::SkinsSettings, isPrize))
            Prepare("lock the skins for sale again", [rarity] { LockTheSkinsForSale(rarity); });
        if (GameCurrencyManager::CurrencyAmount() < static_cast<float>(price))
            Prepare("top up the balance",
                    [] { GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() + 5000); });
        OpenShop(app);
        if (isRare) {
            app.Tap("Skins Shop/Right");
            app.Run(0.6f);
        }
        const std::string button = fmt::format("Skins Shop/{} Buttons/Random Coins", isRare ? "Rare" : "Common");
        // A rare skin to be won by level, when it is the one chosen, shows its own buttons instead.
        if (!app.CanTap(button))
            return;
        std::vector<Ledger> afters;
        for (SkinSettings& skin : GameDataManager::SkinsSettings) {
            if (!isPrize(skin))
                continue;
            skin.Unlocked = true;
            Ledger after = LedgerNow();
            skin.Unlocked = false;
            after.coins -= price;
            // A skin won counts for a challenge of its rarity.
            after.challenge = AnyChallenge;
            afters.push_back(after);
        }
        Begin(isRare ? "buy a rare skin" : "buy a common skin", afters, 200);
        app.Tap(button);
        app.Run(chance.Range(0.0f, 4.0f));
        way.ReachUsableMenu();
    }

    void CoinsForAnAd() {
        OpenShop(app);
        app.Tap("Skins Shop/Right");
        app.Run(0.6f);
        if (!app.RunUntil([this] { return app.CanTap("Skins Shop/Rare Buttons/Free Coins"); }, 3))
            return;
        Ledger after = LedgerNow();
        after.coins += GameDataManager::COINS_FOR_ADVERTISING;
        Begin("coins for an ad", {after}, 60);
        app.Tap("Skins Shop/Rare Buttons/Free Coins");
        app.Run(chance.Range(0.0f, 2.0f));
    }

    // A boost taken for an ad in the menu's boosts shop runs at once; only one runs at a time.
    void ABoostForAnAd() {
        if (BoostNow() != "none")
            return;
        app.Tap("Boosts Button");
        app.Run(1.1f);
        if (!app.CanTap("Boosts Panel/Close"))
            return;
        auto& panel = Scenes::Root().Find("Boosts Panel")->Require<Scripts::UI::BoostsPanelManager>();
        const auto& cells = panel.Cells();
        ASSERT_FALSE(cells.empty());
        const auto& cell = cells[static_cast<std::size_t>(chance.Range(0, static_cast<int>(cells.size())))];
        ASSERT_TRUE(cell && cell->Boost());
        Ledger after = LedgerNow();
        after.boost = NameOf(cell->Boost()->BoostType());
        Ledger none = LedgerNow();
        none.boost = "none";
        Begin("a boost for an ad", {after, none}, 60, {.boost = true});
        Canvas::LayOutAll();
        app.TapAt(cell->Object().Find("Cell Button")->Require<RectTransform>().ScreenRect().Center());
        app.Run(chance.Range(0.0f, 1.5f));
        way.ReachUsableMenu();
    }

    // One ad watched toward a skin that ads win, on the rare, epic or event page: its count goes up by one, and the
    // last ad gives the skin.
    void AnAdTowardASkin() {
        struct AdSkin {
            SkinType type;
            int page;
        };
        constexpr std::array AdSkins{AdSkin{SkinType::Parrot, 1}, AdSkin{SkinType::Dragon, 2},
                                     AdSkin{SkinType::Creeper, 3}};
        const AdSkin chosen = AdSkins[static_cast<std::size_t>(chance.Range(0, static_cast<int>(AdSkins.size())))];
        SkinSettings& skin = *std::ranges::find(GameDataManager::SkinsSettings, chosen.type, &SkinSettings::SkinType);
        if (skin.Unlocked || !skin.LevelUnlocked || !skin.AvailableForShop)
            Prepare("offer a skin for ads again", [&skin] { OfferForAds(skin); });
        OpenShop(app);
        for (int page = 0; page < chosen.page; ++page) {
            app.Tap("Skins Shop/Right");
            app.Run(0.4f);
        }
        const std::string cell = "Skins Shop/" + NameOf(chosen.type);
        const std::string unlock = "Skins Shop/" + NameOf(skin.SkinRarityType()) + " Buttons/Unlock";
        if (!app.CanTap(cell))
            return;
        app.Tap(cell);
        if (!app.RunUntil([] { return AdvertisingManager::IsRewardedAdAvailable(); }, 3))
            return;
        app.Step(2);
        ASSERT_TRUE(app.CanTap(unlock)) << way.History();
        skin.AdvCountUnlocked += 1;
        const bool isLast = skin.AdvCountUnlocked >= skin.AvdCountForUnlock();
        skin.Unlocked = isLast;
        Ledger after = LedgerNow();
        skin.AdvCountUnlocked -= 1;
        skin.Unlocked = false;
        // A skin won counts for a challenge.
        if (isLast)
            after.challenge = AnyChallenge;
        Begin(isLast ? "the last ad toward a skin" : "an ad toward a skin", {after}, 90);
        app.Tap(unlock);
        app.Run(chance.Range(0.0f, 2.0f));
        way.ReachUsableMenu();
    }

    // The skin locked again with no ad counted toward it, and offered in the shop.
    static void OfferForAds(SkinSettings& skin) {
        if (GameDataManager::CurrentSkin == &skin) {
            GameDataManager::ChangeSkin(*std::ranges::find_if(
                GameDataManager::SkinsSettings, [](const SkinSettings& each) { return each.UnlockFromStart(); }));
        }
        skin.Unlocked = false;
        SaveManager::Save("Unlocked" + NameOf(skin.SkinType()), false);
        skin.AdvCountUnlocked = 0;
        SaveManager::Save("AdvCountUnlocked" + NameOf(skin.SkinType()), 0);
        skin.UnlockLevel();
        skin.MakeAvailableForShop();
        GameDataManager::CheckSkinsUnlocked();
    }

    void ClaimTheChallenge() {
        Challenge* challenge = ChallengeManager::CurrentChallenge();
        ASSERT_TRUE(challenge);
        if (challenge->CurrentState() == ChallengeState::Claimed || !ChallengeManager::ChallengeIsActive()) {
            // The next challenge comes after midnight.
            Prepare("wait for the next challenge", [this] { app.device.now += std::chrono::hours(24); });
            app.Run(1);
            challenge = ChallengeManager::CurrentChallenge();
        }
        if (challenge->CurrentState() == ChallengeState::Uncompleted) {
            Prepare("complete the challenge",
                    [challenge] { ChallengeManager::Credit(challenge->ChallengeType(), challenge->ActionAmount()); });
        }
        if (challenge->CurrentState() != ChallengeState::Completed)
            return;
        app.Tap("Challenge Button");
        app.Run(1.5f);
        if (!app.CanTap("Open Chest Button"))
            return;
        app.Tap("Open Chest Button");
        app.Run(1.5f);
        ASSERT_TRUE(app.CanTap("Claim")) << way.History();
        Ledger after = LedgerNow();
        after.coins += challenge->RewardCoins();
        after.challenge = ChallengeNow(ChallengeState::Claimed);
        Begin("claim the challenge", {after}, 60);
        app.Tap("Claim");
        app.Run(chance.Range(0.0f, 1.5f));
    }

    // The clock is put past the end of the event, which the menu then ends, paying the prize of the player's place.
    void EndTheEvent() {
        if (EventManager::CurrentEventIndex == -1)
            return;
        if (chance.Value() < 0.7f) {
            Prepare("lead the event", [] {
                EventManager::PlayerTotalFruitsCountEvent += 100000;
                SaveManager::Save(SaveKeys::PlayerTotalFruitsCountEvent, EventManager::PlayerTotalFruitsCountEvent);
                EventManager::UpdatePlayerPosition();
            });
        }
        const auto& event = EventManager::Events[static_cast<std::size_t>(EventManager::CurrentEventIndex)];
        int next = -1;
        for (std::size_t index = 0; index < EventManager::Events.size(); ++index) {
            if (static_cast<int>(index) != EventManager::CurrentEventIndex &&
                !EventManager::Events[index].EventIsComplete()) {
                next = static_cast<int>(index);
                break;
            }
        }
        // Whatever place the player ends in: its prize, or none below the third.
        Ledger none = LedgerNow();
        none.event = next;
        // A day or more goes by, so the challenge may move on too.
        none.challenge = AnyChallenge;
        std::vector<Ledger> afters{none};
        for (const auto& reward : event.Rewards()) {
            SkinSettings* skin = reward.Skin();
            const bool wasOwned = skin && skin->Unlocked;
            if (skin)
                skin->Unlocked = true;
            Ledger after = LedgerNow();
            if (skin)
                skin->Unlocked = wasOwned;
            after.coins += reward.MoneyCount();
            after.event = next;
            after.challenge = AnyChallenge;
            afters.push_back(after);
        }
        Begin("end the event", afters, 60);
        app.device.now = EventManager::EventEndTime + std::chrono::seconds(1);
        app.Run(chance.Range(0.5f, 2.0f));
    }

    static void FillTheTallyToTheTargets() {
        const auto& steps = GameDataManager::UnlockSettings.UnlockSettings();
        auto island = static_cast<std::size_t>(GameDataManager::LastOpenLocationIndex);
        if (island + 1 >= GameDataManager::Locations.size()) {
            // All open: back to the second island, with the skins of the later ones to be won again.
            GameDataManager::LastOpenLocationIndex = 1;
            SaveManager::Save(SaveKeys::LastOpenLocationIndex, 1);
            for (std::size_t later = 2; later < GameDataManager::Locations.size(); ++later) {
                if (SkinSettings* skin = GameDataManager::Locations[later].SkinSettings()) {
                    skin->LevelUnlocked = false;
                    SaveManager::Save("LevelUnlocked" + NameOf(skin->SkinType()), false);
                }
            }
            island = 1;
        }
        if (island >= steps.size())
            return;
        Inventory& tally = GameDataManager::SnakeInventory;
        for (const auto& target : steps[island].FoodsSettingsForOpenLocation()) {
            const auto found = std::ranges::find(tally.FoodsTypes, target.FoodType());
            if (found == tally.FoodsTypes.end()) {
                tally.FoodsTypes.push_back(target.FoodType());
                tally.FoodsCount.push_back(target.FoodCount());
            } else {
                int& count = tally.FoodsCount[static_cast<std::size_t>(found - tally.FoodsTypes.begin())];
                count = std::max(count, target.FoodCount());
            }
        }
        SaveManager::Save(SaveKeys::SnakeInventory, tally);
    }

    // Every skin of that rarity that the shop draws at random is locked again, but the one in use.
    static void LockTheSkinsForSale(SkinRarityType rarity) {
        for (SkinSettings& skin : GameDataManager::SkinsSettings) {
            const bool isDrawn = rarity == SkinRarityType::Common || skin.UnlockType() == UnlockType::Random;
            if (skin.SkinRarityType() != rarity || !isDrawn || skin.UnlockFromStart() ||
                &skin == GameDataManager::CurrentSkin)
                continue;
            skin.Unlocked = false;
            SaveManager::Save("Unlocked" + NameOf(skin.SkinType()), false);
        }
        GameDataManager::CheckSkinsUnlocked();
    }

    // Each opened island whose skin is won by level has given it.
    static void ExpectIslandsGaveTheirSkins() {
        for (int island = 2; island <= GameDataManager::LastOpenLocationIndex; ++island) {
            const SkinSettings* skin = GameDataManager::Locations[static_cast<std::size_t>(island)].SkinSettings();
            if (skin) {
                EXPECT_TRUE(skin->LevelUnlocked) << "island " << island << " is open but its skin "
                                                 << NameOf(skin->SkinType()) << " was never made available";
            }
        }
    }

    App& app;
    const Journal& journal;
    RandomSequence chance;
    Monkey way;
    bool isKillDue = false;
};

struct KillTally {
    int launches = 0;
    int kills = 0;
    std::map<std::string, int> killedDuring;
};

// Launches on one phone until `kills` of them were killed, each checking what the one before left, and a last one
// that checks the last kill.
void KillOften(std::uint64_t seed, int kills, KillTally& tally) {
    SCOPED_TRACE(fmt::format("kill seed {}", seed));
    Phone phone;
    phone.seed = seed;
    TemporaryFolder notes;
    const Journal journal(notes.Path() / "journal");
    phone.Launch([](App& app) {
        GameDataManager::LastOpenLocationIndex = 1;
        SaveManager::Save(SaveKeys::LastOpenLocationIndex, 1);
        GameCurrencyManager::SetCurrencyAmount(3000);
        app.Step();
    });
    // The step the last kill fell in, until the launch after it has found what it left.
    std::optional<std::string> killedDuring;
    const auto countTheKill = [&] {
        if (killedDuring)
            ++tally.killedDuring[*killedDuring + ", found " + journal.LastFound()];
        killedDuring.reset();
    };
    while (tally.kills < kills) {
        const std::optional<Step> last = journal.Last();
        const auto launchSeed = seed * 7919 + static_cast<std::uint64_t>(tally.launches);
        const bool isKilled = phone.LaunchMayBeKilled([&](App& app) {
            Player player(app, journal, launchSeed);
            player.CheckAgainst(last);
            if (!testing::Test::HasFailure())
                player.TakeSteps(40);
        });
        ++tally.launches;
        if (testing::Test::HasFailure())
            return;
        countTheKill();
        if (isKilled) {
            ++tally.kills;
            const std::optional<Step> during = journal.Last();
            killedDuring = during ? during->name : "the launch";
            // The killed launch's clock did not come back; it goes on from where the launch noted it last.
            if (during)
                phone.now = during->now + std::chrono::seconds(5);
        }
    }
    const std::optional<Step> last = journal.Last();
    phone.Launch([&](App& app) { Player(app, journal, seed).CheckAgainst(last); });
    countTheKill();
}

class KillSeed : public testing::TestWithParam<std::uint64_t> {};

TEST_P(KillSeed, FiveKillsAroundBankingBuyingAndClaimingLoseNothingAndPayNothingTwice) {
    KillTally tally;
    KillOften(GetParam(), 5, tally);
    EXPECT_EQ(tally.kills, 5);
}

INSTANTIATE_TEST_SUITE_P(Kills, KillSeed, testing::Values(1, 2, 3, 4));

// The long run, by hand: ZORVEK_KILLS kills (200 unless set) over seeds of ZORVEK_KILLS_PER_SEED each.
TEST(Kills, DISABLED_ManyKillsFromTheEnvironment) {
    const auto* killsText = std::getenv("ZORVEK_KILLS");
    const auto* perSeedText = std::getenv("ZORVEK_KILLS_PER_SEED");
    const int kills = killsText ? std::atoi(killsText) : 200;
    const int perSeed = perSeedText ? std::atoi(perSeedText) : 25;
    KillTally all;
    for (std::uint64_t seed = 100; all.kills < kills && !HasFailure(); ++seed) {
        KillTally tally;
        KillOften(seed, std::min(perSeed, kills - all.kills), tally);
        all.launches += tally.launches;
        all.kills += tally.kills;
        for (const auto& [step, count] : tally.killedDuring)
            all.killedDuring[step] += count;
    }
    std::printf("kills: %d in %d launches\n", all.kills, all.launches);
    for (const auto& [step, count] : all.killedDuring)
        std::printf("  %3d during \"%s\"\n", count, step.c_str());
}

} // namespace
} // namespace Zorvek::Tests
