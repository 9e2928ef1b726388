#include "game/Scripts/UI/ScreenFeedback.h"

#include "engine/canvas/Graphics.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"

namespace Zorvek::Scripts::UI {

namespace {

// Canvas units below its place that a popup starts from: out of sight on any phone.
constexpr float EntranceDrop = -1600;
constexpr float RiseSeconds = 0.5f;
constexpr float GrowSeconds = 0.3f;
// The width follows the height by this much.
constexpr float WidthLag = 0.1f;
constexpr float PulseUpSeconds = 0.1f;
constexpr float PulseDownSeconds = 0.2f;

} // namespace

void ClickFeedback() {
    AudioManager::PlaySfx(GameDataManager::AudioButton, 1);
    VibrationManager::Vibrate(HapticPreset::LightImpact);
}

void PopupEntrance(SceneObject& panel, bool inRealTime) {
    RectTransform& rect = panel.Require<RectTransform>();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, EntranceDrop});
    Tweens::AnchoredMoveY(rect, 0, RiseSeconds).SetEase(Ease::OutBack).InRealTime(inRealTime);
    panel.SetLocalScale({0, 0, 1});
    Tweens::ScaleX(panel, 1, GrowSeconds).SetDelay(WidthLag).SetEase(Ease::OutBack).InRealTime(inRealTime);
    Tweens::ScaleY(panel, 1, GrowSeconds).SetEase(Ease::OutBack).InRealTime(inRealTime);
}

void Pulse(SceneObject& object, float peak, bool inRealTime) {
    Tweens::Scale(object, peak, PulseUpSeconds)
        .InRealTime(inRealTime)
        .Then(Tweens::Scale(object, 1, PulseDownSeconds).InRealTime(inRealTime));
}

} // namespace Zorvek::Scripts::UI
