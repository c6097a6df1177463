#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace service {

/// How the service was started.
struct Options {
    std::string host = "127.0.0.1";
    int port = 8470;                             ///< 0: any free port
    std::string db = "fruitbears-service.json";  ///< the data file; empty keeps the data in memory only
    std::optional<std::string> config;           ///< the answers to give (JSON)
    std::optional<std::string> web;              ///< a folder of static files to serve
    std::string allowOrigin = "*";               ///< Access-Control-Allow-Origin of every answer
    std::size_t maxConnections = 1024;
    bool help = false;
};

/// Reads the command line (see usage()). Nothing (with `error`) for an
/// unknown option or a bad value.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

/// The usage text of --help.
const char* usage();

}  // namespace service
