/*
 * Lays an object's children side by side as pages and moves them all by one number, `position`,
 * counted in pages from 0. A drag writes it directly, a slide animates it and a jump sets it at
 * once; each then calls PlacePages. `currentPage` is the page settled on or headed for, so it
 * changes before the slide begins. `isChanging` stays set from a drag into the slide that ends it,
 * so the two raise onChangeStart once.
 */
#include "engine/canvas/Controls.h"

#include <vector>

namespace Engine {

namespace {

// A swipe of this share of a page turns it; a shorter one springs back.
constexpr float TurningShare = 0.2f;
// How far past the first or last page a finger can pull, in pages.
constexpr float Overpull = 0.25f;
constexpr float SlideSeconds = 0.25f;

std::vector<RectTransform*> PagesOf(const SceneObject& list) {
    std::vector<RectTransform*> pages;
    for (const auto& child : list.Children()) {
        if (auto* rect = child->Get<RectTransform>())
            pages.push_back(rect);
    }
    return pages;
}

} // namespace

int PagedList::PageCount() const {
    return static_cast<int>(PagesOf(Object()).size());
}

float PagedList::PageWidth() const {
    const auto* rect = Object().Get<RectTransform>();
    return rect ? rect->Size().x : 0;
}

void PagedList::PlacePages() {
    const float width = PageWidth();
    const std::vector<RectTransform*> pages = PagesOf(Object());
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // At position 1.5 and width 1000, page 1 lies at -500 and page 2 at 500, so half of each
        // shows.
        const float x = (static_cast<float>(index) - position) * width;
        pages[index]->SetAnchoredPosition({x, pages[index]->AnchoredPosition().y});
    }
}

void PagedList::StartChange() {
    if (!isChanging) {
        isChanging = true;
        onChangeStart();
    }
}

void PagedList::SlideTo(float target) {
    slide.Kill();
    // The interface slides in real time, so that it moves while the game is paused.
    slide = Tweens::Value(*this, position, target, SlideSeconds,
                          [this](float value) {
                              position = value;
                              PlacePages();
                          })
                .InRealTime()
                .OnComplete({this, [this] {
                                 isChanging = false;
                                 onChangeEnd();
                             }});
}

void PagedList::GoToPage(int page) {
    const int count = PageCount();
    if (count == 0)
        return;
    page = std::clamp(page, 0, count - 1);
    StartChange();
    // The page is stored before the callback, so a handler reads the new one. When it is unchanged
    // the slide below still runs: that is how a short swipe springs back.
    if (page != currentPage) {
        currentPage = page;
        onPageChanged();
    }
    SlideTo(static_cast<float>(page));
}

void PagedList::JumpToPage(int page) {
    const int count = PageCount();
    if (count == 0)
        return;
    slide.Kill();
    page = std::clamp(page, 0, count - 1);
    const bool changes = page != currentPage;
    currentPage = page;
    position = static_cast<float>(page);
    PlacePages();
    if (changes)
        onPageChanged();
    if (isChanging) {
        isChanging = false;
        onChangeEnd();
    }
}

void PagedList::BeginDrag(Vector2 at) {
    slide.Kill();
    StartChange();
    dragStartX = at.x;
    // Taken from `position`, not `currentPage`, so a finger that catches a slide midway holds the
    // pages where they are.
    dragStartPosition = position;
}

void PagedList::Drag(Vector2 at) {
    const float width = PageWidth() * Canvas::Scale();
    if (width <= 0)
        return;
    const float last = static_cast<float>(std::max(PageCount() - 1, 0));
    // A pull to the left raises the position: from page 1, 300 leftwards over a width of 1000
    // gives 1.3.
    position = std::clamp(dragStartPosition - (at.x - dragStartX) / width, -Overpull, last + Overpull);
    PlacePages();
}

void PagedList::EndDrag(Vector2 at) {
    Drag(at);
    const float moved = position - static_cast<float>(currentPage);
    // One swipe turns one page at most. Pulled 0.25 past the last page the step is still 1, and
    // the clamp in GoToPage brings it back to the last page.
    const int step = moved > TurningShare ? 1 : moved < -TurningShare ? -1 : 0;
    GoToPage(currentPage + step);
}

} // namespace Engine
