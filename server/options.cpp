/*
 * Turns the command line into an Options value and holds the matching help text. parseOptions
 * walks the arguments once from left to right, starting from the defaults in Options and
 * overwriting a field for each option found, so a repeated option keeps its last value. Numbers go
 * through numberIn, which also enforces their range. The first problem ends the walk with a
 * message in `error` and no Options.
 */
#include "server/options.h"

#include <algorithm>
#include <charconv>

namespace service {

namespace {

// A whole number from `low` to `high`, or nothing.
std::optional<long long> numberIn(const std::string& text, long long low, long long high) {
    long long value = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: for "80x" the conversion succeeds with 80 but stops at the
    // x. Empty text, a leading space or plus sign, and a number too big for long long already fail
    // in from_chars.
    if (failed != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            // The walk goes on after this, so a bad option later in the line still ends in an
            // error instead of the help.
            options.help = true;
            continue;
        }
        // An option that takes a value needs its name here and a branch below. With the name alone
        // it would fall into the last branch and be read as --max-connections.
        static const std::vector<std::string> WITH_VALUE = {
            "--host",   "--port",   "--db",       "--config", "--web", "--allow-origin", "--max-connections",
            "--import", "--export", "--keep-days"};
        if (std::find(WITH_VALUE.begin(), WITH_VALUE.end(), name) == WITH_VALUE.end()) {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        // Moving `i` on keeps the value from being read as an option in the next round. The value
        // is taken as it stands, so "--host --port" sets the host to "--port".
        const std::string& value = args[++i];
        if (name == "--host") {
            options.host = value;
        } else if (name == "--db") {
            options.db = value;
        } else if (name == "--config") {
            options.config = value;
        } else if (name == "--web") {
            options.web = value;
        } else if (name == "--allow-origin") {
            options.allowOrigin = value;
        } else if (name == "--import") {
            options.importFile = value;
        } else if (name == "--export") {
            options.exportFile = value;
        } else if (name == "--keep-days") {
            const std::optional<long long> days = numberIn(value, 0, 100000);
            if (!days) {
                error = "--keep-days needs a number of days from 0 (keep all) to 100000, not '" + value + "'";
                return std::nullopt;
            }
            // The range check above keeps this cast from losing anything.
            options.keepDays = int(*days);
        } else if (name == "--port") {
            const std::optional<long long> port = numberIn(value, 0, 65535);
            if (!port) {
                error = "--port needs a number from 0 to 65535, not '" + value + "'";
                return std::nullopt;
            }
            options.port = int(*port);
        } else {
            // Only --max-connections is left at this point, because the list above has let the
            // name through. Unlike the port, it may not be 0.
            const std::optional<long long> limit = numberIn(value, 1, 1000000);
            if (!limit) {
                error = "--max-connections needs a number from 1 to 1000000, not '" + value + "'";
                return std::nullopt;
            }
            options.maxConnections = std::size_t(*limit);
        }
    }
    // The value goes into a header line as it is.
    if (options.allowOrigin.find_first_of("\r\n") != std::string::npos || options.allowOrigin.empty()) {
        // A line break in the value would end the header line early. The test runs after the loop,
        // so it sees only the last --allow-origin given.
        error = "--allow-origin needs an origin such as https://play.example or *";
        return std::nullopt;
    }
    return options;
}

const char* usage() {
    return "usage: fruitbears-service [--port N] [--host ADDRESS] [--db FILE|URL] [--config FILE] [--web DIR]\n"
           "                          [--allow-origin ORIGIN] [--max-connections N] [--keep-days N]\n"
           "                          [--import FILE] [--export FILE]\n"
           "  --port N             port to listen on (default 8470; 0 picks a free one)\n"
           "  --host ADDRESS       IPv4 address to bind (default 127.0.0.1)\n"
           "  --db FILE|URL        where installations and pings are kept: an SQLite file (default service.db),\n"
           "                       postgresql://... for PostgreSQL, or an empty name for memory only\n"
           "  --import FILE        bring in the JSON data file of the earlier stand-in (once; again does nothing)\n"
           "  --export FILE        write everything stored as such a JSON file (- for stdout) and stop\n"
           "  --keep-days N        delete pings older than N days, at start and every hour (default 0: keep all)\n"
           "  --config FILE        rating URLs and notices per app id, as JSON\n"
           "  --web DIR            also serve the static files of DIR (the browser build) from the same origin\n"
           "  --allow-origin ORIGIN  the Access-Control-Allow-Origin of every answer (default *)\n"
           "  --max-connections N  open connections at most (default 1024, lowered to fit the descriptor limit)\n";
}

}  // namespace service
