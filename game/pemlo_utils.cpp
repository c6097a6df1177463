/*
 * Keeps the player's configuration file, the translation table and the ad placeholder, with small
 * helpers for logging, splitting and shuffling. getConfig reads the document, falls back to the
 * resource and returns the table without storing it; saveConfig later writes whatever the shared
 * state holds under "config", so the caller has to put it there in between. genTranslation fills
 * "gettext" in the same state, and getText answers from it, so it must run first and again after a
 * change of language. cancelTimer works on the timer ids that callers file under "tmp".
 */
#include "game/pemlo_utils.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <regex>

#include "engine/core/log.h"
#include "engine/net/url_escape.h"
#include "game/config.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/net/pemlo_cgi_request.h"
#include "lib/tools/outside_json.h"

namespace game::pemlo_utils {

namespace {

constexpr const char* CONFIG_FILE = "config.txt";
constexpr const char* BROKEN_CONFIG_FILE = "config.txt.bad";
constexpr const char* LOCALE_FILE = "data/locale.txt";
constexpr const char* LANGUAGE_MARKER = "======";
constexpr const char* FALLBACK_LANGUAGE = "en";
constexpr const char* AD_SIZE = "320x50";
constexpr double AD_WIDTH = 320;
constexpr double AD_HEIGHT = 50;
constexpr double AD_DELAY_MS = 8000;

// Shared by all callers in the process and changed through setLevel. A higher number lets more
// through.
int threshold = 2;

// Without a newline find gives npos, and substr then returns the whole text.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Gives an object in every case, an empty one at worst, so getConfig has something to return even
// when the resource cannot be used.
nlohmann::json seedConfig(engine::App& app) {
    const auto seed = app.system().readResource(CONFIG_FILE);
    if (auto decoded = seed ? parseConfig(*seed) : std::nullopt) return *decoded;
    log("config.txt resource is missing or broken; starting with an empty configuration");
    return nlohmann::json::object();
}

// Finds "__" followed by four digits in a line.
std::optional<std::string> entryKey(const std::string& line) {
    // Writing the bound as i + 6 keeps it right for lines shorter than six characters, where
    // size() - 6 would wrap round. The leftmost match wins and text around it is ignored: "x__0012
    // y" gives "__0012".
    for (std::size_t i = 0; i + 6 <= line.size(); ++i) {
        if (line[i] != '_' || line[i + 1] != '_') continue;
        bool digits = true;
        // isdigit is undefined for negative values, which the bytes of non-ASCII text can be where
        // char is signed.
        for (std::size_t d = 2; d < 6; ++d) digits = digits && std::isdigit(static_cast<unsigned char>(line[i + d]));
        if (digits) return line.substr(i, 6);
    }
    return std::nullopt;
}

// Moves a damaged file aside before the built-in configuration replaces it,
// so whatever it held can still be looked at.
void keepBrokenConfig(engine::System& system) {
    log(system.renameDocument(CONFIG_FILE, BROKEN_CONFIG_FILE) ? std::string("config.txt kept as ") + BROKEN_CONFIG_FILE
                                                               : std::string("config.txt cannot be moved aside"));
}

}  // namespace

// Refuses valid JSON that is not an object, such as a list or "null", so callers may look up names
// in the result without checking its kind.
std::optional<nlohmann::json> parseConfig(const std::string& text) {
    std::optional<nlohmann::json> decoded = lib::parseOutsideJson(firstLine(text));
    if (!decoded || !decoded->is_object()) return std::nullopt;
    return decoded;
}

// Walks the file line by line as a small state machine. The marker opens the list of languages,
// and the wanted one's place in it becomes `position`. A blank line ends the list or an entry, and
// the next line holding a key opens a new entry. With the list zh-Hant, ja, en the position of
// "en" is 3, so the third line under "__0001" is stored as that key's text. An entry with fewer
// lines leaves its key out, and a repeated key keeps the later text.
std::optional<nlohmann::json> parseTranslations(const std::string& text, const std::string& language) {
    enum class Mode { Start, Languages, Between, Entry } mode = Mode::Start;
    int counter = 0, position = 0;
    std::string key;
    nlohmann::json table = nlohmann::json::object();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // Lines are compared exactly and blocks end at truly empty lines, so the file needs plain
        // newlines: "en" followed by a carriage return is not "en".
        const std::string line = text.substr(start, end - start);  // a carriage return stays part of it
        start = end + 1;
        if (mode == Mode::Languages) {
            if (line.empty()) {
                mode = Mode::Between;
            } else {
                ++counter;
                if (line == language) position = counter;
            }
        } else if (mode == Mode::Between) {
            if (auto k = entryKey(line)) {
                key = *k;
                counter = 1;
                mode = Mode::Entry;
            }
        } else if (mode == Mode::Entry && !line.empty()) {
            // Counting starts at 1 while position is 0 until the language is found, so entries
            // placed before the list match nothing.
            if (counter == position) table[key] = line;
            ++counter;
        } else if (line.empty()) {  // start or entry
            mode = Mode::Between;
            counter = 0;
        }
        // Tested after the state's own step, so the marker line itself is not counted as a
        // language.
        if (line == LANGUAGE_MARKER) mode = Mode::Languages;
        if (end == text.size()) break;
    }
    // Tells a language that is not listed from one that is listed but has no texts, which gives an
    // empty table.
    if (position < 1) return std::nullopt;
    return table;
}

