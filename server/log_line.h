#pragma once

#include <string>

namespace service {

/// Prints `line` and a line end to stdout in one piece and flushes it, so
/// the lines of several threads never mix.
void printLine(const std::string& line);

}  // namespace service
