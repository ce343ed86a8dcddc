#pragma once

#include <cstdint>

namespace engine {

// The one random generator of the process. Game code never re-seeds it; the
// command line and the tests do, to make a run repeatable.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // A uniform integer with min <= r < maxExclusive; min when the range is empty.
    static int Range(int min, int maxExclusive);
};

}  // namespace engine
