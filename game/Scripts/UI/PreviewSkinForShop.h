// One cell of a page of the skins shop: the skin's icon on a background that tells owned, current and locked apart,
// the outline of the cell under selection, the level a skin waits for ("LVL 7") or the ads watched toward it ("1/3"),
// and the burst that greets an unlock. A tap previews the skin, makes an owned one the snake's skin, and chooses a
// locked one that ads can win.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/Scripts/Game/Data/SkinSettings.h"

namespace Zorvek::Scripts::UI {

class SkinsShopManager;

class PreviewSkinForShop final : public Behaviour {
public:
    // What the cell's template wires.
    struct Settings {
        Required<Image> skinImage;
        // The icon of a cell whose skin is not to be known.
        Sprite unknownSkin;
        // The selection outline, shown or hidden as a whole.
        Required<Image> selectImage;
        Required<SceneObject> advPanel;
        Required<Label> advCountText;
        Required<SceneObject> levelPanel;
        Required<Label> levelText;
        Required<Image> backGroundImage;
        // The background of a locked skin, an owned one, and the current one.
        Sprite inactive, active, selected;
        Required<ParticleSystem> vfx;
        // The burst's colour for each rarity.
        Color commonColor, rareColor, epicColor, eventColor;
    };

    explicit PreviewSkinForShop(const Settings& settings) : settings(settings) {}

    void SetData(Game::SkinSettings& skinSettings, SkinsShopManager& skinsShopManager, bool isUnknown);
    // Shows the skin's state as it is now.
    void UpdateData();
    void ShowOutline(bool isActive);
    void ShowUnlockSkinVfx();
    // Bound to the cell's button.
    void OnClick();

    Game::SkinSettings* SkinSettings() const { return skin; }

private:
    void ShowLockedPanels();

    Settings settings;
    Game::SkinSettings* skin = nullptr;
    Ref<SkinsShopManager> skinsShopManager;
    bool isUnknown = false;
};

} // namespace Zorvek::Scripts::UI
