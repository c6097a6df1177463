/*
 * Fills an event from a JSON object through the virtual readFields, so a subclass's fields are
 * read as well.
 */
#include "lib/events/event.h"

namespace lib::events {

Event& Event::toEvent(const nlohmann::json& table, Event& event) {
    if (table.is_object()) event.readFields(table);
    return event;
}

void Event::readFields(const nlohmann::json& table) {
    auto it = table.find("name");
    if (it != table.end() && it->is_string()) name = it->get<std::string>();
}

}  // namespace lib::events
