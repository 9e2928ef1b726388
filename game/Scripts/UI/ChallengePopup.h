// The daily challenge's popup in the menu. While a challenge is active it shows what to do and how far the player
// has come, offers to skip the challenge for a rewarded ad, and once the target is met shows a chest that opens to
// the reward and its claim button. While the next challenge is awaited it shows the time left and offers, once a
// calendar day, to skip the wait for a rewarded ad. The rules are the challenge manager's; the popup reads them,
// calls their operations and animates.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "game/Zorvek.h"

#include <vector>

namespace Zorvek::Scripts::UI {

class ChallengeObjectPreview;
class UIMenuManager;

class ChallengePopup final : public Behaviour {
public:
    struct Settings {
        Required<RectTransform> closeButtonRectTransform;
        Required<Label> descriptionText;
        // The wait's hours, minutes and seconds.
        Required<Label> timerText;
        Required<SceneObject> skipCurrentChallengeButton, skipTimerButton;
        // The parent of the progress rows, and the row's template (a ChallengeObjectPreview).
        Required<SceneObject> root;
        Template challengeObjectPreviewPrefab;
        // The view of an active challenge and the view of the wait.
        Required<SceneObject> challengeActive, challengeInactive;
        Required<SceneObject> openChestButton, claimButton;
        // Over the opened chest: the heading, and the reward with its coins.
        Required<SceneObject> topPanel, reward;
        Required<Label> rewardText;
        // The closed chest and the opened one that takes its place; what the ready animation sways (the chest
        // button's picture) and what the opening shakes.
        Required<SceneObject> chestClose, chestOpened;
        Required<SceneObject> chestReadyAnimation, chestAnimation;
        // The flash over the chest as it opens, and the light behind it.
        Required<Image> chestOpenImage, lightForChestImage;
        // The layouts before and after the chest opens; the first one's animated panel.
        Required<SceneObject> state1, state2;
        Required<RectTransform> rectTransformState1;
        Required<SceneObject> light1, light2;
        // The shade behind the popup, in its colour before and after the chest opens.
        Required<Image> bgImage;
        Color bgColor1, bgColor2;
        Required<ParticleSystem> particleSystem;
    };

    // The ad placements of the two skips.
    static constexpr const char* SkipChallengePlacement = "skip_challenge";
    static constexpr const char* SkipTimerPlacement = "skip_challenge_timer";

    explicit ChallengePopup(const Settings& settings) : settings(settings) {}

    // Called by the menu right after it shows the popup.
    void SetData(UIMenuManager& menu);
    // Rebuilds the description and the progress row from the current challenge.
    void UpdateData();

    void OnOpenChestButtonClick();
    void OnClaimButtonClick();
    void OnCloseButtonClick();
    void OnSkipChallengeButtonClick();
    void OnSkipTimerButtonClick();

    // What the rewarded ads of the two skips answer: whether the ad was watched.
    void SkipChallenge(bool complete);
    void SkipTimer(bool complete);

    // The wait as the popup shows it: hours, minutes and seconds.
    static std::string TimerText(int seconds);

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    // Runs each frame: which view shows, and which of its buttons.
    void UpdatePanel();
    // The chest can be opened only for a challenge that is in play and done; a challenge reloaded as completed
    // during the wait, or one drawn by a skip, offers nothing.
    static bool ChestIsDue();
    Routine ChestReadyAfterEntrance();
    void PlayChestReady();
    Routine ChestAnimation();

    Settings settings;
    std::vector<Ref<ChallengeObjectPreview>> challngeObjectsPreview;
    Ref<UIMenuManager> uiMenuManager;
    RoutineHandle chestAnimationCoroutine;
    // The challenge the description and row were built for, so that a new one drawn while the popup is up shows.
    const void* shownChallenge = nullptr;
};

} // namespace Zorvek::Scripts::UI
