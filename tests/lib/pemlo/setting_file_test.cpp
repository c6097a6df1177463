#include "lib/pemlo/appInfo/setting_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "service_client_fixture.h"

namespace lib::pemlo::testing {
namespace {

class SettingFileTest : public ServiceClientTest {
protected:
    std::filesystem::path file(const std::string& name) const { return std::filesystem::path(documents) / name; }
    void writeFile(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories(documents);
        std::ofstream(file(name), std::ios::binary) << content;
    }
    std::string readFile(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(SettingFileTest, ChangesAreWrittenAtOnceOrAtExit) {
    start();
    SettingFile::setValue("q", 5);
    EXPECT_EQ(settingsOnDisk()["q"], 5);

    SettingFile::setSaveOnChanged(false);
    SettingFile::setValue("q", 6);
    EXPECT_EQ(settingsOnDisk()["q"], 5);
    EXPECT_EQ(SettingFile::getValue("q"), 6);
    app->finish();  // the application-exit event
    EXPECT_EQ(settingsOnDisk()["q"], 6);
}

TEST_F(SettingFileTest, SetValueWithoutAValueIsRefused) {
    start();
    SettingFile::setValue("rated", nlohmann::json());
    EXPECT_TRUE(
        capture.contains("ERROR: Incorrect argument count to function 'setValue' (expect: 2, got: 1) on [class "
                         "SettingFile (SettingFile)] ."));
    EXPECT_EQ(SettingFile::getValue("rated"), "no");
    EXPECT_EQ(SettingFile::getValue("nothing here"), nlohmann::json());
}

TEST_F(SettingFileTest, AnEmptyObjectLoadsAndMissingKeysGetTheDefaults) {
    writeFile("setting.jsn", "{}");
    start();
    EXPECT_TRUE(SettingFile::dataLoaded());
    EXPECT_EQ(settingsOnDisk(),
              (nlohmann::json{{"q", -1}, {"uid", -1}, {"launchTimes", 1}, {"registered", false}, {"rated", "no"}}));

    app->finish();  // the first run ends before the file is changed behind it
    writeFile("setting.jsn", R"({"q": 12, "launchTimes": 4, "rated": "yes", "uid": "lost", "extra": [1]})");
    start();
    EXPECT_EQ(
        settingsOnDisk(),
        (nlohmann::json{
            {"q", 12}, {"uid", -1}, {"launchTimes", 5}, {"registered", false}, {"rated", "yes"}, {"extra", {1}}}));
}

TEST_F(SettingFileTest, ABrokenFileIsKeptAsideBeforeTheDefaults) {
    const std::string tooDeep = R"({"q":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::string tooLarge = R"({"q":12,"pad":")" + std::string(engine::System::MAX_DOCUMENT_BYTES, 'x') + "\"}";
    for (const std::string& broken :
         {std::string("{\"q\": 12, \"uid\""), std::string("[1, 2, 3]"), std::string("\"text\""), tooDeep, tooLarge}) {
        SCOPED_TRACE(broken.substr(0, 40));
        if (app) app->finish();
        writeFile("setting.jsn", broken);
        start();
        EXPECT_FALSE(SettingFile::dataLoaded());
        EXPECT_EQ(readFile("setting.jsn.bad"), broken);
        EXPECT_EQ(settingsOnDisk()["launchTimes"], 1);
        EXPECT_TRUE(capture.contains(
            "WARNING: Calling 'loadFileData()' on [class SettingFile (SettingFile)] failed. "
            "The file is not a JSON object of at most 1048576 bytes and 32 levels; kept as setting.jsn.bad."));
    }
}

// A file the game may read but would have to grow past the bound to save:
// the save is refused and the file kept as it was, so the next launch still
// reads it instead of setting it aside and starting the count again.
TEST_F(SettingFileTest, AFileThatWouldGrowPastTheBoundIsKeptAsItWas) {
    // Three bytes short of the bound: no default fits in beside the padding.
    const std::string nearTheBound =
        R"({"q":17,"launchTimes":6,"pad":")" + std::string(engine::System::MAX_DOCUMENT_BYTES - 36, 'x') + "\"}";
    ASSERT_EQ(nearTheBound.size(), engine::System::MAX_DOCUMENT_BYTES - 3);
    writeFile("setting.jsn", nearTheBound);
    for (int launch = 0; launch < 2; ++launch) {
        if (app) app->finish();
        start();
        EXPECT_TRUE(SettingFile::dataLoaded());
        EXPECT_TRUE(readFile("setting.jsn") == nearTheBound);  // not printed: a megabyte
        EXPECT_FALSE(std::filesystem::exists(file("setting.jsn.bad")));
    }
    const std::string refused = "SYSTEM: cannot write " + file("setting.jsn").string() + " (";
    EXPECT_TRUE(std::any_of(capture.lines().begin(), capture.lines().end(),
                            [&](const std::string& line) { return line.rfind(refused, 0) == 0; }));
}

TEST_F(SettingFileTest, AFailedWriteLeavesTheOldFileWhole) {
    start();
    SettingFile::setValue("q", 5);
    const std::string before = readFile("setting.jsn");
    // The file is written beside itself first; a folder in that place makes
    // the write fail as a full disk would.
    std::filesystem::create_directories(file("setting.jsn.partial") / "blocked");
    SettingFile::setValue("q", 6);
    EXPECT_EQ(readFile("setting.jsn"), before);
    EXPECT_EQ(SettingFile::getValue("q"), 6);

    std::filesystem::remove_all(file("setting.jsn.partial"));
    app->finish();
    EXPECT_EQ(settingsOnDisk()["q"], 6);
}

TEST_F(SettingFileTest, AFailedRenameLeavesNoHalfFile) {
    start();
    // A folder where the file goes: the rename over it fails.
    std::filesystem::remove(file("setting.jsn"));
    std::filesystem::create_directories(file("setting.jsn") / "blocked");
    SettingFile::setValue("q", 6);
    EXPECT_TRUE(std::filesystem::is_directory(file("setting.jsn")));
    EXPECT_FALSE(std::filesystem::exists(file("setting.jsn.partial")));
    EXPECT_EQ(SettingFile::getValue("q"), 6);
}

}  // namespace
}  // namespace lib::pemlo::testing
