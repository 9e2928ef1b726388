#include "game/Scripts/UI/ScreenFeedback.h"

#include "engine/canvas/Graphics.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"

namespace Zorvek::Scripts::UI {

namespace {

// The entrance starts this far below its place, in canvas units, and takes this long to arrive.
constexpr float EntranceDrop = -1600;
constexpr float EntranceSeconds = 0.5f;
// Each axis grows in this long; the width starts this much later than the height.
constexpr float GrowSeconds = 0.3f;
constexpr float WidthDelay = 0.1f;
// The pulse's swell and its return.
constexpr float PulseUpSeconds = 0.1f;
constexpr float PulseDownSeconds = 0.2f;

} // namespace

void ClickFeedback() {
    AudioManager::PlaySfx(GameDataManager::AudioButton, 1);
    VibrationManager::Vibrate(HapticPreset::LightImpact);
}

Tween PopupEntrance(SceneObject& panel, bool inRealTime) {
    auto& rect = panel.Require<RectTransform>();
    Tweens::Kill(panel);
    const Vector2 place = rect.AnchoredPosition();
    rect.SetAnchoredPosition({place.x, EntranceDrop});
    Tweens::AnchoredMoveY(rect, 0, EntranceSeconds).SetEase(Ease::OutBack).InRealTime(inRealTime);
    panel.SetLocalScale({0, 0, 1});
    Tweens::ScaleY(panel, 1, GrowSeconds).SetEase(Ease::OutBack).InRealTime(inRealTime);
    return Tweens::ScaleX(panel, 1, GrowSeconds).SetEase(Ease::OutBack).SetDelay(WidthDelay).InRealTime(inRealTime);
}

void Pulse(SceneObject& object, float peak, bool inRealTime) {
    Tweens::Kill(object);
    Tweens::Scale(object, peak, PulseUpSeconds)
        .InRealTime(inRealTime)
        .Then(Tweens::Scale(object, 1, PulseDownSeconds).InRealTime(inRealTime));
}

} // namespace Zorvek::Scripts::UI
