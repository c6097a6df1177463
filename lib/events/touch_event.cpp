/*
 * Reads a touch event's own fields from a JSON table after the base class has taken the name; a
 * missing or mistyped key leaves its field as it was.
 */
#include "lib/events/touch_event.h"

#include <type_traits>

namespace lib::events {

void TouchEvent::readFields(const nlohmann::json& table) {
    Event::readFields(table);
    auto number = [&](const char* key, auto& field) {
        auto it = table.find(key);
        // Converts to the field's own type, so a fractional id or numTaps loses its fraction.
        if (it != table.end() && it->is_number()) field = it->get<std::decay_t<decltype(field)>>();
    };
    number("x", x);
    number("y", y);
    number("xStart", xStart);
    number("yStart", yStart);
    number("id", id);
    number("time", time);
    number("numTaps", numTaps);
    auto it = table.find("phase");
    if (it != table.end() && it->is_string()) phase = it->get<std::string>();
}

}  // namespace lib::events
