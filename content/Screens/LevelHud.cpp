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
constexpr Vector2 ClockBarSize{340, 40};
constexpr float BestTextSize = 50;
constexpr Vector2 RecordBarSize{300, 40};
// One row for the player and each of the most rivals an island has.
constexpr int RankingRows = 8;
constexpr Vector2 RowSize{340, 62};
constexpr float RowGap = 8;
constexpr float RowBorder = 24;
constexpr float RowTextSize = 38;
constexpr float SprintSide = 170;
constexpr float BoostSide = 140;
constexpr float LivesTextSize = 72;
constexpr Vector2 PauseSize{800, 360};
constexpr Vector2 TutorialSize{880, 1040};
constexpr Vector2 TutorialPictureSize{620, 400};
constexpr Vector2 TutorialTextSize{760, 250};
constexpr float TutorialTextPoints = 46;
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

// One tutorial panel over a shade: its title, a picture of the gesture, a few words on it and OK.
SceneObject& BuildTutorialPanel(SceneObject& root, std::string name, std::string title, std::string picture,
                                std::string text) {
    SceneObject& panel = Popup(root, std::move(name), {.title = std::move(title), .size = TutorialSize});
    SceneObject& drawing = AddWidget(panel, "Picture", {.at = {0, 230}, .size = TutorialPictureSize});
    drawing.Add<Image>(Sprite{std::move(picture)}).keepsAspect = true;
    TextStyle style = InkText(TutorialTextPoints);
    style.wraps = true;
    Text(panel, "Text", std::move(text), style, {.at = {0, -150}, .size = TutorialTextSize}, Ink);
    Button(panel, "OK", {.text = "OK", .tone = Tone::Green, .at = {0, -390}, .size = OkSize, .textSize = 72});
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
    SceneObject& steering = BuildTutorialPanel(
        tutorial, "Steering Tutorial", "HOW TO STEER", "UI/Tutorial/Steer",
        "Drag a finger across the screen and the snake turns the way you drag. With a mouse, hold the left button "
        "and drag.");
    SceneObject& speed = BuildTutorialPanel(
        tutorial, "Sprint Tutorial", "HOW TO SPRINT", "UI/Tutorial/Sprint",
        "While you steer, hold a second finger anywhere on the screen to sprint. A sprint spends the fruit you have "
        "eaten. With a mouse, hold the right button or Space.");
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
