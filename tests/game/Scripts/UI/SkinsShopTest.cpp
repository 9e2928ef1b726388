#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/DeactivateTouchManager.h"
#include "game/Scripts/UI/PreviewSkinForShop.h"
#include "game/Scripts/UI/PreviewSkinPanel.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/game/Scripts/UI/ShopFixture.h"
#include "tests/support/Phone.h"

namespace Zorvek::Scripts::UI {
namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Brantel::Scripts::Systems::CurrencySystem::GameCurrencyManager;
using testing::ElementsAre;
using Tests::App;
using Tests::OpenShop;
using Tests::Phone;
using Tests::ScriptedAds;

SkinSettings& Skin(SkinType type) {
    return *std::ranges::find(GameDataManager::SkinsSettings, type, &SkinSettings::SkinType);
}

int Balance() {
    return static_cast<int>(GameCurrencyManager::CurrencyAmount());
}

// "panda random_currency common" for each skin unlock reported.
std::vector<std::string> UnlockReports(const App& app) {
    std::vector<std::string> lines;
    for (const auto& report : app.analytics.reports) {
        if (report.name != "skin_unlock")
            continue;
        std::string line;
        for (const auto& [key, value] : report.parameters)
            line += (line.empty() ? "" : " ") + TextOf(value);
        lines.push_back(line);
    }
    return lines;
}

// How many rewarded ads were reported started for that placement.
int AdsStartedAt(const App& app, const std::string& placement) {
    return static_cast<int>(std::ranges::count_if(app.analytics.reports, [&placement](const auto& report) {
        return report.name == "video_ads_started" &&
               std::ranges::any_of(report.parameters,
                                   [&placement](const auto& entry) { return TextOf(entry.second) == placement; });
    }));
}

std::string TextOn(const App& app, std::string_view path) {
    SceneObject* object = app.Find(path);
    return object ? object->Require<Label>().Text() : "(hidden)";
}

// The pages are swiped to by the arrow, one a tap.
void GoToPage(App& app, int page) {
    for (int step = 0; step < page; ++step) {
        app.Tap("Skins Shop/Right");
        app.Run(0.4f);
    }
}

// Waits for a rewarded ad to be ready and for the shop to show that it is.
void WaitForAd(App& app) {
    ASSERT_TRUE(app.RunUntil(AdvertisingManager::IsRewardedAdAvailable));
    app.Step(2);
}

struct RouletteCase {
    int lockedCommons;
    float seconds; // 0.15 n + 0.025 n (n - 1)
};

class Roulette : public testing::TestWithParam<RouletteCase> {};

// Coins go at once; the roulette walks the locked cells, slower at each step, and stops on the prize, which becomes
// the snake's skin. Touches and buttons come back when it ends, and the choice outlives a restart.
TEST_P(Roulette, ARandomCommonSkinForCoinsEndsOnItsPrize) {
    Phone phone;
    Tests::TurnAdsOff(phone);
    phone.Launch([](App& app) {
        const RouletteCase& given = GetParam();
        int locked = 0;
        for (SkinSettings& skin : GameDataManager::SkinsSettings) {
            if (skin.SkinRarityType() == SkinRarityType::Common && !skin.Unlocked && ++locked > given.lockedCommons)
                skin.UnlockSkin();
        }
        GameDataManager::CheckSkinsUnlocked();
        GameCurrencyManager::SetCurrencyAmount(620);
        SkinsShopManager& shop = OpenShop(app);

        app.Tap("Skins Shop/Common Buttons/Random Coins");
        EXPECT_EQ(Balance(), 120);
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked());
        const SkinType prize = GameDataManager::CurrentSkin->SkinType();
        EXPECT_TRUE(Skin(prize).Unlocked);
        EXPECT_EQ(Skin(prize).SkinRarityType(), SkinRarityType::Common);
        EXPECT_NE(prize, SkinType::Snake);

        app.Run(given.seconds - 0.05f);
        EXPECT_TRUE(shop.IsAnimating());
        app.Run(0.1f);
        EXPECT_FALSE(shop.IsAnimating());
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_EQ(shop.SelectedAnySkin, &Skin(prize));
        EXPECT_TRUE(app.CanTap("Skins Shop/Common Buttons/Random Coins Grey")) << "120 coins buy nothing";
        EXPECT_TRUE(app.CanTap("Skins Shop/Back"));
        EXPECT_THAT(UnlockReports(app), ElementsAre(ToLower(NameOf(prize)) + " random_currency common"));
    });
    // The prize was drawn in the other process; whichever it was, it is still owned and still the snake's.
    phone.Launch([](App&) {
        EXPECT_NE(GameDataManager::CurrentSkin->SkinType(), SkinType::Snake);
        EXPECT_TRUE(GameDataManager::CurrentSkin->Unlocked);
    });
}

