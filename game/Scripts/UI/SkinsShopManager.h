// The skins shop: a full-screen panel of the menu with four pages of skin cells, one for each rarity (common, rare,
// epic, event), swiped through or turned with the arrows. The selected skin stands big in a 3D preview at the top,
// with a glow and a light behind it in its rarity's colours. Each page has its own row of buttons: a random common
// skin for coins or for an ad, a random rare skin for coins, free coins for an ad, and the chosen rare, epic or event
// skin for a run of ads. A tap on an owned cell makes that skin the snake's.
//
// Opening, paging, selection and the refresh of cells and buttons are in SkinsShopManager.cpp; the unlocks, the
// roulette and the free coins in SkinsShopManagerUnlocks.cpp; the rarity colours of the preview in
// SkinsShopManagerLooks.cpp; what the shop asks of the main menu in SkinsShopManagerMenu.cpp.
#pragma once

#include "engine/canvas/Controls.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Game/Data/ProgressCredits.h"
#include "game/Scripts/Game/Data/SkinSettings.h"

#include <string>
#include <vector>

namespace Zorvek::Scripts::UI {

class PreviewSkinForShop;
class UIMenuManager;

class SkinsShopManager final : public Behaviour {
public:
    // What the scene wires. A button is a usable and a greyed copy where the two differ.
    struct Settings {
        // One cell, with a PreviewSkinForShop on its root; one flying coin.
        Template previewSkinForShopGameObject;
        Template coinPreviewGameObject;
        // The 3D preview (a PreviewSkinPanel), shown while the shop is.
        Required<SceneObject> previewSkinPanel;
        Required<SceneObject> _leftButton, _rightButton;
        // The parents of each page's cells.
        Required<SceneObject> commonSkinsRoot, rareSkinsRoot, epicSkinsRoot, eventSkinsRoot;
        Required<Label> currentCoinsText;
        // The parent, start point and end point of the flying coins.
        Required<SceneObject> root, spawnPoint, target;
        Required<SceneObject> commonSkinsHeader, rareSkinsHeader, epicSkinsHeader, eventSkinsHeader;
        Required<SceneObject> commonSkinsButtonsPanel, rareSkinsButtonsPanel, epicSkinsButtonsPanel,
            eventSkinsButtonsPanel;
        Required<PagedList> horizontalScrollSnap;
        Required<Image> commonPointImage, rarePointImage, epicPointImage, eventPointImage;
        // The dot of another page and of the page shown.
        Sprite deselectPoint, selectPoint;
        // The common page.
        Required<SceneObject> activeUnlockRandomCommonAdvButton, activeUnlockRandomCommonCurButton,
            inactiveUnlockRandomCommonAdvButton, inactiveUnlockRandomCommonCurButton;
        Required<Label> commonPriceActiveText, commonPriceInactiveText;
        // The rare page.
        Required<SceneObject> activeGetFreeCoinsAdvButton, activeUnlockRandomRareCurButton,
            inactiveGetFreeCoinsAdvButton, inactiveUnlockRandomRareCurButton;
        Required<SceneObject> activeUnlockSpecificRareAdvButton, inactiveUnlockSpecificRareAdvButton;
        Required<Label> achieveRareText;
        Required<Label> rarePriceActiveText, rarePriceInactiveText;
        // The epic page.
        Required<SceneObject> activeUnlockSpecificEpicAdvButton, inactiveUnlockSpecificEpicAdvButton;
        Required<Label> achieveEpicText;
        // Says that some epic skin can be won by ads.
        Required<SceneObject> watchAdsText;
        // The event page.
        Required<SceneObject> activeUnlockSpecificEventAdvButton, inactiveUnlockSpecificEventAdvButton;
        Required<SceneObject> watchAdsEventText;
        // The light behind the preview and the colours it takes over its particles' lives, for each rarity.
        Required<ParticleSystem> lightVfx;
        Gradient commonColor, rareColor, epicColor, eventColor;
        // The glow behind the preview and its colour for each rarity; its alpha is always GlowAlpha.
        Required<Image> glowImage;
        Color commonGlowColor, rareGlowColor, epicGlowColor, eventGlowColor;
    };

    // The glow behind the preview shows at this alpha whatever its rarity's colour says.
    static constexpr float GlowAlpha = 0.5f;
    // Seconds the preview's colours take to cross-fade to another rarity's.
    static constexpr float ColourFadeSeconds = 1;

    // Raised to switch every shop button off while an animation runs, and on again.
    static inline Signal<bool> ChangeShopButtonsStateAction;
    // Raised when the shop's offer changed and its cells are to be made again.
    static inline Signal<>& ResetShopAction = Game::ResetShopAction;

