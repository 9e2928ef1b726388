#include "content/Screens/EventPanels.h"

#include "content/Kit/Kit.h"
#include "content/Screens/SkinPreview.h"
#include "game/Scripts/Game/Events/EventTaskNotification.h"
#include "game/Scripts/Game/Events/UITaskManager.h"
#include "game/Scripts/UI/Event/EventTimerPanel.h"
#include "game/Scripts/UI/Event/TaskComponentPanel.h"
#include "game/Scripts/UI/Event/TaskPanel.h"
#include "game/Scripts/UI/Leaderboard/LeaderBoardPosition.h"
#include "game/Scripts/UI/ScreenShapeLayout.h"

#include <algorithm>

namespace Zorvek::Content {

namespace {

using namespace kit;
using Scripts::Game::Events::EventTaskNotification;
using Scripts::Game::Events::UITaskManager;
using Scripts::UI::PreviewSkinPanel;
using Scripts::UI::ScreenShapeLayout;
using Scripts::UI::Event::EventPanel;
using Scripts::UI::Event::EventTimerPanel;
using Scripts::UI::Event::OpenEventSkinPanel;
using Scripts::UI::Event::TaskComponentPanel;
using Scripts::UI::Event::TaskPanel;
using Scripts::UI::Leaderboard::LeaderBoardPosition;

constexpr Color EventBackground = Color::Rgb(0x7B3FD6);
// The prize preview stands in the upper part of the screen, for the event screen and the prize popup alike, as big
// as in the shop: the picture's edges are clear, and the head fills the middle three fifths of its height.
constexpr Vector2 PreviewAt{0, 430};
constexpr Vector2 PreviewSize{960, 720};
// On the event screen the prize stands this much lower, and the timer over it this far from the top, so that the
// flower or horns on a prize's head stay clear of the timer's line while its chin stays clear of the prize's pill.
constexpr Vector2 ScreenPreviewAt = PreviewAt - Vector2(0, 20);
constexpr float TimerY = -205;
constexpr Vector2 TimerSize{800, 80};
constexpr Vector2 PrizeAt{0, 130};
constexpr Vector2 PrizeSize{460, 100};
constexpr float TopY = 850;
constexpr float EdgeInset = 110;
constexpr float BackSide = 130;
// The task block and the standings below the prize.
constexpr Vector2 TaskSize{900, 250};
constexpr float TaskY = -70;
constexpr Vector2 TaskRowSize{250, 110};
constexpr float StandingsTop = -300;
constexpr float StandingsSpacing = 120;
constexpr Vector2 StandingSize{860, 108};
constexpr int StandingRows = 4;
constexpr Color PlayerName = Color::Rgb(0xFFD93B);
// A screen taller than a phone's shares out the height it adds: the prize's pill, the task and the standings go down
// by this share of it, so that the room under the standings stays about as on a phone, and the preview grows into the
// room that opens between the timer and the pill, up to this much, with what is left of that room split above and
// below it.
constexpr float TallDropShare = 0.5f;
constexpr float MostPreviewGrowth = 1.5f;
constexpr float PhoneCanvasHeight = 1920;
constexpr Vector2 PrizePopupSize{860, 1240};
constexpr float PrizePopupY = 100;

// A fruit target: its picture and its count beside it.
void BuildTaskRow(SceneObject& row) {
    row.Add<RectTransform>(Box{.size = TaskRowSize});
    Image& fruit =
        Picture(row, "Fruit", Sprite{}, {.at = {50, 0}, .size = Vector2(96), .anchor = Anchor::Left}).Require<Image>();
    Label& count =
        Text(row, "Count", "0/0", InkText(52), {.at = {50, 0}, .size = {-100, 0}, .anchor = Anchor::Stretch}, Ink);
    row.Add<TaskComponentPanel>(TaskComponentPanel::Settings{.fruitIcon = fruit, .fruitsCountText = count});
}

TaskPanel& BuildTaskBlock(SceneObject& parent, std::string name) {
    SceneObject& block = AddWidget(parent, std::move(name), {.size = TaskSize});
    block.Add<Image>(Sprite{"UI/Panel"}).border = 50;
    Label& title = Text(block, "Title", "Task 1:", InkText(56),
                        {.at = {0, -50}, .size = {-80, 70}, .anchor = Anchor::StretchTop}, Ink);
    SceneObject& rows =
        AddWidget(block, "Rows", {.at = {0, -40}, .size = {-60, TaskRowSize.y}, .anchor = Anchor::Stretch});
    rows.Add<LayoutGroup>(LayoutGroup::Settings{.arrangement = Arrangement::Row, .spacing = 20});
    return block.Add<TaskPanel>(TaskPanel::Settings{
        .taskName = title, .root = rows, .taskComponentPanelPrefab = Template("Event Task Row", &BuildTaskRow)});
}

Vector2 StandingAt(int index) {
    return {0, StandingsTop - StandingsSpacing * static_cast<float>(index)};
}

LeaderBoardPosition& BuildStanding(SceneObject& parent, int index) {
    SceneObject& row =
        AddWidget(parent, "Standing " + std::to_string(index + 1), {.at = StandingAt(index), .size = StandingSize});
    Image& background = row.Add<Image>(Sprite{"UI/Ranking/Row"});
    background.border = 14;
    Label& place =
        Text(row, "Place", "1.", OutlinedText(54), {.at = {90, 0}, .size = {150, 80}, .anchor = Anchor::Left});
    TextStyle nameStyle = OutlinedText(54);
    Label& name = Text(row, "Name", "", nameStyle, {.at = {20, 0}, .size = {-380, 80}, .anchor = Anchor::Stretch});
    Label& count =
        Text(row, "Fruits", "0", OutlinedText(54), {.at = {-90, 0}, .size = {170, 80}, .anchor = Anchor::Right});
    return row.Add<LeaderBoardPosition>(LeaderBoardPosition::Settings{
        .positionText = place,
        .nameText = name,
        .fruitsCountText = count,
        .bgPanel = background,
        .playerNameColor = PlayerName,
        .enemyNameColor = Colors::White,
        .playerBGPanel = Sprite{"UI/Ranking/Row"},
        .enemyBGPanel = Sprite{"UI/Ranking/Row"},
    });
}

// Where the prize, its preview and what stands under it go for a canvas of this size; on a phone's shape and a wide one
// they stay where they were built.
ScreenShapeLayout::Arrange EventArrangement(SceneObject& glow, SceneObject& picture, SceneObject& prize,
                                            SceneObject& tasks,
                                            const std::vector<Ref<LeaderBoardPosition>>& standings) {
    std::vector<Ref<RectTransform>> rows;
    for (const auto& standing : standings)
        rows.emplace_back(standing->Object().Require<RectTransform>());
    return [glow = Ref<SceneObject>(glow), picture = Ref<RectTransform>(picture.Require<RectTransform>()),
            prize = Ref<RectTransform>(prize.Require<RectTransform>()),
            tasks = Ref<RectTransform>(tasks.Require<RectTransform>()), rows](Vector2 canvas) {
        if (!glow || !picture || !prize || !tasks)
            return;
        const float drop = std::max(0.0f, canvas.y - PhoneCanvasHeight) * TallDropShare;
        prize->SetAnchoredPosition(PrizeAt - Vector2(0, drop));
        tasks->SetAnchoredPosition({0, TaskY - drop});
        for (size_t index = 0; index < rows.size(); ++index)
            if (rows[index])
                rows[index]->SetAnchoredPosition(StandingAt(static_cast<int>(index)) - Vector2(0, drop));

        // The room between the timer's bottom and the pill's top, on this canvas and on a phone's.
        const auto roomTop = [](float height) { return height * 0.5f + TimerY - TimerSize.y * 0.5f; };
        const float phoneBottom = PrizeAt.y + PrizeSize.y * 0.5f;
        const float bottom = phoneBottom - drop;
        const float room = std::max(roomTop(canvas.y), roomTop(PhoneCanvasHeight)) - bottom;
        const float phoneRoom = roomTop(PhoneCanvasHeight) - phoneBottom;
        const float growth = std::clamp(room / phoneRoom, 1.0f, MostPreviewGrowth);
        const Vector2 middle{0,
                             bottom + (room - phoneRoom * growth) * 0.5f + (ScreenPreviewAt.y - phoneBottom) * growth};
        picture->SetAnchoredPosition(middle);
        picture->SetSize(PreviewSize * growth);
        glow->Require<RectTransform>().SetAnchoredPosition(middle);
        glow->SetLocalScale(growth);
    };
}

} // namespace

EventPanels BuildEventPanels(SceneObject& canvas, const PreviewSkinPanel& preview) {
    // The event screen, over the whole menu.
    SceneObject& screen = AddWidget(canvas, "Event Panel", {.anchor = Anchor::Stretch});
    screen.Add<Image>(Sprite{}, EventBackground).blocksTouches = true;
    SceneObject& glow = AddWidget(screen, "Prize Glow", {.at = ScreenPreviewAt});
    ParticleSystem& vfx = glow.Add<ParticleSystem>("Effects/Rarity Glow");
    SceneObject& picture =
        SkinPreviewPicture(screen, "Prize Preview", preview, {.at = ScreenPreviewAt, .size = PreviewSize});
    SceneObject& back = Button(screen, "Back",
                               {.tone = Tone::Blue,
                                .at = {EdgeInset, -EdgeInset},
                                .size = Vector2(BackSide),
                                .anchor = Anchor::TopLeft,
                                .icon = Sprite{"UI/Icons/Back"}});
    Text(screen, "Title", "WEEKLY EVENT", OutlinedText(84),
         {.at = {40, -EdgeInset}, .size = {620, 110}, .anchor = Anchor::Top});
    TextStyle timerStyle = OutlinedText(54);
    timerStyle.markup = true;
    Label& timer = Text(screen, "Timer", "", timerStyle, {.at = {0, TimerY}, .size = TimerSize, .anchor = Anchor::Top});
    screen.Add<EventTimerPanel>(EventTimerPanel::Settings{.timer = timer, .isMainMenu = false});

    SceneObject& prize = AddWidget(screen, "First Prize", {.at = PrizeAt, .size = PrizeSize});
    prize.Add<Image>(Sprite{"UI/Pill"}, Color::Rgb(0x23305C, 0.6f)).border = 47;
    Image& prizeIcon =
        Picture(prize, "Icon", Sprite{}, {.at = {60, 0}, .size = Vector2(90), .anchor = Anchor::Left}).Require<Image>();
    Text(prize, "Label", "1ST PRIZE", OutlinedText(56), {.at = {50, 0}, .size = {-120, 0}, .anchor = Anchor::Stretch});

    SceneObject& tasks = AddWidget(screen, "Tasks", {.at = {0, TaskY}, .size = TaskSize});
    TaskPanel& currentTask = BuildTaskBlock(tasks, "Current Task");
    TaskPanel& oldTask = BuildTaskBlock(tasks, "Old Task");
    tasks.Add<UITaskManager>(UITaskManager::Settings{.currentTask = currentTask, .oldTask = oldTask});

    std::vector<Ref<LeaderBoardPosition>> standings;
    for (int index = 0; index < StandingRows; ++index)
        standings.emplace_back(BuildStanding(screen, index));
    screen.Add<ScreenShapeLayout>(EventArrangement(glow, picture, prize, tasks, standings));

    // The prize popup, over the event screen when the event ends while it is up.
    SceneObject& panel =
        Popup(canvas, "Event Prize",
              {.title = "YOU WON!", .size = PrizePopupSize, .at = {0, PrizePopupY}, .ribbon = Tone::Purple});
    SceneObject& popup = *panel.Parent();
    SceneObject& light = AddWidget(panel, "Light", {.at = PreviewAt - Vector2(0, PrizePopupY)});
    ParticleSystem& lightVfx = light.Add<ParticleSystem>("Effects/Rarity Glow");
    SkinPreviewPicture(panel, "Prize Preview", preview,
                       {.at = PreviewAt - Vector2(0, PrizePopupY), .size = PreviewSize});
    SceneObject& money = AddWidget(panel, "Money", {.at = {0, -80}, .size = {460, 150}});
    Picture(money, "Coin", Sprite{"UI/Icons/Coin"}, {.at = {70, 0}, .size = Vector2(120), .anchor = Anchor::Left});
    Label& moneyText =
        Text(money, "Amount", "+0", InkText(100), {.at = {70, 0}, .size = {-150, 0}, .anchor = Anchor::Stretch}, Ink);
    SceneObject& get = Button(panel, "Get", {.text = "GET", .tone = Tone::Green, .at = {0, -400}, .size = {440, 150}});

    auto& eventPanel = screen.Add<EventPanel>(EventPanel::Settings{
        .currentEventSkins = {prizeIcon},
        .previewSkinPanel = preview.Object(),
        .vfx = vfx,
        .leaderBoardPositions = standings,
        .openEventSkinPanel = popup,
    });
    auto& prizePanel = popup.Add<OpenEventSkinPanel>(OpenEventSkinPanel::Settings{
        .lightVfx = lightVfx,
        .previewSkinPanel = preview.Object(),
        .moneyPanel = money,
        .moneyCountText = moneyText,
    });
    back.Require<Engine::Button>().onClick.Add(&eventPanel, &EventPanel::OnBackButtonClick);
    get.Require<Engine::Button>().onClick.Add(&prizePanel, &OpenEventSkinPanel::OnGetButtonClick);
    screen.Hide();
    popup.Hide();
    return {.eventPanel = eventPanel, .openEventSkinPanel = prizePanel};
}

void DressEventButton(SceneObject& eventButton, Label& daysText) {
    daysText.Object().Add<EventTimerPanel>(EventTimerPanel::Settings{.timer = daysText, .isMainMenu = true});
    SceneObject& badge =
        AddWidget(eventButton, "Task Badge", {.at = {-8, -8}, .size = Vector2(64), .anchor = Anchor::TopRight});
    badge.Add<Image>(Sprite{"UI/Icons/Badge"}).keepsAspect = true;
    badge.Hide();
    eventButton.Add<EventTaskNotification>(EventTaskNotification::Settings{.notification = badge});
}

} // namespace Zorvek::Content
