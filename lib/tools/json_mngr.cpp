/*
 * Saves and loads JSON tables as files, where a table is a JSON object or array. Both directions
 * first resolve the name in the chosen folder, then leave the reading and writing to the engine's
 * system object. Wrong arguments and unresolved names print a line, whereas a missing or
 * unparsable file just gives an empty result, so callers that care must look further.
 */
#include "lib/tools/json_mngr.h"

#include <string>

#include "lib/tools/class_lines.h"
#include "lib/tools/outside_json.h"

namespace lib {

namespace {

const std::string& jsonMngrLabel() {
    static const std::string text = lines::classText("JsonMngr", "JsonMngr");
    return text;
}

std::optional<std::filesystem::path> pathOf(const engine::System& system, std::string_view fileName,
                                            BaseFolder folder) {
    return folder == BaseFolder::Documents ? system.documentPath(fileName) : system.resourcePath(fileName);
}

}  // namespace

bool JsonMngr::saveTable(engine::System& system, const nlohmann::json& table, std::string_view fileName,
                         BaseFolder folder) {
    // Null stands for an argument that was not given, so it gets the count line instead of the
    // type line.
    if (table.is_null()) {
        lines::argumentCount("saveTable", 1, 0, jsonMngrLabel());
        return false;
    }
    if (!table.is_structured()) {
        lines::badArgument(1, "saveTable", "table", typeName(table), jsonMngrLabel());
        return false;
    }
    // Resources can be loaded but not saved to; that folder gets the same message as a name
    // without a path.
    if (folder == BaseFolder::Resources || !pathOf(system, fileName, folder)) {
        lines::operationFailed("saveTable", jsonMngrLabel(), "Cannot find file:" + std::string(fileName));
        return false;
    }
    // Bytes that are not UTF-8 become U+FFFD rather than costing the whole file.
    const std::string text = table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return system.writeDocument(fileName, text);
}

std::optional<nlohmann::json> JsonMngr::loadTable(const engine::System& system, std::string_view fileName,
                                                  BaseFolder folder) {
    const std::optional<std::filesystem::path> path = pathOf(system, fileName, folder);
    if (!path) {
        lines::operationFailed("loadTable", jsonMngrLabel(), "Cannot find file:" + std::string(fileName));
        return std::nullopt;
    }
    std::error_code error;
    // The error code overload keeps a file system failure from throwing; such a failure counts as
    // no file. Directories are turned away here as well.
    if (!std::filesystem::is_regular_file(*path, error)) return std::nullopt;
    const std::optional<std::string> content =
        folder == BaseFolder::Documents ? system.readDocument(fileName) : system.readResource(fileName);
    if (!content) return std::nullopt;
    // An empty text is not valid JSON, so it is answered before the parser could reject it.
    if (content->empty()) return nlohmann::json::object();
    std::optional<nlohmann::json> decoded = parseOutsideJson(*content);
    if (!decoded) return std::nullopt;
    // A plain value such as 5 prints the line but is still returned, so the caller has to check
    // the type itself.
    if (!decoded->is_structured()) lines::badReturn("loadTable", "table", typeName(*decoded));
    return decoded;
}

// Gives the type words used in the printed lines. Objects and arrays are both "table", and
// whatever matches no test, null included, is "nil".
const char* JsonMngr::typeName(const nlohmann::json& value) {
    if (value.is_number()) return "number";
    if (value.is_string()) return "string";
    if (value.is_boolean()) return "boolean";
    if (value.is_structured()) return "table";
    if (value.is_binary()) return "userdata";
    return "nil";
}

}  // namespace lib
