/*
 * Defines swipe directions as bit flags with the operators that combine them, and lists their
 * names for the engine's enum reflection.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/reflection/EnumNames.h"

namespace zintra {

// The flags of one swipe gesture; a diagonal swipe combines a horizontal and
// a vertical flag.
enum class SwipeDirection : std::int32_t {
    None = 0,
    Left = 1,
    Right = 2,
    Up = 4,
    Down = 8,
    // The diagonals equal the union of their two bits, so operator| lands on a named value: Left 1
    // with Up 4 is LeftUp 5.
    LeftUp = 5,
    RightUp = 6,
    LeftDown = 9,
    RightDown = 10,
};

constexpr SwipeDirection operator|(SwipeDirection a, SwipeDirection b) {
    return static_cast<SwipeDirection>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr SwipeDirection& operator|=(SwipeDirection& a, SwipeDirection b) {
    return a = a | b;
}

}  // namespace zintra

namespace engine {

template <>
struct EnumTraits<zintra::SwipeDirection> {
    using E = zintra::SwipeDirection;
    // The size is written out, so a new enumerator needs both an entry and a larger count.
    static constexpr std::array<std::pair<E, std::string_view>, 9> entries{{
        {E::None, "None"},
        {E::Left, "Left"},
        {E::Right, "Right"},
        {E::Up, "Up"},
        {E::Down, "Down"},
        {E::LeftUp, "LeftUp"},
        {E::RightUp, "RightUp"},
        {E::LeftDown, "LeftDown"},
        {E::RightDown, "RightDown"},
    }};
};

}  // namespace engine