INSTANTIATE_TEST_SUITE_P(SkinsShop, Roulette, testing::Values(RouletteCase{1, 0.15f}, RouletteCase{4, 0.9f}));

// A random common skin for an ad: a cancelled ad only frees the screen; a watched one opens a locked common skin,
// which the roulette then lands on while touches stay held, and no coin is spent.
TEST(SkinsShop, ARandomCommonSkinForAnAdEndsOnItsPrize) {
    Phone phone;
    phone.Launch([](App& app) {
        app.consent.isConsentRegion = false;
        int locked = 0;
        for (SkinSettings& skin : GameDataManager::SkinsSettings) {
            if (skin.SkinRarityType() == SkinRarityType::Common && !skin.Unlocked && ++locked > 2)
                skin.UnlockSkin();
        }
        GameDataManager::CheckSkinsUnlocked();
        GameCurrencyManager::SetCurrencyAmount(300);
        Tests::PassConsentAndLoadAds(app);
        SkinsShopManager& shop = OpenShop(app);
        WaitForAd(app);
        const SkinSettings* before = GameDataManager::CurrentSkin;

        app.ads.outcomes = {ScriptedAds::Outcome::Cancelled, ScriptedAds::Outcome::Watched};
        app.Tap("Skins Shop/Common Buttons/Random Ad");
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked());
        ASSERT_TRUE(app.RunUntil([] { return !DeactivateTouchManager::IsBlocked(); }));
        EXPECT_EQ(GameDataManager::CurrentSkin, before);
        EXPECT_TRUE(UnlockReports(app).empty());

        WaitForAd(app);
        app.Tap("Skins Shop/Common Buttons/Random Ad");
        ASSERT_TRUE(app.RunUntil([before] { return GameDataManager::CurrentSkin != before; }));
        const SkinSettings& prize = *GameDataManager::CurrentSkin;
        EXPECT_TRUE(prize.Unlocked);
        EXPECT_EQ(prize.SkinRarityType(), SkinRarityType::Common);
        EXPECT_TRUE(shop.IsAnimating());
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked()) << "held through the roulette";
        // Two cells: 0.15 s and then 0.2 s.
        app.Run(0.45f);
        EXPECT_FALSE(shop.IsAnimating());
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_EQ(Balance(), 300);
        EXPECT_THAT(UnlockReports(app), ElementsAre(ToLower(NameOf(prize.SkinType())) + " random_ads common"));
        EXPECT_EQ(AdsStartedAt(app, "random_common_skin_ads"), 2);
    });
}

