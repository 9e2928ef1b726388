#include "content/Screens/SkinsShopPanel.h"

#include "content/Kit/Kit.h"
#include "content/Screens/SkinPreview.h"
#include "content/Screens/SkinShopCell.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/ScreenShapeLayout.h"
#include "game/Scripts/UI/ShopButton.h"

#include <algorithm>
#include <cmath>

namespace Zorvek::Content {

namespace {

using namespace kit;
using Scripts::UI::PreviewSkinPanel;
using Scripts::UI::ScreenShapeLayout;
using Scripts::UI::ShopButton;
using Scripts::UI::SkinsShopManager;

// Canvas units.
constexpr Vector2 CornerButtonSize{150, 150};
constexpr float CornerInset = 110;
constexpr Vector2 CoinsSize{330, 104};
constexpr Vector2 PictureSize{960, 720};
constexpr float PictureTop = 40;
constexpr float GlowSide = 1000;
// The light's recipe is written for a smaller widget.
constexpr float LightScale = 2.4f;
constexpr Vector2 PanelSize{1010, 1150};
constexpr float PanelBottom = 30;
constexpr float PanelBorder = 56;
constexpr Vector2 RibbonSize{480, 124};
constexpr float ListTop = 86;
constexpr float CellSpacing = 24;
constexpr int Columns = 3;
constexpr int Rows = 3;
constexpr float ArrowReach = 468;
constexpr Vector2 ArrowSize{76, 104};
constexpr float DotSide = 30;
constexpr float DotSpacing = 24;
constexpr Vector2 RowSize{940, 180};
constexpr float RowBottom = 36;
// The page dots stand halfway between the bottom of the last row of cells (inside the list's padding) and the top of
// the button row, so that a full page's third row does not run into them.
constexpr float CellsBottom = ListTop + CellSpacing + Rows * SkinCellSide + (Rows - 1) * CellSpacing;
constexpr float ButtonRowTop = PanelSize.y - RowBottom - RowSize.y;
constexpr float DotsTop = (CellsBottom + ButtonRowTop - DotSide) * 0.5f;
constexpr Vector2 PairButtonSize{450, 170};
constexpr float PairButtonX = 236;
constexpr Vector2 WideButtonSize{560, 170};
constexpr float CoinFlightSide = 90;
// On a window at least this much wider than the panel, the preview stands beside the panel rather than above it.
constexpr float SideBySideWidth = 2 * PanelSize.x;
// The preview grows into the room a tall or a wide window leaves it, up to this much.
constexpr float MostPreviewGrowth = 1.5f;
// Where the rays of the shop's backdrop meet, in shares of its picture from the bottom-left corner.
constexpr Vector2 RaysMeet{0.5f, 1 - 560.0f / 1920};

struct Rarity {
    const char* page;
    const char* title;
    Tone tone;
    Color glow;
    // The light's colour at its particles' birth and death.
    Color light;
};

constexpr Rarity Rarities[] = {
    {"Common", "COMMON", Tone::Blue, Color::Rgb(0x8FD3FF), Color::Rgb(0xBFE6FF)},
    {"Rare", "RARE", Tone::Yellow, Color::Rgb(0xFFE27A), Color::Rgb(0xFFF1B0)},
    {"Epic", "EPIC", Tone::Purple, Color::Rgb(0xE2B4FF), Color::Rgb(0xF0D6FF)},
    // The event's skins are its prizes; the page says so, as nothing else on it tells how they are won.
    {"Event", "EVENT PRIZES", Tone::Red, Color::Rgb(0xFF9AB8), Color::Rgb(0xFFD0DE)},
};

Gradient LightGradient(Color color) {
    return {.colorKeys = {{0, color}, {1, color}}, .alphaKeys = {{0, 0}, {0.5f, 0.6f}, {1, 0}}};
}

SceneObject& ShopButtonOn(SceneObject& button) {
    button.Add<ShopButton>();
    return button;
}

// A button that reads "RANDOM" over its price with a coin. Gives the price's label.
Label& PriceButton(SceneObject& row, std::string name, Tone tone, Vector2 at) {
    SceneObject& button = ShopButtonOn(Button(row, std::move(name), {.tone = tone, .at = at, .size = PairButtonSize}));
    SceneObject& title = AddWidget(button, "Label", {.at = {0, 34}, .size = {380, 66}});
    title.Add<Label>("RANDOM", OutlinedText(56));
    SceneObject& coin = AddWidget(button, "Coin", {.at = {-62, -30}, .size = {58, 58}});
    coin.Add<Image>(Sprite{"UI/Icons/Coin"}).keepsAspect = true;
    SceneObject& price = AddWidget(button, "Price", {.at = {40, -30}, .size = {160, 60}});
    return price.Add<Label>("", OutlinedText(52));
}

// The free coins: the play mark, "+200" and a coin.
SceneObject& FreeCoinsButton(SceneObject& row, std::string name, Tone tone, Vector2 at) {
    const std::string text = "+" + std::to_string(Scripts::Game::GameDataManager::COINS_FOR_ADVERTISING);
    SceneObject& button = ShopButtonOn(
        Button(row, std::move(name), {.text = text, .tone = tone, .at = at, .size = PairButtonSize, .showsAd = true}));
    LabelOf(button).Object().Require<RectTransform>().SetAnchoredPosition({-10, 4});
    SceneObject& coin = AddWidget(button, "Coin", {.at = {-60, 4}, .size = {64, 64}, .anchor = Anchor::Right});
    coin.Add<Image>(Sprite{"UI/Icons/Coin"}).keepsAspect = true;
    return button;
}

SceneObject& AdButton(SceneObject& row, std::string name, std::string text, Tone tone, Vector2 at, Vector2 size) {
    return ShopButtonOn(
        Button(row, std::move(name), {.text = std::move(text), .tone = tone, .at = at, .size = size, .showsAd = true}));
}

Label& RowText(SceneObject& row, std::string name, std::string text) {
    SceneObject& label = AddWidget(row, std::move(name), {.size = {-40, -20}, .anchor = Anchor::Stretch});
    Label& shown = label.Add<Label>(std::move(text), InkText(54));
    shown.color = Ink;
    return shown;
}

// The rays' picture placed so that its rays meet behind the preview, whose middle is `preview` from the middle of a
// canvas of that size, and stretched no more than it takes to cover the canvas all round.
void PlaceRays(RectTransform& rays, Vector2 canvas, Vector2 preview) {
    const Vector2 half = canvas * 0.5f;
    const float width = 2 * (half.x + std::abs(preview.x));
    const float height = std::max((half.y - preview.y) / (1 - RaysMeet.y), (half.y + preview.y) / RaysMeet.y);
    rays.SetSize({width, height});
    rays.SetAnchoredPosition(preview);
}

// Where the panel and the preview stand for a canvas of this size: on a phone the preview over the panel; on a wide
// window the panel in the middle of the right half, the preview in the middle of the left one. Either way the preview
// grows into its room, and the rays meet behind it.
ScreenShapeLayout::Arrange ShopArrangement(SceneObject& rays, SceneObject& panel, SceneObject& previewArea,
                                           SceneObject& picture, SceneObject& glow, SceneObject& light) {
    return [rays = Ref<RectTransform>(rays.Require<RectTransform>()),
            panel = Ref<RectTransform>(panel.Require<RectTransform>()),
            area = Ref<RectTransform>(previewArea.Require<RectTransform>()),
            picture = Ref<RectTransform>(picture.Require<RectTransform>()),
            glow = Ref<RectTransform>(glow.Require<RectTransform>()), light = Ref<SceneObject>(light)](Vector2 canvas) {
        if (!rays || !panel || !area || !picture || !glow || !light)
            return;
        const float panelTop = PanelBottom + PanelSize.y;
        Vector2 room;
        Vector2 previewMiddle;
        if (canvas.x >= SideBySideWidth) {
            const float half = canvas.x * 0.25f;
            panel->SetAnchoredPosition({half, (canvas.y - PanelSize.y) * 0.5f});
            previewMiddle = {-half, 0};
            area->SetSize({-canvas.x * 0.5f, -2 * PictureTop});
            room = {canvas.x * 0.5f, canvas.y - 2 * PictureTop};
        } else {
            panel->SetAnchoredPosition({0, PanelBottom});
            previewMiddle = {0, (panelTop - PictureTop) * 0.5f};
            area->SetSize({0, -panelTop - PictureTop});
            room = {canvas.x, canvas.y - panelTop - PictureTop};
        }
        area->SetAnchoredPosition(previewMiddle);
        PlaceRays(*rays, canvas, previewMiddle);
        const float growth =
            std::clamp(std::min(room.x / PictureSize.x, room.y / PictureSize.y), 1.0f, MostPreviewGrowth);
        picture->SetSize(PictureSize * growth);
        glow->SetSize(Vector2(GlowSide * growth));
        light->SetLocalScale(LightScale * growth);
    };
}

} // namespace

SkinsShopManager& BuildSkinsShopPanel(SceneObject& canvas, const PreviewSkinPanel& preview) {

    SceneObject& shop = AddWidget(canvas, "Skins Shop", {.anchor = Anchor::Stretch});
    shop.Hide();
    // The rays cover the menu and take every touch that no button of the shop takes. They meet behind the preview,
    // wherever the screen's shape puts it.
    SceneObject& rays = AddWidget(shop, "Rays", {.size = {1080, 1920}, .pivot = RaysMeet});
    rays.Add<Image>(Sprite{"UI/Shop/Rays"}).blocksTouches = true;

    // The preview stands in the middle of the room between the top edge and the panel, so that on a tall screen it
    // does not leave a gap above the panel.
    const float panelTop = PanelBottom + PanelSize.y;
    SceneObject& previewArea = AddWidget(
        shop, "Preview Area",
        {.at = {0, (panelTop - PictureTop) * 0.5f}, .size = {0, -panelTop - PictureTop}, .anchor = Anchor::Stretch});
    SceneObject& glow = AddWidget(previewArea, "Glow", {.size = Vector2(GlowSide)});
    Image& glowImage = glow.Add<Image>(Sprite{"UI/Shop/Glow"}, Rarities[0].glow.WithAlpha(SkinsShopManager::GlowAlpha));
    SceneObject& light = AddWidget(previewArea, "Light", {});
    light.SetLocalScale(LightScale);
    ParticleSystem& lightVfx = light.Add<ParticleSystem>("Effects/Rarity Glow");
    lightVfx.colorOverLifetime = LightGradient(Rarities[0].light);

    SceneObject& picture = SkinPreviewPicture(previewArea, "Preview", preview, {.size = PictureSize});

    SceneObject& back = ShopButtonOn(Button(shop, "Back",
                                            {.tone = Tone::Blue,
                                             .at = {CornerInset, -CornerInset},
                                             .size = CornerButtonSize,
                                             .anchor = Anchor::TopLeft,
                                             .icon = Sprite{"UI/Shop/Back"}}));
    SceneObject& coins = Counter(
        shop, "Coins",
        {.at = {-CornerInset - CoinsSize.x * 0.5f + 50, -CornerInset}, .size = CoinsSize, .anchor = Anchor::TopRight});

    SceneObject& panel = AddWidget(
        shop, "Panel", {.at = {0, PanelBottom}, .size = PanelSize, .anchor = Anchor::Bottom, .pivot = {0.5f, 0}});
    Image& panelImage = panel.Add<Image>(Sprite{"UI/Panel"});
    panelImage.border = PanelBorder;
    panelImage.blocksTouches = true;

    SceneObject& list = AddWidget(panel, "Pages",
                                  {.at = {0, -ListTop},
                                   .size = {Columns * SkinCellSide + (Columns - 1) * CellSpacing + 2 * CellSpacing,
                                            Rows * SkinCellSide + (Rows - 1) * CellSpacing + 2 * CellSpacing},
                                   .anchor = Anchor::Top,
                                   .pivot = {0.5f, 1}});
    // The pages take drags over the whole list, between the cells too.
    list.Add<Graphic>().blocksTouches = true;
    list.Add<SoftMask>();
    PagedList& pages = list.Add<PagedList>();
    SceneObject* pageRoots[4] = {};
    SceneObject* headers[4] = {};
    SceneObject* rows[4] = {};
    Image* dots[4] = {};
    SceneObject& dotRow = AddWidget(panel, "Dots",
                                    {.at = {0, -DotsTop},
                                     .size = {4 * DotSide + 3 * DotSpacing, DotSide},
                                     .anchor = Anchor::Top,
                                     .pivot = {0.5f, 1}});
    dotRow.Add<LayoutGroup>(LayoutGroup::Settings{.arrangement = Arrangement::Row, .spacing = DotSpacing});
    for (int index = 0; index < 4; ++index) {
        const Rarity& rarity = Rarities[index];
        SceneObject& page = AddWidget(list, rarity.page, {.anchor = Anchor::Stretch});
        page.Add<LayoutGroup>(LayoutGroup::Settings{.arrangement = Arrangement::Grid,
                                                    .spacing = CellSpacing,
                                                    .padding = CellSpacing,
                                                    .cellSize = Vector2(SkinCellSide),
                                                    .columns = Columns});
        pageRoots[index] = &page;

        SceneObject& ribbon = AddWidget(panel, std::string(rarity.page) + " Header",
                                        {.at = {0, 10}, .size = RibbonSize, .anchor = Anchor::Top});
        ribbon.Add<Image>(FaceOf(rarity.tone)).border = 56;
        SceneObject& title = AddWidget(ribbon, "Label", {.at = {0, 4}, .size = {-60, -36}, .anchor = Anchor::Stretch});
        title.Add<Label>(rarity.title, OutlinedText(66));
        headers[index] = &ribbon;

        rows[index] = &AddWidget(panel, std::string(rarity.page) + " Buttons",
                                 {.at = {0, RowBottom}, .size = RowSize, .anchor = Anchor::Bottom, .pivot = {0.5f, 0}});
        dots[index] = &AddWidget(dotRow, "Dot", {.size = Vector2(DotSide)}).Add<Image>(Sprite{"UI/Shop/Dot Other"});
    }

    const float arrowY = -ListTop - list.Require<RectTransform>().Size().y * 0.5f;
    SceneObject& left =
        ShopButtonOn(AddWidget(panel, "Left", {.at = {-ArrowReach, arrowY}, .size = ArrowSize, .anchor = Anchor::Top}));
    SceneObject& right =
        ShopButtonOn(AddWidget(panel, "Right", {.at = {ArrowReach, arrowY}, .size = ArrowSize, .anchor = Anchor::Top}));
    for (SceneObject* arrow : {&left, &right}) {
        // A finger's reach round the arrow, which is narrower.
        SceneObject& reach =
            AddWidget(*arrow, "Touch", {.size = Vector2(LeastTouchSide) - ArrowSize, .anchor = Anchor::Stretch});
        reach.Add<Graphic>().blocksTouches = true;
        SceneObject& icon = AddWidget(*arrow, "Icon", {.anchor = Anchor::Stretch});
        icon.Add<Image>(Sprite{"UI/Shop/Arrow"}).keepsAspect = true;
        arrow->Add<Engine::Button>();
    }
    left.SetLocalScale({-1, 1, 1});
    shop.Add<ScreenShapeLayout>(ShopArrangement(rays, panel, previewArea, picture, glow, light));

    // The common page: a random skin for an ad, or for coins.
    SceneObject& commonRow = *rows[0];
    SceneObject& commonAd = AdButton(commonRow, "Random Ad", "RANDOM", Tone::Blue, {-PairButtonX, 0}, PairButtonSize);
    SceneObject& commonAdGrey =
        AdButton(commonRow, "Random Ad Grey", "RANDOM", Tone::Grey, {-PairButtonX, 0}, PairButtonSize);
    Label& commonPrice = PriceButton(commonRow, "Random Coins", Tone::Yellow, {PairButtonX, 0});
    Label& commonPriceGrey = PriceButton(commonRow, "Random Coins Grey", Tone::Grey, {PairButtonX, 0});

    // The rare page: a random rare skin for coins and free coins, or the chosen skin for ads.
    SceneObject& rareRow = *rows[1];
    Label& rarePrice = PriceButton(rareRow, "Random Coins", Tone::Yellow, {-PairButtonX, 0});
    Label& rarePriceGrey = PriceButton(rareRow, "Random Coins Grey", Tone::Grey, {-PairButtonX, 0});
    SceneObject& freeCoins = FreeCoinsButton(rareRow, "Free Coins", Tone::Blue, {PairButtonX, 0});
    SceneObject& freeCoinsGrey = FreeCoinsButton(rareRow, "Free Coins Grey", Tone::Grey, {PairButtonX, 0});
    SceneObject& rareAd = AdButton(rareRow, "Unlock", "UNLOCK", Tone::Blue, {}, WideButtonSize);
    SceneObject& rareAdGrey = AdButton(rareRow, "Unlock Grey", "UNLOCK", Tone::Grey, {}, WideButtonSize);
    Label& achieveRare = RowText(rareRow, "Achieve", "");

    SceneObject& epicRow = *rows[2];
    SceneObject& epicAd = AdButton(epicRow, "Unlock", "UNLOCK", Tone::Purple, {}, WideButtonSize);
    SceneObject& epicAdGrey = AdButton(epicRow, "Unlock Grey", "UNLOCK", Tone::Grey, {}, WideButtonSize);
    Label& achieveEpic = RowText(epicRow, "Achieve", "");
    Label& watchAds = RowText(epicRow, "Watch Ads", "PICK A SKIN TO WIN IT WITH ADS");

    SceneObject& eventRow = *rows[3];
    SceneObject& eventAd = AdButton(eventRow, "Unlock", "UNLOCK", Tone::Red, {}, WideButtonSize);
    SceneObject& eventAdGrey = AdButton(eventRow, "Unlock Grey", "UNLOCK", Tone::Grey, {}, WideButtonSize);
    Label& watchAdsEvent = RowText(eventRow, "Watch Ads", "PICK A SKIN TO WIN IT WITH ADS");

    // The coins fly over everything from the free-coins button to the balance's coin.
    SceneObject& flight = AddWidget(shop, "Flying Coins", {.anchor = Anchor::Stretch});
    SceneObject& spawnPoint = AddWidget(freeCoins, "Coins From", {.at = {-60, 4}, .anchor = Anchor::Right});
    SceneObject& target = *coins.Find("Icon");

    Gradient lightColours[4];
    for (int index = 0; index < 4; ++index)
        lightColours[index] = LightGradient(Rarities[index].light);

    auto& manager = shop.Add<SkinsShopManager>(SkinsShopManager::Settings{
        .previewSkinForShopGameObject = SkinShopCell(),
        .coinPreviewGameObject = Template("Flying Coin",
                                          [](SceneObject& coin) {
                                              coin.Add<RectTransform>(Box{.size = Vector2(CoinFlightSide)});
                                              coin.Add<Image>(Sprite{"UI/Icons/Coin"}).keepsAspect = true;
                                          }),
        .previewSkinPanel = preview.Object(),
        ._leftButton = left,
        ._rightButton = right,
        .commonSkinsRoot = *pageRoots[0],
        .rareSkinsRoot = *pageRoots[1],
        .epicSkinsRoot = *pageRoots[2],
        .eventSkinsRoot = *pageRoots[3],
        .currentCoinsText = LabelOf(coins),
        .root = flight,
        .spawnPoint = spawnPoint,
        .target = target,
        .commonSkinsHeader = *headers[0],
        .rareSkinsHeader = *headers[1],
        .epicSkinsHeader = *headers[2],
        .eventSkinsHeader = *headers[3],
        .commonSkinsButtonsPanel = *rows[0],
        .rareSkinsButtonsPanel = *rows[1],
        .epicSkinsButtonsPanel = *rows[2],
        .eventSkinsButtonsPanel = *rows[3],
        .horizontalScrollSnap = pages,
        .commonPointImage = *dots[0],
        .rarePointImage = *dots[1],
        .epicPointImage = *dots[2],
        .eventPointImage = *dots[3],
        .deselectPoint = Sprite{"UI/Shop/Dot Other"},
        .selectPoint = Sprite{"UI/Shop/Dot Current"},
        .activeUnlockRandomCommonAdvButton = commonAd,
        .activeUnlockRandomCommonCurButton = *commonPrice.Object().Parent(),
        .inactiveUnlockRandomCommonAdvButton = commonAdGrey,
        .inactiveUnlockRandomCommonCurButton = *commonPriceGrey.Object().Parent(),
        .commonPriceActiveText = commonPrice,
        .commonPriceInactiveText = commonPriceGrey,
        .activeGetFreeCoinsAdvButton = freeCoins,
        .activeUnlockRandomRareCurButton = *rarePrice.Object().Parent(),
        .inactiveGetFreeCoinsAdvButton = freeCoinsGrey,
        .inactiveUnlockRandomRareCurButton = *rarePriceGrey.Object().Parent(),
        .activeUnlockSpecificRareAdvButton = rareAd,
        .inactiveUnlockSpecificRareAdvButton = rareAdGrey,
        .achieveRareText = achieveRare,
        .rarePriceActiveText = rarePrice,
        .rarePriceInactiveText = rarePriceGrey,
        .activeUnlockSpecificEpicAdvButton = epicAd,
        .inactiveUnlockSpecificEpicAdvButton = epicAdGrey,
        .achieveEpicText = achieveEpic,
        .watchAdsText = watchAds.Object(),
        .activeUnlockSpecificEventAdvButton = eventAd,
        .inactiveUnlockSpecificEventAdvButton = eventAdGrey,
        .watchAdsEventText = watchAdsEvent.Object(),
        .lightVfx = lightVfx,
        .commonColor = lightColours[0],
        .rareColor = lightColours[1],
        .epicColor = lightColours[2],
        .eventColor = lightColours[3],
        .glowImage = glowImage,
        .commonGlowColor = Rarities[0].glow,
        .rareGlowColor = Rarities[1].glow,
        .epicGlowColor = Rarities[2].glow,
        .eventGlowColor = Rarities[3].glow,
    });

    const auto bind = [&manager](SceneObject& button, void (SkinsShopManager::*handler)()) {
        button.Require<Engine::Button>().onClick.Add(&manager, handler);
    };
    bind(back, &SkinsShopManager::OnBackButtonClick);
    bind(commonAd, &SkinsShopManager::OnUnlockRandomCommonSkinForAdvButtonClick);
    bind(*commonPrice.Object().Parent(), &SkinsShopManager::OnUnlockRandomCommonSkinForCurrencyButtonClick);
    bind(*rarePrice.Object().Parent(), &SkinsShopManager::OnUnlockRandomRareSkinForCurrencyButtonClick);
    bind(freeCoins, &SkinsShopManager::OnGetFreeCoinsButtonClick);
    bind(rareAd, &SkinsShopManager::OnUnlockRareAdvButtonClick);
    bind(epicAd, &SkinsShopManager::OnUnlockEpicAdvButtonClick);
    bind(eventAd, &SkinsShopManager::OnUnlockEventAdvButtonClick);
    left.Require<Engine::Button>().onClick.Add(&manager, [&manager] { manager.OnNavigationSelectPage(-1); });
    right.Require<Engine::Button>().onClick.Add(&manager, [&manager] { manager.OnNavigationSelectPage(1); });
    pages.onChangeStart.Add(&manager, &SkinsShopManager::OnSelectionChangeStart);
    pages.onPageChanged.Add(&manager, &SkinsShopManager::OnSelectionPageChanged);
    pages.onChangeEnd.Add(&manager, &SkinsShopManager::OnSelectionChangeEnd);
    return manager;
}

} // namespace Zorvek::Content
