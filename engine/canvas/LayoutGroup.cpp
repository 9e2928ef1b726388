/*
 * Measures the run or grid of shown children, aligns it within the padded area, then moves each
 * child by its lower-left corner. The y axis points up, so columns and grid rows are worked out
 * downward from the top edge. Positions are computed anew at each call from the current sizes and
 * settings.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/core/ScratchList.h"

#include <vector>

namespace Engine {

namespace {

// Where a run of `length` starts inside `room`, both measured along the same axis from the low end.
float StartOf(Alignment alignment, float room, float length) {
    switch (alignment) {
    case Alignment::Start:
        return 0;
    case Alignment::Center:
        // A run longer than the room gives a negative start and spills evenly over both ends: room
        // 100 and length 140 start at -20.
        return (room - length) * 0.5f;
    case Alignment::End:
        return room - length;
    }
    return 0;
}

// Moves a child so that its rectangle's lower-left corner lies at `corner` of its parent's own space.
void PlaceCorner(RectTransform& child, Vector2 corner) {
    // LocalRect is measured from the pivot, so a child 40 wide with a centered pivot has min.x
    // -20, and a corner at 10 puts the pivot at 30.
    const Vector2 pivotAt = corner - child.LocalRect().min;
    // The gap between local and anchored position must be taken out, as the setter expects an
    // anchored position: local 50 and anchored 20 differ by 30, so a pivot wanted at 30 is set as
    // 0.
    const Vector2 offset = Vector2(child.Object().LocalPosition()) - child.AnchoredPosition();
    child.SetAnchoredPosition(pivotAt - offset);
}

} // namespace

void LayoutGroup::Arrange() const {
    const auto* own = Object().Get<RectTransform>();
    if (!own)
        return;
    ScratchList<RectTransform*> shown;
    std::vector<RectTransform*>& children = *shown;
    for (const auto& child : Object().Children()) {
        if (child->IsShown()) {
            if (auto* rect = child->Get<RectTransform>())
                children.push_back(rect);
        }
    }
    // Returning here also keeps the unsigned size() - 1 below from wrapping around.
    if (children.empty())
        return;
    const Rect area{own->LocalRect().min + settings.padding, own->LocalRect().max - settings.padding};
    const Vector2 room = area.Size();
    const float gaps = settings.spacing * static_cast<float>(children.size() - 1);

    if (settings.arrangement == Arrangement::Row) {
        float length = gaps;
        for (const RectTransform* child : children)
            length += child->Size().x;
        // Two children 100 wide with spacing 20 make a length of 220; centered in a room of 300
        // they start 40 and 160 from the area's left.
        float x = area.min.x + StartOf(settings.alignment, room.x, length);
        for (RectTransform* child : children) {
            const Vector2 size = child->Size();
            PlaceCorner(*child, {x, area.min.y + (room.y - size.y) * 0.5f});
            x += size.x + settings.spacing;
        }
    } else if (settings.arrangement == Arrangement::Column) {
        float length = gaps;
        for (const RectTransform* child : children)
            length += child->Size().y;
        // Top to bottom: Start is the top.
        float top = area.max.y - StartOf(settings.alignment, room.y, length);
        for (RectTransform* child : children) {
            const Vector2 size = child->Size();
            // Stepping down by the child's height first turns its top edge into the lower edge
            // that PlaceCorner wants.
            top -= size.y;
            PlaceCorner(*child, {area.min.x + (room.x - size.x) * 0.5f, top});
            top -= settings.spacing;
        }
    } else {
        // At least one column, since the count is divided by this.
        const int columns = std::max(1, settings.columns);
        const int count = static_cast<int>(children.size());
        // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
        const int rows = (count + columns - 1) / columns;
        // With fewer children than columns, only the cells in use are aligned, not a full row.
        const int usedColumns = std::min(columns, count);
        const Vector2 cell = settings.cellSize;
        const float width =
            cell.x * static_cast<float>(usedColumns) + settings.spacing * static_cast<float>(usedColumns - 1);
        const float height = cell.y * static_cast<float>(rows) + settings.spacing * static_cast<float>(rows - 1);
        const float left = area.min.x + StartOf(settings.alignment, room.x, width);
        const float top = area.max.y - StartOf(settings.alignment, room.y, height);
        for (int index = 0; index < count; ++index) {
            RectTransform& child = *children[static_cast<std::size_t>(index)];
            // The size must be set before PlaceCorner, which reads the child's rectangle to find
            // its corner.
            child.SetSize(cell);
            const float column = static_cast<float>(index % columns);
            const float row = static_cast<float>(index / columns);
            PlaceCorner(child, {left + column * (cell.x + settings.spacing),
                                top - (row + 1) * cell.y - row * settings.spacing});
        }
    }
}

} // namespace Engine
