/*
 * Builds the toolkit's message lines from fixed text and the caller's pieces, then prints them
 * through the engine log. The two text functions make the label that callers pass as `who`, and
 * the remaining functions each print one line. Nothing is stored and nothing is returned to signal
 * the failure, so a caller must still return or recover by itself.
 */
#include "lib/tools/class_lines.h"

#include "engine/core/log.h"

namespace lib::lines {

namespace {
// Takes views, so numbers can be passed as std::to_string temporaries: these live until the end of
// the calling expression, and the text is copied before that.
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (std::string_view p : pieces) out += p;
    return out;
}
}  // namespace

std::string classText(std::string_view className, std::string_view identity) {
    // For example, "JsonMngr" given twice yields "[class JsonMngr (JsonMngr)]".
    return joined({"[class ", className, " (", identity, ")]"});
}

std::string objectText(std::string_view className, std::string_view identity) {
    return joined({"[object ", className, " (", identity, ")]"});
}

void argumentCount(std::string_view operation, int expected, int got, std::string_view who) {
    engine::log::print(joined({"ERROR: Incorrect argument count to function '", operation, "' (expect: ",
                               std::to_string(expected), ", got: ", std::to_string(got), ") on ", who, " ."}));
}

// The position counts from 1, as in the callers: the first argument of saveTable is reported as
// #1.
void badArgument(int position, std::string_view operation, std::string_view expectedType, std::string_view gotType,
                 std::string_view who) {
    engine::log::print(joined({"ERROR: Bad argument #", std::to_string(position), " to function '", operation,
                               "' (expect: ", expectedType, ", got: ", gotType, ") on ", who, " ."}));
}

void badReturn(std::string_view operation, std::string_view expectedType, std::string_view gotType) {
    engine::log::print(joined(
        {"ERROR: Bad return from function '", operation, "' (expect: ", expectedType, ", got: ", gotType, ")."}));
}

void readOnlyProperty(std::string_view property) {
    engine::log::print(
        joined({"WARNING: Attempt to set property '", property, "' (A constant or a read-only variable)."}));
}

void abstractNew(std::string_view className) {
    engine::log::print(
        joined({"ERROR: Attempt to creat object(call method 'new()') of abstract class '", className, "'."}));
}

void operationFailed(std::string_view operation, std::string_view who, std::string_view message, bool asError) {
    // Unlike the other lines, this one adds no full stop, so the message must bring its own
    // ending.
    engine::log::print(
        joined({asError ? "ERROR: " : "WARNING: ", "Calling '", operation, "()'", " on ", who, " failed. ", message}));
}

}  // namespace lib::lines
