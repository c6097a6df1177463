/*
 * Loads the settings file, brings its values within bounds and carries out changes. saved_ is what
 * goes to the file and now_ is what this run has; they start equal, and a change that is not
 * lasting touches now_ alone.
 */
#include "game/settings/settings.h"

#include <tuple>

#include "game/settings/setting_list.h"
#include "lib/tools/json_document.h"
#include "lib/tools/json_mngr.h"

namespace game {

Settings::Settings(engine::System& system) : system_(system) { read(); }

void Settings::read() {
    lib::KeptJsonObject kept = lib::readKeptJsonObject(system_, "SETTINGS", FILE_NAME, BROKEN_FILE_NAME,
                                                       "the settings start from their defaults");
    writable_ = kept.writable;
    saved_ = std::move(kept.object);
    const std::string where = std::string("in ") + FILE_NAME;
    std::apply(
        [&](const auto*... setting) {
            // A setting absent from the file is not added to saved_.
            const auto check = [&](const auto& s) {
                if (const auto found = saved_.find(s.name); found != saved_.end())
                    *found = withinBounds(s, *found, where);
            };
            (check(*setting), ...);
        },
        setting::ALL);
    now_ = saved_;
}

void Settings::change(const char* name, const nlohmann::json& was, const nlohmann::json& value, bool lasting) {
    now_[name] = value;
    // Compared with saved_, not now_: choosing for good a value already laid on for this run must
    // still reach the file, though listeners hear nothing new.
    if (lasting && (!saved_.contains(name) || saved_[name] != value)) {
        saved_[name] = value;
        // A failed write has printed its line; the next change tries again.
        if (writable_) lib::JsonMngr::saveTable(system_, saved_, FILE_NAME);
    }
    if (value != was) listeners_->notify();
}

}  // namespace game
