#include "lib/pemlo/appInfo/setting_file.h"

#include "engine/system/system.h"
#include "lib/tools/class_lines.h"
#include "lib/tools/json_document.h"
#include "lib/tools/json_mngr.h"

namespace lib::pemlo {

namespace {

engine::System* boundSystem = nullptr;
nlohmann::json data = nlohmann::json::object();
bool loaded = false;
bool saveEachChange = true;
// Bumped by load and unload, so the exit save of an earlier load is dropped.
std::uint64_t loadGeneration = 0;

const std::string& settingFileLabel() {
    static const std::string text = lines::classText("SettingFile", "SettingFile");
    return text;
}

// A broken file was moved aside (or could not be), so the defaults written next do not bury it.
void reportBrokenFile(bool moved) {
    // Too large or too deep counts as broken: say so, or the file looks fine.
    const std::string what = "The file is not " + jsonObjectBounds();
    lines::operationFailed("loadFileData", settingFileLabel(),
                           what + (!moved ? std::string(" and cannot be moved aside.")
                                          : std::string("; kept as ") + SettingFile::BROKEN_FILE_NAME + "."));
}

}  // namespace

void SettingFile::load(const ServicePlatform& platform) {
    boundSystem = &platform.system;
    data = nlohmann::json::object();
    loaded = false;
    saveEachChange = true;
    const std::uint64_t loadedIn = ++loadGeneration;
    loadFileData();
    if (platform.addExitListener) {
        platform.addExitListener([loadedIn] {
            if (loadedIn == loadGeneration) saveFileData();
        });
    }
}

void SettingFile::unload() {
    boundSystem = nullptr;
    data = nlohmann::json::object();
    loaded = false;
    saveEachChange = true;
    ++loadGeneration;
}

void SettingFile::loadFileData() {
    if (!boundSystem) return;
    JsonObjectDocument document = loadJsonObjectDocument(*boundSystem, FILE_NAME, BROKEN_FILE_NAME);
    loaded = document.found == JsonObjectDocument::Found::Object;
    if (loaded) {
        data = std::move(document.object);
    } else if (document.found != JsonObjectDocument::Found::Nothing) {
        reportBrokenFile(document.found == JsonObjectDocument::Found::KeptAside);
    }
}

void SettingFile::saveFileData() {
    if (boundSystem) JsonMngr::saveTable(*boundSystem, data, FILE_NAME);
}

void SettingFile::setValue(const std::string& key, const nlohmann::json& value) {
    if (value.is_null()) {
        lines::argumentCount("setValue", 2, 1, settingFileLabel());
        return;
    }
    data[key] = value;
    if (saveEachChange) saveFileData();
}

nlohmann::json SettingFile::getValue(const std::string& key) {
    const auto found = data.find(key);
    return found == data.end() ? nlohmann::json() : *found;
}

bool SettingFile::dataLoaded() { return loaded; }
bool SettingFile::saveOnChanged() { return saveEachChange; }
void SettingFile::setSaveOnChanged(bool on) { saveEachChange = on; }

}  // namespace lib::pemlo
