#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/system/system.h"

namespace lib {

/// What reading a JSON object from the documents folder found.
struct JsonObjectDocument {
    enum class Found {
        Object,     ///< the file held a JSON object: it is in `object`
        Nothing,    ///< there was no file
        KeptAside,  ///< the file was broken and has been moved aside
        Unmovable,  ///< the file was broken and could not be moved aside
    };
    Found found = Found::Nothing;
    nlohmann::json object = nlohmann::json::object();
};

/// Reads `fileName` in the documents folder as a JSON object, within the
/// bounds of JsonMngr::loadTable. A file that is there but is not such an
/// object is moved to `brokenName` first, so the defaults written next do
/// not bury what it held; the caller says so in its own line.
JsonObjectDocument loadJsonObjectDocument(engine::System& system, std::string_view fileName,
                                          std::string_view brokenName);

/// A JSON object kept in a file of its own in the documents folder, as read
/// at the start of a run.
struct KeptJsonObject {
    /// What the file held; empty when there was none or it was broken.
    nlohmann::json object = nlohmann::json::object();
    /// False while a broken file that could not be moved aside is in the way:
    /// nothing may be written over it in this run.
    bool writable = true;
};

/// loadJsonObjectDocument with the one line printed under `tag` when the file
/// was broken, saying it was kept as `brokenName` (or could not be moved) and
/// then `freshStart`, what the caller starts from instead ("the settings
/// start from their defaults").
KeptJsonObject readKeptJsonObject(engine::System& system, std::string_view tag, std::string_view fileName,
                                  std::string_view brokenName, std::string_view freshStart);

/// What a broken file was not, for the caller's line: "a JSON object of at
/// most 1048576 bytes and 32 levels" (too large or too deep counts as broken).
std::string jsonObjectBounds();

}  // namespace lib
