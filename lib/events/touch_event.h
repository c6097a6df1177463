#pragma once

#include "lib/events/event.h"

namespace lib::events {

/// A finger on an interactive object: a touch phase, a tap, or a button's
/// press and release.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";
    static constexpr std::string_view TAP = "tap";
    static constexpr std::string_view PRESSED = "pressed";
    static constexpr std::string_view RELEASED = "released";

    /// An event of that name at (x, y).
    explicit TouchEvent(std::string_view name, double x = 0, double y = 0) : Event(name), x(x), y(y) {}

    double x;
    double y;
    double xStart = 0;
    double yStart = 0;
    int id = 0;
    /// "began", "moved", "ended" or "cancelled"; empty for taps.
    std::string phase;
    /// Clock time of the event (ms).
    double time = 0;
    int numTaps = 0;

protected:
    void readFields(const nlohmann::json& table) override;
};

}  // namespace lib::events
