/*
 * Lays out text in a box: breaks it into lines, shrinks or cuts what does not fit, and places the
 * glyphs. Fitter shapes each paragraph once and keeps running widths, so trying another scale
 * takes subtractions and no new shaping. The TextLayout constructor tries full size, then the
 * smallest allowed, then searches between them, and shapes the lines it settles on once more to
 * get their glyphs. Lines point into the Fitter's paragraphs, so the Fitter has to outlive them.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/Shaper.h"
#include "engine/text/StyledText.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

using Text::ShapedRun;
using Text::ShapingPixels;

constexpr char32_t Ellipsis = U'\u2026';
// How many halvings the search for the largest scale that fits makes; 12 finds it to within a 4000th.
constexpr int ShrinkSearchSteps = 12;
// Widths are sums of many advances: a line this close to the box still fits it.
constexpr float FitTolerance = 1e-5f;

// A half-open range of the shown text, without the newline that ends it; start equals end for an
// empty paragraph.
struct Paragraph {
    std::size_t start = 0;
    std::size_t end = 0;
    bool rightToLeft = false;
};

// A line as indices into the shown text, without the spaces it was broken at.
struct Line {
    // Points into Fitter::paragraphs, which must not grow once lines have been made from it.
    const Paragraph* paragraph = nullptr;
    std::size_t start = 0;
    std::size_t end = 0;
    bool ellipsis = false;
};

// Breaks text into lines and fits them into the box. Widths are measured in shaping pixels from each paragraph
// shaped as a whole, so that letters that join keep their joined widths whatever the line they end up on.
class Fitter {
public:
    // Both tables have one entry more than the text, so that the index past the last codepoint can
    // be asked for too. They take their size from `text`, which must therefore stay declared above
    // them.
    Fitter(const Text::StyledText& styled, const TextStyle& style, Vector2 box)
        : text(styled.text), style(style), box(box), widthBefore(text.size() + 1), clusterStart(text.size() + 1, true) {
        // The test is <= so that a text ending in a newline gets a last, empty paragraph: "a\n"
        // gives 0 to 1 and 2 to 2.
        for (std::size_t start = 0; start <= text.size();) {
            std::size_t end = std::min(text.find(U'\n', start), text.size());
            const ShapedRun shaped = Text::ShapeParagraph(std::u32string_view(text).substr(start, end - start));
            paragraphs.push_back({start, end, shaped.rightToLeft});
            std::fill(clusterStart.begin() + static_cast<std::ptrdiff_t>(start),
                      clusterStart.begin() + static_cast<std::ptrdiff_t>(end), false);
            for (const Text::ShapedGlyph& glyph : shaped.glyphs) {
                // The advance goes one place past its cluster, so that the sum below makes each
                // entry the width before that index. Advances of 10 and 12 on clusters 0 and 1
                // give 0, 10, 22. A glyph made from several codepoints puts its whole width on the
                // first.
                widthBefore[start + static_cast<std::size_t>(glyph.cluster) + 1] += glyph.advance;
                clusterStart[start + static_cast<std::size_t>(glyph.cluster)] = true;
            }
            start = end + 1;
        }
        // Takes back the starts the shaper gave to codepoints that have glyphs of their own but
        // may not be parted from their neighbour.
        for (std::size_t i = 1; i < text.size(); ++i)
            if (clusterStart[i] && Text::HoldTogether(text[i - 1], text[i]))
                clusterStart[i] = false;
        for (std::size_t i = 1; i < widthBefore.size(); ++i)
            widthBefore[i] += widthBefore[i - 1];
        for (const Text::ShapedGlyph& glyph : Text::ShapeLine(std::u32string(1, Ellipsis), false).glyphs)
            ellipsisWidth += glyph.advance;
    }

    float UnitsPerPixel(float scale) const { return style.size * scale / ShapingPixels; }
    float LineHeight(float scale) const {
        const auto& fonts = Text::FontLibrary::Get();
        return style.size * scale * (fonts.Ascent() + fonts.Descent());
    }
    float Width(std::size_t from, std::size_t to) const { return widthBefore[to] - widthBefore[from]; }
    float Width(const Line& line) const { return Width(line.start, line.end) + (line.ellipsis ? ellipsisWidth : 0); }

    std::vector<Line> Break(float scale) const {
        std::vector<Line> lines;
        // The box is turned into shaping pixels instead of turning each width into box units, so a
        // smaller scale shows as more room. The division relies on the constructor having refused
        // a size of zero and kept the scale at 0.01 or more.
        const float room = box.x * (1 + FitTolerance) / UnitsPerPixel(scale);
        for (const Paragraph& paragraph : paragraphs)
            BreakParagraph(paragraph, room, lines);
        return lines;
    }

    bool Fits(const std::vector<Line>& lines, float scale) const {
        const float room = box.x * (1 + FitTolerance) / UnitsPerPixel(scale);
        // Widths are checked even after breaking, since a line that does not wrap, or one that
        // holds a single wide cluster, can still be wider than the box.
        return static_cast<float>(lines.size()) * LineHeight(scale) <= box.y * (1 + FitTolerance) &&
               std::ranges::all_of(lines, [&](const Line& line) { return Width(line) <= room; });
    }

    // Keeps the lines that fit in the box's height, and cuts the last of them, and any that is too wide, to end in
    // an ellipsis. Returns whether anything was cut.
    bool Cut(std::vector<Line>& lines, float scale) const {
        const float room = box.x * (1 + FitTolerance) / UnitsPerPixel(scale);
        // Rounds down, but keeps one line even in a box lower than a line: a height of 100 with
        // lines of 30 keeps 3.
        const auto fitting = std::max(1, static_cast<int>(box.y * (1 + FitTolerance) / LineHeight(scale)));
        bool cut = false;
        if (lines.size() > static_cast<std::size_t>(fitting)) {
            lines.resize(static_cast<std::size_t>(fitting));
            lines.back().ellipsis = true;
            cut = true;
        }
        for (Line& line : lines) {
            if (!line.ellipsis && Width(line) <= room)
                continue;
            line.ellipsis = true;
            cut = true;
            // Width now counts the ellipsis, so clusters go until the text and the ellipsis fit
            // together. In a very narrow box nothing is left but the ellipsis.
            while (line.end > line.start && Width(line) > room)
                line.end = PreviousCluster(line.start, line.end);
            // Spaces go last, so that the ellipsis stands right after a letter.
            while (line.end > line.start && text[line.end - 1] == U' ')
                --line.end;
        }
        return cut;
    }

    const std::u32string& text;
    const TextStyle& style;
    Vector2 box;
    std::vector<Paragraph> paragraphs;

private:
    void BreakParagraph(const Paragraph& paragraph, float room, std::vector<Line>& lines) const {
        if (!style.wraps) {
            lines.push_back({&paragraph, paragraph.start, TrimmedEnd(paragraph.start, paragraph.end)});
            return;
        }
        // Each turn makes one line. An empty paragraph skips the inner loop and still gives an
        // empty line, which keeps blank lines in the text.
        for (std::size_t start = paragraph.start;;) {
            std::size_t end = start;
            for (std::size_t next = start; next < paragraph.end;) {
                std::size_t wordEnd = next;
                // A word is measured with the spaces before it, so "aa bb" is tried as "aa" and
                // then as "aa bb", and the gap counts only if the next word stays on the line.
                while (wordEnd < paragraph.end && text[wordEnd] == U' ')
                    ++wordEnd;
                while (wordEnd < paragraph.end && text[wordEnd] != U' ')
                    ++wordEnd;
                if (Width(start, wordEnd) <= room) {
                    end = next = wordEnd;
                    continue;
                }
                if (end == start) // a word too wide for a line of its own is cut where it stops fitting
                    end = CutPoint(start, wordEnd, room);
                break;
            }
            lines.push_back({&paragraph, start, TrimmedEnd(start, end)});
            // CutPoint takes at least one codepoint, so the start moves on even when nothing fits;
            // without that the loop would not end.
            start = end;
            // Spaces at a break belong to neither line, and a paragraph that ends in spaces gets
            // no extra line for them.
            while (start < paragraph.end && text[start] == U' ')
                ++start;
            if (start >= paragraph.end)
                return;
        }
    }

    std::size_t TrimmedEnd(std::size_t start, std::size_t end) const {
        while (end > start && text[end - 1] == U' ')
            --end;
        return end;
    }

    std::size_t NextCluster(std::size_t at, std::size_t limit) const {
        do
            ++at;
        while (at < limit && !clusterStart[at]);
        return at;
    }

    // Needs `at` to be past `start`, which the loop in Cut checks; it steps back before it tests,
    // and an index of 0 would wrap round.
    std::size_t PreviousCluster(std::size_t start, std::size_t at) const {
        do
            --at;
        while (at > start && !clusterStart[at]);
        return at;
    }

    // At least one character, so that every line takes something.
    std::size_t CutPoint(std::size_t start, std::size_t end, float room) const {
        std::size_t cut = NextCluster(start, end);
        // The next cluster is measured before the cut moves to its end, so the cut stays at the
        // last one that fits. With clusters 10 wide and room for 25, it passes 20, refuses 30 and
        // stays after the second.
        for (std::size_t further; cut < end && Width(start, further = NextCluster(cut, end)) <= room;)
            cut = further;
        return cut;
    }

    std::vector<float> widthBefore; // the width of the text before each index, in shaping pixels
    std::vector<bool> clusterStart; // whether a line may begin at each index
    float ellipsisWidth = 0;
};

} // namespace

std::string_view FontName(int font) {
    const auto& fonts = Text::FontLibrary::Get();
    return font >= 0 && font < fonts.Count() ? std::string_view(fonts.Name(font)) : std::string_view{};
}

TextLayout::TextLayout(std::string_view source, const TextStyle& style, Vector2 box) {
    const Text::StyledText styled = Text::ReadStyledText(source, style.markup);
    // Leaves an empty layout with no lines. The rest relies on this: the size is divided by, and
    // the last codepoint's index is taken from the text's length.
    if (styled.text.empty() || style.size <= 0 || Text::FontLibrary::Get().Count() == 0)
        return;

    const Fitter fitter(styled, style, box);
    std::vector<Line> lines = fitter.Break(1);
    // The lower bound keeps a share of zero or less from reaching the divisions by scale.
    const float minScale = std::clamp(style.minScale, 0.01f, 1.0f);
    if (!fitter.Fits(lines, 1)) {
        std::vector<Line> smallest = fitter.Break(minScale);
        if (fitter.Fits(smallest, minScale)) {
            // `low` fits throughout, and `smallest` holds the lines broken at it; `high` is a
            // scale that did not fit. From 0.5 to 1 the first try is 0.75, and if that fits the
            // next is 0.875.
            float low = minScale, high = 1;
            for (int step = 0; step < ShrinkSearchSteps; ++step) {
                const float middle = (low + high) / 2;
                std::vector<Line> tried = fitter.Break(middle);
                if (fitter.Fits(tried, middle)) {
                    low = middle;
                    smallest = std::move(tried);
                } else {
                    high = middle;
                }
            }
            scale = low;
        } else {
            scale = minScale;
            truncated = fitter.Cut(smallest, scale);
        }
        lines = std::move(smallest);
    }

    const auto& fonts = Text::FontLibrary::Get();
    const float unitsPerPixel = fitter.UnitsPerPixel(scale);
    const float lineHeight = fitter.LineHeight(scale);
    const float size = style.size * scale;
    // The block is centred about y = 0: three lines of 10 start at 15 and end at -15.
    const float top = static_cast<float>(lines.size()) * lineHeight / 2;
    lineCount = static_cast<int>(lines.size());
    // Starts inside out, so the first line sets all four sides.
    extent = {Vector2{std::numeric_limits<float>::max()}, Vector2{std::numeric_limits<float>::lowest()}};

    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        std::u32string shown = styled.text.substr(line.start, line.end - line.start);
        if (line.ellipsis)
            shown.push_back(Ellipsis);
        // Shaped again by line, since the order of glyphs as seen depends on where the line begins
        // and ends. The paragraph's direction is passed on, as the line alone might suggest
        // another.
        const ShapedRun run = Text::ShapeLine(shown, line.paragraph->rightToLeft);
        float width = 0;
        for (const Text::ShapedGlyph& glyph : run.glyphs)
            width += glyph.advance * unitsPerPixel;

        TextAlign align = style.align;
        if (align == TextAlign::Start)
            align = line.paragraph->rightToLeft ? TextAlign::Right : TextAlign::Left;
        const float left = align == TextAlign::Left    ? -box.x / 2
                           : align == TextAlign::Right ? box.x / 2 - width
                                                       : -width / 2;
        const float lineTop = top - static_cast<float>(row) * lineHeight;
        const float baseline = lineTop - fonts.Ascent() * size;
        extent.min = glm::min(extent.min, Vector2{left, lineTop - lineHeight});
        extent.max = glm::max(extent.max, Vector2{left + width, lineTop});

        float pen = left;
        // The ellipsis has a cluster one past the line's text, so the index is held to the line's
        // last codepoint: for 4 to 7 it would be 7 and becomes 6. A line with no text of its own
        // takes its start, and the end of the whole text is the last limit.
        for (const Text::ShapedGlyph& glyph : run.glyphs) {
            // The ellipsis takes the colour of the character it follows.
            const std::size_t character = std::min({line.start + static_cast<std::size_t>(glyph.cluster),
                                                    std::max(line.end, line.start + 1) - 1, styled.text.size() - 1});
            glyphs.push_back({glyph.font,
                              glyph.glyph,
                              {pen + glyph.x * unitsPerPixel, baseline + glyph.y * unitsPerPixel},
                              size,
                              styled.colors[character],
                              static_cast<int>(character),
                              static_cast<int>(row)});
            // The glyph's own offset shifts only its picture; the pen moves by the advance.
            pen += glyph.advance * unitsPerPixel;
        }
    }
}

Rect TextLayout::Extent() const {
    return extent;
}

} // namespace Engine
