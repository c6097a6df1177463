#pragma once

#include <string>

namespace service {

/// Hands `line` to the log, which prints it with a line end to stdout on a
/// thread of its own, so a slow or stuck reader of the output never holds up
/// the caller. At most LOG_QUEUE_LINES wait; lines beyond are dropped, and
/// how many went is printed once the log moves again.
void printLine(const std::string& line);

/// Waits (at most `waitMs`) until every line handed over so far is printed.
void flushLog(int waitMs);

/// How many lines may wait to be printed.
inline constexpr std::size_t LOG_QUEUE_LINES = 4096;

}  // namespace service
