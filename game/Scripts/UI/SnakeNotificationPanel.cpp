/*
 * Chooses a hint from the current game data and moves its panel between two anchored positions.
 * ShowNotification draws from the kinds that GetAvailableNotifications returns, fills in text and
 * picture and starts the slide in; the end of that slide sets _active, which lets OnFrame answer a
 * touch with HideNotification. Both moves run as tweens on the same panel, so each kills what is
 * running there before it starts its own. OnCreate has to come first, since it records the text
 * size that every later hint is laid out from.
 */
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
    // With five locations, index 4 is the last one, so nothing is left to open and no hint
    // applies.
    if (last >= static_cast<int>(GameDataManager::Locations.size()) - 1)
        return false;
    const auto& steps = GameDataManager::UnlockSettings.UnlockSettings();
    if (last < 0 || last >= static_cast<int>(steps.size()))
        return false;
    for (const auto& target : steps[static_cast<std::size_t>(last)].FoodsSettingsForOpenLocation()) {
        // With a reach of 50, a target of 200 counts as near from 150 fruits on; at 149 the sum is
        // 199 and the hint is ruled out.
        if (GameDataManager::GetCurrentFruitCount(target.FoodType()) + SnakeNotificationPanel::NextIslandReach <
            target.FoodCount())
            return false;
    }
    return true;
}

// Narrows a wrapping label, from the width it was built with, to the least in which its text keeps as many lines at
// its full size, so that a hint of two lines shares its words out between them instead of leaving one word alone on
// the second.
void EvenOutLines(Label& label, Vector2 builtSize) {
    constexpr int Halvings = 12;
    RectTransform& box = label.Object().Require<RectTransform>();
    // Undoes the narrowing of an earlier hint, which would otherwise stay in force when the text
    // takes the early return below.
    box.SetSize(builtSize);
    const TextLayout whole(label.Text(), label.style, builtSize);
    const int lines = whole.LineCount();
    if (lines < 2 || whole.Scale() < 1 || whole.Truncated())
        return;
    // The search runs between an even share of the width and the full width. For two lines in 400
    // units it starts at 200 to 400, and twelve halvings bring the gap down to about 0.05.
    float narrow = builtSize.x / static_cast<float>(lines);
    float wide = builtSize.x;
    for (int halving = 0; halving < Halvings; ++halving) {
        const float middle = (narrow + wide) / 2;
        const TextLayout tried(label.Text(), label.style, {middle, builtSize.y});
        if (tried.LineCount() == lines && tried.Scale() >= 1 && !tried.Truncated())
            wide = middle;
        else
            narrow = middle;
    }
    // The upper bound is used because it is either the built width or a width that passed the
    // test; the lower bound may break the text into more lines.
    box.SetSize({wide, builtSize.y});
}

} // namespace

void SnakeNotificationPanel::OnCreate() {
    settings._rectTransform->SetAnchoredPosition(settings._startPoint->AnchoredPosition());
    textSize = settings._text->Object().Require<RectTransform>().Size();
}

void SnakeNotificationPanel::OnFrame() {
    // Touches during the slide in are ignored, and hiding clears _active, so a finger held down
    // doesn't restart the slide out each frame.
    if (_active && Input::TouchCount() > 0)
        HideNotification();
}

// The pointers lead into this panel's own settings, so they are valid only as long as the panel
// lives.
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
    // With no kind to show, the panel stays at its start point and inactive.
    if (kinds.empty())
        return;
    const SnakeNotificationSettings& kind = *kinds[static_cast<std::size_t>(Random::IndexIn(kinds))];
    const auto& texts = kind.Descriptions();
    if (!texts.empty()) {
        settings._text->SetText(texts[static_cast<std::size_t>(Random::IndexIn(texts))]);
        EvenOutLines(*settings._text, textSize);
    }
    if (!settings._snakeSprites.empty())
        settings._snakeImage->sprite =
            settings._snakeSprites[static_cast<std::size_t>(Random::IndexIn(settings._snakeSprites))];

    // The tween may finish after the panel is gone, so the callback holds a Ref and checks it
    // before writing.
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
