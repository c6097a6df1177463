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

/// What a broken file was not, for the caller's line: "a JSON object of at
/// most 1048576 bytes and 32 levels" (too large or too deep counts as broken).
std::string jsonObjectBounds();

}  // namespace lib
