// The skins shop, one page of each rarity: the skin under selection big at the top over its rarity's glow, the page
// of cells and its buttons. Drawn offscreen into shop-common.png, shop-rare.png, shop-epic.png and shop-event.png.
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/game/Scripts/UI/ShopFixture.h"
#include "tests/support/Phone.h"

namespace Zorvek::Tests {
namespace {

using Brantel::Scripts::Systems::CurrencySystem::GameCurrencyManager;

constexpr Pixels PictureSize{540, 960};

SkinSettings& Skin(SkinType type) {
    return *std::ranges::find(GameDataManager::SkinsSettings, type, &SkinSettings::SkinType);
}

void Draw(App& app, Testing::OffscreenDrawing& drawing, const char* file) {
    app.Run(1.2f);
    drawing.renderer.Draw(PictureSize);
    drawing.renderer.Draw(PictureSize);
    SavePng(drawing.renderer.CaptureScreen(), file);
}

TEST(ShopScreenshot, OnePageOfEachRarity) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([](App& app) {
        app.device.screenSize = PictureSize;
        Screen::qualityLevel = 1;
        Testing::OffscreenDrawing drawing(PictureSize);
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
        Draw(app, drawing, "shop-common.png");

        app.Tap("Skins Shop/Panel/Right");
        app.Run(0.5f);
        app.Tap("Skins Shop/Parrot");
        Draw(app, drawing, "shop-rare.png");

        app.Tap("Skins Shop/Panel/Right");
        app.Run(0.5f);
        Draw(app, drawing, "shop-epic.png");

        app.Tap("Skins Shop/Panel/Right");
        app.Run(0.5f);
        Draw(app, drawing, "shop-event.png");
    });
}

} // namespace
} // namespace Zorvek::Tests
