/*
 * Evaluates the easing curves as closed formulas of clamped progress, keeping no state between
 * calls. OutBack and OutElastic run past 1 on the way and come back, so a caller can get values
 * beyond its end value.
 */
#include "engine/anim/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

double ease(Easing easing, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::InQuad: return t * t;
        case Easing::OutQuad: return t * (2 - t);
        case Easing::InOutQuad: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Easing::InCubic: return t * t * t;
        case Easing::OutCubic: {
            const double u = t - 1;
            return u * u * u + 1;
        }
        case Easing::InOutCubic: return t < 0.5 ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Easing::OutBack: {
            constexpr double s = 1.70158;
            const double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Easing::OutElastic: {
            // The formula misses its end slightly: at t = 1 it gives about 1.0005, so both ends
            // are returned exactly.
            if (t == 0 || t == 1) return t;
            return std::pow(2, -10 * t) * std::sin((t - 0.075) * (2 * std::numbers::pi) / 0.3) + 1;
        }
    }
    return t;
}

}  // namespace engine
