/*
 * Turns the command line's words into a filled-in Options, or into a text and an exit code.
 * parseCommandLine splits an argument into name and value, finds the name in table(), checks that
 * a value is there exactly when the row asks for one, and hands it to the row's apply function,
 * which writes into Options or returns a complaint. The first complaint ends the reading through
 * mistake(). The checking setters test before they write, so a refused value leaves Options
 * untouched. helpText() prints the same rows, so an option with an apply function needs no more
 * than its row.
 */
#include "game/options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/system/preferences.h"
#include "game/settings/setting_list.h"

namespace game {

namespace {

constexpr const char* PROGRAM = "fruitbears";
// Longer values are a mistake, not a name or a path anyone types.
constexpr std::size_t MAX_VALUE_LENGTH = 4096;

// What an option does with its value (empty for a switch); the text of a
// mistake in the value, or nothing when it is fine.
using Apply = std::function<std::optional<std::string>(Options&, const std::string& value)>;

// One row of the table. The text fields are tested through their first character, so an absent one
// must be "" and not null. An empty valueName is what makes the row a switch. apply may be null
// just for --help and --version, which parseCommandLine answers before it would call it.
struct Option {
    const char* name;
    const char* shortName;  // "" when there is none
    const char* valueName;  // "" for a switch
    const char* help;
    Apply apply;
};

// Makes an apply function that stores the value unchecked. `field` picks the member to write, and
// is captured by copy because the function lives on in the static table after this call returns.
template <class Field>
Apply setText(Field field) {
    return [field](Options& o, const std::string& v) -> std::optional<std::string> {
        field(o) = v;
        return std::nullopt;
    };
}

// The stored value is fixed by the row, not by the user: --no-grown-up-gate uses false to turn off
// a setting, the other switches use true.
Apply setSwitch(std::function<bool&(Options&)> field, bool value) {
    return [field, value](Options& o, const std::string&) -> std::optional<std::string> {
        field(o) = value;
        return std::nullopt;
    };
}

// The largest 64-bit number, 18446744073709551615, has 20 digits, so longer text is refused
// unread, even if it is only padded with zeros. Some 20-digit numbers are still too large, such as
// 99999999999999999999; strtoull reports those through ERANGE.
std::optional<std::string> setSeed(Options& o, const std::string& v) {
    // Digits only: strtoull alone would take "-1" and wrap it round.
    const bool digits = !v.empty() && v.size() <= 20 && v.find_first_not_of("0123456789") == std::string::npos;
    // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
    // make a good seed look too large.
    errno = 0;
    const unsigned long long seed = digits ? std::strtoull(v.c_str(), nullptr, 10) : 0;
    if (!digits || errno == ERANGE)
        return "--seed needs a whole number from 0 to 18446744073709551615, not '" + v + "'";
    o.run.seed = seed;
    return std::nullopt;
}

// Seven digits at most keep the number well inside an int, so stoi can neither overflow nor throw.
// Text that is not all digits becomes 0 and shares the refusal of a real "0".
std::optional<std::string> setFrames(Options& o, const std::string& v) {
    const bool digits = !v.empty() && v.size() <= 7 && v.find_first_not_of("0123456789") == std::string::npos;
    const int frames = digits ? std::stoi(v) : 0;
    if (frames < 1) return "--frames needs a whole number from 1 to 9999999, not '" + v + "'";
    o.run.frames = frames;
    return std::nullopt;
}

std::optional<std::string> setDemo(Options& o, const std::string& v) {
    if (v != "widgets") return "no demo named '" + v + "'; the demos are: widgets";
    o.run.demo = v;
    return std::nullopt;
}

std::optional<std::string> setSpokenWords(Options& o, const std::string& v) {
    if (v != "en" && v != "screen") return "--words is 'en' or 'screen', not '" + v + "'";
    o.settings.spokenWords = v;
    return std::nullopt;
}

// A language tag as a system would report one: a language of two to eight
// letters ("ja", "zh"), then script, region or variant parts of up to eight
// letters and digits ("zh-Hant", "pt_BR").
bool isLanguageTag(const std::string& v) {
    std::size_t start = 0, part = 0;
    for (;;) {
        // find_first_of gives npos after the last separator, and min turns that into the end of
        // the text. For "zh-Hant" the pieces are "zh" (0 to 2) and "Hant" (3 to 7), where end
        // equals the size and the tag is accepted.
        const std::size_t end = std::min(v.find_first_of("-_", start), v.size());
        const std::string piece = v.substr(start, end - start);
        const bool letters =
            piece.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") == std::string::npos;
        const bool alphanumeric =
            piece.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") ==
            std::string::npos;
        // Part 0 is the language and takes letters only; later parts may hold digits. The
        // empty-piece test refuses "zh-" and "zh--TW", since find_first_not_of finds nothing wrong
        // in an empty string.
        const bool fits = part == 0 ? letters && piece.size() >= 2 : alphanumeric && !piece.empty();
        if (!fits || piece.size() > 8) return false;
        if (end == v.size()) return true;
        start = end + 1;
        ++part;
    }
}

std::optional<std::string> setLanguage(Options& o, const std::string& v) {
    if (!isLanguageTag(v)) return "--lang needs a language tag such as zh-Hant, ja or en, not '" + v + "'";
    o.run.system.uiLanguage = v;
    // The screen language changes only for a tag spelled exactly like one of the choices, and not
    // for the default choice. A valid tag outside the list still becomes uiLanguage and leaves the
    // setting alone.
    for (const char* language : setting::SCREEN_LANGUAGE.choices)
        if (v == language && v != setting::SCREEN_LANGUAGE.defaultValue) o.settings.screenLanguage = v;
    return std::nullopt;
}

// The overload with an error code does not throw, so a missing or unreadable path counts as "no
// folder" and gets the ordinary message.
std::optional<std::string> setResources(Options& o, const std::string& v) {
    std::error_code error;
    if (!std::filesystem::is_directory(v, error)) return "--resources names no folder: '" + v + "'";
    o.run.system.resourceFolder = v;
    return std::nullopt;
}

std::optional<std::string> setEnvironment(Options& o, const std::string& v) {
    if (v != "device" && v != "simulator") return "--env is 'device' or 'simulator', not '" + v + "'";
    o.run.system.environment = v;
    return std::nullopt;
}

// Built on the first call and kept for the whole run, which lets parseCommandLine hold a pointer
// to a row. The order here is the order of the --help text. Names must stay distinct, because the
// lookup does not stop at its first match.
const std::vector<Option>& table() {
    using O = Options;
    static const std::vector<Option> options = {
        {"--help", "-h", "", "print these options and exit", nullptr},
        {"--version", "", "", "print the version and exit", nullptr},
        {"--fullscreen", "", "", "fill the screen instead of a window (F11 or Alt+Enter switches)",
         setSwitch([](O& o) -> bool& { return o.run.fullscreen; }, true)},
        {"--kiosk", "", "",
         "the back key on the title does not end the game; closing the window or F11 asks a grown-up",
         setSwitch([](O& o) -> bool& { return o.run.kiosk; }, true)},
        {"--mute", "", "", "start with all sound off (no sound device is opened while it stays off)",
         setSwitch([](O& o) -> bool& { return o.settings.muted; }, true)},
        {"--no-grown-up-gate", "", "", "open links and mail without first asking a grown-up",
         setSwitch([](O& o) -> bool& { return o.settings.grownUpGate; }, false)},
        {"--words", "", "en|screen",
         "the questions' language: en (English, as designed) or screen (the screen's, where it has voices)",
         setSpokenWords},
        {"--switch", "", "", "play with one switch: the focus moves on by itself, any key or tap presses",
         setSwitch([](O& o) -> bool& { return o.settings.switchMode; }, true)},
        {"--reduced-motion", "", "", "less motion: what would slide, shake or fly fades over instead",
         setSwitch([](O& o) -> bool& { return o.settings.reducedMotion; }, true)},
        {"--headless", "", "", "no window; frames of 1000/60 ms run as fast as the machine allows",
         setSwitch([](O& o) -> bool& { return o.run.headless; }, true)},
        {"--script", "", "FILE", "play a script of taps and checks (implies --headless)",
         setText([](O& o) -> std::optional<std::string>& { return o.run.script; })},
        {"--script-window", "", "", "with --script: play it in a window instead, showing every frame",
         setSwitch([](O& o) -> bool& { return o.run.scriptInWindow; }, true)},
        {"--seed", "", "N", "seed the random generator, so the same run comes out the same", setSeed},
        {"--frames", "", "N", "end the run once the window has shown N frames (times the start)", setFrames},
        {"--demo", "", "NAME", "open a demo instead of the title: widgets", setDemo},
        {"--platform", "", "NAME", "pretend to be Android, iPhone OS, ...",
         setText([](O& o) -> std::optional<std::string>& { return o.run.system.platformName; })},
        {"--model", "", "NAME", "pretend to be a device model, e.g. iPad",
         setText([](O& o) -> std::optional<std::string>& { return o.run.system.model; })},
        {"--env", "", "NAME", "device or simulator", setEnvironment},
        {"--lang", "", "CODE",
         "interface language: zh-Hant, zh-Hans, ja, en (sets the matching locale too, and the corner's screen "
         "language for this run); any other language tag gets the English pictures",
         setLanguage},
        {"--locale", "", "ID", "locale identifier, e.g. zh_TW",
         setText([](O& o) -> std::optional<std::string>& { return o.run.system.localeIdentifier; })},
        {"--device-id", "", "ID", "use this device identifier",
         setText([](O& o) -> std::optional<std::string>& { return o.run.system.deviceId; })},
        {"--documents", "", "DIR", "where the player's files go (default $XDG_DATA_HOME/fruitbears)",
         setText([](O& o) -> std::optional<std::string>& { return o.run.system.documentsFolder; })},
        {"--resources", "", "DIR", "where the pictures and sounds are read from (an existing folder)", setResources},
    };
    return options;
}

std::string helpText() {
    std::string text = std::string("Usage: ") + PROGRAM +
                       " [OPTION]...\n"
                       "Fruit Bears: a party game for two small children on one screen.\n\n";
    for (const Option& option : table()) {
        // Four characters are kept for the short name, "-h, " or blanks, so that the long names
        // line up.
        std::string left =
            std::string(*option.shortName ? option.shortName : "  ") + (*option.shortName ? ", " : "  ") + option.name;
        if (*option.valueName) left += std::string(" ") + option.valueName;
        // Pads the left part to 26 characters, or to two blanks past its end if it is longer.
        // "--words en|screen" with its four blanks is 21 wide and grows to 26; an entry of 25
        // would become 27 and push its help text one column right.
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        text += "  " + left + option.help + "\n";
    }
    text += "\nF11 or Alt+Enter switches fullscreen; Escape or Backspace is the back key.\n";
    return text;
}

// Starts from a fresh CommandLine, so the options read before the mistake are dropped and the
// caller sees defaults beside the exit code.
CommandLine mistake(const std::string& line) {
    CommandLine result;
    result.exitCode = 2;
    result.output = std::string(PROGRAM) + ": " + line + "\n";
    return result;
}

}  // namespace

// Reads from left to right, and each option acts at once: "--seed=1 --seed=2" leaves 2.
CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    Options& options = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only arguments starting with "--" are split, at their first "=". "--seed=7" gives
        // "--seed" and "7", and "--documents=a=b" gives the value "a=b". "-h=1" stays whole and is
        // unknown. Without an "=", npos makes substr return the whole argument.
        const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const Option* option = nullptr;
        for (const Option& o : table()) {
            // The test for a short name matters for an empty argument: "" would otherwise equal
            // the "" of each row that has none.
            if (name == o.name || (*o.shortName && name == o.shortName)) option = &o;
        }
        if (!option) return mistake("unknown option '" + arg + "' (" + PROGRAM + " --help lists the options)");

