#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.h"

// The game's small utility module: the local configuration "config.txt",
// the translation table from "data/locale.txt", a leveled log and a few
// general helpers. The tables live in the scene manager's shared state as
// `config`, `gettext` and `tmp`.
namespace game::pemlo_utils {

/// Reads "config.txt" from the documents folder, seeding it from the
/// resource of the same name on the first run, writes the decoded table
/// back in its one-line JSON form and returns it. A missing, empty or
/// broken file is reported and the seed stands in; a broken one is first
/// moved aside to "config.txt.bad".
nlohmann::json getConfig(engine::App& app);
/// The configuration table in the text of a "config.txt" (its first line,
/// a JSON object nested no deeper than lib::MAX_JSON_DEPTH), or nothing.
std::optional<nlohmann::json> parseConfig(const std::string& text);
/// Writes `state.config` over "config.txt"; false (and a log line) when the
/// write failed, the table in memory keeps its values.
bool saveConfig(engine::App& app);
/// Copies a resource file byte for byte into the documents folder; a failure
/// is printed and gives false.
bool copyFile_RD(engine::App& app, const std::string& resourceName, const std::string& documentsName);

/// Builds the translation table for `language` from "data/locale.txt",
/// stores it in `state.gettext` and returns it. A language missing from the
/// file's list is reported and served from the English column.
nlohmann::json genTranslation(engine::App& app, const std::string& language);
/// The table of one language's texts from the content of a translation
/// file, or nothing when the language is not in its list.
std::optional<nlohmann::json> parseTranslations(const std::string& text, const std::string& language);
/// The text of `key` in the table, or nothing.
std::optional<std::string> getText(engine::App& app, const std::string& key);

/// Where a log line was written, when the caller says.
struct Location {
    const char* file = nullptr;
    int line = 0;
    const char* function = nullptr;
};
/// Prints `message` when `level` is at most the threshold (2 at start);
/// level 4 frames it and adds the caller's location.
void log(const std::string& message, int level = 2, Location where = {});
void setLevel(int threshold);
#define PEMLO_LOG(message, level) ::game::pemlo_utils::log((message), (level), {__FILE__, __LINE__, __func__})

/// Cuts `text` at each match of the pattern `separator` (a regular
/// expression); with a limit, at most that many cuts are made.
std::vector<std::string> split(const std::string& text, const std::string& separator = " ",
                               std::optional<int> limit = std::nullopt);
/// Reseeds the generator from the wall clock's seconds and permutes the
/// array in place; a missing table is reported.
void shuffle(engine::App& app, nlohmann::json* list);
/// "_c", "_sc" or "_e" for the language.
std::string imagePostfix(const std::string& language);

struct ContentPosition {
    double width, height, halfWidth, halfHeight;
};
ContentPosition getPosition();
/// Cancels and forgets every timer named in `state.tmp` (ids as numbers).
void cancelTimer(engine::App& app);

/// An advertising banner at the bottom of the visible screen. The engine
/// has no web view, so the banner shows as a translucent red 320 x 50
/// placeholder (at once for a size other than "320x50", after the ad
/// page's 8000 ms delay otherwise); `url` is the ad page it would load.
struct AdBanner {
    engine::RectPtr view;
    std::string url;
    engine::TimerId delay;
};
/// `size` must be "320x50"; `mode` is "webview" or "webpopup".
AdBanner showAds(engine::App& app, const std::string& size, const std::string& mode);
/// The ad page's address for this installation, every value escaped, on
/// the service's scheme ("http" or "https") and host.
std::string adPageUrl(const std::string& serviceScheme, const std::string& serviceHost, const std::string& model,
                      double pixelWidth, double pixelHeight, const std::string& language, std::int64_t q);

}  // namespace game::pemlo_utils
