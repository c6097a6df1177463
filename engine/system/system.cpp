#include "engine/system/system.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <random>

#include "engine/core/log.h"
#include "engine/net/hmac.h"

namespace engine {

namespace {

// Where the identifier is kept on machines without a machine id.
constexpr const char* DEVICE_ID_FILE = "device_id.txt";
constexpr const char* DEVICE_ID_BROKEN_FILE = "device_id.txt.bad";
constexpr std::size_t MAX_DEVICE_ID_LENGTH = 128;

// What we make is 64 hex digits; an older or hand-written one may be longer
// or use capitals and dashes, but never spaces, controls or a whole page.
bool isSaneDeviceId(const std::string& id) {
    if (id.empty() || id.size() > MAX_DEVICE_ID_LENGTH) return false;
    for (const char c : id) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    }
    return true;
}

std::string trimmed(std::string text) {
    const char* space = " \t\r\n";
    const std::size_t start = text.find_first_not_of(space);
    if (start == std::string::npos) return {};
    return text.substr(start, text.find_last_not_of(space) - start + 1);
}

// A small host file such as /etc/machine-id, trimmed; empty when unreadable.
std::string firstLineOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return trimmed(line);
}

std::string randomHex(int bytes) {
    std::random_device source;
    std::string hex;
    char digits[3];
    for (int i = 0; i < bytes; ++i) {
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(source() & 0xFF));
        hex += digits;
    }
    return hex;
}

// The locale the host runs in: the first of LC_ALL, LC_MESSAGES and LANG that is set.
std::string hostLocale(const HostEnvironment& host) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = host.variable(name);
        if (!value.empty()) return value;
    }
    return {};
}

Preferences hostPreferences(const HostEnvironment& host) {
    if (!host.languageTag.empty()) return preferencesFromLanguageTag(host.languageTag);
    const std::string locale = hostLocale(host);
    Preferences preferences = preferencesFromPosixLocale(locale);
    // LANGUAGE ("ja:en", most wanted first) chooses the language of the
    // words, as gettext does, though only under a real locale ("C" keeps the
    // plain defaults whatever it says); the locale stays the locale's.
    const std::string wanted = host.variable("LANGUAGE");
    const std::string first = wanted.substr(0, wanted.find(':'));
    const std::string localeName = locale.substr(0, locale.find_first_of(".@"));
    if (!first.empty() && !localeName.empty() && localeName != "C" && localeName != "POSIX")
        preferences.uiLanguage = preferencesFromPosixLocale(first).uiLanguage;
    return preferences;
}

bool isOpenableUrl(std::string_view url) {
    for (char c : url) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "mailto") return !rest.empty();
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.substr(0, 2) == "//";
    return false;
}

}  // namespace

System::System(const SystemOptions& options, std::filesystem::path builtInResources,
               std::unique_ptr<UrlLauncher> launcher, const HostEnvironment& host, std::unique_ptr<DocumentStore> store,
               const ProductNames& product)
    : store_(store ? std::move(store) : makeDocumentStore(host, product)),
      resources_(options.resourceFolder ? std::filesystem::path(*options.resourceFolder) : std::move(builtInResources)),
      documents_(options.documentsFolder ? std::filesystem::path(*options.documentsFolder) : store_->folder()),
      preferences_(hostPreferences(host)),
      launcher_(launcher ? std::move(launcher) : makeUrlLauncher()),
      canExit_(host.canExit) {
    if (options.uiLanguage) preferences_.uiLanguage = *options.uiLanguage;
    if (options.localeIdentifier) {
        preferences_.localeIdentifier = *options.localeIdentifier;
        preferences_.localeLanguage = languageOfLocale(*options.localeIdentifier);
    }
    const std::string hostModel = firstLineOf(host.modelFile);
    device_.platformName = options.platformName.value_or(host.platformName);
    device_.model = options.model.value_or(host.model ? *host.model : hostModel.empty() ? "PC" : hostModel);
    device_.environment = options.environment.value_or("device");
    device_.deviceId = options.deviceId ? *options.deviceId : deviceIdFor(host, product.deviceIdSalt);
}

std::string System::deviceIdFor(const HostEnvironment& host, const std::string& salt) {
    const std::string machineId = firstLineOf(host.machineIdFile);
    if (!machineId.empty()) return hmacSha256Hex(salt, machineId);

    if (documentExists(DEVICE_ID_FILE)) {
        const std::string kept = trimmed(readDocument(DEVICE_ID_FILE).value_or(""));
        if (isSaneDeviceId(kept)) return kept;
        // A damaged file would go into every request as the installation's
        // name; it is kept aside for a look and a new identifier made.
        log::notice("SYSTEM", std::string("'") + DEVICE_ID_FILE + "' holds no usable identifier; a new one is made");
        renameDocument(DEVICE_ID_FILE, DEVICE_ID_BROKEN_FILE);
    }
    const std::string made = randomHex(32);
    writeDocument(DEVICE_ID_FILE, made + "\n");
    return made;
}

bool System::openUrl(std::string_view url, std::function<void()> onOpened) {
    if (!isOpenableUrl(url)) {
        std::string shown(url);
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';  // keep it one printed line
        }
        log::notice("SYSTEM", "refusing to open \"" + shown + "\" (only http, https and mailto links)");
        return false;
    }
    // The launcher lives as long as this System, which outlives the game's gate.
    auto open = [launcher = launcher_.get(), link = std::string(url), onOpened = std::move(onOpened)] {
        const bool opened = launcher->open(link);
        if (opened && onOpened) onOpened();
        return opened;
    };
    if (linkGate_) {
        linkGate_(std::string(url), [open = std::move(open)] { open(); });
        return true;
    }
    return open();
}

void System::askGate(std::function<void()> allowed) {
    if (linkGate_)
        linkGate_("", std::move(allowed));
    else
        allowed();
}

}  // namespace engine
