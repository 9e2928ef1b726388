/*
 * Builds the daily challenge popup as two states that share one shade and one close button, and
 * hands the parts to ChallengePopup, which runs them. State 1 is the panel, with one layer for a
 * running challenge and one for the wait until the next. State 2 is the chest with its lights, the
 * reward and the claim button. Siblings are added back to front, as later ones are drawn on top.
 * The clicks are bound after the script is added, and the popup is hidden at the end.
 */
#include "content/Screens/ChallengePopupScreen.h"

#include "content/Kit/Kit.h"
#include "game/Scripts/UI/ChallengeObjectPreview.h"

namespace Zorvek::Content {

namespace {

using namespace kit;
using Scripts::UI::ChallengeObjectPreview;
using Scripts::UI::ChallengePopup;

constexpr Vector2 PanelSize{900, 1240};
// The shade before the chest opens, and the deeper one it turns to as the chest opens.
constexpr Color ShadeBefore = ShadeInk.WithAlpha(0.6f);
// Nearly opaque, so that the lights and the chest stand out once the panel has gone.
constexpr Color ShadeAfter = Color::Rgb(0x2A1457, 0.92f);
constexpr Vector2 RowSize{760, 200};
constexpr float RowIconSide = 150;
constexpr Vector2 WideButton{440, 150};
constexpr float ChestSide = 420;
constexpr float SmallChestSide = 250;
// The close button's resting place; it rises there from a little lower each time the popup opens.
constexpr Vector2 CloseAt{PanelSize.x * 0.5f - 40, 685};
// Half of this side is 65, which is just how far CloseAt's y of 685 lies above the panel's top
// edge at 620. A new side or panel height calls for a new y there.
constexpr float CloseSide = 130;

// A row: the challenge's icon at the left, its progress over the bar beside it.
void BuildRow(SceneObject& row) {
    // The row starts as an empty object made from a template, so it needs its own RectTransform
    // before its parts can be laid out.
    row.Add<RectTransform>(Box{.size = RowSize});
    row.Add<Image>(Sprite{"UI/Cell"}).border = 40;
    // Starts without a sprite, as the count starts at 0/0: what a row shows depends on the
    // challenge, and ChallengeObjectPreview is given both parts.
    Image& icon = Picture(row, "Icon", Sprite{}, {.at = {100, 0}, .size = Vector2(RowIconSide), .anchor = Anchor::Left})
                      .Require<Image>();
    Label& count =
        Text(row, "Count", "0/0", InkText(64), {.at = {90, 36}, .size = {-240, 80}, .anchor = Anchor::Stretch}, Ink);
    SceneObject& bar = Bar(row, "Bar", {.at = {90, -44}, .size = {460, 44}, .tone = Tone::Green});
    // The part of the bar that grows is looked up by name, so the kit's Bar has to keep a child
    // called Fill.
    row.Add<ChallengeObjectPreview>(
        ChallengeObjectPreview::Settings{.image = icon, .countText = count, .bar = bar.Find("Fill")->Require<Image>()});
}

} // namespace

// Expects the menu's canvas and returns the script on the hidden popup. The menu scene takes the
// popup's object from it for the menu manager's settings.
ChallengePopup& BuildChallengePopup(SceneObject& canvas) {
    SceneObject& popup = AddWidget(canvas, "Challenge Popup", {.anchor = Anchor::Stretch});
    Image& shade = popup.Add<Image>(Sprite{}, ShadeBefore);
    shade.blocksTouches = true;

    // Before the chest opens: the panel that rises in, on a shade of its own that stays clear.
    SceneObject& panel =
        Popup(popup, "State 1", {.title = "DAILY CHALLENGE", .size = PanelSize, .ribbon = Tone::Green});
    // Popup returns the inner panel, while its parent is the full-screen object with a shade of
    // its own. Both are needed: the parent as the whole state, the panel as the part that moves.
    SceneObject& state1 = *panel.Parent();
    // The outer popup already has a shade, and a second one over it would darken the menu twice.
    // With a single shade, the change from ShadeBefore to ShadeAfter also concerns just one image.
    state1.Require<Image>().color = Colors::Clear;

    // This layer and the waiting one below fill the same panel, so they are meant to take turns.
    // Neither is hidden here; the script gets both.
    SceneObject& active = AddWidget(panel, "Active", {.anchor = Anchor::Stretch});
    TextStyle description = InkText(60);
    Label& descriptionText = Text(active, "Description", "", description, {.at = {0, 400}, .size = {760, 200}}, Ink);
    SceneObject& rows = AddWidget(active, "Rows", {.at = {0, 170}, .size = RowSize});
    // The chest waits in the middle, dim until it can be opened; then it sways over its button.
    Picture(active, "Chest Waiting", Sprite{"UI/Chest/Closed"}, {.at = {0, -110}, .size = Vector2(SmallChestSide)})
        .Require<Image>()
        .color = Color::Rgb(0xFFFFFF, 0.45f);
    // Groups the chest with its button, so that showing or hiding this one object deals with both.
    // The settings call it openChestButton, but the click comes from the button inside it.
    SceneObject& openChest = AddWidget(active, "Open Chest", {.at = {0, -150}, .size = {WideButton.x, 400}});
    // Lands at -150 + 40 = -110, the same place and size as the dim waiting chest, and so covers
    // it exactly. If one of them is moved, the other has to follow.
    SceneObject& swaying =
        Picture(openChest, "Chest", Sprite{"UI/Chest/Closed"}, {.at = {0, 40}, .size = Vector2(SmallChestSide)});
    SceneObject& openButton = Button(openChest, "Open Chest Button",
                                     {.text = "OPEN", .tone = Tone::Yellow, .at = {0, -130}, .size = WideButton});
    SceneObject& skipChallenge =
        Button(active, "Skip Challenge",
               {.text = "SKIP", .tone = Tone::Blue, .at = {0, -440}, .size = WideButton, .showsAd = true});

    // The layer between two challenges: a caption, a clock, the time left and a skip button of its
    // own, which is bound to another handler than the one that skips a challenge.
    SceneObject& inactive = AddWidget(panel, "Waiting", {.anchor = Anchor::Stretch});
    Text(inactive, "Caption", "NEXT CHALLENGE IN", InkText(60), {.at = {0, 300}, .size = {760, 90}}, Ink);
    Picture(inactive, "Clock", Sprite{"UI/Challenges/PlayTime"}, {.at = {0, 110}, .size = Vector2(200)});
    Label& timerText = Text(inactive, "Timer", "00:00:00", InkText(120), {.at = {0, -110}, .size = {760, 150}}, Ink);
    SceneObject& skipTimer =
        Button(inactive, "Skip Timer",
               {.text = "SKIP", .tone = Tone::Blue, .at = {0, -380}, .size = WideButton, .showsAd = true});

    // After the chest opens: the rays, the chest, the reward above it and the claim button below.
    SceneObject& state2 = AddWidget(popup, "State 2", {.anchor = Anchor::Stretch});
    SceneObject& light1 = Picture(state2, "Rays", Sprite{"UI/Chest/Rays"}, {.at = {0, 60}, .size = Vector2(1300)});
    SceneObject& light2 = Picture(state2, "Glow", Sprite{"UI/Icons/Glow"}, {.at = {0, 60}, .size = Vector2(760)});
    Image& chestLight =
        Picture(state2, "Chest Light", Sprite{"UI/Icons/Glow"}, {.at = {0, 0}, .size = Vector2(640)}).Require<Image>();
    SceneObject& effect = AddWidget(state2, "Chest Effect", {.at = {0, 0}});
    ParticleSystem& particles = effect.Add<ParticleSystem>("Effects/Chest");
    // A holder for both chest pictures and the flash. The script gets it as chestAnimation, so
    // whatever moves the holder moves all three together.
    SceneObject& chest = AddWidget(state2, "Chest", {.size = Vector2(ChestSide)});
    SceneObject& chestOpened = Picture(chest, "Chest Opened", Sprite{"UI/Chest/Open"}, {.anchor = Anchor::Stretch});
    // Both pictures fill the holder, and the closed one is added later, so it hides the open one
    // until it is hidden itself.
    SceneObject& chestClose = Picture(chest, "Chest Closed", Sprite{"UI/Chest/Closed"}, {.anchor = Anchor::Stretch});
    // Comes last in the holder, so that it lies over either picture; its side is 420 * 0.9 = 378.
    Image& flash =
        Picture(chest, "Flash", Sprite{"UI/Icons/Glow"}, {.size = Vector2(ChestSide * 0.9f)}).Require<Image>();
    SceneObject& top = AddWidget(state2, "Top Panel", {.at = {0, 640}, .size = {620, 130}});
    top.Add<Image>(FaceOf(Tone::Red)).border = 56;
    Text(top, "Label", "YOUR REWARD", OutlinedText(68), {.at = {0, 4}, .size = {-60, -36}, .anchor = Anchor::Stretch});
    SceneObject& reward = AddWidget(state2, "Reward", {.at = {0, 380}, .size = {520, 160}});
    Picture(reward, "Coin", Sprite{"UI/Icons/Coin"}, {.at = {70, 0}, .size = Vector2(130), .anchor = Anchor::Left});
    // Takes the reward's width less 150, which is 370, and is shifted to the right to leave room
    // for the coin.
    Label& rewardText =
        Text(reward, "Amount", "+0", OutlinedText(120), {.at = {70, 0}, .size = {-150, 0}, .anchor = Anchor::Stretch});
    SceneObject& claim =
        Button(state2, "Claim", {.text = "CLAIM", .tone = Tone::Green, .at = {0, -420}, .size = WideButton});

    // Belongs to the popup and comes after both states, so it stays on top of whichever is shown
    // and does not move with the panel.
    SceneObject& close =
        Button(popup, "Close",
               {.tone = Tone::Red, .at = CloseAt, .size = Vector2(CloseSide), .icon = Sprite{"UI/Icons/Close"}});

    // ShadeBefore is both the shade's first colour and bgColor1, so the popup opens in the colour
    // the script starts from. The row goes in as a template, because the rows are not built here.
    auto& screen = popup.Add<ChallengePopup>(ChallengePopup::Settings{
        .closeButtonRectTransform = close.Require<RectTransform>(),
        .descriptionText = descriptionText,
        .timerText = timerText,
        .skipCurrentChallengeButton = skipChallenge,
        .skipTimerButton = skipTimer,
        .root = rows,
        .challengeObjectPreviewPrefab = Template("Challenge Row", &BuildRow),
        .challengeActive = active,
        .challengeInactive = inactive,
        .openChestButton = openChest,
        .claimButton = claim,
        .topPanel = top,
        .reward = reward,
        .rewardText = rewardText,
        .chestClose = chestClose,
        .chestOpened = chestOpened,
        .chestReadyAnimation = swaying,
        .chestAnimation = chest,
        .chestOpenImage = flash,
        .lightForChestImage = chestLight,
        .state1 = state1,
        .state2 = state2,
        .rectTransformState1 = panel.Require<RectTransform>(),
        .light1 = light1,
        .light2 = light2,
        .bgImage = shade,
        .bgColor1 = ShadeBefore,
        .bgColor2 = ShadeAfter,
        .particleSystem = particles,
    });
    // The handlers belong to the script, so they can be bound only once it has been added.
    openButton.Require<Engine::Button>().onClick.Add(&screen, &ChallengePopup::OnOpenChestButtonClick);
    claim.Require<Engine::Button>().onClick.Add(&screen, &ChallengePopup::OnClaimButtonClick);
    close.Require<Engine::Button>().onClick.Add(&screen, &ChallengePopup::OnCloseButtonClick);
    skipChallenge.Require<Engine::Button>().onClick.Add(&screen, &ChallengePopup::OnSkipChallengeButtonClick);
    skipTimer.Require<Engine::Button>().onClick.Add(&screen, &ChallengePopup::OnSkipTimerButtonClick);
    popup.Hide();
    return screen;
}

} // namespace Zorvek::Content
