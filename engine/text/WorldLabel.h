// Text that floats in the world, always facing the viewer. It never reads markup.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"

#include <optional>
#include <string>

namespace Engine {

class WorldLabel : public Component {
public:
    struct Style {
        float size = 0.45f; // of a line, in world units
        float maxWidth = 4; // a longer line shrinks, then is cut
        Color firstLineColor = Colors::White;
        Color color = Colors::White;
        Color outlineColor = Colors::Black;
    };

    // The width of the outline round the letters, as a share of their size: thin enough to read against any ground,
    // thick enough to stay visible when the label is far away.
    static constexpr float OutlineWidth = 0.12f;

    explicit WorldLabel(Style style);
    const std::string& Text() const;
    void SetText(std::string text);

    // For the renderer: the text laid out in world units about the label's object, its first line in
    // firstLineColor and the rest in color. Made again only when the text has changed.
    const TextLayout& Layout() const;
    const Style& LabelStyle() const { return style; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Style style;
    std::string text;
    mutable std::optional<TextLayout> layout;
};

} // namespace Engine
