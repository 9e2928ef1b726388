// The menu's leaderboard: the five rivals and the player's own row, the coin balance, and once for each menu an offer
// of coins for a watched rewarded ad, paid with coins that fly to the balance while it counts up.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "game/Zorvek.h"

#include <vector>

namespace Zorvek::Scripts::UI::Leaderboard {

class LeaderBoardPosition;

class LeaderBoardPanel final : public Behaviour {
public:
    struct Settings {
        Required<Label> currentCoinsText;
        // The amount on the offer's popup.
        Required<Label> coinsCountBonusText;
        // The bonus button as offered, and as it looks while no ad is ready or the bonus was paid.
        Required<SceneObject> bonusButtonActive, bonusButtonInactive;
        Required<SceneObject> bonusPopup;
        // The coin on the popup, which springs in.
        Required<SceneObject> coin;
        // The flying coins: their parent, one coin, where they appear and where they go.
        Required<SceneObject> root;
        Template coinPreviewGameObject;
        Required<SceneObject> spawnPoint, target;
        // The background's effect, already running when the panel opens.
        Ref<ParticleSystem> vfx;
        // Top first: one for each rival and a last one for the player outside the top five.
        std::vector<Ref<LeaderBoardPosition>> leaderBoardPositions;
    };

    // The coins that fly to the balance.
    static constexpr int FlyingCoins = 10;

    explicit LeaderBoardPanel(const Settings& settings);

    void OnShowBonusPopupClick();
    void OnBonusButtonClick();
    void OnNoThanksButtonClick();
    void OnBackButtonClick();
    void CurrencyChange(float amount, float deltaAmount);

    bool BonusIsUsed() const { return bonusIsUsed; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void FillRows();
    void GetCoinsForAdvertising(bool complete);
    Routine AnimationForCoins();

    Settings settings;
    bool bonusIsUsed = false;
};

} // namespace Zorvek::Scripts::UI::Leaderboard
