#include "engine/storage/Encoding.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

// The shortest text that reads back as the same number; JSON has no word for the infinite or undefined.
template <class Number>
std::string ShortestText(Number value) {
    if (!std::isfinite(value))
        return "null";
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), result.ptr};
}

} // namespace

std::string EncodePlain(bool value) {
    return value ? "true" : "false";
}

std::string EncodePlain(int value) {
    return fmt::format("{}", value);
}

// Data reads every number as a double and narrows it. The shortest float text nearly always survives that; where it
// would not, the double's own text does.
std::string EncodePlain(float value) {
    std::string text = ShortestText(value);
    double read = 0;
    std::from_chars(text.data(), text.data() + text.size(), read);
    return static_cast<float>(read) == value ? text : ShortestText(static_cast<double>(value));
}

std::string EncodePlain(double value) {
    return ShortestText(value);
}

std::string EncodePlain(DateTime value) {
    const auto micros = (value - std::chrono::floor<std::chrono::seconds>(value)).count();
    const std::string fraction = micros == 0 ? "" : fmt::format(".{:06}", micros);
    return EncodePlain(std::string_view(FormatDateTime(value) + fraction));
}

std::string EncodePlain(std::string_view value) {
    return nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Engine
