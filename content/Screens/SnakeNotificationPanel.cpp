#include "content/Screens/SnakeNotificationPanel.h"

#include "content/Kit/Kit.h"
#include "engine/core/EnumNames.h"
#include "game/Scripts/Game/Data/GameDataManager.h"

namespace Zorvek::Content {

namespace {

using namespace kit;
using Scripts::UI::SnakeNotificationPanel;
using Scripts::UI::SnakeNotificationSettings;

// Canvas units, from the screen's bottom left corner: the hint rests just inside the left edge and hides its whole
// width beyond it. The islands keep their height above the bottom on a taller or wider screen, so one height serves
// every shape: the strip of sea between the top of the island in front (about 1000) and the foot of the next (about
// 1215 on a phone, tall or not), with the snake no taller than the bubble needs. On a wide screen the hint lies
// beside the islands, between the left column's buttons.
constexpr Vector2 PanelSize{900, 160};
constexpr float PanelY = 1092;
constexpr float ShownX = 30;
constexpr float HiddenX = -PanelSize.x - 60;
constexpr float SnakeSide = 170;
constexpr float BubbleLeft = 170;
// Small enough that a short hint keeps to one line instead of leaving its last word alone on a second.
constexpr float HintTextSize = 44;

// The skins whose pictures the hint may show: the one the player starts with and some it can win.
constexpr const char* SnakePictures[] = {"Snake", "Panda", "Parrot", "Zebra", "Llama"};

std::vector<Sprite> SnakeSprites() {
    std::vector<Sprite> sprites;
    for (const auto& skin : Scripts::Game::GameDataManager::SkinsSettings) {
        for (const char* name : SnakePictures) {
            if (NameOf(skin.SkinType()) == name)
                sprites.push_back(skin.SkinIcon());
        }
    }
    return sprites;
}

} // namespace

SnakeNotificationPanel& BuildSnakeNotificationPanel(SceneObject& canvas) {
    SceneObject& line = AddWidget(canvas, "Hint Line", {.at = {0, PanelY}, .anchor = Anchor::BottomLeft});
    SceneObject& start = AddWidget(line, "Hint Start", {.at = {HiddenX, 0}, .anchor = Anchor::Left});
    SceneObject& finish = AddWidget(line, "Hint Finish", {.at = {ShownX, 0}, .anchor = Anchor::Left});

    SceneObject& panel =
        AddWidget(line, "Hint", {.at = {HiddenX, 0}, .size = PanelSize, .anchor = Anchor::Left, .pivot = {0, 0.5f}});
    SceneObject& bubble =
        AddWidget(panel, "Bubble", {.at = {BubbleLeft * 0.5f, 0}, .size = {-BubbleLeft, 0}, .anchor = Anchor::Stretch});
    bubble.Add<Image>(Sprite{"UI/Panel"}).border = 50;
    SceneObject& text = AddWidget(bubble, "Text", {.size = {-70, -40}, .anchor = Anchor::Stretch});
    TextStyle style = InkText(HintTextSize);
    style.wraps = true;
    Label& label = text.Add<Label>("", style);
    label.color = Ink;
    SceneObject& snake = AddWidget(
        panel, "Snake", {.at = {SnakeSide * 0.5f - 20, 0}, .size = Vector2(SnakeSide), .anchor = Anchor::Left});
    Image& snakeImage = snake.Add<Image>(Sprite{});
    snakeImage.keepsAspect = true;

    return panel.Add<SnakeNotificationPanel>(SnakeNotificationPanel::Settings{
        ._skinMoney = SnakeNotificationSettings({
            "Your coins can buy a new skin. Take a look in the shop!",
            "A new look is waiting in the skins shop.",
            "Enough coins for a surprise skin!",
        }),
        ._nextIsland = SnakeNotificationSettings({
            "The next island is nearly open. A few more fruits!",
            "Almost there: one more good round opens a new island.",
            "A new island is within reach. Keep eating!",
        }),
        ._weeklyEvent = SnakeNotificationSettings({
            "The weekly event is on. Climb to a prize!",
            "Rivals are racing in this week's event. Join in!",
            "This week's event has a skin to win.",
        }),
        ._booster = SnakeNotificationSettings({
            "Try a boost before your next round!",
            "A boost makes the next round easier.",
            "Boosts give you more fruit and coins. Try one!",
        }),
        ._snakeSprites = SnakeSprites(),
        ._startPoint = start.Require<RectTransform>(),
        ._finishPoint = finish.Require<RectTransform>(),
        ._rectTransform = panel.Require<RectTransform>(),
        ._snakeImage = snakeImage,
        ._text = label,
    });
}

} // namespace Zorvek::Content
