#include "content/Kit/Kit.h"

namespace Zorvek::Content::kit {

namespace {

constexpr float PanelBorder = 56;
constexpr Color Shade = ShadeInk.WithAlpha(0.5f);
constexpr Vector2 RibbonSize{620, 130};
// The ribbon sits across the panel's top edge, this much of it above the panel.
constexpr float RibbonRise = 0.45f;

} // namespace

SceneObject& Popup(SceneObject& canvas, std::string name, const PopupLook& look) {
    SceneObject& popup = AddWidget(canvas, std::move(name), {.anchor = Anchor::Stretch});
    // The shade takes every touch, so nothing behind the popup can be pressed.
    Image& shade = popup.Add<Image>(Sprite{}, Shade);
    shade.blocksTouches = true;

    SceneObject& panel = AddWidget(popup, "Panel", {.at = look.at, .size = look.size});
    Image& image = panel.Add<Image>(Sprite{"UI/Panel"});
    image.border = PanelBorder;
    image.blocksTouches = true;

    if (!look.title.empty()) {
        const float width = std::min(RibbonSize.x, look.size.x - 60);
        SceneObject& ribbon = AddWidget(panel, "Title",
                                        {.at = {0, RibbonSize.y * RibbonRise},
                                         .size = {width, RibbonSize.y},
                                         .anchor = Anchor::Top,
                                         .pivot = {0.5f, 0.5f}});
        ribbon.Add<Image>(FaceOf(look.ribbon)).border = 56;
        SceneObject& label = AddWidget(ribbon, "Label", {.at = {0, 4}, .size = {-60, -36}, .anchor = Anchor::Stretch});
        label.Add<Label>(look.title, OutlinedText(68));
    }
    return panel;
}

} // namespace Zorvek::Content::kit