// The mend of a random unlock that cannot happen: a stale flag offers a prize that is not there, or the coins fall
// short. No coin is taken, nothing opens, touches are free and the buttons show the truth again.
TEST(SkinsShop, ARandomUnlockWithoutACandidateOrCoinsTakesNothing) {
    Phone phone;
    Tests::TurnAdsOff(phone);
    phone.Launch([](App& app) {
        for (SkinSettings& skin : GameDataManager::SkinsSettings) {
            if (skin.SkinRarityType() == SkinRarityType::Common)
                skin.UnlockSkin();
        }
        // As a skin won elsewhere could leave it.
        GameDataManager::AllRandomCommonSkinsUnlocked = false;
        GameCurrencyManager::SetCurrencyAmount(800);
        SkinsShopManager& shop = OpenShop(app);
        const SkinSettings* before = GameDataManager::CurrentSkin;

        app.Tap("Skins Shop/Common Buttons/Random Coins");
        EXPECT_EQ(Balance(), 800);
        EXPECT_EQ(GameDataManager::CurrentSkin, before);
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_FALSE(shop.IsAnimating());
        EXPECT_TRUE(GameDataManager::AllRandomCommonSkinsUnlocked);
        app.Step();
        EXPECT_TRUE(app.CanTap("Skins Shop/Common Buttons/Random Coins Grey"));
        EXPECT_TRUE(UnlockReports(app).empty());

        // A rare skin with too few coins, which no tap can reach while the balance is shown rightly.
        GameCurrencyManager::SetCurrencyAmount(999);
        GoToPage(app, 1);
        EXPECT_TRUE(app.CanTap("Skins Shop/Rare Buttons/Random Coins Grey"));
        app.Tap("Skins Shop/Rare Buttons/Random Coins Grey");
        EXPECT_EQ(Balance(), 999);
        EXPECT_TRUE(std::ranges::none_of(GameDataManager::SkinsSettings, [](const SkinSettings& skin) {
            return skin.SkinRarityType() == SkinRarityType::Rare && skin.Unlocked;
        }));
    });
}

struct ChosenCase {
    const char* name;
    SkinType skin;
    int page;
    const char* placement;
};

class ChosenByAds : public testing::TestWithParam<ChosenCase> {};

// A chosen skin's ads count on its cell as "n/m"; a cancelled ad counts nothing and leaves the screen usable; the last
// ad opens the skin, clears the choice, makes it the snake's skin and bursts on its cell.
TEST_P(ChosenByAds, EachWatchedAdCountsAndTheLastOpensTheSkin) {
    Phone phone;
    phone.Launch([](App& app) {
        const ChosenCase& given = GetParam();
        app.consent.isConsentRegion = false;
        SkinSettings& skin = Skin(given.skin);
        skin.UnlockLevel();
        skin.MakeAvailableForShop();
        // Two ads short of it.
        while (skin.AdvCountUnlocked < skin.AvdCountForUnlock() - 2)
            skin.UnlockAdv();
        const int needed = skin.AvdCountForUnlock();
        Tests::PassConsentAndLoadAds(app);
        SkinsShopManager& shop = OpenShop(app);
        GoToPage(app, given.page);
        const std::string cell = std::string("Skins Shop/") + std::string(NameOf(given.skin));
        app.Tap(cell);
        EXPECT_EQ(shop.SelectedLockedSkin, &skin);
        WaitForAd(app);
        const std::string page = std::string(NameOf(skin.SkinRarityType()));
        const std::string unlock = "Skins Shop/" + page + " Buttons/Unlock";

        app.ads.outcomes = {ScriptedAds::Outcome::Watched, ScriptedAds::Outcome::Cancelled,
                            ScriptedAds::Outcome::Watched};
        app.Tap(unlock);
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked());
        ASSERT_TRUE(app.RunUntil([] { return !DeactivateTouchManager::IsBlocked(); }));
        EXPECT_EQ(TextOn(app, cell + "/Ads/Label"), fmt::format("{}/{}", needed - 1, needed));
        EXPECT_FALSE(skin.Unlocked);

        WaitForAd(app);
        app.Tap(unlock);
        ASSERT_TRUE(app.RunUntil([] { return !DeactivateTouchManager::IsBlocked(); }));
        EXPECT_EQ(skin.AdvCountUnlocked, needed - 1) << "the cancelled ad counts nothing";
        EXPECT_TRUE(app.CanTap("Skins Shop/Back"));

        WaitForAd(app);
        app.Tap(unlock);
        ASSERT_TRUE(app.RunUntil([&skin] { return skin.Unlocked; }));
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_EQ(GameDataManager::CurrentSkin, &skin);
        EXPECT_EQ(shop.SelectedLockedSkin, nullptr);
        EXPECT_FALSE(app.IsVisible(unlock));
        EXPECT_FALSE(app.IsVisible(cell + "/Ads"));
        app.Step(2);
        const auto& burst = app.Find(cell + "/Burst")->Require<ParticleSystem>();
        EXPECT_TRUE(burst.IsPlaying());
        EXPECT_GT(burst.ParticleCount(), 0u);
        EXPECT_THAT(UnlockReports(app), ElementsAre(ToLower(NameOf(given.skin)) + " specific_ads " +
                                                    ToLower(NameOf(skin.SkinRarityType()))));
        EXPECT_EQ(AdsStartedAt(app, given.placement), 3);
    });
}

