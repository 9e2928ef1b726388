/*
 * Hooks into the creation event of the consent windows, so that each window made after Register
 * gets its popup from Build. Build adds the canvas, the view and the popup to the window's own
 * object and fills them from the window's texts. Presses come back to the view, which passes
 * acceptance to the window and opens the links the window names.
 */
#include "content/Consent/GdprWindowView.h"

#include "content/Kit/Kit.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"

namespace Zorvek::Content {

namespace {

using namespace kit;

constexpr Vector2 PanelSize{920, 1200};
// Below the middle, so that the game's name on the loading cover shows whole above the window.
constexpr Vector2 PanelAt{0, -140};
constexpr float LogoSide = 150;
constexpr float LogoGap = 40;
// Reaches from -210 to 310 on the panel, just clear of the links, whose top edge is at -270 + 56 =
// -214.
constexpr Vector2 DescriptionSize{800, 520};
constexpr float DescriptionTextSize = 42;
constexpr Vector2 LinkSize{380, 112};
constexpr float LinkTextSize = 40;
constexpr float LinkY = -270;
constexpr Vector2 AcceptSize{560, 170};

void AddLogo(SceneObject& panel, std::string name, const std::string& sprite, float x) {
    // A logo without a name or an SVG is left out; the other one keeps its place beside the
    // middle.
    if (sprite.empty() || !Resources::Exists(sprite, ".svg"))
        return;
    SceneObject& logo =
        AddWidget(panel, std::move(name), {.at = {x, -175}, .size = Vector2(LogoSide), .anchor = Anchor::Top});
    logo.Add<Image>(Sprite{sprite}).keepsAspect = true;
}

} // namespace

void GdprWindowView::Register() {
    UCM::GdprWindow::OnCreated.Add(&Build);
}

void GdprWindowView::Build(UCM::GdprWindow& window) {
    const UCM::GdprWindowTexts& texts = window.Texts();
    SceneObject& object = window.Object();
    object.Add<Canvas>(CanvasOrder::Consent);
    // Made before the buttons, which need it as the owner of their click handlers.
    GdprWindowView& view = object.Add<GdprWindowView>(window);

    SceneObject& panel = Popup(object, "Consent", {.title = texts.header, .size = PanelSize, .at = PanelAt});
    // Half a logo and half the gap: (150 + 40) / 2 = 95, so the logos' inner edges lie 20 either
    // side of the middle.
    const float logoX = (LogoSide + LogoGap) * 0.5f;
    AddLogo(panel, "Company Logo", texts.companyLogo, texts.isRightToLeft ? logoX : -logoX);
    AddLogo(panel, "Maker Logo", texts.makerLogo, texts.isRightToLeft ? -logoX : logoX);

    SceneObject& description = AddWidget(panel, "Description", {.at = {0, 50}, .size = DescriptionSize});
    TextStyle style = InkText(DescriptionTextSize);
    style.wraps = true;
    style.align = TextAlign::Start;
    description.Add<Label>(texts.description, style).color = Ink;

    // The terms come first in reading order.
    const float linkX = (LinkSize.x + 30) * 0.5f;
    // linkX is (380 + 30) / 2 = 205, which leaves 30 between the links. Swapping the signs puts
    // the terms on the right for right-to-left languages.
    Button(panel, "Terms",
           {.text = texts.termsButton,
            .tone = Tone::Blue,
            .at = {texts.isRightToLeft ? linkX : -linkX, LinkY},
            .size = LinkSize,
            .textSize = LinkTextSize},
           view, &GdprWindowView::OnTermsButtonClick);
    Button(panel, "Privacy",
           {.text = texts.privacyButton,
            .tone = Tone::Blue,
            .at = {texts.isRightToLeft ? -linkX : linkX, LinkY},
            .size = LinkSize,
            .textSize = LinkTextSize},
           view, &GdprWindowView::OnPrivacyButtonClick);
    Button(panel, "Accept",
           {.text = texts.acceptButton, .tone = Tone::Green, .at = {0, -450}, .size = AcceptSize, .textSize = 72}, view,
           &GdprWindowView::OnAcceptButtonClick);
}

void GdprWindowView::OnAcceptButtonClick() {
    // The window is held through a Ref, so it is tested before use; a press without a window does
    // nothing.
    if (window)
        window->Accept();
}

void GdprWindowView::OnTermsButtonClick() {
    if (window)
        OpenWebLink(window->Texts().termsLink);
}

void GdprWindowView::OnPrivacyButtonClick() {
    if (window)
        OpenWebLink(window->Texts().privacyLink);
}

} // namespace Zorvek::Content
