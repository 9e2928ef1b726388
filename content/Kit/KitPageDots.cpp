/*
 * Lays out one dot for each page and recolours them whenever the list reports a new page. The
 * number of dots is fixed when the row is built.
 */
#include "content/Kit/Kit.h"

#include <vector>

namespace Zorvek::Content::kit {

namespace {

constexpr float DotSpacingShare = 0.8f;

// Matches dots to pages by child order, so the row must hold nothing but dots.
void ShowPage(SceneObject& dots, const PagedList& list, const PageDotsLook& look) {
    int index = 0;
    for (const auto& dot : dots.Children())
        dot->Require<Image>().color = index++ == list.CurrentPage() ? look.current : look.other;
}

} // namespace

SceneObject& PageDots(SceneObject& parent, std::string name, PagedList& list, const PageDotsLook& look) {
    const int count = list.PageCount();
    const float spacing = look.side * DotSpacingShare;
    // Three pages with a side of 30 give 90 + 2 * 24 = 138. Without the max, an empty list would
    // give a negative width.
    const float width = static_cast<float>(count) * look.side + static_cast<float>(std::max(count - 1, 0)) * spacing;
    SceneObject& dots =
        AddWidget(parent, std::move(name), {.at = look.at, .size = {width, look.side}, .anchor = look.anchor});
    dots.Add<LayoutGroup>(LayoutGroup::Settings{.arrangement = Arrangement::Row, .spacing = spacing});
    for (int page = 0; page < count; ++page)
        AddWidget(dots, "Dot", {.size = Vector2(look.side)}).Add<Image>(Sprite{"UI/Dot"});
    // Colours the row at once, since the event below only reports later changes.
    ShowPage(dots, list, look);
    Ref<PagedList> watched = list;
    // Copies the look, because the caller's may be gone by the time a page changes.
    list.onPageChanged.Add(&dots, [&dots, watched, look] {
        if (const PagedList* shown = watched.Get())
            ShowPage(dots, *shown, look);
    });
    return dots;
}

} // namespace Zorvek::Content::kit
