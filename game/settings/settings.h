#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/system/system.h"
#include "game/settings/change_listeners.h"
#include "game/settings/setting_kinds.h"

namespace game {

/// What a grown-up may change (the settings of setting_list.h), kept in
/// FILE_NAME in the documents folder and read while the game runs: the
/// mixer and the gate follow it, and so may anything that subscribes to its
/// changes or asks for a value when it needs one. Every value is within its
/// setting's bounds. The file is read once, when the object is made: a value
/// of the wrong kind or outside its bounds is brought within them with a
/// printed line, names it does not know are kept as they are, and a file
/// that is not a bounded JSON object is kept aside as BROKEN_FILE_NAME with
/// one line. Each lasting change is written to the file at once, in one step.
class Settings {
public:
    static constexpr const char* FILE_NAME = "settings.json";
    static constexpr const char* BROKEN_FILE_NAME = "settings.json.bad";

    /// Reads the file from `system`'s documents folder; `system` must outlive
    /// the object.
    explicit Settings(engine::System& system);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// The setting's value now.
    template <class Kind>
    typename Kind::Value get(const Kind& setting) const {
        const auto found = now_.find(setting.name);
        return found == now_.end() ? setting.defaultValue : bounded(setting, *found).value_or(setting.defaultValue);
    }

    /// Changes a setting for good: the subscribers hear it and the file is
    /// written. A value outside the setting's bounds is brought within them
    /// with a printed line.
    template <class Kind>
    void set(const Kind& setting, typename Kind::Value value) {
        change(setting.name, get(setting), withinBounds(setting, nlohmann::json(value), "as asked"), /*lasting=*/true);
    }

    /// Changes a setting for this run only (the command line's starting
    /// values): the subscribers hear it, the file keeps what it had.
    template <class Kind>
    void setForThisRun(const Kind& setting, typename Kind::Value value) {
        change(setting.name, get(setting), withinBounds(setting, nlohmann::json(value), "as asked"),
               /*lasting=*/false);
    }

    /// Calls `onChange` after every change of a value from now on, for as
    /// long as the returned subscription is kept.
    [[nodiscard]] ChangeSubscription subscribe(ChangeListeners::Handler onChange) const {
        return ChangeSubscription(listeners_, std::move(onChange));
    }

private:
    void read();
    void change(const char* name, const nlohmann::json& was, const nlohmann::json& value, bool lasting);

    engine::System& system_;
    nlohmann::json saved_ = nlohmann::json::object();  // what the file holds
    nlohmann::json now_ = nlohmann::json::object();    // with this run's own values on top
    bool writable_ = true;  // false while a broken file that could not be moved aside is in the way
    std::shared_ptr<ChangeListeners> listeners_ = std::make_shared<ChangeListeners>();
};

}  // namespace game
