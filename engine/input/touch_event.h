#pragma once

#include <functional>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// "began", "moved", "ended" or "cancelled".
const char* phaseName(TouchPhase phase);

/// One finger's event, in content coordinates. `id` stays the same from
/// began to ended; xStart/yStart are where that finger first came down.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
};

/// A quick touch and release in place; numTaps counts taps in a row.
struct TapEvent {
    double x = 0;
    double y = 0;
    int numTaps = 1;
};

/// Handlers return true when they consumed the event.
using TouchHandler = std::function<bool(const TouchEvent&)>;
using TapHandler = std::function<bool(const TapEvent&)>;

}  // namespace engine