INSTANTIATE_TEST_SUITE_P(SkinsShop, ChosenByAds,
                         testing::Values(ChosenCase{"Rare", SkinType::Parrot, 1, "cpecific_rare_skin_ads"},
                                         ChosenCase{"Epic", SkinType::Dragon, 2, "specific_epic_skin_ads"},
                                         ChosenCase{"Event", SkinType::Creeper, 3, "specific_event_skin_ads"}),
                         [](const auto& info) { return info.param.name; });

// An island's skin waits for its island: its cell and the rare page say which level; once the level is open, ads can
// win it. A random rare skin only previews and keeps the coin buttons.
TEST(SkinsShop, ALevelSkinWaitsForItsLevelAndARandomOneOnlyPreviews) {
    Phone phone;
    Tests::TurnAdsOff(phone);
    phone.Launch([](App& app) {
        GameCurrencyManager::SetCurrencyAmount(1000);
        SkinsShopManager& shop = OpenShop(app);
        GoToPage(app, 1);
        EXPECT_EQ(TextOn(app, "Skins Shop/Parrot/Level/Label"), "LVL 3");
        EXPECT_FALSE(app.IsVisible("Skins Shop/Parrot/Ads"));

        app.Tap("Skins Shop/Parrot");
        EXPECT_EQ(TextOn(app, "Skins Shop/Rare Buttons/Achieve"), "ACHIEVE LEVEL 3");
        EXPECT_FALSE(app.IsVisible("Skins Shop/Rare Buttons/Random Coins"));
        EXPECT_FALSE(app.IsVisible("Skins Shop/Rare Buttons/Unlock Grey"));

        Skin(SkinType::Parrot).UnlockLevel();
        shop.UpdateShop();
        app.Step();
        EXPECT_FALSE(app.IsVisible("Skins Shop/Rare Buttons/Achieve"));
        EXPECT_TRUE(app.CanTap("Skins Shop/Rare Buttons/Unlock Grey")) << "no ad is ready on this phone";
        EXPECT_EQ(TextOn(app, "Skins Shop/Parrot/Ads/Label"), "0/3");

        app.Tap("Skins Shop/Leopard");
        EXPECT_EQ(shop.SelectedLockedSkin, nullptr);
        EXPECT_EQ(shop.SelectedAnySkin, &Skin(SkinType::Leopard));
        EXPECT_TRUE(app.CanTap("Skins Shop/Rare Buttons/Random Coins"));
        EXPECT_TRUE(app.CanTap("Skins Shop/Rare Buttons/Free Coins Grey"));
    });
}

