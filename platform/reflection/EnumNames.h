#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Game enumerations specialise this with their enumerator names, so that data
// and log lines can name values as the code does.
//   template <> struct EnumTraits<Fruit> {
//       static constexpr std::array<std::pair<Fruit, std::string_view>, 2> entries{{...}};
//   };
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::entries;
};

template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& [entry, name] : EnumTraits<E>::entries) {
        if (entry == value) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view text) {
    for (const auto& [entry, name] : EnumTraits<E>::entries) {
        if (name == text) {
            return entry;
        }
    }
    return std::nullopt;
}

}  // namespace engine
