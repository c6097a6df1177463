#include "server/options.h"

#include <charconv>

namespace service {

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (name != "--host" && name != "--port" && name != "--db" && name != "--config") {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (name == "--host") {
            options.host = value;
        } else if (name == "--db") {
            options.db = value;
        } else if (name == "--config") {
            options.config = value;
        } else {
            int port = -1;
            const auto [end, failed] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (failed != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                error = "--port needs a number from 0 to 65535, not '" + value + "'";
                return std::nullopt;
            }
            options.port = port;
        }
    }
    return options;
}

const char* usage() {
    return "usage: fruitbears-service [--port N] [--host ADDRESS] [--db FILE] [--config FILE]\n"
           "  --port N        port to listen on (default 8470; 0 picks a free one)\n"
           "  --host ADDRESS  IPv4 address to bind (default 127.0.0.1)\n"
           "  --db FILE       where installations and pings are kept (default fruitbears-service.json;\n"
           "                  an empty name keeps them in memory only)\n"
           "  --config FILE   rating URLs and notices per app id, as JSON\n";
}

}  // namespace service
