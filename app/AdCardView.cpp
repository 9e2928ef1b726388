/*
 * Gives each ad card its look and its controls. Register hooks Build to the creation event of
 * LocalAdCard, and Build then adds the canvas, the backdrop, the popup and the view itself to the
 * card's own scene object. After that OnFrame keeps the countdown text current and a click on the
 * close button closes the card. Register has to run before the first card is created, because the
 * view is built only from that event.
 */
#include "app/AdCardView.h"

#include "content/Kit/Kit.h"

#include <cmath>

namespace Zorvek {

namespace {

using namespace Content::kit;
using Engine::Services::LocalAdCard;

constexpr Color Backdrop = Color::Rgb(0x1B2550);
constexpr Vector2 CardSize{860, 1080};
constexpr float PlayMarkSide = 300;
constexpr float CloseSide = 130;

// Rounds up, so 4.2 seconds left reads 5, and 0 appears only once no time remains.
std::string CountdownText(const LocalAdCard& card) {
    const int seconds = static_cast<int>(std::ceil(card.SecondsLeft()));
    return fmt::format("{} {}", card.Format() == AdFormat::Rewarded ? "Reward in" : "Closes in", seconds);
}

} // namespace

void AdCardView::Register() {
    LocalAdCard::OnCreated.Add(&Build);
}

void AdCardView::Build(LocalAdCard& card) {
    SceneObject& object = card.Object();
    object.Add<Canvas>(CanvasOrder::Ad);
    AdCardView& view = object.Add<AdCardView>(card);

    // Nothing of the game shows or can be pressed behind the card.
    SceneObject& backdrop = AddWidget(object, "Backdrop", {.anchor = Anchor::Stretch});
    backdrop.Add<Image>(Sprite{}, Backdrop).blocksTouches = true;

    const bool isRewarded = card.Format() == AdFormat::Rewarded;
    SceneObject& panel = Popup(object, "Card", {.title = "ADVERTISEMENT", .size = CardSize, .ribbon = Tone::Yellow});
    SceneObject& mark = AddWidget(panel, "Play Mark", {.at = {0, 250}, .size = Vector2(PlayMarkSide)});
    mark.Add<Image>(Sprite{"UI/Icons/Play Mark"}).keepsAspect = true;

    SceneObject& heading = AddWidget(panel, "Heading", {.at = {0, 20}, .size = {760, 110}});
    heading.Add<Label>("PLACEHOLDER AD", OutlinedText(80));
    TextStyle style = InkText(44);
    style.wraps = true;
    SceneObject& text = AddWidget(panel, "Text", {.at = {0, -150}, .size = {720, 230}});
    text.Add<Label>(isRewarded ? "No real ad is shown on this computer. Wait for the countdown to earn the reward, "
                                 "or close the card and go without it."
                               : "No real ad is shown on this computer. The card closes by itself.",
                    style)
        .color = Ink;

    SceneObject& countdown = AddWidget(panel, "Countdown", {.at = {0, -390}, .size = {640, 110}});
    // The label starts with the right text, so it does not depend on a first OnFrame; the kept
    // reference lets OnFrame rewrite it.
    view.countdown = countdown.Add<Label>(CountdownText(card), OutlinedText(72));

    // A child of the whole object, not of the panel, so it takes the object's corner. The offset
    // is half the button plus a margin of 40: 65 + 40 = 105 inward on both axes.
    Button(object, "Close",
           {.tone = Tone::Red,
            .at = {-CloseSide * 0.5f - 40, -CloseSide * 0.5f - 40},
            .size = Vector2(CloseSide),
            .anchor = Anchor::TopRight,
            .icon = {"UI/Icons/Close"}},
           view, &AdCardView::OnCloseButtonClick);
}

void AdCardView::OnFrame() {
    // The countdown reference is empty until Build has assigned it.
    if (card && countdown)
        countdown->SetText(CountdownText(*card));
}

void AdCardView::OnCloseButtonClick() {
    if (card)
        card->Close();
}

} // namespace Zorvek
