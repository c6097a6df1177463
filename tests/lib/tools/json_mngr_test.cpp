/*
 * Checks saving JSON tables to files and loading them back, in the documents folder and in the
 * read-only resources. The fixture places both under one temporary folder, and tests write raw
 * files there to stand for empty, broken or wrongly typed content. Results are checked together
 * with the captured log lines.
 */
#include "lib/tools/json_mngr.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "system/temp_folder.h"

namespace lib {
namespace {

class JsonMngrTest : public ::testing::Test {
protected:
    JsonMngrTest() : system(options(), folder.path() / "resources") {}
    engine::SystemOptions options() {
        engine::SystemOptions o;
        o.documentsFolder = (folder.path() / "documents").string();
        o.deviceId = "x";
        return o;
    }
    engine::log::Capture capture;
    // Must stay declared before `system`: members are built in this order, and the initialiser of
    // `system` takes its paths from the folder.
    engine::testing::TempFolder folder;
    engine::System system;
};

TEST_F(JsonMngrTest, SavedTablesLoadBack) {
    const nlohmann::json table = {{"q", 3}, {"name", "熊"}, {"list", {1, 2}}};
    EXPECT_TRUE(JsonMngr::saveTable(system, table, "t.json"));
    EXPECT_EQ(JsonMngr::loadTable(system, "t.json"), table);
}

// An empty file loads as an empty table, while a missing or broken one gives no value. None of
// these prints a line.
TEST_F(JsonMngrTest, LoadOfEmptyMissingAndBrokenFiles) {
    folder.write("documents/empty.json", "");
    folder.write("documents/broken.json", "{\"a\":");
    folder.write("resources/data.json", "[1]");
    EXPECT_EQ(JsonMngr::loadTable(system, "empty.json"), nlohmann::json::object());
    EXPECT_EQ(JsonMngr::loadTable(system, "missing.json"), std::nullopt);
    EXPECT_EQ(JsonMngr::loadTable(system, "broken.json"), std::nullopt);
    EXPECT_EQ(JsonMngr::loadTable(system, "data.json", BaseFolder::Resources), nlohmann::json::array({1}));
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(JsonMngrTest, WrongTablesAndPathsPrintTheirLines) {
    folder.write("documents/number.json", "42");
    // The number is still returned; the wrong type shows only in the printed line.
    EXPECT_EQ(JsonMngr::loadTable(system, "number.json"), 42);
    EXPECT_FALSE(JsonMngr::saveTable(system, "text", "t.json"));
    // A null value counts as no argument, so its line says "got: 0" and not a wrong type.
    EXPECT_FALSE(JsonMngr::saveTable(system, nlohmann::json(), "t.json"));
    EXPECT_FALSE(JsonMngr::saveTable(system, nlohmann::json::object(), "../outside.json"));
    // Resources can be loaded but not saved, and the refusal prints the same line as a path that
    // leaves the folder.
    EXPECT_FALSE(JsonMngr::saveTable(system, nlohmann::json::object(), "data.json", BaseFolder::Resources));
    EXPECT_EQ(JsonMngr::loadTable(system, "../outside.json"), std::nullopt);
    const std::string who = " on [class JsonMngr (JsonMngr)]";
    for (const std::string& line : std::vector<std::string>{
             "ERROR: Bad return from function 'loadTable' (expect: table, got: number).",
             "ERROR: Bad argument #1 to function 'saveTable' (expect: table, got: string)" + who + " .",
             "ERROR: Incorrect argument count to function 'saveTable' (expect: 1, got: 0)" + who + " .",
             "WARNING: Calling 'saveTable()'" + who + " failed. Cannot find file:../outside.json",
             "WARNING: Calling 'saveTable()'" + who + " failed. Cannot find file:data.json",
             "WARNING: Calling 'loadTable()'" + who + " failed. Cannot find file:../outside.json",
         }) {
        EXPECT_TRUE(capture.contains(line)) << line;
    }
}

}  // namespace
}  // namespace lib
