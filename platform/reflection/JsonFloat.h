#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "platform/reflection/Json.h"

namespace engine {

// The value of a JSON number as a float, or none when it is not a number or
// lies beyond the float range (narrowing it would be undefined).
inline std::optional<float> JsonFloat(const Json& j) {
    if (!j.is_number()) {
        return std::nullopt;
    }
    const double wide = j.get<double>();
    if (!(std::abs(wide) <= std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(wide);
}

}  // namespace engine
