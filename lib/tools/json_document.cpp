#include "lib/tools/json_document.h"

#include <optional>

#include "lib/tools/json_mngr.h"
#include "lib/tools/outside_json.h"

namespace lib {

JsonObjectDocument loadJsonObjectDocument(engine::System& system, std::string_view fileName,
                                          std::string_view brokenName) {
    JsonObjectDocument document;
    std::optional<nlohmann::json> table = JsonMngr::loadTable(system, fileName);
    if (table && table->is_object()) {
        document.found = JsonObjectDocument::Found::Object;
        document.object = std::move(*table);
    } else if (system.documentExists(fileName)) {
        document.found = system.renameDocument(fileName, brokenName) ? JsonObjectDocument::Found::KeptAside
                                                                     : JsonObjectDocument::Found::Unmovable;
    }
    return document;
}

std::string jsonObjectBounds() {
    return "a JSON object of at most " + std::to_string(engine::System::MAX_DOCUMENT_BYTES) + " bytes and " +
           std::to_string(MAX_JSON_DEPTH) + " levels";
}

}  // namespace lib