// The result of the copy can be ignored: if it fails, there is no text to read and the built-in
// configuration takes over below. A damaged file must be moved aside before the write at the end,
// which would otherwise replace it. If that write fails, the returned table is still complete for
// this run.
nlohmann::json getConfig(engine::App& app) {
    engine::System& system = app.system();
    if (!system.documentExists(CONFIG_FILE)) copyFile_RD(app, CONFIG_FILE, CONFIG_FILE);
    const auto text = system.readDocument(CONFIG_FILE);
    std::optional<nlohmann::json> config = text ? parseConfig(*text) : std::nullopt;
    if (!config) {
        log("config.txt is empty or broken; using the built-in configuration");
        // An empty file holds nothing worth keeping; a damaged or oversized one may.
        if (text ? !text->empty() : system.documentExists(CONFIG_FILE)) keepBrokenConfig(system);
        config = seedConfig(app);
    }
    // dump() without an indent gives a single line and escapes newlines inside strings, which is
    // the form parseConfig needs, as it reads only the first line.
    if (!system.writeDocument(CONFIG_FILE, config->dump())) log("write config file error!");
    return *config;
}

bool saveConfig(engine::App& app) {
    const nlohmann::json& config = app.scenes().state()["config"];
    if (!app.system().writeDocument(CONFIG_FILE, config.dump())) {
        log("write config file error!");
        return false;
    }
    return true;
}

// Checks the target before reading the resource, and logs a different message for each step, so
// the log shows which one failed.
bool copyFile_RD(engine::App& app, const std::string& resourceName, const std::string& documentsName) {
    engine::System& system = app.system();
    if (!system.documentPath(documentsName)) {
        log("copyFile::writeFileName open error!");
        return false;
    }
    const auto content = system.readResource(resourceName);
    if (!content) {
        log("copyFile::read error!");
        return false;
    }
    if (!system.writeDocument(documentsName, *content)) {
        log("copyFile::write error!");
        return false;
    }
    return true;
}

nlohmann::json genTranslation(engine::App& app, const std::string& language) {
    nlohmann::json table = nlohmann::json::object();
    if (const auto text = app.system().readTextResource(LOCALE_FILE)) {
        auto found = parseTranslations(*text, language);
        if (!found) {
            log("Error!!! cannot find locale translation");
            // Empty buttons help nobody: the English texts stand in.
            found = parseTranslations(*text, FALLBACK_LANGUAGE);
        }
        if (found) table = *found;
    } else {
        log("open file error " + std::string(LOCALE_FILE) + ": No such file or directory");
    }
    // Stored even when it is empty, so texts of an earlier language do not linger after a failure;
    // getText then finds nothing.
    app.scenes().state()["gettext"] = table;
    return table;
}

std::optional<std::string> getText(engine::App& app, const std::string& key) {
    const nlohmann::json& table = app.scenes().state()["gettext"];
    // The order matters: an unset "gettext" is null and fails the first test, and reading a
    // missing key from a constant table is not allowed, so contains() has to come before the
    // lookup.
    if (!table.is_object() || !table.contains(key) || !table[key].is_string()) return std::nullopt;
    return table[key].get<std::string>();
}

// With the starting threshold of 2, the framed level 4 stays silent until setLevel raises it to 4
// or more. Other levels ignore `where`; at level 4 an unset file or line prints as "?".
void log(const std::string& message, int level, Location where) {
    if (level > threshold) return;
    if (level != 4) {
        engine::log::print(message);
        return;
    }
    const std::string dashes(14, '-');
    engine::log::print(dashes);
    engine::log::print("-- " + message);
    engine::log::print(dashes);
    engine::log::print(std::string(where.file ? where.file : "?") + ":" +
                       (where.line > 0 ? std::to_string(where.line) : std::string("?")) + ":" +
                       (where.function ? where.function : ""));
}

void setLevel(int newThreshold) { threshold = newThreshold; }