// Event skins are shown locked until an event offers them: no count, no button, and the preview in the locked look.
// Offering one makes the cells again, with its count and the page's hint.
TEST(SkinsShop, EventSkinsShowLockedUntilOffered) {
    Phone phone;
    Tests::TurnAdsOff(phone);
    phone.Launch([](App& app) {
        SkinsShopManager& shop = OpenShop(app);
        GoToPage(app, 3);
        EXPECT_FALSE(app.IsVisible("Skins Shop/Creeper/Ads"));
        EXPECT_FALSE(app.IsVisible("Skins Shop/Event Buttons/Watch Ads"));
        app.Tap("Skins Shop/Creeper");
        EXPECT_FALSE(app.IsVisible("Skins Shop/Event Buttons/Unlock Grey"));
        const auto& preview = app.Find("Skin Preview")->Require<PreviewSkinPanel>();
        ASSERT_EQ(preview.CurrentSkin(), &Skin(SkinType::Creeper));
        const auto* head = preview.SnakeHead()->GetInChildren<MeshRenderer>();
        EXPECT_EQ(head->Material().shading, Shading::Plain) << "the locked look";
        EXPECT_NE(preview.SnakeHead()->Get<Outline>(), nullptr);

        Skin(SkinType::Creeper).MakeAvailableForShop();
        app.Step();
        EXPECT_EQ(TextOn(app, "Skins Shop/Creeper/Ads/Label"), "0/10");
        EXPECT_TRUE(app.CanTap("Skins Shop/Event Buttons/Unlock Grey")) << "the chosen skin is now offered";
        EXPECT_EQ(shop.Cells(SkinRarityType::Event).size(), 3u);
    });
}

// Free coins by ad: a watched ad counts the balance up by 200 as ten coins fly to it; a cancelled one gives nothing
// and frees the screen.
TEST(SkinsShop, FreeCoinsComeForAWatchedAdOnly) {
    Phone phone;
    phone.Launch([](App& app) {
        app.consent.isConsentRegion = false;
        Tests::PassConsentAndLoadAds(app);
        GameCurrencyManager::SetCurrencyAmount(300);
        OpenShop(app);
        GoToPage(app, 1);
        WaitForAd(app);

        app.ads.outcomes = {ScriptedAds::Outcome::Cancelled, ScriptedAds::Outcome::Watched};
        app.Tap("Skins Shop/Rare Buttons/Free Coins");
        ASSERT_TRUE(app.RunUntil([] { return !DeactivateTouchManager::IsBlocked(); }));
        EXPECT_EQ(Balance(), 300);
        EXPECT_EQ(TextOn(app, "Skins Shop/Coins/Label"), "300");

        WaitForAd(app);
        app.Tap("Skins Shop/Rare Buttons/Free Coins");
        ASSERT_TRUE(app.RunUntil([] { return Balance() == 500; }));
        EXPECT_EQ(AdsStartedAt(app, "get_coins"), 2);
        EXPECT_TRUE(DeactivateTouchManager::IsBlocked()) << "while the coins fly";
        app.Run(0.3f);
        EXPECT_EQ(app.Find("Skins Shop/Flying Coins")->Children().size(), 10u);
        const int counted = std::stoi(TextOn(app, "Skins Shop/Coins/Label"));
        EXPECT_GT(counted, 300);
        EXPECT_LT(counted, 500);
        app.Run(1);
        EXPECT_EQ(TextOn(app, "Skins Shop/Coins/Label"), "500");
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_TRUE(app.Find("Skins Shop/Flying Coins")->Children().empty());
        EXPECT_TRUE(app.CanTap("Skins Shop/Rare Buttons/Random Coins Grey"));
    });
}

// A tap on an owned cell makes it the snake's skin, outlined and green, and the choice outlives a restart; a second
// tap keeps it.
TEST(SkinsShop, AnOwnedSkinTappedBecomesThePlayersSnake) {
    Phone phone;
    Tests::TurnAdsOff(phone);
    phone.Launch([](App& app) {
        Skin(SkinType::Zebra).UnlockSkin();
        SkinsShopManager& shop = OpenShop(app);
        app.Tap("Skins Shop/Zebra");
        EXPECT_EQ(GameDataManager::CurrentSkin, &Skin(SkinType::Zebra));
        app.Run(0.4f);
        app.Tap("Skins Shop/Zebra");
        EXPECT_EQ(GameDataManager::CurrentSkin, &Skin(SkinType::Zebra));
        EXPECT_EQ(shop.SelectedAnySkin, &Skin(SkinType::Zebra));
        EXPECT_TRUE(app.IsVisible("Skins Shop/Zebra/Outline"));
        EXPECT_FALSE(app.IsVisible("Skins Shop/Snake/Outline"));
        const auto& preview = app.Find("Skin Preview")->Require<PreviewSkinPanel>();
        EXPECT_EQ(preview.CurrentSkin(), &Skin(SkinType::Zebra));
    });
    phone.Launch([](App&) { EXPECT_EQ(GameDataManager::CurrentSkin->SkinType(), SkinType::Zebra); });
}

