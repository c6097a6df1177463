/*
 * Checks that a text is cut at each match of a regular expression, and that a separator able to
 * match nothing is refused, as is a malformed one.
 */
#include "lib/tools/string_tool.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lib {
namespace {

TEST(StringToolTest, SplitCutsAtEveryMatch) {
    using Pieces = std::vector<std::string>;
    // Empty pieces are kept, at the ends too: ",a," gives three, and an empty text gives one empty
    // piece.
    const std::tuple<std::string, std::string, Pieces> cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}}, {"a,,b", ",", {"a", "", "b"}},
        {",a,", ",", {"", "a", ""}},     {"", ",", {""}},
        {"abc", ",", {"abc"}},           {"1 ;2;  3", "\\s*;\\s*", {"1", "2", "3"}},
    };
    for (const auto& [text, separator, pieces] : cases) EXPECT_EQ(StringTool::split(text, separator), pieces) << text;
}

TEST(StringToolTest, SplitRefusesSeparatorsThatMatchNothing) {
    for (const std::string separator : {"", "x*", "a?"}) {
        try {
            StringTool::split("abc", separator);
            ADD_FAILURE() << separator;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "delimiter matches empty string!");
        }
    }
    // An unclosed group must also surface as invalid_argument; std::regex_error, a runtime_error,
    // would not pass here.
    EXPECT_THROW(StringTool::split("abc", "("), std::invalid_argument);
}

}  // namespace
}  // namespace lib
