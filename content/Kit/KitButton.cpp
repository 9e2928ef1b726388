/*
 * Builds a button as a stack of children: a touch area, a face in the tone's colour, then an icon
 * and a label where the look asks for them. The icon is placed first, because its width decides
 * where the text may begin. The tone picks the artwork by name, for bars as well as for buttons.
 */
#include "content/Kit/Kit.h"

namespace Zorvek::Content::kit {

namespace {

// The face's corners and lip, in the SVG's units, which keep their size however the button is stretched.
constexpr float FaceBorder = 56;
// The lip lifts the face's middle this far above the button's.
constexpr float LipHeight = 8;
constexpr float IconShare = 0.62f;
constexpr float Padding = 28;

// These names end the sprite paths built below, so they must match the artwork's names.
const char* ToneName(Tone tone) {
    switch (tone) {
    case Tone::Green:
        return "Green";
    case Tone::Yellow:
        return "Yellow";
    case Tone::Blue:
        return "Blue";
    case Tone::Purple:
        return "Purple";
    case Tone::Grey:
        return "Grey";
    case Tone::Red:
        return "Red";
    }
    // Reached only by a value outside the enumeration.
    return "Blue";
}

} // namespace

Sprite FaceOf(Tone tone) {
    return {std::string("UI/Buttons/") + ToneName(tone)};
}

Sprite BarOf(Tone tone) {
    return {std::string("UI/Bars/") + ToneName(tone)};
}

SceneObject& Button(SceneObject& parent, std::string name, const ButtonLook& look) {
    SceneObject& button = AddWidget(parent, std::move(name), {.at = look.at, .size = look.size, .anchor = look.anchor});
    // The touch area: never smaller than a finger, even where the face is.
    const Vector2 reach = glm::max(look.size, Vector2(LeastTouchSide)) - look.size;
    // Under a stretched anchor the size is added to the button's own. A 380 by 112 button gets a
    // reach of (0, 8), so its touch area is 120 high.
    SceneObject& area = AddWidget(button, "Touch", {.size = reach, .anchor = Anchor::Stretch});
    area.Add<Graphic>().blocksTouches = true;
    button.Add<Engine::Button>();

    SceneObject& face = AddWidget(button, "Face", {.anchor = Anchor::Stretch});
    Image& image = face.Add<Image>(FaceOf(look.tone));
    image.border = FaceBorder;

    const float height = look.size.y;
    // The play mark replaces any icon the look gives.
    const Sprite mark = look.showsAd ? Sprite{"UI/Icons/Play Mark"} : look.icon;
    float textLeft = Padding;
    if (mark) {
        const float side = height * IconShare;
        const bool isAlone = look.text.empty();
        const Vector2 at = isAlone ? Vector2(0, LipHeight * 0.5f) : Vector2(Padding + side * 0.5f, LipHeight * 0.5f);
        SceneObject& icon = AddWidget(
            button, "Icon", {.at = at, .size = Vector2(side), .anchor = isAlone ? Anchor::Center : Anchor::Left});
        icon.Add<Image>(mark).keepsAspect = true;
        // At a height of 150 the icon's side is 93, so the text begins at 28 + 93 + 14 = 135.
        textLeft = Padding + side + Padding * 0.5f;
    }
    // An icon-only button has no "Label" child, so LabelOf throws for it.
    if (!look.text.empty()) {
        // The shift makes the margins uneven: with textLeft at 135 the label is 163 narrower and
        // moved 53.5 right, which leaves 135 on the left and 28 on the right. Without an icon both
        // margins are 28.
        SceneObject& label = AddWidget(button, "Label",
                                       {.at = {(textLeft - Padding) * 0.5f, LipHeight * 0.5f},
                                        .size = {-textLeft - Padding, -LipHeight - 24},
                                        .anchor = Anchor::Stretch});
        label.Add<Label>(look.text, OutlinedText(look.textSize));
    }
    return button;
}

} // namespace Zorvek::Content::kit
