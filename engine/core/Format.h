// Numbers and words as the game writes them, the same under every locale.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The shortest plain text of a float: "1240", "0.5".
std::string FormatNumber(float number);
// A fixed count of decimals, halves rounded away from zero: (2.5, 0) gives "3".
std::string FormatFixed(double number, int decimals);

// Only ASCII letters change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

} // namespace Engine
