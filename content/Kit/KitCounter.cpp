/*
 * Builds the kit's small displays: a counter, a progress bar and an item cell. Each lays a
 * stretchable background first and puts its children over it, placed from the widget's size.
 * Counters and cells name their text child "Label", which is how LabelOf finds it later.
 */
#include "content/Kit/Kit.h"

namespace Zorvek::Content::kit {

namespace {

constexpr float PillBorder = 47;
constexpr float TrackBorder = 23;
// The fill lies this far inside the track.
constexpr float TrackInset = 6;
constexpr float CellBorder = 40;

} // namespace

SceneObject& Counter(SceneObject& parent, std::string name, const CounterLook& look) {
    SceneObject& counter =
        AddWidget(parent, std::move(name), {.at = look.at, .size = look.size, .anchor = look.anchor});
    counter.Add<Image>(Sprite{"UI/Pill"}).border = PillBorder;
    // The icon is a little larger than the pill and overhangs its left end, as a coin laid on it.
    const float side = look.size.y * 1.15f;
    // At a height of 96 the side is 110.4 and the centre lies at 41.2, so the icon starts 14 left
    // of the pill.
    SceneObject& icon =
        AddWidget(counter, "Icon", {.at = {side * 0.5f - 14, 0}, .size = Vector2(side), .anchor = Anchor::Left});
    icon.Add<Image>(look.icon).keepsAspect = true;
    // The shift and the narrowing together leave side + 10 free on the left and 18 on the right,
    // so the number starts 24 past the icon's right edge.
    SceneObject& label =
        AddWidget(counter, "Label", {.at = {side * 0.5f - 4, 2}, .size = {-side - 28, -16}, .anchor = Anchor::Stretch});
    label.Add<Label>(look.text, OutlinedText(look.size.y * 0.6f));
    return counter;
}

SceneObject& Bar(SceneObject& parent, std::string name, const BarLook& look) {
    SceneObject& bar = AddWidget(parent, std::move(name), {.at = look.at, .size = look.size, .anchor = look.anchor});
    bar.Add<Image>(Sprite{"UI/Bar Track"}).border = TrackBorder;
    // Twice the inset comes off each dimension, half of it on each side: a bar 44 high has a fill
    // 32 high.
    SceneObject& fill = AddWidget(bar, "Fill", {.size = Vector2(-2 * TrackInset), .anchor = Anchor::Stretch});
    Image& image = fill.Add<Image>(BarOf(look.tone));
    // Corners smaller by the inset keep the fill's curve parallel to the track's.
    image.border = TrackBorder - TrackInset;
    image.fill = Fill::LeftToRight;
    // The amount is passed on as given, with no clamping here.
    image.fillAmount = look.amount;
    return bar;
}

SceneObject& Cell(SceneObject& parent, std::string name, const CellLook& look) {
    SceneObject& cell = AddWidget(parent, std::move(name), {.size = look.size});
    cell.Add<Image>(Sprite{"UI/Cell"}).border = CellBorder;
    // The icon is optional, but the label below is made even for an empty text, so LabelOf works
    // on every cell.
    if (look.icon) {
        SceneObject& icon = AddWidget(
            cell, "Icon",
            {.at = {0, -20}, .size = Vector2(look.size.x * 0.62f), .anchor = Anchor::Top, .pivot = {0.5f, 1}});
        icon.Add<Image>(look.icon).keepsAspect = true;
    }
    SceneObject& label = AddWidget(
        cell, "Label", {.at = {0, 18}, .size = {-24, 84}, .anchor = Anchor::StretchBottom, .pivot = {0.5f, 0}});
    label.Add<Label>(look.text, OutlinedText(64));
    return cell;
}

} // namespace Zorvek::Content::kit
