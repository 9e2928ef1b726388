/*
 * Lays a shade over the screen and, on it, a root that holds the snake and the panel as siblings,
 * so that moving the root moves both and leaves the shade in place. Each star is a dark button
 * with a bright, hidden copy on top; the component gets the copies in order, while taps reach it
 * as a number from 1 to 5. The component is added once the widgets exist, the handlers are bound
 * to it, and the popup ends up hidden.
 */
#include "content/Screens/RateUsPopup.h"

#include "content/Kit/Kit.h"
#include "game/Scripts/Game/Data/GameDataManager.h"

namespace Zorvek::Content {

namespace {

using namespace kit;
using Scripts::UI::RateUsPopup;

// Canvas units.
constexpr Color Shade = ShadeInk.WithAlpha(0.5f);
constexpr Vector2 PanelSize{880, 760};
constexpr float PanelBorder = 56;
constexpr float StarSide = 136;
// Measured from centre to centre, which leaves 22 units between stars. The row of five is 4 * 158
// + 136 = 768 wide and leaves 56 at each side of the panel; wider stars or spacing eat into that.
constexpr float StarSpacing = 158;
constexpr float StarsY = 30;
constexpr Color LitStar = Color::Rgb(0xFFD93B);
constexpr Color DarkStar = Color::Rgb(0xC9CFDE);
constexpr Vector2 RateButtonSize{440, 160};
constexpr float RateButtonY = -230;
constexpr float CloseSide = 112;
// The snake is this tall; this share of it hangs below its anchored point, behind the panel's edge.
constexpr float SnakeSide = 270;
// Used as the snake's vertical pivot: about 59 of its 270 units lie below the anchored point and
// about 211 above.
constexpr float SnakeHidden = 0.22f;

Sprite SnakeIcon() {
    // Read once, while the popup is being built, so the current skin has to be set by then for its
    // icon to appear. With no skin yet, the star stands in.
    const auto* skin = Scripts::Game::GameDataManager::CurrentSkin;
    return skin ? skin->SkinIcon() : Sprite{"UI/Icons/Star"};
}

} // namespace

RateUsParts BuildRateUsPopup(SceneObject& canvas) {
    SceneObject& popup = AddWidget(canvas, "Rate Us Popup", {.anchor = Anchor::Stretch});
    Image& shade = popup.Add<Image>(Sprite{}, Shade);
    shade.blocksTouches = true;
    SceneObject& main = AddWidget(popup, "Main", {.size = PanelSize});

    // Drawn before the panel, so that the panel's top edge hides its neck.
    SceneObject& snake = AddWidget(main, "Peeking Snake",
                                   {.at = RateUsPopup::CrockTailRest,
                                    .size = Vector2(SnakeSide),
                                    .anchor = Anchor::Top,
                                    .pivot = {0.5f, SnakeHidden}});
    snake.Add<Image>(SnakeIcon()).keepsAspect = true;

    SceneObject& panel = AddWidget(main, "Panel", {.anchor = Anchor::Stretch});
    Image& image = panel.Add<Image>(Sprite{"UI/Panel"});
    image.border = PanelBorder;
    image.blocksTouches = true;

    SceneObject& question =
        AddWidget(panel, "Question", {.at = {0, -110}, .size = {-120, 100}, .anchor = Anchor::StretchTop});
    question.Add<Label>("DO YOU LIKE ZORVEK?", InkText(70)).color = Ink;
    SceneObject& ask = AddWidget(panel, "Ask", {.at = {0, -190}, .size = {-120, 70}, .anchor = Anchor::StretchTop});
    ask.Add<Label>("Tap a star to rate the game", InkText(46)).color = Ink;

    std::vector<Ref<SceneObject>> stars;
    std::vector<Ref<Engine::Button>> starButtons;
    for (int star = 1; star <= 5; ++star) {
        // Star 3 is the middle one, at 0; star 1 lands at -316 and star 5 at 316.
        const float x = (static_cast<float>(star) - 3) * StarSpacing;
        SceneObject& button =
            AddWidget(panel, "Star " + std::to_string(star), {.at = {x, StarsY}, .size = Vector2(StarSide)});
        // The dark star takes the taps, lit or not; the bright copy above it is only a picture.
        button.Add<Image>(Sprite{"UI/Icons/Star"}, DarkStar).blocksTouches = true;
        SceneObject& lit = AddWidget(button, "Lit", {.anchor = Anchor::Stretch});
        lit.Add<Image>(Sprite{"UI/Icons/Star"}, LitStar);
        lit.Hide();
        // Stored from left to right, so index 0 is the first star. The click handlers below rely
        // on the same order.
        stars.emplace_back(lit);
        starButtons.emplace_back(button.Add<Engine::Button>());
    }

    SceneObject& rate =
        Button(panel, "Rate",
               {.text = "RATE", .tone = Tone::Green, .at = {0, RateButtonY}, .size = RateButtonSize, .textSize = 76});
    SceneObject& rateInactive =
        Button(panel, "Rate Inactive",
               {.text = "RATE", .tone = Tone::Grey, .at = {0, RateButtonY}, .size = RateButtonSize, .textSize = 76});
    rateInactive.Require<Engine::Button>().SetEnabled(false);
    SceneObject& close = Button(panel, "Close",
                                {.tone = Tone::Red,
                                 .at = {-30, -30},
                                 .size = Vector2(CloseSide),
                                 .anchor = Anchor::TopRight,
                                 .icon = Sprite{"UI/Icons/Close"}});

    auto& component = popup.Add<RateUsPopup>(RateUsPopup::Settings{
        .stars = stars,
        .activeRateButton = rate,
        .inactiveRateButton = rateInactive,
        .crockTailRoot = snake.Require<RectTransform>(),
        .storePage = StorePage,
    });
    for (std::size_t index = 0; index < starButtons.size(); ++index) {
        const int amount = static_cast<int>(index) + 1;
        // The amount is captured by value because it ends with each turn of the loop, and index 0
        // gives 1. The component is captured by reference, since it lives on the popup beyond this
        // function.
        starButtons[index]->onClick.Add(&component, [&component, amount] { component.OnStarButtonClick(amount); });
    }
    rate.Require<Engine::Button>().onClick.Add(&component, &RateUsPopup::OnRateButtonClick);
    close.Require<Engine::Button>().onClick.Add(&component, &RateUsPopup::OnClosePopupButtonClick);

    popup.Hide();
    // The root is returned apart from the popup so that the entrance can move the panel and snake
    // without the shade.
    return {component, main.Require<RectTransform>()};
}

} // namespace Zorvek::Content
