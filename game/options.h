#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "game/settings/starting_settings.h"

namespace game {

/// How the game was started, from its command line.
struct Options {
    engine::RunOptions run;
    /// The grown-up's settings this run starts with (--mute, --no-grown-up-gate).
    StartingSettings settings;
};

/// What the command line asks for: a run with these options, or (when
/// `exitCode` is set) only `output` printed and that exit code: 0 after
/// --help or --version, whose text goes to standard output, and 2 after a
/// mistake, whose one line goes to standard error.
struct CommandLine {
    Options options;
    std::optional<int> exitCode;
    std::string output;
};

/// Reads the arguments after the program's name. Every option is known to
/// one table, which also writes the --help text; a value comes as the next
/// argument or after "=" (--seed=7).
CommandLine parseCommandLine(const std::vector<std::string>& args);

}  // namespace game
