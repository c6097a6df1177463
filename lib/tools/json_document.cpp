/*
 * Reads JSON objects from the documents folder and protects a broken file from being overwritten.
 * loadJsonObjectDocument classifies what it found and tries to move a broken file aside;
 * readKeptJsonObject turns that result into an object, a write permission and one notice. A caller
 * must check the permission before saving.
 */
#include "lib/tools/json_document.h"

#include <optional>

#include "engine/core/log.h"
#include "lib/tools/json_mngr.h"
#include "lib/tools/outside_json.h"

namespace lib {

JsonObjectDocument loadJsonObjectDocument(engine::System& system, std::string_view fileName,
                                          std::string_view brokenName) {
    JsonObjectDocument document;
    std::optional<nlohmann::json> table = JsonMngr::loadTable(system, fileName);
    if (table && table->is_object()) {
        document.found = JsonObjectDocument::Found::Object;
        // An empty file also arrives here, because loadTable reads it as an empty object.
        document.object = std::move(*table);
    } else if (system.documentExists(fileName)) {
        document.found = system.renameDocument(fileName, brokenName) ? JsonObjectDocument::Found::KeptAside
                                                                     : JsonObjectDocument::Found::Unmovable;
    }
    return document;
}

KeptJsonObject readKeptJsonObject(engine::System& system, std::string_view tag, std::string_view fileName,
                                  std::string_view brokenName, std::string_view freshStart) {
    using Found = JsonObjectDocument::Found;
    JsonObjectDocument document = loadJsonObjectDocument(system, fileName, brokenName);
    KeptJsonObject kept;
    if (document.found == Found::KeptAside || document.found == Found::Unmovable) {
        // Once the broken file has been moved, its old name is free and saving may go on.
        kept.writable = document.found == Found::KeptAside;
        const std::string what = std::string(fileName) + " is not " + jsonObjectBounds();
        engine::log::notice(
            std::string(tag),
            kept.writable
                ? what + "; kept as " + std::string(brokenName) + ", " + std::string(freshStart)
                : what + " and cannot be moved aside; " + std::string(freshStart) + "; nothing is saved in this run");
        return kept;
    }
    // Reached for a found object and for no file; in the second case the object is the empty
    // default.
    kept.object = std::move(document.object);
    return kept;
}

std::string jsonObjectBounds() {
    return "a JSON object of at most " + std::to_string(engine::System::MAX_DOCUMENT_BYTES) + " bytes and " +
           std::to_string(MAX_JSON_DEPTH) + " levels";
}

}  // namespace lib
