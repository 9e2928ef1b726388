/*
 * Builds the main menu's widget tree on the canvas and collects references to its parts in the
 * settings that a UIMenuManager takes. BuildMainMenu adds widgets from back to front, because
 * later siblings draw over earlier ones: the carousel's touch surface comes first and the gear
 * with its drop-down last. Nothing is connected while building. BindMainMenu runs afterwards, when
 * the menu exists, and finds the buttons again by their object names, so those names tie the two
 * functions together. Icons for the skin and the event are read from the game's static data once,
 * during the build.
 */
#include "content/Screens/MainMenu.h"

#include "content/Kit/Kit.h"
#include "content/Screens/EventPanels.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/FoodMenuPreview.h"

namespace Zorvek::Content {

namespace {

using namespace kit;
using Scripts::UI::UIMenuManager;

// The corners' buttons stand this far in from the screen's edges, in canvas units.
constexpr float EdgeInset = 110;
// The gear's side, also used to line the drop-down's top up with the gear's top edge, so the two
// move together when it changes.
constexpr float TopButtonSide = 130;
// The side columns under the top row.
constexpr float ColumnTop = -300;
// Measured from centre to centre: with buttons 150 high, 80 units stay free between them, and the
// second button of a column stands at -300 - 230 = -530.
constexpr float ColumnSpacing = 230;
constexpr float SideButtonSide = 150;
// The bottom row.
constexpr float BottomRowY = 190;
// With the inset of 150 to its centre, a shop button covers 40 to 260 units from its side of the
// screen.
constexpr Vector2 ShopButtonSize{220, 220};
// On a canvas 1080 units across, Play covers 310 to 770, which leaves 50 units to the shop button
// on either side. A wider Play or a larger shop button uses up that gap first.
constexpr Vector2 PlaySize{460, 210};
constexpr float ShopButtonInset = 150;
// The drop-down's slots and their off marks.
constexpr float SlotSide = 110;
// How much wider the drop-down's background looks than its frame, so that it covers the side buttons under it.
constexpr float DropDownOverhang = 70;
// The fruit targets of a closed island: rows this far apart, the lowest where Play stands.
constexpr float FruitRowSpacing = 130;
constexpr float FruitPanelWidth = 470;
// The third row's height within the unlock panel. It has to agree with the rows' root at 110 and
// the spacing: 110 - 2 * 130 = -150. Changing the spacing alone moves the third row off Play's
// line.
constexpr float LowestRowY = -150;
// Room added above the rows in each background, whatever their number.
constexpr float FruitHeaderHeight = 120;
// The toast rests off the right edge and slides to the middle.
constexpr float ToastY = 420;
// The width is also the distance past the right edge at which the toast's rest marker stands.
constexpr Vector2 ToastSize{760, 110};
constexpr Color CountColour = Color::Rgb(0xFFD93B);
// The last level's coins rise from the island in view to the balance.
constexpr Vector2 CoinsStart{0, -250};
constexpr float FlyingCoinSide = 90;

SceneObject& SquareButton(SceneObject& parent, std::string name, Tone tone, Sprite icon, float side, Vector2 at,
                          Anchors anchor) {
    return Button(parent, std::move(name),
                  {.tone = tone, .at = at, .size = Vector2(side), .anchor = anchor, .icon = icon});
}

// A button with its icon above a caption, as the shops along the bottom.
SceneObject& CaptionButton(SceneObject& parent, std::string name, std::string caption, Tone tone, Sprite icon,
                           Vector2 at, Anchors anchor) {
    // The button gets neither text nor icon from its own settings, because the picture and the
    // caption are placed by hand as children, the picture above the middle and the caption along
    // the bottom edge.
    SceneObject& button =
        Button(parent, std::move(name), {.tone = tone, .at = at, .size = ShopButtonSize, .anchor = anchor});
    SceneObject& picture = AddWidget(button, "Icon", {.at = {0, 26}, .size = Vector2(130)});
    picture.Add<Image>(icon).keepsAspect = true;
    // On a stretched anchor the size is added to the parent's, so -20 makes the caption 200 wide
    // on a button of 220.
    SceneObject& label =
        AddWidget(button, "Caption", {.at = {0, 30}, .size = {-20, 60}, .anchor = Anchor::StretchBottom});
    label.Add<Label>(std::move(caption), OutlinedText(46));
    return button;
}

// Hangs a badge in the button's top right corner, 8 units in from both edges to its centre, and
// returns it so that a caller can show and hide it apart from the button.
SceneObject& Badge(SceneObject& button, std::string name) {
    SceneObject& badge =
        AddWidget(button, std::move(name), {.at = {-8, -8}, .size = Vector2(64), .anchor = Anchor::TopRight});
    badge.Add<Image>(Sprite{"UI/Icons/Badge"}).keepsAspect = true;
    return badge;
}

// The star stands in while no skin is current, so a caller gets an icon even then.
Sprite SkinIcon() {
    const auto* skin = Scripts::Game::GameDataManager::CurrentSkin;
    return skin ? skin->SkinIcon() : Sprite{"UI/Icons/Star"};
}

// The event's first prize skin, or the player's own when it has none.
Sprite EventIcon() {
    using Scripts::Game::EventManager;
    // A negative index turns into a huge unsigned value here, so the signed original is tested as
    // well before the list is read. An index equal to the number of events is refused too.
    const auto index = static_cast<std::size_t>(EventManager::CurrentEventIndex);
    if (EventManager::CurrentEventIndex >= 0 && index < EventManager::Events.size()) {
        // Rewards without a skin are passed over, and the first one that has a skin decides the
        // icon.
        for (const auto& reward : EventManager::Events[index].Rewards()) {
            if (reward.Skin())
                return reward.Skin()->SkinIcon();
        }
    }
    // Reached both when the index names no event and when the event's rewards hold no skin.
    return SkinIcon();
}

// One coin of those that fly into the balance.
void BuildFlyingCoin(SceneObject& coin) {
    // The object arrives bare from the template, not from AddWidget, so it needs its RectTransform
    // added here before the image.
    coin.Add<RectTransform>(Box{.size = Vector2(FlyingCoinSide)});
    coin.Add<Image>(Sprite{"UI/Icons/Coin"}).keepsAspect = true;
}

// What AddDropDown hands to the menu's settings: the slots to show and hide, the images that make
// up their look, and the two marks that say sound or vibration is off.
struct DropDown {
    std::vector<Ref<SceneObject>> slots;
    // Two images for each slot, its face and then its icon, in slot order, followed by the two off
    // marks. With seven slots, the slot at index 2 has images 4 and 5, and the marks are at 14 and
    // 15.
    std::vector<Ref<Image>> images;
    Ref<SceneObject> audioOff;
    Ref<SceneObject> vibrationOff;
};

// The slots in slot order: sound, vibration, name, privacy, consent, rate-us, and one that shows on an iPhone only.
DropDown AddDropDown(SceneObject& slotsRoot) {
    // The first string becomes the slot's object name, by which BindMainMenu finds it, and the
    // place in the list is the slot's index. Renaming an entry needs the same change there, and
    // moving one can put the off marks on the wrong slot.
    const std::pair<const char*, const char*> entries[] = {
        {"Sound", "UI/Icons/Sound"},      {"Vibration", "UI/Icons/Vibration"}, {"Name", "UI/Icons/Pencil"},
        {"Privacy", "UI/Icons/Shield"},   {"Consent", "UI/Icons/Consent"},     {"Rate Us", "UI/Icons/Star"},
        {"iPhone Only", "UI/Icons/Star"},
    };
    DropDown dropDown;
    for (const auto& [name, icon] : entries) {
        // No position is given, so the slots all start at the root's own point, under the gear,
        // and stay hidden until something shows them.
        SceneObject& slot =
            Button(slotsRoot, name, {.tone = Tone::Blue, .size = Vector2(SlotSide), .icon = Sprite{icon}});
        slot.Hide();
        dropDown.slots.emplace_back(slot);
        dropDown.images.emplace_back(slot.Find("Face")->Require<Image>());
        dropDown.images.emplace_back(slot.Find("Icon")->Require<Image>());
    }
    // The mark is a child of its slot, so it hides and moves with it. Its image joins the list
    // only after the loop, which keeps the pairs of face and icon unbroken.
    auto offMark = [&dropDown](SceneObject& slot) -> SceneObject& {
        SceneObject& mark = Picture(slot, "Off", Sprite{"UI/Icons/Slash"}, {.size = Vector2(SlotSide * 0.8f)});
        dropDown.images.emplace_back(mark.Require<Image>());
        return mark;
    };
    // Indices 0 and 1 are Sound and Vibration in the entries above.
    dropDown.audioOff = offMark(*dropDown.slots[0]);
    dropDown.vibrationOff = offMark(*dropDown.slots[1]);
    return dropDown;
}

} // namespace

// Lays out the whole menu and returns its parts without binding a handler. The order of the blocks
// is the drawing order, so moving one changes what covers what and which widget takes a touch
// first.
MainMenuParts BuildMainMenu(SceneObject& canvas, SceneObject& rootForLocationsPreview,
                            Scripts::UI::CameraControllerMenu& cameraControllerMenu) {
    // Under everything: the carousel's drags and taps.
    SceneObject& surface = AddWidget(canvas, "Carousel", {.anchor = Anchor::Stretch});
    // A graphic without a picture: it shows nothing, but it gives the surface something to be
    // touched, over the whole canvas. Widgets added later lie above it and get their presses
    // first.
    surface.Add<Graphic>().blocksTouches = true;
    PointerSurface& carouselSurface = surface.Add<PointerSurface>();

    // The top corners.
    SceneObject& coins =
        Counter(canvas, "Coins", {.at = {-EdgeInset - 80, -EdgeInset}, .size = {320, 100}, .anchor = Anchor::TopRight});

    // The left column.
    SquareButton(canvas, "Leaderboard Button", Tone::Yellow, Sprite{"UI/Icons/Podium"}, SideButtonSide,
                 {EdgeInset, ColumnTop}, Anchor::TopLeft);
    SceneObject& eventButton = SquareButton(canvas, "Event Button", Tone::Purple, EventIcon(), SideButtonSide,
                                            {EdgeInset, ColumnTop - ColumnSpacing}, Anchor::TopLeft);
    SceneObject& eventDays =
        AddWidget(eventButton, "Days", {.at = {0, -30}, .size = {220, 60}, .anchor = Anchor::Bottom});
    Label& eventDaysText = eventDays.Add<Label>("Days:00", OutlinedText(40));
    DressEventButton(eventButton, eventDaysText);

    // The right column: the challenge with its three marks, and the bonus level with its bar.
    SceneObject& challenge = Button(canvas, "Challenge Button",
                                    {.tone = Tone::Green,
                                     .at = {-EdgeInset, ColumnTop},
                                     .size = Vector2(SideButtonSide),
                                     .anchor = Anchor::TopRight});
    // The three states lie on top of each other in one button, and none is hidden here. The menu
    // receives each as its own reference.
    SceneObject& challengeActive =
        Picture(challenge, "Active", Sprite{"UI/Icons/Star"}, {.at = {0, 4}, .size = Vector2(96)});
    // An empty group, so that the star and its badge show and hide as one.
    SceneObject& challengeComplete = AddWidget(challenge, "Complete", {.anchor = Anchor::Stretch});
    Picture(challengeComplete, "Star", Sprite{"UI/Icons/Star"}, {.at = {0, 4}, .size = Vector2(96)});
    Badge(challengeComplete, "Badge");
    SceneObject& challengeInactive = AddWidget(challenge, "Inactive", {.anchor = Anchor::Stretch});
    // Smaller, fainter and higher than the other stars to make room for the timer. The timer's
    // strip ends 48 units above the button's bottom, and this star begins at 75 + 14 - 35 = 54.
    Picture(challengeInactive, "Star", Sprite{"UI/Icons/Star"}, {.at = {0, 14}, .size = Vector2(70)})
        .Require<Image>()
        .color = Color::Rgb(0xFFFFFF, 0.6f);
    SceneObject& timer =
        AddWidget(challengeInactive, "Timer", {.at = {0, 26}, .size = {-16, 44}, .anchor = Anchor::StretchBottom});
    Label& challengeTimer = timer.Add<Label>("00:00", OutlinedText(36));

    // A plain holder around the glow, the button and the bar. The menu gets it as the button's
    // transform, so moving or scaling it takes all three along.
    SceneObject& bonus = AddWidget(
        canvas, "Bonus",
        {.at = {-EdgeInset, ColumnTop - ColumnSpacing}, .size = Vector2(SideButtonSide), .anchor = Anchor::TopRight});
    // Added before the button so that it lies behind it. At 240 units it reaches 45 past the
    // button on each side.
    SceneObject& glow = AddWidget(bonus, "Glow", {.size = Vector2(SideButtonSide * 1.6f)});
    Image& glowImage = glow.Add<Image>(Sprite{"UI/Icons/Glow"});
    glow.Hide();
    SceneObject& bonusButton = Button(bonus, "Bonus Button", {.tone = Tone::Blue, .size = Vector2(SideButtonSide)});
    SceneObject& inactiveIcon =
        Picture(bonusButton, "Not Ready", Sprite{"UI/Icons/Coin"}, {.at = {0, 4}, .size = Vector2(92)});
    SceneObject& activeIcon =
        Picture(bonusButton, "Ready", Sprite{"UI/Icons/Coin"}, {.at = {0, 4}, .size = Vector2(116)});
    SceneObject& bar = Bar(bonus, "Bonus Bar", {.at = {0, -30}, .size = {150, 34}, .anchor = Anchor::Bottom});
    // The menu is given this mask, not the fill image, to show progress. The image is therefore
    // set full on the next line, so that its own fill amount cuts nothing off.
    SoftMask& barMask = bar.Find("Fill")->Add<SoftMask>();
    bar.Find("Fill")->Require<Image>().fillAmount = 1;

    // The bottom row.
    SceneObject& skins = CaptionButton(canvas, "Skins Button", "SKINS", Tone::Purple, SkinIcon(),
                                       {ShopButtonInset, BottomRowY}, Anchor::BottomLeft);
    SceneObject& shopBadge = Badge(skins, "Badge");
    SceneObject& boosts = CaptionButton(canvas, "Boosts Button", "BOOSTS", Tone::Yellow, Sprite{"UI/Icons/Lightning"},
                                        {-ShopButtonInset, BottomRowY}, Anchor::BottomRight);
    // The running boost and its time left, over the Boosts button.
    SceneObject& running = Picture(boosts, "Running Boost", Sprite{"UI/Icons/Lightning"},
                                   {.at = {-60, 50}, .size = Vector2(64), .anchor = Anchor::Top});
    // The time label is a child of this picture, so hiding the picture hides both. The shift of
    // -60 makes room for the label: together they cover about -92 to 95 around the button's
    // middle.
    Image& boostIcon = running.Require<Image>();
    SceneObject& boostTime = AddWidget(running, "Time", {.at = {90, 0}, .size = {130, 60}});
    Label& boostTimerText = boostTime.Add<Label>("00:00", OutlinedText(44));

    // The holder and the button inside it have the same size and go to the menu separately, as
    // playButtonController and playButton.
    SceneObject& play = AddWidget(canvas, "Play", {.at = {0, BottomRowY}, .size = PlaySize, .anchor = Anchor::Bottom});
    SceneObject& playButton =
        Button(play, "Play Button", {.text = "PLAY", .tone = Tone::Green, .size = PlaySize, .textSize = 110});

    // A closed island's fruit targets, where Play stands: the lowest row on Play's line, the others above it.
    SceneObject& unlock =
        AddWidget(canvas, "Unlock Panel", {.at = {0, BottomRowY - LowestRowY}, .anchor = Anchor::Bottom});
    // The background for n rows is at index n - 1.
    std::vector<Ref<SceneObject>> backgrounds;
    for (int rows = 1; rows <= 3; ++rows) {
        // Gives 280, 410 and 540 for one, two and three rows: 130 for each row, 120 for the header
        // and 30 of margin.
        const float height = FruitRowSpacing * static_cast<float>(rows) + FruitHeaderHeight + 30;
        // The same for all three backgrounds: half a row and 15 units under the lowest row's
        // centre, -150 - 65 - 15 = -230. With the pivot on the bottom edge, a taller background
        // grows upwards only.
        const float bottom = LowestRowY - FruitRowSpacing * 0.5f - 15;
        SceneObject& panel = AddWidget(unlock, "Targets " + std::to_string(rows),
                                       {.at = {0, bottom}, .size = {FruitPanelWidth, height}, .pivot = {0.5f, 0}});
        panel.Add<Image>(Sprite{"UI/Panel"}).border = 50;
        backgrounds.emplace_back(panel);
    }
    // Carries the header and the rows, so one move shifts them together against the fixed
    // backgrounds. At 110 three rows fit. For two rows to end on the same line it has to stand at
    // -20, and for one at -150.
    SceneObject& rows = AddWidget(unlock, "Fruit Rows", {.at = {0, 110}});
    SceneObject& header =
        AddWidget(rows, "Header", {.at = {0, FruitRowSpacing * 0.5f + 30}, .size = {FruitPanelWidth - 60, 90}});
    Picture(header, "Lock", Sprite{"UI/Icons/Lock"}, {.at = {40, 0}, .size = Vector2(80), .anchor = Anchor::Left});
    SceneObject& headerText = AddWidget(header, "Text", {.at = {50, 0}, .size = {-110, 0}, .anchor = Anchor::Stretch});
    headerText.Add<Label>("COLLECT TO OPEN", OutlinedText(46));
    std::vector<Ref<Scripts::UI::FoodMenuPreview>> targets;
    for (int index = 0; index < 3; ++index) {
        SceneObject& row =
            AddWidget(rows, "Target " + std::to_string(index + 1),
                      {.at = {0, -FruitRowSpacing * static_cast<float>(index)}, .size = {FruitPanelWidth - 60, 116}});
        row.Add<Image>(Sprite{"UI/Cell"}).border = 40;
        // Starts without a sprite; the image is handed to the row's FoodMenuPreview below.
        Image& fruit = Picture(row, "Fruit", Sprite{}, {.at = {70, 0}, .size = Vector2(100), .anchor = Anchor::Left})
                           .Require<Image>();
        // The row is 410 wide, so the label is 260 wide and begins 135 units from the left edge,
        // just clear of the fruit, which ends at 120.
        SceneObject& count = AddWidget(row, "Count", {.at = {60, 0}, .size = {-150, 0}, .anchor = Anchor::Stretch});
        TextStyle style = OutlinedText(60);
        style.markup = true;
        Label& countText = count.Add<Label>("", style);
        // Shifted by 60 like the count, so the tick stands in the middle of the count's place.
        SceneObject& met = Picture(row, "Met", Sprite{"UI/Icons/Tick"}, {.at = {60, 0}, .size = Vector2(90)});
        targets.emplace_back(row.Add<Scripts::UI::FoodMenuPreview>(Scripts::UI::FoodMenuPreview::Settings{
            .image = fruit, .foodCountText = countText, .recruited = met, .currentCountFoodColor = CountColour}));
    }

    // The bonus level's toast, resting off the right edge.
    SceneObject& toastLine =
        AddWidget(canvas, "Toast Line", {.at = {0, ToastY}, .size = {0, ToastSize.y}, .anchor = Anchor::StretchBottom});
    // An empty marker that the menu gets as its target. The line stretches across the canvas, so
    // the marker keeps its distance from the right edge on any width: the centre of a toast placed
    // there is 760 units out and its left edge still 380 out.
    SceneObject& toastRest = AddWidget(toastLine, "Toast Rest", {.at = {ToastSize.x, 0}, .anchor = Anchor::Right});
    // Built in the middle of the line, not at the rest marker; the alphas set to zero below keep
    // it unseen until then.
    SceneObject& toast = AddWidget(toastLine, "Toast", {.size = ToastSize});
    Image& toastImage = toast.Add<Image>(Sprite{"UI/Pill"}, Color::Rgb(0x23305C, 0.85f));
    toastImage.border = 47;
    // A dark copy of the text, 4 units lower, that works as its shadow. It has to be added before
    // the front label to lie behind it, and it shows the same words only if both labels are given
    // them.
    SceneObject& toastBack =
        AddWidget(toast, "Text Back", {.at = {0, -4}, .size = {-40, -20}, .anchor = Anchor::Stretch});
    TextStyle backStyle = OutlinedText(54);
    backStyle.outlineColor = Color::Rgb(0x23305C);
    Label& showTexBG = toastBack.Add<Label>("", backStyle);
    showTexBG.color = Color::Rgb(0x23305C);
    SceneObject& toastText = AddWidget(toast, "Text", {.size = {-40, -20}, .anchor = Anchor::Stretch});
    Label& showText = toastText.Add<Label>("", OutlinedText(54));
    showText.color = Color::Rgb(0xFFD93B);
    // Only the alpha changes, so each colour is kept for fading in. For the panel this replaces
    // the 0.85 it was created with.
    showText.color.a = 0;
    showTexBG.color.a = 0;
    toastImage.color.a = 0;

    // The gear at the top left, last, so that its drop-down opens over the left column.
    SceneObject& gearSpot = AddWidget(canvas, "Settings", {.at = {EdgeInset, -EdgeInset}, .anchor = Anchor::TopLeft});
    // Raised by half the gear's side, with its pivot on the top edge, so that its top meets the
    // gear's top and a change of height moves only the lower edge. The starting size comes from
    // UIMenuManager, which keeps the layout and the menu agreed on what closed means.
    SceneObject& background =
        AddWidget(gearSpot, "Settings Background",
                  {.at = {0, TopButtonSide * 0.5f}, .size = UIMenuManager::ClosedSettingsSize, .pivot = {0.5f, 1}});
    // What shows of the background is wider than the side buttons it opens over, and opaque, so that the left
    // column neither shows between the slots nor takes a press meant for the drop-down.
    SceneObject& backgroundLook =
        AddWidget(background, "Look", {.size = {DropDownOverhang, 0}, .anchor = Anchor::Stretch});
    Image& backgroundImage = backgroundLook.Add<Image>(Sprite{"UI/Drop Down"});
    backgroundImage.border = 47;
    backgroundImage.blocksTouches = true;
    // Between the background and the gear in order: the slots draw over the first and under the
    // second.
    SceneObject& slotsRoot = AddWidget(gearSpot, "Settings Slots", {});
    const DropDown dropDown = AddDropDown(slotsRoot);
    SceneObject& gear = SquareButton(gearSpot, "Settings Button", Tone::Blue, Sprite{"UI/Icons/Gear"}, TopButtonSide,
                                     {}, Anchor::Center);

    SceneObject& coinsStart = AddWidget(canvas, "Coins Start", {.at = CoinsStart});

    // Designated initialisers have to follow the order in which UIMenuManager::Settings declares
    // its fields, so a new one goes in at its declared place. Fields given {} are left empty by
    // this function, among them the popups, the shops and the leaderboard, none of which it
    // builds.
    UIMenuManager::Settings settings{
        .turnedOffVibrationIcons = {dropDown.vibrationOff},
        .snakePreview = {},
        .spawnPointForFoodAnimationPreview = coinsStart,
        .cloudsFx = Template("Snakes/Clouds"),
        .snakeNotificationPanel = {},
        .turnedOffAudioIcon = dropDown.audioOff,
        .showTextPanel = toast.Require<RectTransform>(),
        .showText = showText,
        .showTexBG = showTexBG,
        .showTextPanelImage = toastImage,
        .target = toastRest,
        .glow = glowImage,
        .bonusLevelButtonTransform = bonus,
        .bonusLevelButton = bonusButton.Require<Engine::Button>(),
        .progressBarForBonusLevel = barMask,
        .progressBarTrackForBonusLevel = bar,
        .bonusLevelButtonInactiveIcon = inactiveIcon,
        .bonusLevelButtonActiveIcon = activeIcon,
        .rateUsPopup = {},
        .rateUsPopupMainRoot = {},
        .challengeButton = challenge.Require<Engine::Button>(),
        .challengeActive = challengeActive,
        .challengeComplete = challengeComplete,
        .challengeInactive = challengeInactive,
        .challengePopup = {},
        .challengeTimer = challengeTimer,
        .coinAnimationPreviewGameObject = Template("Flying Coin", &BuildFlyingCoin),
        .targetForCoins = *coins.Find("Icon"),
        .coinsCountText = LabelOf(coins),
        .previewCurrentBoost = boostIcon,
        .boostTimerText = boostTimerText,
        .unlockPanel = unlock,
        .foodMenuPreviews = targets,
        .panelForFruits = backgrounds,
        .rootForFruits = rows.Require<RectTransform>(),
        .rootForAnimations = canvas,
        .settingsButton = gear,
        .settingsButtons = dropDown.slots,
        .settingsImages = dropDown.images,
        .settingsBGRecRectTransform = background.Require<RectTransform>(),
        .changeNamePopup = {},
        .changeNamePanel = {},
        .inputPlayerName = {},
        .playButtonController = play,
        .playButton = playButton.Require<Engine::Button>(),
        .rootForLocationsPreview = rootForLocationsPreview,
        .cameraControllerMenu = cameraControllerMenu,
        .skinsShopButton = skins.Require<Engine::Button>(),
        .boostsShopButton = boosts.Require<Engine::Button>(),
        .skinsShopPanel = {},
        .boostsPanelManager = {},
        .skinsShopNotification = shopBadge,
        .comingSoonPanel = {},
        .openSkinPanel = {},
        .openEventSkinPanel = {},
        .leaderBoard = {},
        .eventPanel = {},
        .eventButton = eventButton,
    };
    // The surface goes back beside the settings because BindMainMenu needs it and takes it as an
    // argument of its own.
    return {.settings = settings, .carouselSurface = carouselSurface};
}

// Needs the finished tree from BuildMainMenu and a menu that already exists. The carousel's five
// pointer events come from the surface passed in, while the buttons are looked up under the
// canvas.
void BindMainMenu(SceneObject& canvas, PointerSurface& carouselSurface, UIMenuManager& menu) {
    carouselSurface.onPointerDown.Add(&menu, &UIMenuManager::PointerDown);
    carouselSurface.onPointerUp.Add(&menu, &UIMenuManager::PointerUp);
    carouselSurface.onBeginDrag.Add(&menu, &UIMenuManager::BeginDrag);
    carouselSurface.onDrag.Add(&menu, &UIMenuManager::Drag);
    carouselSurface.onEndDrag.Add(&menu, &UIMenuManager::EndDrag);
    // Each name has to match the one given to the button when it was built, and to be the only one
    // of its kind under the canvas. Badge, for instance, is used twice in the tree and could not
    // be looked up this way.
    const std::pair<const char*, void (UIMenuManager::*)()> buttons[] = {
        {"Play Button", &UIMenuManager::OnPlayButtonClick},
        {"Bonus Button", &UIMenuManager::OnBonusLevelButtonClick},
        {"Skins Button", &UIMenuManager::OnShopButtonClick},
        {"Boosts Button", &UIMenuManager::OnBoostShopButtonClick},
        {"Challenge Button", &UIMenuManager::OnChallengeButtonClick},
        {"Leaderboard Button", &UIMenuManager::OnLeaderBoardButtonClick},
        {"Event Button", &UIMenuManager::OnEventButtonClick},
        {"Settings Button", &UIMenuManager::OnSettingsButtonClick},
        {"Sound", &UIMenuManager::OnAudioButtonClick},
        {"Vibration", &UIMenuManager::OnToggleVibrationButtonClick},
        {"Name", &UIMenuManager::OnChangeNameButtonClick},
        {"Privacy", &UIMenuManager::OnPrivacySettingsButtonClick},
        {"Consent", &UIMenuManager::OnConsentSettingsButtonClick},
        {"Rate Us", &UIMenuManager::OnRateUsButtonClick},
    };
    // The search has to reach nested and hidden objects, since the drop-down's slots lie two
    // levels down and are hidden when built. Its result is used at once, so a name without an
    // object breaks the binding here. Running this twice would add each handler a second time.
    for (const auto& [name, handler] : buttons)
        canvas.Find(name)->Require<Engine::Button>().onClick.Add(&menu, handler);
}

} // namespace Zorvek::Content
