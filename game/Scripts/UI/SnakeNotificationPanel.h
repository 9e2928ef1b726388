// The small hint that slides into the menu once the last level is banked: a snake and one line that points the
// player at something worth doing now (a skin the coins can buy, an island nearly open, the weekly event, the
// boosts). It picks one kind that applies and one of its texts at random, and slides away at the first touch after
// it has arrived.
#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/UI/SnakeNotificationSettings.h"
#include "game/Zorvek.h"

#include <vector>

namespace Zorvek::Scripts::UI {

class SnakeNotificationPanel final : public Behaviour {
public:
    struct Settings {
        SnakeNotificationSettings _skinMoney;
        SnakeNotificationSettings _nextIsland;
        SnakeNotificationSettings _weeklyEvent;
        SnakeNotificationSettings _booster;
        std::vector<Sprite> _snakeSprites;
        // Where the panel hides and where it shows: their anchored positions are used.
        Required<RectTransform> _startPoint;
        Required<RectTransform> _finishPoint;
        Required<RectTransform> _rectTransform;
        Required<Image> _snakeImage;
        Required<Label> _text;
    };

    // The prices of a random common and a random rare skin.
    static constexpr float CommonSkinPrice = 500;
    static constexpr float RareSkinPrice = 1000;
    // How many fruits short of every target the next island may still be for its hint.
    static constexpr int NextIslandReach = 50;
    static constexpr float SlideInSeconds = 0.3f;
    static constexpr float SlideOutSeconds = 0.3f;

    explicit SnakeNotificationPanel(const Settings& settings) : settings(settings) {}

    void ShowNotification();
    void HideNotification();
    // The kinds that apply now, in a fixed order.
    std::vector<const SnakeNotificationSettings*> GetAvailableNotifications() const;

    // Fully shown, waiting for a touch.
    bool IsActive() const { return _active; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Settings settings;
    // The text's size as built, before a hint of two lines narrows it to share its words out.
    Vector2 textSize{};
    bool _active = false;
};

} // namespace Zorvek::Scripts::UI