    explicit SkinsShopManager(const Settings& settings);

    // The main menu, which the shop hides from and comes back to; wired by the scene once the menu is made.
    Ref<Scripts::UI::UIMenuManager> uiMenuManager;
    Scripts::UI::UIMenuManager* UIMenuManager() const { return uiMenuManager.Get(); }

    // The paged list.
    void OnSelectionChangeStart();
    void OnSelectionPageChanged();
    void OnSelectionChangeEnd();
    // The arrows: -1 to the left, 1 to the right.
    void OnNavigationSelectPage(int direction);

    // Buttons.
    void OnBackButtonClick();
    void OnUnlockRandomCommonSkinForCurrencyButtonClick();
    void OnUnlockRandomCommonSkinForAdvButtonClick();
    void OnUnlockRandomRareSkinForCurrencyButtonClick();
    void OnGetFreeCoinsButtonClick();
    void OnUnlockRareAdvButtonClick();
    void OnUnlockEpicAdvButtonClick();
    void OnUnlockEventAdvButtonClick();

    // Called by the cells.
    void SelectAnySkin(Game::SkinSettings* skin);
    void SelectLockedSkin(Game::SkinSettings* skin);

    void UpdateShop();
    void ShowCommonSkinsPanel();
    void ShowRareSkinsPanel();
    void ShowEpicSkinsPanel();
    void ShowEventSkinsPanel();

    // The blend of two gradients at `t` (0 to 1), keyed at the times of both, colours and alphas alike unless told
    // to leave one out.
    static Gradient LerpGradient(const Gradient& a, const Gradient& b, float t, bool noAlpha, bool noColor);

    // The skin in the 3D preview: the current one unless the player tapped another cell.
    Game::SkinSettings* SelectedAnySkin = nullptr;
    // The locked skin that is not won at random, chosen to be won by ads; null when none is.
    Game::SkinSettings* SelectedLockedSkin = nullptr;

    // Read by tests and pictures.
    const std::vector<Ref<PreviewSkinForShop>>& Cells(SkinRarityType rarity) const;
    bool IsAnimating() const { return isAnimating; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadData();
    void ResetShopData();
    void UpdateCurrencyButtons();
    void UpdateAdvButtons();
    static bool CheckAdvLockedSkins(SkinRarityType rarity);
    void CheckAdv();
    void OnGameCurrencyChange(float amount, float deltaAmount);
    void ShowPage(int page);
    void UpdatePreviewSkinPanel();
    std::vector<Ref<PreviewSkinForShop>>& CellsOf(SkinRarityType rarity);

    // Unlocks.
    void UnlockSkin(Game::SkinSettings& skin, const std::string& unlockType);
    void UnlockRandomCommonSkin(const std::string& unlockType);
    void UnlockRandomRareSkin();
    void UnlockRandomSkin(std::vector<Ref<PreviewSkinForShop>> candidates, const std::string& unlockType);
    // The skins a random unlock of that rarity can give, in list order.
    std::vector<Ref<PreviewSkinForShop>> RandomCandidates(SkinRarityType rarity);
    // Spends the price and opens a random skin of that rarity; with no candidate or too few coins nothing happens
    // but a refresh.
    void BuyRandomSkin(SkinRarityType rarity, int price);
    void RequestRewardedAd(const std::string& placement, void (SkinsShopManager::*callback)(bool));
    void CheckUnlockRandomCommonSkin(bool success);
    void GetFreeCoinsForAdv(bool complete);
    void UnlockRareAdv(bool success);
    void UnlockEpicAdv(bool success);
    void UnlockEventAdv(bool success);
    void UnlockChosenSkinAdv(bool success);
    Routine ShowAnimationForOpenSkin(std::vector<Ref<PreviewSkinForShop>> cells, Game::SkinSettings* prize);
    Routine CoinsAnimation();
    void FlyCoins();
    // Ends a roulette or the coins' flight: a refresh, the buttons on, touches free.
    void FinishAnimation();

    // The main menu.
    void ShowMenu();
    void HideMenuShopBadge();

    Settings settings;
    std::vector<Ref<PreviewSkinForShop>> previewCommonSkinsForShop, previewRareSkinsForShop, previewEpicSkinsForShop,
        previewEventSkinsForShop;
    Ref<SceneObject> mainCamera;
    Vector3 mainCameraDefaultDirection = World::Forward;
    Tween virtualTweenForGradient;
    bool isAnimating = false;
};

} // namespace Zorvek::Scripts::UI
