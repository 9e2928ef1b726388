// Writes values as the JSON text that Data reads back. Enumerations are written as their numbers.
#pragma once

#include "engine/resources/Data.h"

namespace Engine {

std::string EncodePlain(bool value);
std::string EncodePlain(int value);
std::string EncodePlain(float value);
std::string EncodePlain(double value);
std::string EncodePlain(DateTime value);
// Bytes that are not UTF-8 become the replacement character.
std::string EncodePlain(std::string_view value);

template <class T>
std::string Encode(const T& value) {
    std::string parts;
    const auto append = [&parts](const std::string& part) { parts.append(parts.empty() ? "" : ",").append(part); };
    if constexpr (std::is_enum_v<T>) {
        return EncodePlain(static_cast<int>(value));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return EncodePlain(std::string_view(value));
    } else if constexpr (List<T>) {
        for (const auto& item : value)
            append(Encode(item));
        return "[" + parts + "]";
    } else if constexpr (Record<T>) {
        T::Fields(value, [&](const char* key, const auto& field) { append(Encode(key) + ":" + Encode(field)); });
        return "{" + parts + "}";
    } else {
        return EncodePlain(value);
    }
}

} // namespace Engine
