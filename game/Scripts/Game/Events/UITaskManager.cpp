/*
 * Arranges the two task blocks each time the screen is enabled, and clears the EventManager flag
 * so that one completion slides only once.
 */
#include "game/Scripts/Game/Events/UITaskManager.h"

#include "engine/tween/Tween.h"
#include "game/Scripts/Game/Data/EventManager.h"

namespace Zorvek::Scripts::Game::Events {

void UITaskManager::OnEnable() {
    SceneObject& current = settings.currentTask->Object();
    SceneObject& old = settings.oldTask->Object();
    // A slide still running from an earlier opening would fight the positions set below.
    Tweens::Kill(current);
    Tweens::Kill(old);
    if (EventManager::CanShowNotification) {
        EventManager::CanShowNotification = false;
        current.Show();
        old.Show();
        settings.currentTask->InitializeCurrentTask();
        settings.oldTask->InitializeOldTask();
        // Both blocks move 1200 to the right together: the new one from -1200 to 0, the old one
        // from 0 to 1200.
        current.SetLocalPosition({-SlideDistance, 0, 0});
        old.SetLocalPosition({0, 0, 0});
        Tweens::LocalMoveX(current, 0, SlideSeconds).SetEase(Ease::InOutSine);
        Tweens::LocalMoveX(old, SlideDistance, SlideSeconds).SetEase(Ease::InOutSine);
    } else {
        current.Show();
        old.Hide();
        settings.currentTask->InitializeCurrentTask();
        current.SetLocalPosition({0, 0, 0});
    }
}

} // namespace Zorvek::Scripts::Game::Events
