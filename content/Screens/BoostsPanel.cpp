/*
 * Lays out the boosts panel in code and hands its parts to BoostsPanelManager, which runs it. The
 * panel is built from the back forward: shade, panel face, header pictures, title ribbon, cell
 * area, buttons and the root for floating texts, since later siblings are drawn over earlier ones.
 * The cells and the floating texts are not made here; the manager gets a name and a builder
 * function for each. The clicks are bound once the manager exists, and the whole panel is hidden
 * last.
 */
#include "content/Screens/BoostsPanel.h"

#include "content/Kit/Kit.h"
#include "game/Scripts/UI/PreviewBoostForShop.h"

namespace Zorvek::Content {

namespace {

using namespace kit;
using Scripts::UI::BoostsPanelManager;
using Scripts::UI::PreviewBoostForShop;

constexpr Color Shade = ShadeInk.WithAlpha(0.6f);
constexpr Vector2 PanelSize{900, 1000};
// The cells: three to a row.
constexpr Vector2 CellSize{250, 380};
// Three cells and two gaps take 3 * 250 + 2 * 30 = 810 across, which fits the 840 that the cell
// area leaves inside the panel. Two rows take 2 * 380 + 30 = 790 of its 820 in height, so a third
// row would run out of the area.
constexpr float CellSpacing = 30;
constexpr float CellIconSide = 210;
constexpr Vector2 MarkSize{190, 76};
// The header's pictures stand above the title ribbon, the middle one larger.
constexpr float HeaderMiddleSide = 190;
constexpr float HeaderSideSide = 140;
// The close button's anchored positions are measured from this point, so that it comes to rest on the panel's
// top-right corner.
constexpr Vector2 CloseOrigin{130, PanelSize.y * 0.5f - BoostsPanelManager::CloseButtonRest};
// CloseOrigin lies CloseButtonRest below the panel's top edge, which is 500 above the middle. A
// button whose own y equals CloseButtonRest therefore stands right on that edge, and stays there
// if the panel's height is changed.
constexpr float CloseSide = 110;
constexpr Vector2 NoThanksSize{440, 130};
constexpr float NoThanksGap = 110;
constexpr Color TitleShop = Colors::White;
constexpr Color TitlePreStart = Color::Rgb(0xFFE14A);
constexpr Color TimerBack = Color::Rgb(0x23305C, 0.85f);

// A pill at the foot of a cell: the ad's play mark, or the time left.
SceneObject& Mark(SceneObject& cell, std::string name, Sprite face, Color tint) {
    SceneObject& mark = AddWidget(cell, std::move(name), {.at = {0, 34}, .size = MarkSize, .anchor = Anchor::Bottom});
    // The border is half of MarkSize's height of 76, which leaves the pill's ends fully round;
    // change the two together.
    mark.Add<Image>(std::move(face), tint).border = 38;
    return mark;
}

// Sized from the mark's height, about 59 units, so it follows a change of MarkSize. The icon is
// returned so that the caller can tint it.
SceneObject& PlayMark(SceneObject& mark) {
    SceneObject& icon = AddWidget(mark, "Play Mark", {.at = {0, 3}, .size = Vector2(MarkSize.y * 0.78f)});
    icon.Add<Image>(Sprite{"UI/Icons/Play Mark"}).keepsAspect = true;
    return icon;
}

// Builds one cell from an empty object, as the template that the manager is given. The object does
// not come from AddWidget, so its RectTransform has to be added here before anything is laid out
// inside it.
void BuildBoostCell(SceneObject& cell) {
    cell.Add<RectTransform>(Box{.size = CellSize});
    SceneObject& button = kit::Button(cell, "Cell Button", {.tone = Tone::Blue, .size = CellSize});
    // With the pivot on its top edge, the picture hangs 22 below the button's top and ends 232
    // down, which leaves the lower part of the 380 high cell for the time and the mark.
    SceneObject& picture = AddWidget(
        button, "Boost", {.at = {0, -22}, .size = Vector2(CellIconSide), .anchor = Anchor::Top, .pivot = {0.5f, 1}});
    Image& boostImage = picture.Add<Image>();
    boostImage.keepsAspect = true;
    SceneObject& time = AddWidget(button, "Time", {.at = {0, 120}, .size = {-30, 56}, .anchor = Anchor::StretchBottom});
    Label& boostTimeText = time.Add<Label>("", OutlinedText(44));

    // The three marks share one spot at the foot of the cell, so two shown at once would cover
    // each other. None is hidden here; all three go to PreviewBoostForShop.
    SceneObject& active = Mark(button, "Watch Ad", FaceOf(Tone::Yellow), Colors::White);
    PlayMark(active);
    SceneObject& inactive = Mark(button, "No Ad", FaceOf(Tone::Grey), Colors::White);
    PlayMark(inactive).Require<Image>().color = Color::Rgb(0xFFFFFF, 0.7f);
    SceneObject& timer = Mark(button, "Timer", Sprite{"UI/Pill"}, TimerBack);
    Label& timerText = AddWidget(timer, "Text", {.at = {0, 2}, .size = {-16, -12}, .anchor = Anchor::Stretch})
                           .Add<Label>("00:00", OutlinedText(46));

    // Comes after the widgets, because the settings point to them. The picture and the boost's
    // time start out empty.
    auto& preview = cell.Add<PreviewBoostForShop>(PreviewBoostForShop::Settings{.boostImage = boostImage,
                                                                                .activeAdvIcon = active,
                                                                                .inactiveAdvICon = inactive,
                                                                                .timerPanel = timer,
                                                                                .timerText = timerText,
                                                                                .boostTimeText = boostTimeText});
    // kit::Button builds the whole button object, while Engine::Button is the component on it that
    // holds the click event, hence the full names.
    button.Require<Engine::Button>().onClick.Add(&preview, &PreviewBoostForShop::OnClick);
}

void BuildInfoText(SceneObject& text) {
    text.Add<RectTransform>(Box{.size = {860, 110}});
    text.Add<Label>("", OutlinedText(64));
}

// Leaves the sprite empty, because the manager holds two sets of header pictures, one for the shop
// and one for the choice before a level. Keeping the aspect lets sprites of other proportions
// share the same square.
Image& HeaderPicture(SceneObject& panel, std::string name, float side, Vector2 at) {
    SceneObject& picture = AddWidget(panel, std::move(name), {.at = at, .size = Vector2(side), .anchor = Anchor::Top});
    Image& image = picture.Add<Image>();
    image.keepsAspect = true;
    return image;
}

} // namespace

BoostsPanelManager& BuildBoostsPanel(SceneObject& canvas) {
    SceneObject& panelRoot = AddWidget(canvas, "Boosts Panel", {.anchor = Anchor::Stretch});
    // An image without a sprite gives a plain tint over the whole canvas. It takes touches too, so
    // that the menu behind cannot be pressed while the panel is open.
    panelRoot.Add<Image>(Sprite{}, Shade).blocksTouches = true;

    SceneObject& main = AddWidget(panelRoot, "Main", {.size = PanelSize});
    Image& face = main.Add<Image>(Sprite{"UI/Panel"});
    face.border = 56;
    face.blocksTouches = true;

    // The header: a picture either side and a larger one in the middle, behind the title's ribbon.
    Image& left = HeaderPicture(main, "Left Picture", HeaderSideSide, {-300, 115});
    Image& right = HeaderPicture(main, "Right Picture", HeaderSideSide, {300, 115});
    Image& center = HeaderPicture(main, "Center Picture", HeaderMiddleSide, {0, 150});
    // The middle pivot sets the ribbon astride the panel's top edge, 65 above it and 65 below. It
    // is added after the pictures so that it covers their feet.
    SceneObject& ribbon =
        AddWidget(main, "Title", {.at = {0, 0}, .size = {680, 130}, .anchor = Anchor::Top, .pivot = {0.5f, 0.5f}});
    ribbon.Add<Image>(FaceOf(Tone::Purple)).border = 56;
    Label& title = AddWidget(ribbon, "Label", {.at = {0, 4}, .size = {-60, -36}, .anchor = Anchor::Stretch})
                       .Add<Label>("CHOOSE A BOOST", OutlinedText(68));

    // With a stretched anchor a negative size is an inset: the area is 60 narrower and 180 lower
    // than the panel.
    SceneObject& cells = AddWidget(main, "Cells", {.at = {0, -30}, .size = {-60, -180}, .anchor = Anchor::Stretch});
    cells.Add<LayoutGroup>(LayoutGroup::Settings{
        .arrangement = Arrangement::Grid, .spacing = CellSpacing, .cellSize = CellSize, .columns = 3});

    SceneObject& closeOrigin = AddWidget(main, "Close Origin", {.at = CloseOrigin});
    SceneObject& close = kit::Button(closeOrigin, "Close",
                                     {.tone = Tone::Red, .size = Vector2(CloseSide), .icon = Sprite{"UI/Icons/Close"}});

    // Hangs from the panel's root and not from the main panel, so moving or scaling the main panel
    // leaves it in place. Its y is -500 - 110 = -610, below the panel's lower edge.
    SceneObject& noThanks = kit::Button(panelRoot, "No Thanks",
                                        {.text = "NO, THANKS",
                                         .tone = Tone::Blue,
                                         .at = {0, -PanelSize.y * 0.5f - NoThanksGap},
                                         .size = NoThanksSize,
                                         .textSize = 56});
    noThanks.Hide();

    // A bare point for the floating texts, added after the panel and the buttons so that the texts
    // are drawn over them.
    SceneObject& infoRoot = AddWidget(panelRoot, "Info Texts", {.at = {0, -60}});

    // The shop and pre-start settings are two looks of one panel, each with a title colour and
    // three header sprites. A new header picture needs a sprite in both sets.
    auto& manager = panelRoot.Add<BoostsPanelManager>(BoostsPanelManager::Settings{
        .previewBoostForShopGameObject = {"Boost Cell", &BuildBoostCell},
        .root = cells,
        .mainPanel = main.Require<RectTransform>(),
        .closeButton = close.Require<RectTransform>(),
        .rootForInfoText = infoRoot,
        .textInfoGameObject = {"Info Text", &BuildInfoText},
        .noThanksButton = noThanks,
        .noThanksText = LabelOf(noThanks),
        .colorShop = TitleShop,
        .colorPreStart = TitlePreStart,
        .centerIconShop = Sprite{"UI/Icons/Lightning"},
        .rightIconShop = Sprite{"UI/Boosts/MultipleCoins Game"},
        .leftIconShop = Sprite{"UI/Boosts/MultipleFruits Game"},
        .centerIconPreStart = Sprite{"UI/Icons/Star"},
        .rightIconPreStart = Sprite{"UI/Boosts/Immortal Game"},
        .leftIconPreStart = Sprite{"UI/Boosts/FruitMagnet Game"},
        .chooseBoosterText = title,
        .centerPanelImage = center,
        .rightPanelImage = right,
        .leftPanelImage = left,
    });
    close.Require<Engine::Button>().onClick.Add(&manager, &BoostsPanelManager::OnCloseButtonClick);
    noThanks.Require<Engine::Button>().onClick.Add(&manager, &BoostsPanelManager::OnNoThanksButtonClick);
    // Hidden only after every part is built and bound. The menu scene passes the panel's object on
    // to the menu manager's settings.
    panelRoot.Hide();
    return manager;
}

} // namespace Zorvek::Content
