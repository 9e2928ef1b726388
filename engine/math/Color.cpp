/*
 * Reads a colour from hex text, two digits to a channel, and gives nothing for malformed text.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    // Alpha stays 1 when the text has only six digits.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t index = 0; index * 2 + 1 < text.size(); ++index) {
        const char* first = text.data() + 1 + index * 2;
        unsigned byte = 0;
        const auto result = std::from_chars(first, first + 2, byte, 16);
        // Catches a pair such as "1G", where parsing succeeds but stops after one digit.
        if (result.ec != std::errc() || result.ptr != first + 2)
            return std::nullopt;
        channels[index] = static_cast<float>(byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace Engine
