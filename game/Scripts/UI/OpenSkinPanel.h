// The full-screen reveal of the skin that the island opened last brings: the skin in 3D over a glow and a sparkle in
// its rarity's colours. One rewarded ad a panel advances the skin's ad count, and when the count is full the skin is
// the player's and the snake wears it. Two seconds in, a tap anywhere goes on. Either way the menu then sees whether
// to ask for a rating.
//
// The menu shows it by showing its object; everything else happens when it is shown and hidden.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/Scripts/Game/Data/SkinSettings.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

class UIMenuManager;

class OpenSkinPanel final : public Behaviour {
public:
    struct Settings {
        // The full-screen button that goes on, and the line that says so.
        Required<SceneObject> continueButton;
        Required<Label> tapText;
        // The watch-an-ad button, usable and greyed.
        Required<SceneObject> activeAdvButton, inactiveAdvButton;
        // The ads watched toward the skin and the ads it needs, on both looks of the ad button.
        std::vector<Ref<Label>> advCountTexts;
        // The big 3D preview that the shop and the event's panels share: shown while the panel is.
        Required<SceneObject> previewSkinPanel;
        // The skin's rarity, over the picture.
        Ref<Label> rarityText;
        Required<Image> glowImage;
        Color glowCommonColor, glowRareColor, glowEpicColor;
        Required<ParticleSystem> vfx;
        Gradient vfxCommonColor, vfxRareColor, vfxEpicColor;
    };

    // The ad's placement.
    static constexpr const char* AdPlacement = "menu_skin_unlock_achivement";
    // Given to the unlock record.
    static constexpr const char* UnlockType = "menu_skin_achivement";
    // The continue button waits this long, in real seconds, and its line then fades in over this long.
    static constexpr float ContinueDelay = 2;
    static constexpr float TapTextFadeSeconds = 0.5f;
    // The glow keeps the rarity's colour at this alpha.
    static constexpr float GlowAlpha = 0.5f;
    // The sparkle opens as though it had run this long already, drawn between these, in seconds.
    static constexpr float VfxWarmMin = 5;
    static constexpr float VfxWarmMax = 10;

    explicit OpenSkinPanel(const Settings& settings) : settings(settings) {}

    // The menu, set by the scene.
    Ref<UIMenuManager> uiMenuManager;

    void AdCheck();
    void UpdateButtons();
    void ShowContinueButton();
    void OnContinueButtonClick();
    void OnUnlockSkinForAdv();
    void UnlockAdvSkin(bool success);

    // The skin of the island opened last, or null when it has none.
    static Game::SkinSettings* Skin();
    // Read by tests and pictures.
    bool AdvActivated() const { return advActivated; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadLook(Game::SkinSettings& skin);
    Routine ContinueAfterDelay();
    void ShowRarity(const Game::SkinSettings& skin);

    Settings settings;
    bool advActivated = false;
};

} // namespace Zorvek::Scripts::UI
