#include "content/Kit/Kit.h"

namespace Zorvek::Content::kit {

TextStyle OutlinedText(float size) {
    return {.size = size, .outline = 0.13f, .drop = 0.07f, .outlineColor = Ink};
}

TextStyle InkText(float size) {
    return {.size = size};
}

Label& LabelOf(SceneObject& widget) {
    SceneObject* label = widget.Find("Label");
    if (!label)
        throw std::logic_error("the widget " + widget.Name() + " has no label");
    return label->Require<Label>();
}

} // namespace Zorvek::Content::kit
