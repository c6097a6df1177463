#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/system/system.h"

namespace lib {

/// Which of the system's folders a file lives in.
enum class BaseFolder { Documents, Resources };

/// Reads JSON files into tables and writes tables back. A static class: it
/// is never made, its operations are called on the class.
class JsonMngr {
public:
    JsonMngr() = delete;

    /// Writes `table` (an object or an array) as JSON to `fileName` in
    /// `folder`, replacing the file in one step. True when the file was
    /// written; the resource folder is read-only, so saving there fails.
    static bool saveTable(engine::System& system, const nlohmann::json& table, std::string_view fileName,
                          BaseFolder folder = BaseFolder::Documents);

    /// The decoded content of `fileName` in `folder`: an empty object for an
    /// empty file, nothing when the file is missing, too large to read (see
    /// System::MAX_DOCUMENT_BYTES), not JSON or nested deeper than
    /// MAX_JSON_DEPTH.
    static std::optional<nlohmann::json> loadTable(const engine::System& system, std::string_view fileName,
                                                   BaseFolder folder = BaseFolder::Documents);

    /// The type name the printed lines use for a value: "number", "string",
    /// "boolean", "table" or "nil".
    static const char* typeName(const nlohmann::json& value);
};

}  // namespace lib
