/*
 * Builds the leaderboard as a hidden tree of widgets over the menu's canvas and joins it to the
 * code that runs it. Small helpers make the repeated pieces, namely a standing's row, the bonus
 * button and the coin that flies. The main builder lays these out from back to front, since what
 * is added later is drawn over what came before. It gathers references to the live parts on the
 * way and hands them to one panel component, which has to exist before the buttons can be bound to
 * it. Names, fruit counts and the popup's amount start empty, to be filled when the program runs.
 */
#include "content/Screens/LeaderboardPanel.h"

#include "content/Kit/Kit.h"
#include "game/Scripts/UI/Leaderboard/LeaderBoardPosition.h"

#include <array>

namespace Zorvek::Content {

namespace {

using namespace kit;
using Scripts::UI::LeaderBoardPanel;
using Scripts::UI::LeaderBoardPosition;

constexpr Color Shade = ShadeInk.WithAlpha(0.6f);
constexpr Vector2 PanelSize{900, 1240};
constexpr Vector2 PanelAt{0, -40};
// The balance stands where the menu shows it.
constexpr float EdgeInset = 110;
constexpr Vector2 BalanceSize{320, 100};
constexpr float CloseSide = 110;
// The rows, top first, under the title; the player's own row stands a little apart below them.
constexpr Vector2 RowSize{800, 128};
constexpr float RowsTop = -120;
constexpr float RowSpacing = 16;
// Added to the usual spacing, so the space above the player's row is 60 + 16 = 76, which is where
// the dots go.
constexpr float PlayerRowGap = 60;
constexpr float PlaceSide = 92;
constexpr Vector2 ScoreSize{220, 92};
constexpr Color PlayerName = Colors::White;
constexpr Color RivalName = Ink;
// Gold, silver and bronze behind the first three places.
constexpr std::array<Color, 3> MedalColours{Color::Rgb(0xFFC53A), Color::Rgb(0xC9CFDE), Color::Rgb(0xE0925A)};
constexpr Vector2 BonusSize{420, 150};
// Shared by both bonus buttons and the point the coins start from, so the three move together.
constexpr float BonusY = 90;
constexpr Vector2 BonusPopupSize{760, 760};
constexpr float PopupCoinSide = 250;
constexpr float FlyingCoinSide = 90;

// The row's object is needed besides its component because the dots are hung on the player's row.
struct RowParts {
    SceneObject& row;
    LeaderBoardPosition& position;
};

// A row: its place at the left (a label of its own only on the player's row, where the place can be any number),
// the name, and the fruit count on a pill at the right.
RowParts Row(SceneObject& parent, std::string name, float y, int fixedPlace) {
    // Anchor and pivot both lie at the top, so `y` is the distance from the panel's top edge to
    // the row's, negative going down. A `fixedPlace` of 0 marks the player's row; rivals count
    // from 1.
    SceneObject& row =
        AddWidget(parent, std::move(name), {.at = {0, y}, .size = RowSize, .anchor = Anchor::Top, .pivot = {0.5f, 1}});
    // The player's own row keeps its look, so it is built in it; the rivals' rows are styled as they are filled.
    const bool isPlayersRow = fixedPlace == 0;
    Image& background = row.Add<Image>(isPlayersRow ? FaceOf(Tone::Blue) : Sprite{"UI/Cell"});
    background.border = 46;

    // Stays unset on a rival's row, where the number is written once below and does not change
    // with the standings.
    Ref<Label> positionText;
    SceneObject& place =
        AddWidget(row, "Place", {.at = {30, 2}, .size = {150, PlaceSide}, .anchor = Anchor::Left, .pivot = {0, 0.5f}});
    if (isPlayersRow) {
        positionText = place.Add<Label>("", Aligned(OutlinedText(52), TextAlign::Left));
    } else {
        // Places 1 to 3 take colours 0 to 2, while 4 and 5 get a bare number. Place 0 must not
        // come here, as 0 - 1 would index far outside the array; the branch above keeps it out.
        if (fixedPlace <= static_cast<int>(MedalColours.size())) {
            SceneObject& medal = AddWidget(
                place, "Medal", {.at = {0, 0}, .size = Vector2(PlaceSide), .anchor = Anchor::Left, .pivot = {0, 0.5f}});
            medal.Add<Image>(Sprite{"UI/Dot"}, MedalColours[static_cast<std::size_t>(fixedPlace - 1)]);
        }
        // Added after the medal so that the number is drawn on top of it.
        SceneObject& number = AddWidget(
            place, "Number", {.at = {0, 2}, .size = Vector2(PlaceSide), .anchor = Anchor::Left, .pivot = {0, 0.5f}});
        number.Add<Label>(std::to_string(fixedPlace), OutlinedText(52));
    }

    // The name runs from 150 to 530 across the row, and the score pill starts at 800 - 18 - 220 =
    // 562, so 32 units stay free between them. A wider name or pill has to fit in that.
    SceneObject& nameSpot =
        AddWidget(row, "Name", {.at = {150, 2}, .size = {380, 96}, .anchor = Anchor::Left, .pivot = {0, 0.5f}});
    // The rivals' rows are cream, so their names are plain ink; the player's is white on blue either way.
    Label& nameText = nameSpot.Add<Label>("", Aligned(isPlayersRow ? OutlinedText(52) : InkText(52), TextAlign::Left));
    nameText.color = isPlayersRow ? PlayerName : RivalName;

    SceneObject& score =
        AddWidget(row, "Score", {.at = {-18, 0}, .size = ScoreSize, .anchor = Anchor::Right, .pivot = {1, 0.5f}});
    Image& scoreBack = score.Add<Image>(isPlayersRow ? Sprite{"UI/Ranking/Leader"} : Sprite{"UI/Ranking/Row"});
    scoreBack.border = 20;
    // On a stretched anchor a negative size is an inset: the count gets 196 by 80 of the pill's
    // 220 by 92.
    Label& count = AddWidget(score, "Count", {.at = {0, 2}, .size = {-24, -12}, .anchor = Anchor::Stretch})
                       .Add<Label>("", OutlinedText(50));

    // These sprites and colours repeat the ones the row was built with above, so a new look has to
    // be set in both places or the row changes when it is styled again.
    auto& position = row.Add<LeaderBoardPosition>(LeaderBoardPosition::Settings{
        .positionText = positionText,
        .nameText = nameText,
        .fruitsCountText = count,
        .bgPanel = background,
        .bgScorePanel = scoreBack,
        .playerNameColor = PlayerName,
        .enemyNameColor = RivalName,
        .playerBGPanel = FaceOf(Tone::Blue),
        .enemyBGPanel = Sprite{"UI/Cell"},
        .playerScoreBGPanel = Sprite{"UI/Ranking/Leader"},
        .enemyScoreBGPanel = Sprite{"UI/Ranking/Row"},
    });
    return {row, position};
}

// Serves as the template for each coin that flies. It adds its own RectTransform because the
// object it is given does not come from AddWidget, which takes a box.
void BuildFlyingCoin(SceneObject& coin) {
    coin.Add<RectTransform>(Box{.size = Vector2(FlyingCoinSide)});
    coin.Add<Image>(Sprite{"UI/Icons/Coin"}).keepsAspect = true;
}

// The bonus button, as offered or greyed: the play mark, the amount and a coin.
SceneObject& BonusButton(SceneObject& panel, std::string name, Tone tone) {
    SceneObject& button = kit::Button(panel, std::move(name),
                                      {.text = "+200",
                                       .tone = tone,
                                       .at = {0, BonusY},
                                       .size = BonusSize,
                                       .anchor = Anchor::Bottom,
                                       .showsAd = true,
                                       .textSize = 70});
    // Moves the amount from where the kit put it, as it shares the face with the play mark and the
    // coin at the right edge.
    button.Find("Label")->Require<RectTransform>().SetAnchoredPosition({10, 4});
    SceneObject& coin =
        AddWidget(button, "Coin", {.at = {-26, 4}, .size = Vector2(80), .anchor = Anchor::Right, .pivot = {1, 0.5f}});
    coin.Add<Image>(Sprite{"UI/Icons/Coin"}).keepsAspect = true;
    return button;
}

} // namespace

// Returns the panel's component with the whole tree hidden, so the caller has to show it. The
// canvas must be the one the panel is to cover, since the root stretches over it.
LeaderBoardPanel& BuildLeaderboardPanel(SceneObject& canvas) {
    SceneObject& panelRoot = AddWidget(canvas, "Leaderboard", {.anchor = Anchor::Stretch});
    // Covers the whole canvas and takes the touches, so nothing behind the open panel can be
    // pressed.
    panelRoot.Add<Image>(Sprite{}, Shade).blocksTouches = true;

    // A slow glow behind the panel's top.
    SceneObject& glow = AddWidget(panelRoot, "Glow", {.at = {0, PanelAt.y + PanelSize.y * 0.5f}});
    ParticleSystem& vfx = glow.Add<ParticleSystem>("Effects/Rarity Glow");

    SceneObject& main = AddWidget(panelRoot, "Main", {.at = PanelAt, .size = PanelSize});
    Image& face = main.Add<Image>(Sprite{"UI/Panel"});
    face.border = 56;
    face.blocksTouches = true;
    SceneObject& ribbon =
        AddWidget(main, "Title", {.at = {0, 58}, .size = {640, 130}, .anchor = Anchor::Top, .pivot = {0.5f, 0.5f}});
    ribbon.Add<Image>(FaceOf(Tone::Yellow)).border = 56;
    AddWidget(ribbon, "Label", {.at = {0, 4}, .size = {-60, -36}, .anchor = Anchor::Stretch})
        .Add<Label>("LEADERBOARD", OutlinedText(68));
    SceneObject& back = kit::Button(main, "Back",
                                    {.tone = Tone::Red,
                                     .at = {-10, -10},
                                     .size = Vector2(CloseSide),
                                     .anchor = Anchor::TopRight,
                                     .icon = Sprite{"UI/Icons/Close"}});

    std::vector<Ref<LeaderBoardPosition>> rows;
    constexpr int Rivals = 5;
    for (int index = 0; index < Rivals; ++index) {
        // Each row is 128 + 16 = 144 below the last: the first starts at -120 and the fifth at
        // -696, ending at -824.
        const float y = RowsTop - (RowSize.y + RowSpacing) * static_cast<float>(index);
        rows.emplace_back(Row(main, "Row " + std::to_string(index + 1), y, index + 1).position);
    }
    // Gives -120 - 5 * 144 - 60 = -900, which leaves 76 under the fifth row's end at -824.
    const float playerY = RowsTop - (RowSize.y + RowSpacing) * Rivals - PlayerRowGap;
    RowParts player = Row(main, "Row " + std::to_string(Rivals + 1), playerY, 0);
    // The dots stand for the places between the top five and the player's.
    SceneObject& dots = AddWidget(
        player.row, "Dots", {.at = {0, PlayerRowGap * 0.5f + 4}, .size = {200, PlayerRowGap}, .anchor = Anchor::Top});
    Label& dotsText = dots.Add<Label>("...", InkText(64));
    dotsText.color = Ink;
    // The player's row goes in last, after the five rivals from the top down; the panel component
    // receives the list in this order.
    rows.emplace_back(player.position);

    SceneObject& bonusActive = BonusButton(main, "Bonus", Tone::Yellow);
    SceneObject& bonusInactive = BonusButton(main, "Bonus Inactive", Tone::Grey);
    // Both buttons lie on the same spot, so one is hidden. The grey one is what shows until the
    // yellow one is brought up.
    bonusActive.Hide();
    SceneObject& spawnPoint = AddWidget(main, "Coin Spawn", {.at = {0, BonusY}, .anchor = Anchor::Bottom});

    SceneObject& balance = Counter(
        panelRoot, "Balance", {.at = {-EdgeInset - 80, -EdgeInset}, .size = BalanceSize, .anchor = Anchor::TopRight});

    SceneObject& popupPanel = Popup(panelRoot, "Bonus Popup", {.title = "FREE COINS", .size = BonusPopupSize});
    // The kit returns the window's panel; its parent is the full-screen root, and hiding that
    // takes the window's shade away too.
    SceneObject& popup = *popupPanel.Parent();
    SceneObject& coin = AddWidget(popupPanel, "Coin", {.at = {0, 70}, .size = Vector2(PopupCoinSide)});
    coin.Add<Image>(Sprite{"UI/Icons/Coin"}).keepsAspect = true;
    Label& amount =
        AddWidget(popupPanel, "Amount", {.at = {0, -110}, .size = {400, 110}}).Add<Label>("", OutlinedText(96));
    SceneObject& watch = kit::Button(popupPanel, "Watch",
                                     {.text = "GET",
                                      .tone = Tone::Yellow,
                                      .at = {0, 140},
                                      .size = {380, 150},
                                      .anchor = Anchor::Bottom,
                                      .showsAd = true});
    // Hung on the popup's root and not on its panel, because it stands below the window: half of
    // 760 plus 110 puts it at -490.
    SceneObject& refuse = kit::Button(popup, "No Thanks",
                                      {.text = "NO, THANKS",
                                       .tone = Tone::Blue,
                                       .at = {0, -BonusPopupSize.y * 0.5f - 110},
                                       .size = {440, 130},
                                       .textSize = 56});
    popup.Hide();

    // Last, so that the coins fly over everything else of the panel.
    SceneObject& flying = AddWidget(panelRoot, "Flying Coins", {.anchor = Anchor::Stretch});

    // Coins have their start at the bonus button and their target at the balance's icon, and
    // `flying` is the layer for them. The counter must keep a child named "Icon", since the result
    // of the search is used unchecked.
    auto& manager = panelRoot.Add<LeaderBoardPanel>(LeaderBoardPanel::Settings{
        .currentCoinsText = LabelOf(balance),
        .coinsCountBonusText = amount,
        .bonusButtonActive = bonusActive,
        .bonusButtonInactive = bonusInactive,
        .bonusPopup = popup,
        .coin = coin,
        .root = flying,
        .coinPreviewGameObject = {"Flying Coin", &BuildFlyingCoin},
        .spawnPoint = spawnPoint,
        .target = *balance.Find("Icon"),
        .vfx = vfx,
        .leaderBoardPositions = rows,
    });
    back.Require<Engine::Button>().onClick.Add(&manager, &LeaderBoardPanel::OnBackButtonClick);
    // Only the yellow button is bound; the grey one has no handler here. It opens the popup, and
    // the popup's own button is the one tied to the bonus itself.
    bonusActive.Require<Engine::Button>().onClick.Add(&manager, &LeaderBoardPanel::OnShowBonusPopupClick);
    watch.Require<Engine::Button>().onClick.Add(&manager, &LeaderBoardPanel::OnBonusButtonClick);
    refuse.Require<Engine::Button>().onClick.Add(&manager, &LeaderBoardPanel::OnNoThanksButtonClick);
    panelRoot.Hide();
    return manager;
}

} // namespace Zorvek::Content
