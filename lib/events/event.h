#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace lib::events {

class EventDispatcher;

/// Something that happened, told to an event's listeners by name.
class Event {
public:
    static constexpr std::string_view SAVED = "saved";
    static constexpr std::string_view LOADED = "loaded";
    static constexpr std::string_view UPDATED = "updated";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGED = "changed";
    static constexpr std::string_view SELECT = "select";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view TO_FRONT = "toFront";
    static constexpr std::string_view TO_BACK = "toBack";
    static constexpr std::string_view ALIGN_CHANGED = "alignChanged";
    static constexpr std::string_view ALIGN_COMPLETE = "alignComplete";
    static constexpr std::string_view FOCUS_CHANGED = "focusChanged";

    /// An event of that name, without a target.
    explicit Event(std::string_view name) : name(name) {}
    virtual ~Event() = default;

    std::string name;
    /// The dispatcher that sent it (set at dispatch when empty); valid while
    /// that dispatcher lives, so keep the event no longer than its dispatch.
    EventDispatcher* target = nullptr;

    /// Copies every field of `table` that the event has into `event` (an
    /// engine event read as a table, say) and returns the event.
    static Event& toEvent(const nlohmann::json& table, Event& event);

protected:
    /// Takes the fields this class has out of `table`; subclasses add theirs.
    virtual void readFields(const nlohmann::json& table);
};

}  // namespace lib::events