// The separator is a pattern, so a literal dot must be escaped, and a malformed pattern throws.
// Splitting "a,b,c" at "," with limit 1 gives "a" and "b,c". The rest is added last, so there is
// at least one piece, and a trailing separator leaves an empty one.
std::vector<std::string> split(const std::string& text, const std::string& separator, std::optional<int> limit) {
    std::vector<std::string> pieces;
    const std::regex pattern(separator);
    std::size_t from = 0;
    int cuts = 0;
    std::smatch match;
    auto begin = text.cbegin();
    while ((!limit || cuts < *limit) && std::regex_search(begin + std::ptrdiff_t(from), text.cend(), match, pattern)) {
        // The search starts at `from`, so match positions count from there and must be shifted
        // back to positions in the whole text.
        const std::size_t at = from + std::size_t(match.position(0));
        if (match.length(0) == 0) break;  // an empty match would never move on
        pieces.push_back(text.substr(from, at - from));
        from = at + std::size_t(match.length(0));
        ++cuts;
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

void shuffle(engine::App& app, nlohmann::json* list) {
    if (!list || !list->is_array()) {
        engine::log::print("table.shuffle() expected a table, got nil");
        return;
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    // This reseeds the app's shared generator, so draws made elsewhere afterwards also follow from
    // this second.
    app.random().reseed(std::uint64_t(seconds.count()));
    // Walks from the last slot down and swaps each with one drawn by range(1, i). Slots count from
    // 1, hence the - 1 on both indices. Lists of one or no element are left as they are.
    for (int i = int(list->size()); i >= 2; --i) {
        const int j = app.random().range(1, i);
        std::swap((*list)[std::size_t(i - 1)], (*list)[std::size_t(j - 1)]);
    }
}

// Exact spelling counts: "ja", "en" and even "zh_Hant" with an underscore get "_e".
std::string imagePostfix(const std::string& language) {
    if (language == "zh-Hant") return "_c";
    if (language == "zh-Hans") return "_sc";
    return "_e";
}

ContentPosition getPosition() { return {W, H, W / 2, H / 2}; }

void cancelTimer(engine::App& app) {
    nlohmann::json& state = app.scenes().state();
    if (!state.contains("tmp") || !state["tmp"].is_object()) return;
    for (const auto& [name, id] : state["tmp"].items()) {
        engine::log::print("cancel timer: " + name);
        // Ids must be stored as unsigned numbers. An entry of another kind is forgotten below
        // without a timer being cancelled.
        if (id.is_number_unsigned()) app.timers().cancel(engine::TimerId{id.get<std::uint64_t>()});
    }
    state["tmp"] = nlohmann::json::object();
}

std::string adPageUrl(const std::string& serviceScheme, const std::string& serviceHost, const std::string& model,
                      double pixelWidth, double pixelHeight, const std::string& language, std::int64_t q) {
    using engine::escapeUrl;
    // The sizes are rounded up and turned into integers, because to_string of a double would add
    // decimals: 767.5 becomes "768", not "768.000000". Scheme and host go in as given; model and
    // language are escaped.
    return serviceScheme + "://" + serviceHost +
           "/api/showad/adsense?banner_w=320&banner_h=50&dev=" + escapeUrl(model) +
           "&w=" + std::to_string(std::llround(std::ceil(pixelWidth))) +
           "&h=" + std::to_string(std::llround(std::ceil(pixelHeight))) + "&l=" + escapeUrl(language) +
           "&q=" + std::to_string(q);
}

AdBanner showAds(engine::App& app, const std::string& size, const std::string& mode) {
    using lib::pemlo::AppInfo;
    AdBanner banner;
    banner.url =
        adPageUrl(lib::pemlo::PemloCGIRequest::settings().serviceScheme,
                  lib::pemlo::PemloCGIRequest::settings().serviceHost, app.system().deviceInfo().model,
                  AppInfo::devicePixelWidth(), AppInfo::devicePixelHeight(), AppInfo::language(), AppInfo::q());
    banner.view = app.display().newRect(nullptr, AD_WIDTH, AD_HEIGHT);
    banner.view->fill = {1, 0, 0, 0.5f};
    banner.view->value = "img_ad_banner";
    banner.view->x = W / 2;
    // The centre sits half the banner's height above the visible bottom edge, which is H minus the
    // screen origin. With an origin y of -20 it lies at H + 20 - 25 = H - 5.
    banner.view->y = H - app.backend().screenOrigin().y - AD_HEIGHT / 2;
    // Another size or an unknown mode keeps the banner visible at once and starts no timer, so
    // `delay` stays at its default.
    if (size != AD_SIZE || (mode != "webview" && mode != "webpopup")) return banner;
    // The page would stay out of sight for its first seconds.
    banner.view->isVisible = false;
    // The timer holds only a weak reference, so it does not keep a discarded banner alive and does
    // nothing if the banner is gone after the delay. cancelTimer reaches this timer only if the
    // caller files `delay` under "tmp".
    std::weak_ptr<engine::Rect> view = banner.view;
    banner.delay = app.timers().after(AD_DELAY_MS, [view] {
        if (auto shown = view.lock()) shown->isVisible = true;
    });
    return banner;
}

}  // namespace game::pemlo_utils
