#include "content/Screens/LevelHud.h"

#include "content/Kit/Kit.h"
#include "game/Scripts/UI/PanelForLeaderBoard.h"

#include <fmt/format.h>

namespace Zorvek::Content {

namespace {

using namespace kit;
using Scripts::Game::TutorialManager;
using Scripts::UI::PanelForLeaderBoard;
using Scripts::UI::UIGameManager;

// Room kept free along the canvas's edges, in canvas units.
constexpr float Margin = 40;
constexpr float HomeSide = 140;
constexpr float ClockTextSize = 104;
constexpr float BestTextSize = 50;
constexpr Vector2 RecordBarSize{300, 40};
// One row for the player and each of the most rivals an island has.
constexpr int RankingRows = 8;
constexpr Vector2 RowSize{340, 62};
constexpr float RowGap = 8;
constexpr float RowBorder = 24;
constexpr float RowTextSize = 38;
// The clock's bar keeps this far from the ranking on the narrowest canvas, 1080 units across.
constexpr float ClockBarGap = 30;
constexpr Vector2 ClockBarSize{2 * (1080 * 0.5f - Margin - RowSize.x - ClockBarGap), 40};
constexpr float SprintSide = 170;
constexpr float BoostSide = 140;
constexpr float LivesTextSize = 72;
constexpr Vector2 PauseSize{800, 360};
constexpr Vector2 TutorialSize{880, 1120};
// A little below the middle, so that the title clears the level bar at the top left.
constexpr Vector2 TutorialAt{0, -60};
constexpr Vector2 TutorialPictureSize{620, 400};
constexpr float TutorialPictureY = 290;
constexpr Vector2 TutorialTextSize{760, 220};
constexpr float TutorialTextY = -20;
constexpr float TutorialTextPoints = 46;
// The line for a mouse is smaller and softer than the one for a finger, with the mouse drawn at its left.
constexpr Vector2 MouseLineSize{740, 110};
constexpr float MouseLineY = -215;
constexpr Vector2 MouseIconSize{62, 90};
constexpr float MouseTextGap = 24;
constexpr float MouseTextPoints = 38;
constexpr Color MouseInk = Color::Rgb(0x4A5785);
constexpr float TutorialOkY = -430;
constexpr Vector2 OkSize{360, 150};

Image& FillOf(SceneObject& bar) {
    return bar.Find("Fill")->Require<Image>();
}

// A ranking row: the leader's at the top in orange, the others in dark blue, each with a name and a level.
PanelForLeaderBoard& AddRankingRow(SceneObject& ranking, int row) {
    const float y = -(RowSize.y * 0.5f) - static_cast<float>(row) * (RowSize.y + RowGap);
    SceneObject& object = AddWidget(ranking, fmt::format("Row {}", row),
                                    {.at = {-RowSize.x * 0.5f, y}, .size = RowSize, .anchor = Anchor::TopRight});
    const bool isLeader = row == 0;
    object.Add<Image>(Sprite{isLeader ? "UI/Ranking/Leader" : "UI/Ranking/Row"}).border = RowBorder;
    const TextStyle text = OutlinedText(RowTextSize);
    Label& name = Text(object, "Name", "", Aligned(text, TextAlign::Left),
                       {.at = {22, 3}, .size = {230, 52}, .anchor = Anchor::Left, .pivot = {0, 0.5f}});
    Label& level = Text(object, "Level", "0", Aligned(text, TextAlign::Right),
                        {.at = {-20, 3}, .size = {80, 52}, .anchor = Anchor::Right, .pivot = {1, 0.5f}});
    return object.Add<PanelForLeaderBoard>(PanelForLeaderBoard::Settings{.percentText = level, .nameText = name});
}

SceneObject& BuildHomeButton(SceneObject& hud) {
    return Button(hud, "Home",
                  {.tone = Tone::Blue,
                   .at = {Margin + HomeSide * 0.5f, -Margin - HomeSide * 0.5f},
                   .size = Vector2(HomeSide),
                   .anchor = Anchor::TopLeft,
                   .icon = {"UI/Icons/Home"}});
}

struct TutorialPage {
    std::string title;
    // The gesture on a touch screen, drawn and in words.
    std::string picture;
    std::string text;
    // The same on a desktop, where the mouse stands in for the fingers.
    std::string mousePicture;
    std::string mouseText;
};

// One tutorial panel over a shade: its title, a picture of the gesture, a few words on it, a smaller line on doing
// it with a mouse, and OK.
SceneObject& BuildTutorialPanel(SceneObject& root, std::string name, TutorialPage page) {
    SceneObject& panel =
        Popup(root, std::move(name), {.title = std::move(page.title), .size = TutorialSize, .at = TutorialAt});
    SceneObject& drawing = AddWidget(panel, "Picture", {.at = {0, TutorialPictureY}, .size = TutorialPictureSize});
    drawing.Add<Image>(Sprite{std::move(page.picture)}).keepsAspect = true;
    TextStyle style = InkText(TutorialTextPoints);
    style.wraps = true;
    Text(panel, "Text", std::move(page.text), style, {.at = {0, TutorialTextY}, .size = TutorialTextSize}, Ink);

    SceneObject& mouse = AddWidget(panel, "Mouse", {.at = {0, MouseLineY}, .size = MouseLineSize});
    Picture(mouse, "Icon", Sprite{std::move(page.mousePicture)},
            {.at = {MouseIconSize.x * 0.5f, 0}, .size = MouseIconSize, .anchor = Anchor::Left});
    TextStyle mouseStyle = Aligned(InkText(MouseTextPoints), TextAlign::Left);
    mouseStyle.wraps = true;
    const float textLeft = MouseIconSize.x + MouseTextGap;
    Text(mouse, "Text", std::move(page.mouseText), mouseStyle,
         {.at = {textLeft * 0.5f, 0}, .size = {-textLeft, 0}, .anchor = Anchor::Stretch}, MouseInk);

    Button(panel, "OK", {.text = "OK", .tone = Tone::Green, .at = {0, TutorialOkY}, .size = OkSize, .textSize = 72});
    return *panel.Parent();
}

} // namespace

LevelHud BuildLevelHud(SceneObject& canvas) {
    SceneObject& hud = AddWidget(canvas, "HUD", {.anchor = Anchor::Stretch});
    SceneObject& main = AddWidget(hud, "Main Panel", {.anchor = Anchor::Stretch});
    SceneObject& home = BuildHomeButton(main);

    // The clock at the top in the middle, its bar under it.
    Label& clock = Text(main, "Clock", "01:30", OutlinedText(ClockTextSize),
                        {.at = {0, -Margin - 56}, .size = {360, 112}, .anchor = Anchor::Top});
    SceneObject& clockBar =
        Bar(main, "Clock Bar", {.at = {0, -Margin - 140}, .size = ClockBarSize, .anchor = Anchor::Top, .amount = 1});

    // The island's best result, and under it the player's level as a bar and a number.
    const float bestY = -Margin - HomeSide - 64;
    Label& best = Text(main, "Best", "Best 0%", Aligned(OutlinedText(BestTextSize), TextAlign::Left),
                       {.at = {Margin, bestY}, .size = {420, 64}, .anchor = Anchor::TopLeft, .pivot = {0, 0.5f}});
    const float recordY = bestY - 62;
    SceneObject& recordBar = Bar(main, "Record Bar",
                                 {.at = {Margin + RecordBarSize.x * 0.5f, recordY},
                                  .size = RecordBarSize,
                                  .anchor = Anchor::TopLeft,
                                  .tone = Tone::Green});
    Label& recordPercent = Text(main, "Record Level", "0", Aligned(OutlinedText(BestTextSize), TextAlign::Left),
                                {.at = {Margin + RecordBarSize.x + 20, recordY + 2},
                                 .size = {140, 60},
                                 .anchor = Anchor::TopLeft,
                                 .pivot = {0, 0.5f}});

    // The ranking down the top right corner, top first.
    SceneObject& ranking =
        AddWidget(main, "Ranking", {.at = {-Margin, -Margin}, .anchor = Anchor::TopRight, .pivot = {1, 1}});
    std::vector<Ref<PanelForLeaderBoard>> rows;
    for (int row = 0; row < RankingRows; ++row)
        rows.emplace_back(AddRankingRow(ranking, row));

    // The sprint indicator in the bottom left corner, the boost of the level and its lives beside it.
    SceneObject& sprint = AddWidget(main, "Sprint Indicator",
                                    {.at = {Margin + SprintSide * 0.5f, Margin + SprintSide * 0.5f},
                                     .size = Vector2(SprintSide),
                                     .anchor = Anchor::BottomLeft});
    SceneObject& sprintOn = AddWidget(sprint, "On", {.anchor = Anchor::Stretch});
    sprintOn.Add<Image>(Sprite{"UI/Sprint/On"}).keepsAspect = true;
    SceneObject& sprintOff = AddWidget(sprint, "Off", {.anchor = Anchor::Stretch});
    sprintOff.Add<Image>(Sprite{"UI/Sprint/Off"}).keepsAspect = true;

    SceneObject& boost = AddWidget(main, "Boost",
                                   {.at = {Margin + SprintSide + 30 + BoostSide * 0.5f, Margin + SprintSide * 0.5f},
                                    .size = Vector2(BoostSide),
                                    .anchor = Anchor::BottomLeft});
    Image& boostIcon = boost.Add<Image>(Sprite{"UI/Boosts/Immortal Game"});
    boostIcon.keepsAspect = true;
    Label& lives = Text(boost, "Lives", "3", OutlinedText(LivesTextSize),
                        {.at = {-6, 14}, .size = {90, 80}, .anchor = Anchor::BottomRight});

    // The pause popup.
    SceneObject& pausePanel = Popup(canvas, "Pause", {.title = "LEAVE THE LEVEL?", .size = PauseSize});
    const float buttonX = 190;
    SceneObject& yes =
        Button(pausePanel, "Yes",
               {.text = "YES", .tone = Tone::Red, .at = {-buttonX, -16}, .size = {320, 150}, .textSize = 72});
    SceneObject& no =
        Button(pausePanel, "No",
               {.text = "NO", .tone = Tone::Green, .at = {buttonX, -16}, .size = {320, 150}, .textSize = 72});
    SceneObject& pause = *pausePanel.Parent();
    pause.Hide();

    // The first-play tutorial, above the rest.
    SceneObject& tutorial = AddWidget(canvas, "Tutorial", {.anchor = Anchor::Stretch});
    SceneObject& steering =
        BuildTutorialPanel(tutorial, "Steering Tutorial",
                           {.title = "HOW TO STEER",
                            .picture = "UI/Tutorial/Steer",
                            .text = "Drag a finger across the screen and the snake turns the way you drag.",
                            .mousePicture = "UI/Tutorial/Mouse Left",
                            .mouseText = "With a mouse: hold the left button down and drag."});
    // A held right button or Space is the desktop's second finger; it sprints only while the left button steers.
    SceneObject& speed = BuildTutorialPanel(
        tutorial, "Sprint Tutorial",
        {.title = "HOW TO SPRINT",
         .picture = "UI/Tutorial/Sprint",
         .text = "While you steer, hold a second finger anywhere on the screen to sprint. A sprint spends the fruit "
                 "you have eaten.",
         .mousePicture = "UI/Tutorial/Mouse Right",
         .mouseText = "With a mouse: while you drag, hold the right button or Space."});
    steering.Hide();
    speed.Hide();

    return {
        .hud =
            {
                .hudScreen = hud,
                .bestRecordScore = best,
                .recordBar = FillOf(recordBar),
                .recordPercent = recordPercent,
                .panels = std::move(rows),
                .homeButton = home,
                .homePopup = pause,
                .homePanel = pausePanel,
                .boostActive = sprintOn,
                .boostNotActive = sprintOff,
                .boostFromShopImage = boostIcon,
                .boostFromShopHolder = boost,
                .lifeCount = lives,
                .bgPanelForFruits = ranking,
                .mainPanel = main,
                .timeBar = FillOf(clockBar),
                .timerText = clock,
            },
        .tutorial = {.controlTutorial = steering, .speedBoostTutorial = speed},
        .tutorialRoot = tutorial,
        .home = home.Require<Engine::Button>(),
        .yes = yes.Require<Engine::Button>(),
        .no = no.Require<Engine::Button>(),
        .steeringOk = steering.Find("OK")->Require<Engine::Button>(),
        .sprintOk = speed.Find("OK")->Require<Engine::Button>(),
    };
}

void BindLevelHud(const LevelHud& parts, UIGameManager& screen, TutorialManager& tutorial) {
    parts.home->onClick.Add(&screen, &UIGameManager::OnHomeButtonClick);
    parts.yes->onClick.Add(&screen, &UIGameManager::OnYesButtonClick);
    parts.no->onClick.Add(&screen, &UIGameManager::OnNoButtonClick);
    parts.steeringOk->onClick.Add(&tutorial, &TutorialManager::OnOkayTutorial1ButtonClick);
    parts.sprintOk->onClick.Add(&tutorial, &TutorialManager::OnOkayTutorial2ButtonClick);
}

} // namespace Zorvek::Content
