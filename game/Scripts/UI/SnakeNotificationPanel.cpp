#include "game/Scripts/UI/SnakeNotificationPanel.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"

namespace Zorvek::Scripts::UI {

namespace {

using Brantel::Scripts::Systems::CurrencySystem::GameCurrencyManager;

// Every target of the next island's unlock step is within reach; a step without targets is too.
bool NextIslandIsNear() {
    const int last = GameDataManager::LastOpenLocationIndex;
    if (last >= static_cast<int>(GameDataManager::Locations.size()) - 1)
        return false;
    const auto& steps = GameDataManager::UnlockSettings.UnlockSettings();
    if (last < 0 || last >= static_cast<int>(steps.size()))
        return false;
    for (const auto& target : steps[static_cast<std::size_t>(last)].FoodsSettingsForOpenLocation()) {
        if (GameDataManager::GetCurrentFruitCount(target.FoodType()) + SnakeNotificationPanel::NextIslandReach <
            target.FoodCount())
            return false;
    }
    return true;
}

} // namespace

void SnakeNotificationPanel::OnCreate() {
    settings._rectTransform->SetAnchoredPosition(settings._startPoint->AnchoredPosition());
}

void SnakeNotificationPanel::OnFrame() {
    if (_active && Input::TouchCount() > 0)
        HideNotification();
}

std::vector<const SnakeNotificationSettings*> SnakeNotificationPanel::GetAvailableNotifications() const {
    std::vector<const SnakeNotificationSettings*> kinds;
    const float balance = GameCurrencyManager::CurrencyAmount();
    if ((balance >= CommonSkinPrice && !GameDataManager::AllRandomCommonSkinsUnlocked) ||
        (balance >= RareSkinPrice && !GameDataManager::AllRandomRareSkinsUnlocked))
        kinds.push_back(&settings._skinMoney);
    if (NextIslandIsNear())
        kinds.push_back(&settings._nextIsland);
    if (EventManager::CurrentEventIndex != -1)
        kinds.push_back(&settings._weeklyEvent);
    if (!GameDataManager::CurrentBoost)
        kinds.push_back(&settings._booster);
    return kinds;
}

void SnakeNotificationPanel::ShowNotification() {
    RectTransform& panel = *settings._rectTransform;
    Tweens::Kill(panel.Object());
    _active = false;
    panel.SetAnchoredPosition(settings._startPoint->AnchoredPosition());

    const std::vector<const SnakeNotificationSettings*> kinds = GetAvailableNotifications();
    if (kinds.empty())
        return;
    const SnakeNotificationSettings& kind = *kinds[static_cast<std::size_t>(Random::IndexIn(kinds))];
    const auto& texts = kind.Descriptions();
    if (!texts.empty())
        settings._text->SetText(texts[static_cast<std::size_t>(Random::IndexIn(texts))]);
    if (!settings._snakeSprites.empty())
        settings._snakeImage->sprite =
            settings._snakeSprites[static_cast<std::size_t>(Random::IndexIn(settings._snakeSprites))];

    const Ref<SnakeNotificationPanel> self = *this;
    Tweens::AnchoredMove(panel, settings._finishPoint->AnchoredPosition(), SlideInSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete([self] {
            if (self)
                self->_active = true;
        });
}

void SnakeNotificationPanel::HideNotification() {
    _active = false;
    RectTransform& panel = *settings._rectTransform;
    Tweens::Kill(panel.Object());
    Tweens::AnchoredMove(panel, settings._startPoint->AnchoredPosition(), SlideOutSeconds).SetEase(Ease::InOutSine);
}

} // namespace Zorvek::Scripts::UI
