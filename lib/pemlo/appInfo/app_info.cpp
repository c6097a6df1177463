/*
 * Answers questions about the app and its current run. Counters, identifiers and flags are kept in
 * SettingFile, while language, device, market, links and message boxes live in a single RunState.
 * load creates that RunState, fills in unusable settings and counts the launch; unload drops it.
 * Setters go through setChecked, which refuses bad values with a printed error, and getters fall
 * back to a neutral value when there is nothing to read.
 */
#include "lib/pemlo/appInfo/app_info.h"

#include <cctype>
#include <string_view>

#include "engine/core/log.h"
#include "lib/pemlo/appInfo/app_info_state.h"
#include "lib/pemlo/appInfo/notify_msg_box.h"
#include "lib/pemlo/appInfo/rate_msg_box.h"
#include "lib/pemlo/appInfo/setting_file.h"
#include "lib/pemlo/net/detected_language.h"
#include "lib/tools/whole_number.h"

namespace lib::pemlo {

using app_info_detail::generation;
using app_info_detail::run;

namespace app_info_detail {
// Null before load and after unload, so code that reads it has to test it first.
std::unique_ptr<RunState> run;
// Rises at both load and unload, so code that kept an earlier value can tell that its run is over.
std::uint64_t generation = 0;
}  // namespace app_info_detail

namespace {

void settingFailed(std::string_view property) {
    engine::log::print("ERROR: Setting AppInfo." + std::string(property) + " failed. Invalid argument Input.");
}

// The properties of this run that only make sense once initInfo was called.
void checkInitialized(std::string_view property) {
    // This only prints: the getters that call it carry on and return whatever the run holds.
    if (run && run->infoInitialized) return;
    engine::log::print("ERROR: Getting property '" + std::string(property) +
                       "' form 'AppInfo' failed. Function 'initInfo()' should be called first.");
}

// Counts and identifiers are whole numbers that every reader keeps exactly:
// 1e300 or 2^63 from the service would come back as nonsense in a URL or a sum.
bool isCount(const nlohmann::json& value) { return lib::exactWholeNumber(value).value_or(-1) >= 0; }
// As stored: a count, or -1 for "none assigned yet".
bool isStoredCount(const nlohmann::json& value) { return lib::exactWholeNumber(value).value_or(-2) >= -1; }

// A numeric setting as a whole number; `fallback` when the file holds something else.
std::int64_t wholeSetting(const char* key, std::int64_t fallback) {
    return lib::exactWholeNumber(SettingFile::getValue(key)).value_or(fallback);
}

// The key also serves as the property name in the error message. `valid` is worked out by the
// caller, so each setter brings its own rule.
void setChecked(const char* key, const nlohmann::json& value, bool valid) {
    // Null leaves the stored setting alone and is not reported as an error.
    if (value.is_null()) return;
    if (!valid) {
        settingFailed(key);
        return;
    }
    SettingFile::setValue(key, value);
}

// `valid` judges what the file already holds; `value` is written only when that check fails.
struct Default {
    const char* key;
    nlohmann::json value;
    bool (*valid)(const nlohmann::json&);
};

bool isBoolean(const nlohmann::json& value) { return value.is_boolean(); }
bool isText(const nlohmann::json& value) { return value.is_string(); }

// First-run values, in the order they are written.
const Default DEFAULTS[] = {
    {"q", -1, isStoredCount},         {"uid", -1, isStoredCount},
    {"launchTimes", 0, isCount},  // one the setter would take, or it never rises again
    {"registered", false, isBoolean}, {"rated", AppInfo::RATED_NO, isText},
};

}  // namespace

void AppInfo::load(const ServicePlatform& platform) {
    // Replaces any earlier RunState whole, so nothing from a previous run carries over,
    // infoInitialized included.
    run = std::make_unique<app_info_detail::RunState>(app_info_detail::RunState{.platform = platform});
    ++generation;
    engine::log::print(std::string("AppInfo DataLoaded:\t") + (SettingFile::dataLoaded() ? "true" : "false"));
    // A first run has none of the settings; a file from an older or damaged
    // installation may miss some or hold the wrong kind: both get the defaults.
    for (const Default& setting : DEFAULTS) {
        // A stored value that passes is kept: a uid of 7 stays, while a uid of "7" is text and
        // goes back to -1.
        if (!setting.valid(SettingFile::getValue(setting.key))) SettingFile::setValue(setting.key, setting.value);
    }
    run->language = detectLanguage(platform.system.deviceInfo(), platform.system.preferences());
    run->deviceID = platform.system.deviceInfo().deviceId;
    // Must follow the defaults, so that the count rises from a valid number: a first run stores 0
    // and then 1 here.
    setLaunchTimes(launchTimes() + 1);
}

void AppInfo::unload() {
    run.reset();
    ++generation;
}

// -1 means that none has been assigned yet.
std::int64_t AppInfo::q() { return wholeSetting("q", -1); }
// Stricter than the check on the stored value: -1 may stand in the file as the default, but it is
// refused here.
void AppInfo::setQ(const nlohmann::json& value) { setChecked("q", value, isCount(value)); }
std::int64_t AppInfo::uid() { return wholeSetting("uid", -1); }
void AppInfo::setUid(const nlohmann::json& value) { setChecked("uid", value, isCount(value)); }
std::int64_t AppInfo::launchTimes() { return wholeSetting("launchTimes", 0); }
void AppInfo::setLaunchTimes(const nlohmann::json& value) { setChecked("launchTimes", value, isCount(value)); }

bool AppInfo::registered() {
    const nlohmann::json value = SettingFile::getValue("registered");
    // The type is tested first because get<bool> throws on any other kind of value.
    return value.is_boolean() && value.get<bool>();
}
void AppInfo::setRegistered(const nlohmann::json& value) { setChecked("registered", value, value.is_boolean()); }

std::string AppInfo::rated() {
    const nlohmann::json value = SettingFile::getValue("rated");
    return value.is_string() ? value.get<std::string>() : RATED_NO;
}
void AppInfo::setRated(const nlohmann::json& value) { setChecked("rated", value, value.is_string()); }

std::int64_t AppInfo::appID() {
    checkInitialized("appID");
    return run ? run->appID : 0;
}

std::string AppInfo::market() {
    checkInitialized("market");
    return run ? run->market : std::string();
}

std::string AppInfo::language() {
    checkInitialized("language");
    return run ? run->language : std::string();
}

// load has already set this, so unlike its neighbours it does not ask for initInfo.
std::string AppInfo::deviceID() { return run ? run->deviceID : std::string(); }

std::string AppInfo::os() { return run ? run->platform.system.deviceInfo().platformName : std::string(); }

std::optional<std::string> AppInfo::ratingURL() {
    checkInitialized("ratingURL");
    return run ? run->ratingURL : std::nullopt;
}

nlohmann::json AppInfo::moreAppsList() {
    checkInitialized("moreAppsList");
    // Without a run the answer is a null JSON value, not an empty list.
    return run ? run->moreAppsList : nlohmann::json();
}

nlohmann::json AppInfo::recommendApp() {
    checkInitialized("recommendApp");
    return run ? run->recommendApp : nlohmann::json();
}

std::shared_ptr<NotifyMsgBox> AppInfo::notifyMsgBox() {
    checkInitialized("notifyMsgBox");
    return run ? run->notifyMsgBox : nullptr;
}

std::shared_ptr<RateMsgBox> AppInfo::rateMsgBox() {
    checkInitialized("rateMsgBox");
    return run ? run->rateMsgBox : nullptr;
}

bool AppInfo::infoInitialized() { return run && run->infoInitialized; }
bool AppInfo::updated() { return run && run->updated; }

double AppInfo::devicePixelWidth() {
    // The screen callback may be empty as well, and calling an empty std::function would throw.
    if (!run || !run->platform.screen) return 0;
    const ScreenMetrics screen = run->platform.screen();
    // A negative origin widens the content by the same margin on both sides: width 320, origin -20
    // and 0.5 units per pixel give (320 + 40) / 0.5 = 720 pixels.
    return (screen.content.width - 2 * screen.origin.x) / screen.unitsPerPixel;
}

double AppInfo::devicePixelHeight() {
    if (!run || !run->platform.screen) return 0;
    const ScreenMetrics screen = run->platform.screen();
    return (screen.content.height - 2 * screen.origin.y) / screen.unitsPerPixel;
}

void AppInfo::languageTest(std::optional<std::string> code) {
    if (!run) return;
    // A given code is taken as it is, without a check; without one the language is detected again,
    // which undoes an earlier test.
    run->language =
        code ? *code : detectLanguage(run->platform.system.deviceInfo(), run->platform.system.preferences());
}

bool AppInfo::openWebLink(const std::string& url, std::function<void()> onOpened) {
    if (!run) return false;
    // Without a colon, find gives npos and the whole text becomes the scheme. The condition below
    // therefore tests for the colon too, or a bare "http" would pass.
    std::string scheme = url.substr(0, url.find(':'));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (url.find(':') == std::string::npos || (scheme != "http" && scheme != "https")) {
        engine::log::print("WARNING: Opening link failed. Not a web address: " + url);
        // onOpened is dropped without being called when the link is refused, so callers must look
        // at the result.
        return false;
    }
    return run->platform.system.openUrl(url, std::move(onOpened));
}

// Callers must expect null before load and after unload.
engine::Alerts* AppInfo::alerts() { return run ? &run->platform.alerts : nullptr; }

}  // namespace lib::pemlo
