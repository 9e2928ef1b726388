// The boosts panel of the menu: a cell for every boost of the game, each taken by watching a rewarded ad. Only one
// boost runs at a time; its cell shows the time it has left. Opened as the shop of boosts it closes back to the menu;
// opened from Play it starts the level at once when a boost is taken, or without one through No Thanks. What a cell
// cannot do it says in a short text that floats up and fades.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "game/Scripts/UI/BoostPanelType.h"
#include "game/Zorvek.h"

#include <vector>

namespace Zorvek::Scripts::UI {

class PreviewBoostForShop;
class UIMenuManager;

class BoostsPanelManager final : public Behaviour {
public:
    struct Settings {
        // One cell, made for each boost on the first opening.
        Template previewBoostForShopGameObject;
        // The cells' parent, a layout.
        Required<SceneObject> root;
        // The panel's body, which rises into place as it opens.
        Required<RectTransform> mainPanel;
        Required<RectTransform> closeButton;
        Required<SceneObject> rootForInfoText;
        // One floating text.
        Template textInfoGameObject;
        Required<SceneObject> noThanksButton;
        Required<Label> noThanksText;
        // The title's colour and the header's three pictures, as the shop and before a level.
        Color colorShop, colorPreStart;
        Sprite centerIconShop, rightIconShop, leftIconShop;
        Sprite centerIconPreStart, rightIconPreStart, leftIconPreStart;
        Required<Label> chooseBoosterText;
        Required<Image> centerPanelImage, rightPanelImage, leftPanelImage;
    };

    // The close button comes in from this anchored position to this height.
    static constexpr Vector2 CloseButtonStart{320, 250};
    static constexpr float CloseButtonRest = 355;

    explicit BoostsPanelManager(const Settings& settings);

    // Called by the menu right after it shows the panel.
    void SetData(UI::BoostPanelType boostPanelType, UIMenuManager& menu);
    // Brings every cell's marks and timer up to date; also what a change of ad readiness calls.
    void UpdateBustersPanels();
    void UpdateShop();
    void ShowTextInfo(const std::string& text);

    void OnCloseButtonClick();
    void OnNoThanksButtonClick();

    // The mode the panel was opened in. The type is qualified where the property's name would hide it.
    UI::BoostPanelType BoostPanelType() const { return boostPanelType; }
    void SetBoostPanelType(UI::BoostPanelType type) { boostPanelType = type; }

    // Read by tests.
    const std::vector<Ref<PreviewBoostForShop>>& Cells() const { return previewBoostsForShop; }
    const std::vector<Ref<Label>>& InfoTexts() const { return infoTexts; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckAd();
    void EntranceEnded();

    Settings settings;
    std::vector<Ref<PreviewBoostForShop>> previewBoostsForShop;
    std::vector<Ref<Label>> infoTexts;
    bool boostersIsInitialized = false;
    Ref<UIMenuManager> uiMenuManager;
    UI::BoostPanelType boostPanelType = UI::BoostPanelType::Shop;
};

} // namespace Zorvek::Scripts::UI
