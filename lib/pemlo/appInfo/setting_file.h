#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "lib/pemlo/net/service_platform.h"

namespace lib::pemlo {

/// The service client's persistent values in "setting.jsn" in the documents
/// folder. A static class: never made. Loaded once by load(); written after
/// every change while saveOnChanged is on, and at the application-exit event.
class SettingFile {
public:
    SettingFile() = delete;

    static constexpr const char* FILE_NAME = "setting.jsn";
    /// Where a file that could not be read as a JSON object is kept aside.
    static constexpr const char* BROKEN_FILE_NAME = "setting.jsn.bad";

    /// First use: binds to the platform, loads the file and saves it again
    /// at the application-exit event. The system must outlive unload().
    static void load(const ServicePlatform& platform);
    /// Forgets the binding and the data (saveOnChanged is on again); the exit
    /// save of an earlier load does nothing any more.
    static void unload();

    /// Reads the file: a JSON object becomes the data and dataLoaded is true.
    /// Otherwise dataLoaded is false and the data stay; a file that exists
    /// but is not a JSON object is first moved to BROKEN_FILE_NAME.
    static void loadFileData();
    /// Writes the data to the file (in one step: the old file or the new one,
    /// never half). A failed write keeps the data for the next save.
    static void saveFileData();
    /// Stores `value` under `key` and, while saveOnChanged, saves. A null
    /// value prints the argument-count line and stores nothing.
    static void setValue(const std::string& key, const nlohmann::json& value);
    /// The value under `key`, null when there is none.
    static nlohmann::json getValue(const std::string& key);

    /// True when the last load found and decoded the file.
    static bool dataLoaded();
    static bool saveOnChanged();
    static void setSaveOnChanged(bool on);
};

}  // namespace lib::pemlo
