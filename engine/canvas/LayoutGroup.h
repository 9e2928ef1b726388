// Places the shown children of its object in a row, a column or a grid, inside its rectangle less the padding.
// Children keep their own sizes in a row or a column; in a grid each takes the cell's size.
#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {

enum class Arrangement { Row, Column, Grid };

// Where the children go when they do not fill the rectangle: toward the start (left, or top), the middle or the end.
enum class Alignment { Start, Center, End };

class LayoutGroup : public Component {
public:
    struct Settings {
        Arrangement arrangement = Arrangement::Row;
        float spacing = 0;
        float padding = 0;
        Alignment alignment = Alignment::Center;
        // A grid's cells, filled left to right and then top to bottom.
        Vector2 cellSize{100};
        int columns = 3;
    };

    explicit LayoutGroup(Settings settings) : settings(settings) {}

    // For the canvas.
    void Arrange() const;

    Settings settings;
};

} // namespace Engine
