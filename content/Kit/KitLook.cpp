/*
 * Holds the kit's text styles and the helpers that place a single picture or label. Screens later
 * change a widget's text through LabelOf, which looks the label up by its child's name.
 */
#include "content/Kit/Kit.h"

namespace Zorvek::Content::kit {

TextStyle OutlinedText(float size) {
    return {.size = size, .outline = 0.13f, .drop = 0.07f, .outlineColor = Ink};
}

TextStyle InkText(float size) {
    return {.size = size};
}

TextStyle Aligned(TextStyle style, TextAlign align) {
    // The style came in by value, so the caller's own is unchanged.
    style.align = align;
    return style;
}

SceneObject& Picture(SceneObject& parent, std::string name, Sprite sprite, const Box& box) {
    SceneObject& picture = AddWidget(parent, std::move(name), box);
    picture.Add<Image>(std::move(sprite)).keepsAspect = true;
    return picture;
}

Label& Text(SceneObject& parent, std::string name, std::string text, TextStyle style, const Box& box, Color color) {
    Label& label = AddWidget(parent, std::move(name), box).Add<Label>(std::move(text), style);
    label.color = color;
    return label;
}

Label& LabelOf(SceneObject& widget) {
    SceneObject* label = widget.Find("Label");
    // A button made without text ends here, since it has no such child.
    if (!label)
        throw std::logic_error("the widget " + widget.Name() + " has no label");
    return label->Require<Label>();
}

} // namespace Zorvek::Content::kit
