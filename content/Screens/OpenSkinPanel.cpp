/*
 * Builds the reveal as siblings under one stretched panel. Later siblings lie over earlier ones,
 * so the order of the calls is the stacking order: shade, tap area, glow, sparkle, picture, texts,
 * then the ad buttons. The parts that depend on rarity are left blank or plain, and the component
 * receives references to them together with one colour set per rarity. It is added near the end
 * because its settings need the finished widgets, and the click handlers need it in turn.
 */
#include "content/Screens/OpenSkinPanel.h"

#include "content/Kit/Kit.h"
#include "content/Screens/SkinPreview.h"

namespace Zorvek::Content {

namespace {

using namespace kit;
using Scripts::UI::OpenSkinPanel;
using Scripts::UI::PreviewSkinPanel;

// Canvas units.
constexpr Color Shade = ShadeInk.WithAlpha(0.82f);
constexpr float PictureY = 150;
// As big as the shop's picture, so that the skin stands as it does there.
constexpr Vector2 PictureSize{960, 720};
// Larger than the picture both ways, so the glow shows round it: 70 units at each side and 190
// above and below.
constexpr float GlowSide = 1100;
// The sparkle's recipe is written for a smaller widget.
constexpr float SparkleScale = 2.2f;
constexpr float RibbonY = 700;
constexpr Vector2 RibbonSize{640, 140};
// The texts stack without touching: the picture ends at 150 + 360 = 510, this line spans 515 to
// 605, and the ribbon starts at 630. Moving or resizing one means checking its neighbours.
constexpr float RarityY = 560;
constexpr float AdButtonY = -470;
constexpr Vector2 AdButtonSize{560, 180};
constexpr Vector2 CountSize{150, 76};
constexpr float TapTextY = -700;

constexpr Color GlowCommon = Color::Rgb(0x6FD3FF);
constexpr Color GlowRare = Color::Rgb(0xFFC93B);
constexpr Color GlowEpic = Color::Rgb(0xC46BFF);

// Sparkles that are born white, take the rarity's colour and fade.
Gradient SparkleColours(Color colour) {
    // Each key pairs a moment of the particle's life, from 0 to 1, with a value. Opacity starts at
    // 0 and peaks at 0.4, after the colour has settled at 0.35, so the white of birth is seen only
    // while the sparkle fades in.
    return {.colorKeys = {{0, Colors::White}, {0.35f, colour}, {1, colour}},
            .alphaKeys = {{0, 0}, {0.4f, 0.9f}, {1, 0}}};
}

// The ads watched and needed, in a dark pill on the button's top-right corner.
Label& AdCount(SceneObject& button) {
    SceneObject& pill = AddWidget(button, "Ad Count", {.at = {-20, -4}, .size = CountSize, .anchor = Anchor::TopRight});
    // The border is half of the pill's height of 76, so the round ends fill the whole height.
    // Change it together with CountSize.
    pill.Add<Image>(Sprite{"UI/Pill"}, Ink).border = 38;
    SceneObject& text = AddWidget(pill, "Text", {.at = {0, 2}, .size = {-20, -12}, .anchor = Anchor::Stretch});
    return text.Add<Label>("0/0", OutlinedText(46));
}

} // namespace

// The preview has to be built beforehand, because the picture looks up the preview's camera by
// name while this panel is laid out. The returned component lives on the panel, so it lasts as
// long as the panel does.
OpenSkinPanel& BuildOpenSkinPanel(SceneObject& canvas, const PreviewSkinPanel& preview) {
    SceneObject& panel = AddWidget(canvas, "Open Skin Panel", {.anchor = Anchor::Stretch});
    // The shade takes every touch until the panel lets the player go on.
    Image& shade = panel.Add<Image>(Sprite{}, Shade);
    shade.blocksTouches = true;

    // Tapping anywhere goes on, once it shows; the ad button lies over it.
    SceneObject& continueButton = AddWidget(panel, "Continue", {.anchor = Anchor::Stretch});
    // The button has no look of its own, so a plain Graphic catches its touches across the whole
    // screen.
    continueButton.Add<Graphic>().blocksTouches = true;
    continueButton.Add<Engine::Button>();

    SceneObject& glow = AddWidget(panel, "Glow", {.at = {0, PictureY}, .size = Vector2(GlowSide)});
    Image& glowImage = glow.Add<Image>(Sprite{"UI/Icons/Glow"});
    SceneObject& sparkle = AddWidget(panel, "Sparkle", {.at = {0, PictureY}, .size = Vector2(GlowSide)});
    sparkle.SetLocalScale(SparkleScale);
    ParticleSystem& vfx = sparkle.Add<ParticleSystem>("Effects/Rarity Glow");

    SkinPreviewPicture(panel, "Picture", preview, {.at = {0, PictureY}, .size = PictureSize});

    SceneObject& ribbon = AddWidget(panel, "Title", {.at = {0, RibbonY}, .size = RibbonSize});
    ribbon.Add<Image>(FaceOf(Tone::Purple)).border = 56;
    SceneObject& title = AddWidget(ribbon, "Label", {.at = {0, 4}, .size = {-60, -36}, .anchor = Anchor::Stretch});
    title.Add<Label>("NEW SKIN!", OutlinedText(80));
    SceneObject& rarity = AddWidget(panel, "Rarity", {.at = {0, RarityY}, .size = {600, 90}});
    Label& rarityText = rarity.Add<Label>("", OutlinedText(64));
    rarityText.color = Color::Rgb(0xFFD93B);

    SceneObject& active = Button(panel, "Unlock",
                                 {.text = "GET IT",
                                  .tone = Tone::Yellow,
                                  .at = {0, AdButtonY},
                                  .size = AdButtonSize,
                                  .showsAd = true,
                                  .textSize = 76});
    // Shares its text, place and size with the yellow button, so swapping the two changes only the
    // colour. Keep both in step when either is edited.
    SceneObject& inactive = Button(panel, "Unlock Inactive",
                                   {.text = "GET IT",
                                    .tone = Tone::Grey,
                                    .at = {0, AdButtonY},
                                    .size = AdButtonSize,
                                    .showsAd = true,
                                    .textSize = 76});
    // The grey look is disabled and gets no click handler below, so a tap on it unlocks nothing.
    inactive.Require<Engine::Button>().SetEnabled(false);
    // Both looks carry their own count, and both labels go to the component, so the number can
    // agree whichever button is showing.
    std::vector<Ref<Label>> counts{AdCount(active), AdCount(inactive)};

    SceneObject& tap = AddWidget(panel, "Tap Text", {.at = {0, TapTextY}, .size = {800, 90}});
    Label& tapText = tap.Add<Label>("TAP TO CONTINUE", OutlinedText(60));

    // The glow and the sparkle of a rarity are derived from the same constant, so changing one of
    // the three colours recolours both.
    auto& component = panel.Add<OpenSkinPanel>(OpenSkinPanel::Settings{
        .continueButton = continueButton,
        .tapText = tapText,
        .activeAdvButton = active,
        .inactiveAdvButton = inactive,
        .advCountTexts = counts,
        .previewSkinPanel = preview.Object(),
        .rarityText = rarityText,
        .glowImage = glowImage,
        .glowCommonColor = GlowCommon,
        .glowRareColor = GlowRare,
        .glowEpicColor = GlowEpic,
        .vfx = vfx,
        .vfxCommonColor = SparkleColours(GlowCommon),
        .vfxRareColor = SparkleColours(GlowRare),
        .vfxEpicColor = SparkleColours(GlowEpic),
    });
    continueButton.Require<Engine::Button>().onClick.Add(&component, &OpenSkinPanel::OnContinueButtonClick);
    active.Require<Engine::Button>().onClick.Add(&component, &OpenSkinPanel::OnUnlockSkinForAdv);
    panel.Hide();
    return component;
}

} // namespace Zorvek::Content