// The cells are made again in the middle of a roulette, and the shop is closed in the middle of another: each still
// ends with its prize, and touches and buttons are free again.
TEST(SkinsShop, ARouletteSurvivesNewCellsAndAClosingShop) {
    Phone phone;
    Tests::TurnAdsOff(phone);
    phone.Launch([](App& app) {
        GameCurrencyManager::SetCurrencyAmount(1000);
        SkinsShopManager& shop = OpenShop(app);
        app.Tap("Skins Shop/Common Buttons/Random Coins");
        const SkinSettings* first = GameDataManager::CurrentSkin;
        app.Run(0.4f);
        ASSERT_TRUE(shop.IsAnimating());
        ResetShopAction();
        ASSERT_TRUE(app.RunUntil([&shop] { return !shop.IsAnimating(); }, 3));
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_EQ(shop.Cells(SkinRarityType::Common).size(), 6u);
        EXPECT_TRUE(first->Unlocked);
        app.Step();
        EXPECT_TRUE(app.IsVisible(std::string("Skins Shop/") + std::string(NameOf(first->SkinType())) + "/Outline"));

        app.Tap("Skins Shop/Common Buttons/Random Coins");
        app.Run(0.3f);
        shop.Object().Hide();
        EXPECT_FALSE(DeactivateTouchManager::IsBlocked());
        EXPECT_FALSE(shop.IsAnimating());
        shop.Object().Show();
        app.Run(0.6f);
        EXPECT_TRUE(app.CanTap("Skins Shop/Back"));
        EXPECT_EQ(Balance(), 0);
    });
}

// The menu's SKINS button opens the shop over the menu, whose buttons and badge go; the back arrow closes it, and the
// menu's buttons and camera come back as they were.
TEST(SkinsShop, OpensFromTheMenuAndGoesBackToIt) {
    Phone phone;
    Tests::TurnAdsOff(phone);
    phone.Launch([](App& app) {
        GameCurrencyManager::SetCurrencyAmount(600);
        app.Run(1);
        ASSERT_TRUE(app.CanTap("Skins Button"));
        const Vector3 facing = Camera::Main()->Object().Forward();
        app.Tap("Skins Button");
        app.Run(1);
        EXPECT_TRUE(app.CanTap("Skins Shop/Common Buttons/Random Coins"));
        EXPECT_FALSE(app.IsVisible("Play Button"));
        EXPECT_GT(Camera::Main()->Object().Forward().y, 0.99f) << "the islands are not drawn behind the shop";
        EXPECT_EQ(app.Find("Skins Shop/Coins/Label")->Require<Label>().Text(), "600");

        app.Tap("Skins Shop/Zebra");
        app.Tap("Skins Shop/Back");
        app.Run(1);
        EXPECT_FALSE(app.IsVisible("Skins Shop"));
        EXPECT_TRUE(app.CanTap("Play Button"));
        EXPECT_TRUE(app.CanTap("Skins Button"));
        EXPECT_LT(glm::distance(Camera::Main()->Object().Forward(), facing), 1e-4f);
        EXPECT_FALSE(app.IsVisible("Skin Preview"));
    });
}

