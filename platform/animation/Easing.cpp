/*
 * Builds each curved motion from one cubic, turned around in time and value where the motion has
 * to arrive slowly.
 */
#include "platform/animation/Easing.h"

namespace engine {
namespace {

float Cube(float x) {
    return x * x * x;
}

}  // namespace

float Ease(Easing easing, float t) {
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::In:
            return Cube(t);
        case Easing::Out:
            return 1 - Cube(1 - t);
        case Easing::InOut:
            // The halves meet at t = 0.5: 4 * 0.125 is 0.5, and 1 - Cube(1) / 2 is 0.5.
            return t < 0.5f ? 4 * Cube(t) : 1 - Cube(2 - 2 * t) / 2;
        case Easing::Back: {
            // Overshoots by about a tenth before it settles.
            constexpr float kOvershoot = 1.70158f;
            const float u = t - 1;
            return 1 + (kOvershoot + 1) * Cube(u) + kOvershoot * u * u;
        }
    }
    return t;
}

}  // namespace engine
