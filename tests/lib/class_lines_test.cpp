/*
 * Pins the exact text the helpers in lines write to the log: one call for each kind of message is
 * captured and the whole list is compared, so order, severity prefix, spacing and punctuation
 * count.
 */
#include "lib/tools/class_lines.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace lib {
namespace {

TEST(ClassLinesTest, EveryLineWordForWord) {
    engine::log::Capture capture;
    // The subject text already holds its square brackets; the message puts " on " before it and "
    // ." behind it.
    const std::string who = lines::classText("AppInfo", "AppInfo");
    lines::argumentCount("initInfo", 2, 1, who);
    lines::badArgument(1, "initInfo", "number", "string", who);
    lines::badReturn("getText", "string", "nil");
    lines::readOnlyProperty("uid");
    lines::abstractNew("JsonMngr");
    lines::operationFailed("addChild", lines::objectText("Div", "1"), "Not alignable.", true);
    EXPECT_EQ(
        capture.lines(),
        (std::vector<std::string>{
            "ERROR: Incorrect argument count to function 'initInfo' (expect: 2, got: 1) on [class AppInfo (AppInfo)] .",
            "ERROR: Bad argument #1 to function 'initInfo' (expect: number, got: string) on [class AppInfo (AppInfo)] "
            ".",
            "ERROR: Bad return from function 'getText' (expect: string, got: nil).",
            "WARNING: Attempt to set property 'uid' (A constant or a read-only variable).",
            "ERROR: Attempt to creat object(call method 'new()') of abstract class 'JsonMngr'.",
            "ERROR: Calling 'addChild()' on [object Div (1)] failed. Not alignable.",
        }));
}

}  // namespace
}  // namespace lib