// On a phone the preview stands over the panel; a wide window puts it beside the panel, and a tall or wide one lets it
// grow. Whatever the shape, the panel stays whole on the screen, the backdrop covers the screen with its rays meeting
// behind the preview, and the page dots keep clear of a full page's last row of cells.
TEST(SkinsShop, ThePreviewAndThePanelShareTheScreenAtEachShape) {
    struct Shape {
        Pixels size;
        bool sideBySide;
        bool grows;
    };
    for (const Shape shape :
         {Shape{{540, 960}, false, false}, Shape{{540, 1260}, false, true}, Shape{{960, 540}, true, true}}) {
        Phone phone;
        Tests::TurnAdsOff(phone);
        phone.Launch([shape](App& app) {
            app.device.screenSize = shape.size;
            OpenShop(app);
            app.Run(1);
            const Rect screen{{0, 0}, Vector2(shape.size)};
            const Rect panel = app.Find("Skins Shop/Panel")->Require<RectTransform>().ScreenRect();
            const Rect preview = app.Find("Skins Shop/Preview")->Require<RectTransform>().ScreenRect();
            EXPECT_TRUE(screen.Contains(panel.min) && screen.Contains(panel.max))
                << shape.size.x << "x" << shape.size.y;
            EXPECT_TRUE(screen.Contains(preview.Center()));
            if (shape.sideBySide)
                EXPECT_LT(preview.Center().x, panel.min.x);
            else
                EXPECT_GT(preview.Center().y, panel.max.y);
            // The width the preview has on a phone, 960 of the canvas's 1080 units, at this screen's scale.
            const float scale = Tests::CanvasScale(shape.size);
            const float phoneWidth = 960 * scale;
            if (shape.grows)
                EXPECT_GT(preview.Size().x, 1.1f * phoneWidth);
            else
                EXPECT_NEAR(preview.Size().x, phoneWidth, 1);

            const auto& rays = app.Find("Skins Shop/Rays")->Require<RectTransform>();
            const Rect backdrop = rays.ScreenRect();
            EXPECT_TRUE(glm::all(glm::lessThanEqual(backdrop.min, screen.min + 0.5f)));
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(backdrop.max, screen.max - 0.5f)));
            EXPECT_LT(glm::distance(backdrop.min + backdrop.Size() * rays.Pivot(), preview.Center()), 1);

            // The rare page has three rows of cells.
            app.Tap("Skins Shop/Panel/Right");
            app.Run(1);
            float lowestCell = screen.max.y;
            for (const auto& cell : app.Find("Skins Shop/Panel/Pages/Rare")->Children())
                lowestCell = std::min(lowestCell, cell->Require<RectTransform>().ScreenRect().min.y);
            const Rect dots = app.Find("Skins Shop/Panel/Dots")->Require<RectTransform>().ScreenRect();
            const Rect buttons = app.Find("Skins Shop/Panel/Rare Buttons")->Require<RectTransform>().ScreenRect();
            constexpr float LeastGap = 20;
            EXPECT_GT(lowestCell - dots.max.y, LeastGap * scale);
            EXPECT_GT(dots.min.y - buttons.max.y, LeastGap * scale);
        });
    }
}

struct MemoryCase {
    int megabytes;
    bool outlined;
};

class LockedLook : public testing::TestWithParam<MemoryCase> {};

// The outline of a locked skin is kept for phones with memory to spare; the flat material is for all.
TEST_P(LockedLook, HasAnOutlineOnlyWithEnoughMemory) {
    Phone phone;
    Tests::TurnAdsOff(phone);
    phone.memoryMegabytes = GetParam().megabytes;
    phone.Launch([](App& app) {
        OpenShop(app);
        app.Tap("Skins Shop/Crocodile");
        const auto& preview = app.Find("Skin Preview")->Require<PreviewSkinPanel>();
        ASSERT_EQ(preview.CurrentSkin(), &Skin(SkinType::Crocodile));
        EXPECT_EQ(preview.SnakeHead()->GetInChildren<MeshRenderer>()->Material().shading, Shading::Plain);
        EXPECT_EQ(preview.SnakeHead()->Get<Outline>() != nullptr, GetParam().outlined);
        EXPECT_EQ(app.Find("Special Camera")->Require<OutlineRenderer>().IsEnabled(), GetParam().outlined);
    });
}

INSTANTIATE_TEST_SUITE_P(SkinsShop, LockedLook, testing::Values(MemoryCase{1499, false}, MemoryCase{1500, true}));

} // namespace
} // namespace Zorvek::Scripts::UI
