// The skins shop, one page of each rarity: the skin under selection big at the top over its rarity's glow, the page
// of cells and its buttons. Drawn offscreen into shop-common.png, shop-rare.png, shop-epic.png and shop-event.png;
// the common page on a tall and on a wide screen into shop-tall.png and shop-wide.png.
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "tests/game/Scripts/UI/ShopFixture.h"
#include "tests/screenshots/Picture.h"

namespace Zorvek::Tests {
namespace {

using Brantel::Scripts::Systems::CurrencySystem::GameCurrencyManager;

SkinSettings& Skin(SkinType type) {
    return *std::ranges::find(GameDataManager::SkinsSettings, type, &SkinSettings::SkinType);
}

void Draw(App& app, Picture& picture, const char* file) {
    app.Run(1.2f);
    picture.Save(file);
}

TEST(ShopScreenshot, OnePageOfEachRarity) {
    LaunchForPicture([](App& app, Picture& picture) {
        // A player some way in: a few skins owned, one island's skin on its way, some ads watched.
        GameCurrencyManager::SetCurrencyAmount(1240);
        for (SkinType owned : {SkinType::Panda, SkinType::Zebra, SkinType::Leopard})
            Skin(owned).UnlockSkin();
        Skin(SkinType::Parrot).UnlockLevel();
        Skin(SkinType::Parrot).UnlockAdv();
        Skin(SkinType::Dragon).UnlockAdv();
        Skin(SkinType::Dragon).UnlockAdv();
        GameDataManager::CheckSkinsUnlocked();
        GameDataManager::ChangeSkin(Skin(SkinType::Panda));

        OpenShop(app);
        Draw(app, picture, "shop-common.png");

        app.Tap("Skins Shop/Panel/Right");
        app.Run(0.5f);
        app.Tap("Skins Shop/Parrot");
        Draw(app, picture, "shop-rare.png");

        app.Tap("Skins Shop/Panel/Right");
        app.Run(0.5f);
        Draw(app, picture, "shop-epic.png");

        app.Tap("Skins Shop/Panel/Right");
        app.Run(0.5f);
        Draw(app, picture, "shop-event.png");
    });
}

// A tall screen gives the preview more room over the panel; a wide one puts it beside the panel.
TEST(ShopScreenshot, TheCommonPageOnATallAndAWideScreen) {
    for (const auto& [size, file] :
         {std::pair{Pixels{540, 1260}, "shop-tall.png"}, std::pair{Pixels{960, 540}, "shop-wide.png"}}) {
        Phone phone;
        TurnAdsOff(phone);
        phone.Launch([size, file](App& app) {
            Picture picture(app, size);
            GameCurrencyManager::SetCurrencyAmount(1240);
            Skin(SkinType::Panda).UnlockSkin();
            GameDataManager::ChangeSkin(Skin(SkinType::Panda));
            OpenShop(app);
            Draw(app, picture, file);
        });
    }
}

} // namespace
} // namespace Zorvek::Tests
