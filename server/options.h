#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace service {

/// How the service was started.
struct Options {
    std::string host = "127.0.0.1";
    int port = 8470;                    ///< 0: any free port
    std::string db = "service.db";      ///< an SQLite file, "postgresql://...", or empty for memory only
    std::optional<std::string> config;  ///< the answers to give (JSON)
    std::optional<std::string> web;     ///< a folder of static files to serve
    std::string allowOrigin = "*";      ///< Access-Control-Allow-Origin of every answer
    std::size_t maxConnections = 1024;
    std::optional<std::string> importFile;  ///< a data file of the earlier JSON store to bring in once
    std::optional<std::string> exportFile;  ///< write everything stored here as JSON ("-": stdout) and stop
    int keepDays = 0;                       ///< pings older than this many days are deleted; 0 keeps all
    bool help = false;
};

/// Reads the command line (see usage()). Nothing (with `error`) for an
/// unknown option or a bad value.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

/// The usage text of --help.
const char* usage();

}  // namespace service
