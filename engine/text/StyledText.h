// Text as it will be shaped: the codepoints that are shown, each with the colour its markup gives it. Only the text
// folder includes this.
#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Text {

struct StyledText {
    std::u32string text;
    // One for each codepoint of `text`; empty where no markup colours it.
    std::vector<std::optional<Color>> colors;
};

// Decodes UTF-8, each invalid or overlong sequence becoming U+FFFD. A tab reads as a space, carriage returns are
// dropped and other control characters become U+FFFD, so nothing invisible reaches the shaper.
std::u32string DecodeUtf8(std::string_view text);

// With `markup`, reads <color=#RRGGBB[AA]>...</color>, nested; a tag that is malformed or has no partner stays as
// text. Without it, every character is shown as written.
StyledText ReadStyledText(std::string_view text, bool markup);

} // namespace Engine::Text
