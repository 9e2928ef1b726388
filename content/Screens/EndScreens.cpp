#include "content/Screens/EndScreens.h"

#include "content/Kit/Kit.h"
#include "game/Scripts/UI/FinalScreenLeaderBoard.h"
#include "game/Scripts/UI/FoodPreview.h"

namespace Zorvek::Content {

namespace {

using namespace kit;
using Scripts::UI::FinalScreenLeaderBoard;
using Scripts::UI::FoodPreview;
using Scripts::UI::UIGameManager;

// The level behind an end screen darkens, so that the panel stands out and nothing of the level can be touched.
constexpr Color Shade = ShadeInk.WithAlpha(0.6f);
constexpr Color StarGold = Color::Rgb(0xFFD93B);
// A star that was not earned.
constexpr Color StarDim = Color::Rgb(0x8E97B3);
constexpr Color GainGreen = Color::Rgb(0x8CFF5A);

// The panel of an end screen, its middle above the screen's so that the buttons fit under it.
constexpr Vector2 PanelSize{840, 760};
constexpr Vector2 PanelAt{0, 150};
constexpr float StarSide = 210;
constexpr float StarRise = 175;
constexpr Vector2 FruitCellSize{230, 250};
constexpr float FruitSpacing = 20;
constexpr float FruitIconSide = 175;
constexpr Vector2 BonusAt{0, -380};
constexpr Vector2 BonusSize{480, 160};
constexpr Vector2 CollectAt{0, -585};
constexpr Vector2 CollectSize{400, 150};

// The revive offer: a smaller window with the countdown ring over the revive button.
constexpr Vector2 RevivePanelSize{760, 820};
constexpr Vector2 RevivePanelAt{0, 120};
constexpr float RingSide = 330;
// The cream middle leaves this share of the ring as its band.
constexpr float RingHole = 0.72f;

// A window of the kit without its own shade: the end screen's shade lies under it already. Gives the window's
// full-screen root; the panel is its child "Panel".
SceneObject& Window(SceneObject& parent, std::string name, const PopupLook& look) {
    SceneObject& panel = Popup(parent, std::move(name), look);
    SceneObject& window = *panel.Parent();
    window.Require<Image>().color = Colors::Clear;
    return window;
}

SceneObject& Shaded(SceneObject& canvas, std::string name) {
    SceneObject& screen = AddWidget(canvas, std::move(name), {.anchor = Anchor::Stretch});
    Image& shade = screen.Add<Image>(Sprite{}, Shade);
    shade.blocksTouches = true;
    return screen;
}

// The star over the title ribbon, under the ribbon in drawing order.
void Star(SceneObject& panel, Color color) {
    SceneObject& star =
        AddWidget(panel, "Star", {.at = {0, StarRise}, .size = Vector2(StarSide), .anchor = Anchor::Top});
    star.Add<Image>(Sprite{"UI/Icons/Star"}, color).keepsAspect = true;
    panel.Find("Title")->SetParent(panel, Keep::LocalPose);
}

// The player's row of the global leaderboard: place, name, total fruit and this level's fruit on a blue bar.
void LeaderboardRow(SceneObject& panel) {
    constexpr Vector2 RowSize{760, 120};
    constexpr float TextSize = 54;
    SceneObject& row =
        AddWidget(panel, "Leaderboard", {.at = {0, 50}, .size = RowSize, .anchor = Anchor::Bottom, .pivot = {0.5f, 0}});
    row.Add<Image>(BarOf(Tone::Blue)).border = 17;
    const TextStyle left = Aligned(OutlinedText(TextSize), TextAlign::Left);
    const TextStyle right = Aligned(OutlinedText(TextSize), TextAlign::Right);
    Label& place =
        Text(row, "Position", "", left, {.at = {36, 4}, .size = {150, 90}, .anchor = Anchor::Left, .pivot = {0, 0.5f}});
    Label& name =
        Text(row, "Name", "", left, {.at = {190, 4}, .size = {300, 90}, .anchor = Anchor::Left, .pivot = {0, 0.5f}});
    Label& total = Text(row, "Total", "", right,
                        {.at = {-170, 4}, .size = {150, 90}, .anchor = Anchor::Right, .pivot = {1, 0.5f}});
    Label& gain = Text(row, "New", "", right,
                       {.at = {-30, 4}, .size = {130, 90}, .anchor = Anchor::Right, .pivot = {1, 0.5f}}, GainGreen);
    row.Add<FinalScreenLeaderBoard>(FinalScreenLeaderBoard::Settings{
        .positionText = place, .nameText = name, .totalFruitsText = total, .newFruitsText = gain});
}

// The coins the level brought: the coin and the gain beside it.
Label& CoinsGain(SceneObject& panel) {
    constexpr float Side = 120;
    SceneObject& coins =
        AddWidget(panel, "Coins", {.at = {0, -395}, .size = {420, Side}, .anchor = Anchor::Top, .pivot = {0.5f, 1}});
    AddWidget(coins, "Icon", {.at = {-70, 0}, .size = Vector2(Side)}).Add<Image>(Sprite{"UI/Icons/Coin"}).keepsAspect =
        true;
    return Text(coins, "Count", "", Aligned(OutlinedText(84), TextAlign::Left),
                {.at = {10, 4}, .size = {240, Side}, .anchor = Anchor::Center, .pivot = {0, 0.5f}});
}

struct EndScreenParts {
    SceneObject& screen;
    SceneObject& main;
    SceneObject& fruit;
    Label& coins;
    SceneObject& collect;
    SceneObject& bonus;
    SceneObject& bonusInactive;
};

// The panel and its buttons, all under the screen's "Main", which rises into place when the screen opens.
EndScreenParts EndScreen(SceneObject& canvas, std::string name, std::string title, Tone ribbon, Color star) {
    SceneObject& screen = Shaded(canvas, std::move(name));
    SceneObject& main = AddWidget(screen, "Main", {.anchor = Anchor::Stretch});
    SceneObject& window =
        Window(main, "Window", {.title = std::move(title), .size = PanelSize, .at = PanelAt, .ribbon = ribbon});
    SceneObject& panel = *window.Find("Panel");
    Star(panel, star);
    SceneObject& fruit = AddWidget(
        panel, "Fruit", {.at = {0, -110}, .size = {780, FruitCellSize.y}, .anchor = Anchor::Top, .pivot = {0.5f, 1}});
    fruit.Add<LayoutGroup>(LayoutGroup::Settings{.arrangement = Arrangement::Row, .spacing = FruitSpacing});
    Label& coins = CoinsGain(panel);
    LeaderboardRow(panel);

    SceneObject& bonus = Button(
        main, "Bonus", {.text = "BONUS x2", .tone = Tone::Yellow, .at = BonusAt, .size = BonusSize, .showsAd = true});
    SceneObject& bonusInactive =
        Button(main, "Bonus Inactive",
               {.text = "BONUS x2", .tone = Tone::Grey, .at = BonusAt, .size = BonusSize, .showsAd = true});
    bonus.Hide();
    bonusInactive.Hide();
    SceneObject& collect =
        Button(main, "Collect",
               {.text = "COLLECT", .tone = Tone::Green, .at = CollectAt, .size = CollectSize, .textSize = 72});
    return {screen, main, fruit, coins, collect, bonus, bonusInactive};
}

// One fruit of the result: its picture over its count, in a soft cell.
void BuildFruitRow(SceneObject& row) {
    row.Add<RectTransform>(Box{.size = FruitCellSize});
    // The icon stands in until the row is given its fruit.
    SceneObject& cell = Cell(row, "Cell", {.icon = {"UI/Icons/Star"}, .text = "0", .size = FruitCellSize});
    // A fruit's model leaves room round it in its picture, so it is given more of the cell than a flat icon.
    cell.Find("Icon")->Require<RectTransform>().SetSize(Vector2(FruitIconSide));
    row.Add<FoodPreview>(
        FoodPreview::Settings{.image = cell.Find("Icon")->Require<Image>(), .foodCountText = LabelOf(cell)});
}

struct ReviveParts {
    SceneObject& popup;
    Image& timer;
    SceneObject& timerPanel;
    SceneObject& revive;
    SceneObject& skip;
};

ReviveParts ReviveOffer(SceneObject& failed) {
    SceneObject& popup =
        Window(failed, "Revive Offer", {.title = "CONTINUE?", .size = RevivePanelSize, .at = RevivePanelAt});
    SceneObject& panel = *popup.Find("Panel");
    SceneObject& ring = AddWidget(panel, "Timer Panel", {.at = {0, 110}, .size = Vector2(RingSide)});
    ring.Add<Image>(Sprite{"UI/Dot"}, Ink);
    SceneObject& fillObject = AddWidget(ring, "Timer", {.size = Vector2(-24), .anchor = Anchor::Stretch});
    Image& fill = fillObject.Add<Image>(Sprite{"UI/Dot"}, StarGold);
    fill.fill = Fill::Clockwise;
    fill.fillAmount = 0;
    AddWidget(ring, "Middle", {.size = Vector2(RingSide * RingHole)}).Add<Image>(Sprite{"UI/Dot"}, Cream);
    AddWidget(ring, "Icon", {.size = Vector2(RingSide * 0.4f)})
        .Add<Image>(Sprite{"UI/Icons/Star"}, StarGold)
        .keepsAspect = true;

    SceneObject& revive =
        Button(panel, "Revive",
               {.text = "REVIVE", .tone = Tone::Yellow, .at = {0, -190}, .size = {460, 160}, .showsAd = true});
    SceneObject& skip = Button(
        panel, "Skip", {.text = "NO, THANKS", .tone = Tone::Blue, .at = {0, -345}, .size = {360, 110}, .textSize = 48});
    skip.Hide();
    popup.Hide();
    return {popup, fill, ring, revive, skip};
}

void Bind(SceneObject& screen, std::string_view name, UIGameManager& manager, void (UIGameManager::*onClick)()) {
    SceneObject* button = screen.Find(name);
    if (!button)
        throw std::logic_error("the end screen " + screen.Name() + " has no " + std::string(name));
    button->Require<Engine::Button>().onClick.Add(&manager, onClick);
}

} // namespace

UIGameManager::EndScreens BuildEndScreens(SceneObject& canvas) {
    const EndScreenParts complete = EndScreen(canvas, "Level Complete", "LEVEL COMPLETE", Tone::Red, StarGold);
    const EndScreenParts failed = EndScreen(canvas, "Level Failed", "LEVEL FAILED", Tone::Blue, StarDim);
    const ReviveParts revive = ReviveOffer(failed.screen);
    UIGameManager::EndScreens parts{
        .levelCompleteScreen = complete.screen,
        .levelFailedScreen = failed.screen,
        .foodPreviewPanel = {"Fruit Row", &BuildFruitRow},
        .rootForFoodLevelFailed = failed.fruit,
        .mainRootLevelFailed = failed.main,
        .collectButtonLevelFailed = failed.collect,
        .coinsCountLevelFailed = failed.coins,
        .bonusButtonLevelFailed = failed.bonus,
        .bonusInactiveLevelFailed = failed.bonusInactive,
        .revivePopup = revive.popup,
        .reviveTimerImage = revive.timer,
        .skipButton = revive.skip,
        .timerPanel = revive.timerPanel,
        .reviveButton = revive.revive,
        .rootForFoodsLevelComplete = complete.fruit,
        .mainRootLevelComplete = complete.main,
        .coinsCountLevelComplete = complete.coins,
        .collectButtonLevelComplete = complete.collect,
        .bonusButtonLevelComplete = complete.bonus,
        .bonusInactiveLevelComplete = complete.bonusInactive,
    };
    complete.screen.Hide();
    failed.screen.Hide();
    return parts;
}

void BindEndScreens(SceneObject& canvas, UIGameManager& screen) {
    for (const char* name : {"Level Complete", "Level Failed"}) {
        SceneObject& end = *canvas.Find(name);
        SceneObject& main = *end.Find("Main");
        Bind(main, "Collect", screen, &UIGameManager::OnCollectButtonClick);
        Bind(main, "Bonus", screen, &UIGameManager::OnBonusButtonClick);
    }
    SceneObject& revive = *canvas.Find("Level Failed")->Find("Revive Offer");
    Bind(revive, "Revive", screen, &UIGameManager::OnReviveButtonClick);
    Bind(revive, "Skip", screen, &UIGameManager::OnSkipButtonClick);
}

} // namespace Zorvek::Content
