#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/reflection/EnumNames.h"

namespace engine {

// The shape of a track's motion between two keys: steady, starting slowly,
// arriving slowly, both, or arriving with a small overshoot that settles back.
enum class Easing { Linear, In, Out, InOut, Back };

template <>
struct EnumTraits<Easing> {
    static constexpr std::array<std::pair<Easing, std::string_view>, 5> entries{{
        {Easing::Linear, "linear"},
        {Easing::In, "in"},
        {Easing::Out, "out"},
        {Easing::InOut, "inOut"},
        {Easing::Back, "back"},
    }};
};

// The eased share of the way at share `t` (0 to 1); 0 and 1 map to themselves.
float Ease(Easing easing, float t);

}  // namespace engine