        std::string value;
        if (*option->valueName) {
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                // Moving i on consumes the value, so the loop does not read it as an option. A
                // next argument that begins with "--" is left alone as an option; such a value has
                // to be written after "=". One dash is accepted, so "--seed -5" reaches setSeed
                // and gets its message.
                value = args[++i];
            }
            // Catches a value missing at the end of the line, "--script=" and an empty next
            // argument alike, so the apply functions of value options can count on at least one
            // character.
            if (value.empty()) return mistake(name + " needs a value (" + option->valueName + ")");
            if (value.size() > MAX_VALUE_LENGTH) return mistake(name + " has a value far too long");
        } else if (equals != std::string::npos) {
            return mistake(name + " takes no value");
        }

        // Must come before the apply call, since these rows hold an empty function and calling one
        // throws. Arguments after --help are not looked at, but a mistake before it wins: "--bogus
        // --help" ends with code 2.
        if (name == "--help" || name == "-h") {
            result.exitCode = 0;
            result.output = helpText();
            return result;
        }
        if (name == "--version") {
            result.exitCode = 0;
            result.output = std::string(PROGRAM) + " " + FRUITBEARS_VERSION + "\n";
            return result;
        }
        if (const auto error = option->apply(options, value)) return mistake(*error);
    }
    // Done after the loop so that the order of --lang and --locale does not matter: a locale given
    // explicitly is kept, and one is derived from the language only when none was given.
    auto& system = options.run.system;
    if (system.uiLanguage && !system.localeIdentifier)
        system.localeIdentifier = engine::localeForLanguage(*system.uiLanguage);
    return result;
}

}  // namespace game
