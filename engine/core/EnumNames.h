// Names of enumeration values. An enumeration that counts up from 0 gets them by declaring, next to itself:
//
//     constexpr auto NamesOf(Rarity) { return std::array{"Common", "Rare"}; }
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    NamesOf(value);
};

template <NamedEnum Enum>
constexpr int CountOf = static_cast<int>(NamesOf(Enum{}).size());

template <NamedEnum Enum>
std::string NameOf(Enum value) {
    return NamesOf(value).at(static_cast<std::size_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
    for (int index = 0; index < CountOf<Enum>; ++index) {
        if (name == NamesOf(Enum{})[index])
            return static_cast<Enum>(index);
    }
    return std::nullopt;
}

} // namespace Engine
