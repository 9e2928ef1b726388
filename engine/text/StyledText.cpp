/*
 * Turns UTF-8 bytes into the codepoints to be shown and, when asked, takes colour tags out of them
 * to give a colour per codepoint. Decoding comes first, so tags are sought among codepoints and
 * their positions are codepoint indices. FindTags lists the tags by position and marks those that
 * pair up; ReadStyledText then walks the text beside that list with a stack of open colours. The
 * shown text and its colours grow in step, so they end up equally long.
 */
#include "engine/text/StyledText.h"

#include <cstdint>

namespace Engine::Text {

namespace {

constexpr char32_t Replacement = U'\uFFFD';

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

char32_t Shown(char32_t codepoint) {
    if (codepoint == U'\t')
        return U' ';
    // The newline is let through because the layout splits paragraphs at it. 0x7F to 0x9F are
    // delete and the second block of control characters.
    if ((codepoint < 0x20 && codepoint != U'\n') || (codepoint >= 0x7F && codepoint < 0xA0))
        return Replacement;
    return codepoint;
}

// The colour a tag names, as Color::Parse reads it; nothing when it holds anything but ASCII.
std::optional<Color> TagColor(std::u32string_view text) {
    std::string narrow;
    for (char32_t c : text) {
        if (c > 0x7F)
            return std::nullopt;
        // The check above leaves seven bits at most, so the cast loses nothing.
        narrow.push_back(static_cast<char>(c));
    }
    return Color::Parse(narrow);
}

constexpr std::u32string_view OpenTag = U"<color=";
constexpr std::u32string_view CloseTag = U"</color>";

// A tag found in the text: where it starts, how long it is, and for an opening tag its colour.
struct Tag {
    std::size_t at = 0;
    std::size_t length = 0;
    std::optional<Color> color; // empty for a closing tag
    bool matched = false;
};

std::vector<Tag> FindTags(std::u32string_view text) {
    std::vector<Tag> tags;
    // The search goes on one codepoint past each '<' and not past the whole tag, so a malformed
    // tag does not hide a good one that starts inside it.
    for (std::size_t at = text.find(U'<'); at != std::u32string_view::npos; at = text.find(U'<', at + 1)) {
        const std::u32string_view rest = text.substr(at);
        if (rest.starts_with(CloseTag)) {
            tags.push_back({at, CloseTag.size()});
        } else if (rest.starts_with(OpenTag)) {
            const std::size_t end = rest.find(U'>');
            if (end == std::u32string_view::npos)
                continue;
            const auto color = TagColor(rest.substr(OpenTag.size(), end - OpenTag.size()));
            // `end` counts from the tag's own '<', so one more gives the length with its '>': 15
            // for <color=#FF0000>, whose '>' is at 14.
            if (color)
                tags.push_back({at, end + 1, color});
        }
    }
    // Pair each closing tag with the latest open one; whatever is left over is plain text.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].color) {
            open.push_back(i);
        } else if (!open.empty()) {
            tags[open.back()].matched = true;
            tags[i].matched = true;
            open.pop_back();
        }
    }
    return tags;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        int extra = 0;
        char32_t codepoint = 0;
        char32_t lowest = 0;
        if (lead < 0x80) {
            codepoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            // `lowest` is the smallest codepoint that needs this many bytes. The pair C0 AF
            // decodes to 0x2F, below 0x80, and so is refused as overlong.
            extra = 1, codepoint = lead & 0x1F, lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, codepoint = lead & 0x0F, lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, codepoint = lead & 0x07, lowest = 0x10000;
        } else {
            decoded.push_back(Replacement);
            ++at;
            continue;
        }
        ++at;
        int read = 0;
        // Stops at the first byte that does not continue the sequence and leaves it unread, so a
        // cut-off sequence costs nothing after it: E2 82 41 gives one U+FFFD and then A.
        while (read < extra && at < text.size() && IsContinuation(static_cast<unsigned char>(text[at]))) {
            codepoint = codepoint << 6 | (static_cast<unsigned char>(text[at]) & 0x3F);
            ++read, ++at;
        }
        const bool valid = read == extra && codepoint >= lowest && codepoint <= 0x10FFFF &&
                           !(codepoint >= 0xD800 && codepoint <= 0xDFFF);
        if (!valid) {
            decoded.push_back(Replacement);
        } else if (codepoint != U'\r') {
            decoded.push_back(Shown(codepoint));
        }
    }
    return decoded;
}

StyledText ReadStyledText(std::string_view text, bool markup) {
    const std::u32string decoded = DecodeUtf8(text);
    StyledText styled;
    styled.text.reserve(decoded.size());
    styled.colors.reserve(decoded.size());
    if (!markup) {
        styled.text = decoded;
        styled.colors.resize(decoded.size());
        return styled;
    }
    const std::vector<Tag> tags = FindTags(decoded);
    std::vector<Color> colors; // the open tags' colours, innermost last
    std::size_t next = 0;
    for (std::size_t at = 0; at < decoded.size();) {
        while (next < tags.size() && tags[next].at < at)
            ++next; // a tag that began inside an earlier one
        if (next < tags.size() && tags[next].at == at && tags[next].matched) {
            const Tag& tag = tags[next++];
            if (tag.color)
                colors.push_back(*tag.color);
            else
                colors.pop_back();
            at += tag.length;
            continue;
        }
        // A tag without a partner fails the test above and is copied here one codepoint at a time,
        // in the colour around it.
        styled.text.push_back(decoded[at++]);
        styled.colors.push_back(colors.empty() ? std::nullopt : std::optional(colors.back()));
    }
    return styled;
}

} // namespace Engine::Text
