#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zintra {

// The whole seconds of a clock value, the fraction cut off towards zero.
// Values outside 32 bits saturate and NaN reads as 0, so data can never make
// the conversion undefined.
inline std::int32_t WholeSeconds(float seconds) {
    if (std::isnan(seconds)) {
        return 0;
    }
    constexpr float kHighest = 2147483520.0f;  // the largest float below 2^31
    if (seconds >= kHighest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (seconds <= -kHighest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(seconds);
}

}  // namespace zintra
