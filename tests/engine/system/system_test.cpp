/*
 * Checks System against a made-up host and temporary folders: where device details, preferences
 * and folders come from, how documents and resources are read and written, and which links may be
 * opened. The fixture keeps a HostEnvironment that tests alter before calling make(), so each
 * System shows the effect of the host as it stood then. File tests use real files, links and pipes
 * and compare the printed lines exactly. A recording launcher and a recording store stand in where
 * a test needs to see what System asks of them; the last test starts real programs.
 */
#include "engine/system/system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <functional>

#include "engine/core/log.h"
#include "engine/system/xdg_open_launcher.h"
#include "temp_folder.h"
#include "test_app.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::TempFolder;

const std::string MACHINE_ID = "4c0ffee1d2b34c6f9e8a7b6c5d4e3f21";

// A host of our own making: its machine id, model and variables live in `folder`.
class SystemTest : public ::testing::Test {
protected:
    SystemTest() {
        // The newline is there as in the real file; the id has to be read without depending on it.
        host.machineIdFile = folder.write("etc/machine-id", MACHINE_ID + "\n");
        // Points at nothing, so the model falls back to "PC" until a test supplies a file.
        host.modelFile = folder.path() / "no-such-model-file";
        host.variables["HOME"] = (folder.path() / "home").string();
    }

    // Fills in a documents folder below the temporary one unless the test chose its own, which
    // keeps the tests out of the user's real folder. opened is a plain pointer to the launcher the
    // new System owns: it is valid while that System lives, and the next make() points it
    // elsewhere.
    System make(SystemOptions options = {}) {
        if (!options.documentsFolder) options.documentsFolder = (folder.path() / "docs").string();
        auto launcher = std::make_unique<RecordingLauncher>();
        opened = launcher.get();
        return System(options, folder.path() / "assets", std::move(launcher), host);
    }

    TempFolder folder;
    HostEnvironment host;
    RecordingLauncher* opened = nullptr;
};

// LANGUAGE picks the words' language ahead of the locale, as gettext has it.
TEST_F(SystemTest, LanguageListsTheWantedLanguagesFirstUnderARealLocale) {
    const struct {
        std::string lang, language, uiLanguage, locale;
    } cases[] = {
        {"en_US.UTF-8", "ja:en", "ja", "en_US"},
        {"en_US.UTF-8", "zh_TW:zh_CN", "zh-Hant", "en_US"},
        {"de_DE.UTF-8", "", "de", "de_DE"},
        {"C.UTF-8", "ja:en", "en", "en_US"},  // the C locale ignores it
        {"", "ja", "en", "en_US"},
    };
    for (const auto& c : cases) {
        // Replaces the whole set of variables, HOME included, so nothing from the previous case
        // can decide the result. HOME is not missed because make() names the documents folder.
        host.variables = {{"LANG", c.lang}, {"LANGUAGE", c.language}};
        const System system = make();
        EXPECT_EQ(system.preferences().uiLanguage, c.uiLanguage) << c.lang << " " << c.language;
        EXPECT_EQ(system.preferences().localeIdentifier, c.locale) << c.lang << " " << c.language;
    }
}

// Each step adds a stronger source while the weaker ones stay set: LANG gives ja, LC_MESSAGES then
// gives zh-Hans, and LC_ALL finally gives zh_TW. After that the options override host values that
// are really present.
TEST_F(SystemTest, DefaultsComeFromTheHostAndOptionsOverrideThem) {
    host.variables["LANG"] = "ja_JP.UTF-8";
    const System plain = make();
    EXPECT_EQ(plain.deviceInfo().platformName, "Linux");
    EXPECT_EQ(plain.deviceInfo().model, "PC");
    EXPECT_EQ(plain.deviceInfo().environment, "device");
    EXPECT_EQ(plain.preferences().uiLanguage, "ja");
    EXPECT_EQ(plain.resourceFolder(), folder.path() / "assets");

    // LC_ALL outranks LC_MESSAGES, which outranks LANG.
    host.variables["LC_MESSAGES"] = "zh_CN.UTF-8";
    EXPECT_EQ(make().preferences().uiLanguage, "zh-Hans");
    host.variables["LC_ALL"] = "zh_TW.UTF-8";
    EXPECT_EQ(make().preferences().localeIdentifier, "zh_TW");

    host.modelFile = folder.write("product_name", "ThinkPad X1\n");
    EXPECT_EQ(make().deviceInfo().model, "ThinkPad X1");

    // An unset documentsFolder lets make() put in its default.
    const System pretending = make({.platformName = "Android",
                                    .model = "iPad",
                                    .environment = "simulator",
                                    .uiLanguage = "en",
                                    .localeIdentifier = "zh_HK",
                                    .deviceId = "fixed-id",
                                    .documentsFolder = std::nullopt,
                                    .resourceFolder = "elsewhere"});
    EXPECT_EQ(pretending.deviceInfo().platformName, "Android");
    EXPECT_EQ(pretending.deviceInfo().model, "iPad");
    EXPECT_EQ(pretending.deviceInfo().environment, "simulator");
    EXPECT_EQ(pretending.deviceInfo().deviceId, "fixed-id");
    EXPECT_EQ(pretending.preferences().uiLanguage, "en");
    EXPECT_EQ(pretending.preferences().localeIdentifier, "zh_HK");
    // The language part follows the locale, zh from zh_HK, and not the interface language, which
    // is en here.
    EXPECT_EQ(pretending.preferences().localeLanguage, "zh");
    // The given folder is used as it is and not joined to the default assets folder.
    EXPECT_EQ(pretending.resourceFolder(), "elsewhere");
}

// Builds System directly, since make() would fill in a documents folder and hide the default under
// test. The variable is erased first so that one call cannot influence the next. A relative
// XDG_DATA_HOME is ignored, as the XDG rules ask, and the folder falls back to .local/share below
// HOME.
TEST_F(SystemTest, DocumentsFolderIsTheProductsOwnUnderXdgDataHome) {
    auto documentsOf = [&](std::optional<std::string> dataHome) {
        host.variables.erase("XDG_DATA_HOME");
        if (dataHome) host.variables["XDG_DATA_HOME"] = *dataHome;
        return System({.deviceId = "x"}, "assets", std::make_unique<RecordingLauncher>(), host, nullptr,
                      {.documentsFolder = "bears"})
            .documentsFolder();
    };
    EXPECT_EQ(documentsOf("/data/home"), "/data/home/bears");
    EXPECT_EQ(documentsOf(std::nullopt), folder.path() / "home/.local/share/bears");
    EXPECT_EQ(documentsOf("relative/is/ignored"), folder.path() / "home/.local/share/bears");
}

// The id is 64 hex digits and the same on each start. It depends on both the machine id and the
// product's salt, so changing either one gives another id.
TEST_F(SystemTest, DeviceIdIsAStableHashOfTheMachineIdNeverTheIdItself) {
    const std::string id = make().deviceInfo().deviceId;
    EXPECT_EQ(make().deviceInfo().deviceId, id);
    EXPECT_EQ(id.size(), 64u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(id.find(MACHINE_ID), std::string::npos);

    const System otherProduct({}, "assets", nullptr, host, nullptr, {.deviceIdSalt = "another game"});
    EXPECT_NE(otherProduct.deviceInfo().deviceId, id);
    folder.write("etc/machine-id", "another machine\n");
    EXPECT_NE(make().deviceInfo().deviceId, id);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "docs"));  // nothing kept when the machine has an id
}

// A missing file and one holding just a newline both count as having no machine id. The first
// System then writes device_id.txt and the second reads it back, which is why the two agree. A
// different documents folder knows nothing of that id and gets another.
TEST_F(SystemTest, WithoutMachineIdARandomIdIsMadeOnceAndKept) {
    for (const bool fileIsEmpty : {false, true}) {
        TempFolder documents;
        if (fileIsEmpty) {
            host.machineIdFile = folder.write("etc/machine-id", "\n");
        } else {
            host.machineIdFile = folder.path() / "missing";
        }
        const SystemOptions options{.documentsFolder = documents.path().string()};
        const std::string first = make(options).deviceInfo().deviceId;
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(make(options).deviceInfo().deviceId, first);
        EXPECT_TRUE(std::filesystem::exists(documents.path() / "device_id.txt"));

        TempFolder otherDocuments;
        EXPECT_NE(make({.documentsFolder = otherDocuments.path().string()}).deviceInfo().deviceId, first);
    }
}

// The three contents are too long, hold a space and hold a control character. The old file is
// moved to device_id.txt.bad and a new id saved in its place, so the next start finds the new one
// and does not make a third.
TEST_F(SystemTest, ADamagedDeviceIdFileIsKeptAsideAndANewIdMade) {
    host.machineIdFile = folder.path() / "missing";
    for (const std::string& damaged : {std::string(5000, 'a'), std::string("two words"), std::string("id\x01")}) {
        TempFolder documents;
        documents.write("device_id.txt", damaged);
        log::Capture printed;
        const std::string id = make({.documentsFolder = documents.path().string()}).deviceInfo().deviceId;
        EXPECT_EQ(id.size(), 64u) << damaged.substr(0, 20);
        EXPECT_FALSE(printed.lines().empty());
        EXPECT_TRUE(std::filesystem::exists(documents.path() / "device_id.txt.bad"));
        EXPECT_EQ(make({.documentsFolder = documents.path().string()}).deviceInfo().deviceId, id);
    }
}

TEST_F(SystemTest, FileHelpersStayInsideTheirFolders) {
    folder.write("assets/data/locale.txt", "======\nzh-Hant\n");
    System system = make();
    log::Capture printed;

    EXPECT_EQ(system.readResource("data/locale.txt"), "======\nzh-Hant\n");
    EXPECT_EQ(system.resourcePath("Pic/a.png"), folder.path() / "assets/Pic/a.png");
    // A leading "./" is accepted and the path is left as written, not tidied up.
    EXPECT_EQ(system.documentPath("./config.txt"), folder.path() / "docs/./config.txt");

    EXPECT_FALSE(system.documentExists("saves/setting.jsn"));
    EXPECT_TRUE(system.writeDocument("saves/setting.jsn", "{\"q\":1}"));  // the folders are made on demand
    EXPECT_TRUE(system.writeDocument("saves/setting.jsn", "{\"q\":2}"));
    EXPECT_EQ(system.readDocument("saves/setting.jsn"), "{\"q\":2}");
    // Writing goes through a second file that is renamed over the document, so a leftover would
    // show up as a second entry here.
    EXPECT_THAT(std::vector<std::filesystem::directory_entry>(
                    std::filesystem::directory_iterator(folder.path() / "docs/saves"), {}),
                ::testing::SizeIs(1));  // no partial file left beside it
    EXPECT_TRUE(system.removeDocument("saves/setting.jsn"));
    EXPECT_FALSE(system.documentExists("saves/setting.jsn"));
    // Also covers the documentExists calls that said no: asking after a missing file prints
    // nothing, unlike reading or removing one.
    EXPECT_TRUE(printed.lines().empty());

    EXPECT_FALSE(system.readDocument("saves/setting.jsn"));
    EXPECT_FALSE(system.removeDocument("saves/setting.jsn"));
    EXPECT_FALSE(system.readResource("saves"));
    const std::string docs = (folder.path() / "docs").string();
    EXPECT_THAT(printed.take(), ElementsAre("SYSTEM: cannot read " + docs + "/saves/setting.jsn",
                                            "SYSTEM: cannot remove " + docs + "/saves/setting.jsn",
                                            "SYSTEM: cannot read " + (folder.path() / "assets/saves").string()));

    // A ".." anywhere in the name is refused, even in "saves/..", which would lead no further than
    // the folder itself. Absolute paths are refused too.
    for (const std::string name : {"../x", "a/../../x", "saves/..", "/etc/passwd", ""}) {
        EXPECT_FALSE(system.readDocument(name));
        EXPECT_FALSE(system.writeDocument(name, "x"));
        EXPECT_FALSE(system.documentExists(name));
        EXPECT_FALSE(system.removeDocument(name));
        EXPECT_FALSE(system.readResource(name));
        EXPECT_FALSE(system.resourcePath(name));
        EXPECT_FALSE(system.documentPath(name));
        const std::string line = "SYSTEM: refusing file name \"" + name + "\" (it must stay inside its folder)";
        // Seven calls, one line from each. take() also empties the capture, so the next name
        // starts afresh.
        EXPECT_THAT(printed.take(), ElementsAre(line, line, line, line, line, line, line));
    }
    // This is where "../x" would have landed, just beside docs.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "x"));
}

// The language tag outranks LANG here: the page gets zh-Hant although LANG says Japanese. Where
// exit is impossible, requestExit() turns into a leave request that takeLeaveRequest() hands out a
// single time; where it is possible, the exit flag is set and there is no leave request.
TEST_F(SystemTest, AHostThatNamesItselfIsTakenAtItsWordAndAPageNeverExits) {
    // What a browser's page reports: its platform, model and language, no exit.
    host.platformName = "Web";
    host.model = "iPad";
    host.languageTag = "zh-Hant-TW";
    host.variables["LANG"] = "ja_JP.UTF-8";
    host.canExit = false;
    System page = make();
    EXPECT_EQ(page.deviceInfo().platformName, "Web");
    EXPECT_EQ(page.deviceInfo().model, "iPad");
    EXPECT_EQ(page.preferences().uiLanguage, "zh-Hant");
    EXPECT_EQ(page.preferences().localeIdentifier, "zh_TW");
    EXPECT_FALSE(page.takeLeaveRequest());
    page.requestExit();
    EXPECT_FALSE(page.exitRequested());
    // The page is told once that the player asked to go.
    EXPECT_TRUE(page.takeLeaveRequest());
    EXPECT_FALSE(page.takeLeaveRequest());

    host.canExit = true;
    System desktop = make();
    desktop.requestExit();
    EXPECT_TRUE(desktop.exitRequested());
    EXPECT_FALSE(desktop.takeLeaveRequest());
}

// Records what a store is asked to make last, and what stood on the disk
// at that moment.
class RecordingStore final : public DocumentStore {
public:
    RecordingStore(std::filesystem::path folder, std::vector<std::string>& asked)
        : folder_(std::move(folder)), asked_(asked) {}
    std::filesystem::path folder() const override { return folder_; }
    bool syncFile(int) override {
        std::error_code e;
        // Looks for the partial file of setting.jsn directly in the store's folder. For a document
        // in a subfolder the answer is therefore "no", although its own partial file may well be
        // there. The error code keeps exists() from throwing.
        asked_.push_back(std::string("sync, before the rename: ") +
                         (std::filesystem::exists(folder_ / "setting.jsn.partial", e) ? "yes" : "no"));
        return true;
    }
    void flush(const std::filesystem::path& changed) override {
        // Paths are recorded relative to the store, so the store's own folder shows up as ".".
        asked_.push_back("flush " + std::filesystem::relative(changed, folder_).string());
    }

private:
    std::filesystem::path folder_;
    std::vector<std::string>& asked_;
};

TEST_F(SystemTest, EveryChangeToTheDocumentsIsMadeToLastAtOnce) {
    // Declared before the System because the store inside it keeps a reference to this list, and
    // locals are destroyed in reverse order.
    std::vector<std::string> asked;
    System system({.deviceId = "x"}, "assets", std::make_unique<RecordingLauncher>(), host,
                  std::make_unique<RecordingStore>(folder.path() / "store", asked));
    // No documents folder is named in the options; it comes from the store.
    EXPECT_EQ(system.documentsFolder(), folder.path() / "store");
    log::Capture printed;
    EXPECT_TRUE(system.writeDocument("setting.jsn", "{}"));
    // The content is synced while it is still under the partial name, and the folder is flushed
    // after the rename. The other way round, a crash could leave the final name on content that
    // never reached the disk.
    EXPECT_THAT(asked, ElementsAre("sync, before the rename: yes", "flush ."));
    asked.clear();
    EXPECT_TRUE(system.renameDocument("setting.jsn", "setting.broken"));
    EXPECT_EQ(system.readDocument("setting.broken"), "{}");
    EXPECT_TRUE(system.writeDocument("saves/setting.jsn", "{}"));
    EXPECT_TRUE(system.removeDocument("setting.broken"));
    // In order: the rename flushes the top folder, the write syncs its file and flushes saves, and
    // the removal flushes the top folder again. The read in between asks for nothing.
    EXPECT_THAT(asked, ElementsAre("flush .", "sync, before the rename: no", "flush saves", "flush ."));

    // What did not change needs no flush.
    asked.clear();
    struct stat before {};
    ASSERT_EQ(::stat((folder.path() / "store/saves/setting.jsn").c_str(), &before), 0);
    EXPECT_TRUE(system.writeDocument("saves/setting.jsn", "{}"));
    struct stat after {};
    ASSERT_EQ(::stat((folder.path() / "store/saves/setting.jsn").c_str(), &after), 0);
    // A real write would rename a new file into place and so change the inode number. An equal one
    // shows that the old file was left alone.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same bytes are not written again";
    EXPECT_FALSE(system.renameDocument("setting.jsn", "other"));
    EXPECT_FALSE(system.renameDocument("setting.jsn", "../outside"));
    EXPECT_FALSE(system.removeDocument("setting.jsn"));
    EXPECT_TRUE(asked.empty());
    // One line each for the missing source, the name that leads outside and the removal of a
    // missing file. The unchanged write succeeds in silence.
    EXPECT_EQ(printed.lines().size(), 3u);
}

// What another program (or a prank) leaves at the name the game writes
// through: it is cleared away, never followed out of the folder nor waited on.
TEST_F(SystemTest, WhatStandsAtThePartialNameIsNeverFollowedOrWaitedOn) {
    System system = make();
    const std::filesystem::path docs = folder.path() / "docs";
    const std::filesystem::path outside = folder.write("outside.txt", "not the game's");
    ASSERT_TRUE(system.writeDocument("setting.jsn", "{\"q\":1}"));
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> plant;
    } cases[] = {
        {"a link out of the folder", [&](const auto& at) { std::filesystem::create_symlink(outside, at); }},
        {"a link to nowhere", [&](const auto& at) { std::filesystem::create_symlink(folder.path() / "nowhere", at); }},
        {"a pipe", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a half-written file", [](const auto& at) { std::ofstream(at) << "{\"q\":"; }},
    };
    // Each round writes a new number, from 2 to 5. Unchanged content would be skipped and the
    // planted object never met.
    int q = 1;
    for (const auto& c : cases) {
        c.plant(docs / "setting.jsn.partial");
        const std::string content = "{\"q\":" + std::to_string(++q) + "}";
        log::Capture printed;
        EXPECT_TRUE(system.writeDocument("setting.jsn", content)) << c.what;
        EXPECT_EQ(system.readDocument("setting.jsn"), content) << c.what;
        // symlink_status looks at the name itself. A plain status would follow a link and report a
        // regular file even if the planted link had been renamed into place.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(docs / "setting.jsn"))) << c.what;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(docs / "setting.jsn.partial"))) << c.what;
        EXPECT_TRUE(printed.lines().empty()) << c.what;
    }
    std::ifstream kept(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not the game's");

    // A folder there cannot be cleared: the write fails and the file stays.
    std::filesystem::create_directories(docs / "setting.jsn.partial" / "inside");
    log::Capture printed;
    EXPECT_FALSE(system.writeDocument("setting.jsn", "{}"));
    EXPECT_EQ(system.readDocument("setting.jsn"), "{\"q\":5}");
    EXPECT_THAT(printed.take(), ElementsAre("SYSTEM: cannot write " + (docs / "setting.jsn").string()));
}

// One size for writing and reading: the game never writes what it would
// refuse to read, and nothing it reads whole costs more than that size.
TEST_F(SystemTest, FilesAreWrittenAndReadWithinOneBound) {
    System system = make();
    const std::string docs = (folder.path() / "docs").string();
    // Exactly at the limit of 1048576 bytes, which is still allowed both ways; the single extra
    // byte below makes 1048577 and is refused.
    const std::string largest(System::MAX_DOCUMENT_BYTES, 'x');
    ASSERT_TRUE(system.writeDocument("setting.jsn", largest));
    EXPECT_EQ(system.readDocument("setting.jsn"), largest);
    log::Capture printed;
    EXPECT_FALSE(system.writeDocument("setting.jsn", largest + "y"));
    EXPECT_EQ(system.readDocument("setting.jsn"), largest) << "the old file is kept";
    EXPECT_THAT(printed.take(), ElementsAre("SYSTEM: cannot write " + docs +
                                            "/setting.jsn (1048577 bytes, more than the 1048576 a "
                                            "file may hold)"));

    const std::filesystem::path assets = folder.path() / "assets";
    std::filesystem::create_directories(assets / "data");
    std::filesystem::resize_file(folder.write("data_huge", ""), 1ull << 31);  // sparse: costs no disk
    // The link leads out of the assets folder, yet the read is turned down for the size of its
    // target, as the printed reason shows.
    std::filesystem::create_symlink(folder.path() / "data_huge", assets / "data/huge.txt");
    // A device has no length to compare with the limit, so the line for it carries no size.
    std::filesystem::create_symlink("/dev/zero", assets / "data/zero.txt");
    // The second line is 4097 letters, one over the limit. In the next file it is 4096 followed by
    // "\r\n", and that passes, so the carriage return does not count towards the length.
    folder.write("assets/data/long.txt", "ok\n" + std::string(System::MAX_LINE_BYTES + 1, 'x') + "\n");
    folder.write("assets/data/lines.txt", "ok\r\n" + std::string(System::MAX_LINE_BYTES, 'x') + "\r\n");
    // Nobody writes to this pipe, so a reader that opened it and waited would never come back.
    ASSERT_EQ(::mkfifo((assets / "data/pipe.txt").c_str(), 0600), 0);
    const std::string data = (assets / "data").string();
    EXPECT_FALSE(system.readResource("data/huge.txt"));
    EXPECT_FALSE(system.readTextResource("data/zero.txt"));
    // Refused for its name before the pipe is touched, hence the different line in the output.
    EXPECT_FALSE(system.readDocument("../assets/data/pipe.txt"));
    EXPECT_FALSE(system.readResource("data/pipe.txt"));
    EXPECT_FALSE(system.readTextResource("data/long.txt"));
    EXPECT_TRUE(system.readResource("data/long.txt")) << "only text is read by its lines";
    EXPECT_TRUE(system.readTextResource("data/lines.txt"));
    EXPECT_THAT(printed.take(),
                ElementsAre("SYSTEM: cannot read " + data + "/huge.txt (larger than 1048576 bytes)",
                            "SYSTEM: cannot read " + data + "/zero.txt",
                            "SYSTEM: refusing file name \"../assets/data/pipe.txt\" (it must stay "
                            "inside its folder)",
                            "SYSTEM: cannot read " + data + "/pipe.txt",
                            "SYSTEM: cannot read " + data + "/long.txt (line 2 is longer than 4096 bytes)"));
}

TEST_F(SystemTest, WriteFailureIsReported) {
    // A plain file stands where the documents folder should be, so neither the folder nor anything
    // in it can be created.
    const std::filesystem::path blocker = folder.write("blocker", "a file where the folder should be");
    System system = make({.documentsFolder = blocker.string()});
    log::Capture printed;
    EXPECT_FALSE(system.writeDocument("setting.jsn", "{}"));
    EXPECT_THAT(printed.lines(), ElementsAre("SYSTEM: cannot write " + (blocker / "setting.jsn").string()));
}

// Schemes match in any letter case, but something has to follow them: "http:" and "mailto:" alone
// are refused. "--help" could be read as an option by the program that opens links, and a line
// break is refused even behind a good scheme.
TEST_F(SystemTest, OpensOnlyWebAndMailLinks) {
    System system = make();
    const struct {
        std::string url;
        bool opens;
    } cases[] = {
        {"http://example.com/rate", true},
        {"HTTPS://example.com/notice?id=3", true},
        {"MailTo:help@example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"http:", false},
        {"mailto:", false},
        {"--help", false},
        {"example.com", false},
        {"http://example.com/\nrm -rf", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        log::Capture printed;
        EXPECT_EQ(system.openUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(printed.lines().size(), c.opens ? 0u : 1u) << c.url;
        if (c.opens) expected.push_back(c.url);
    }
    // Compares the launcher's complete record, so a refused link that still reached it would show
    // up here.
    EXPECT_EQ(opened->opened(), expected);

    log::Capture printed;
    // The line break is printed as "?", which keeps the refused text from spreading over two log
    // lines.
    system.openUrl("file:///etc/passwd\n");
    EXPECT_THAT(printed.lines(),
                ElementsAre("SYSTEM: refusing to open \"file:///etc/passwd?\" (only http, https and mailto links)"));
}

// openUrl answers true as soon as the gate has taken the link, although nothing has been opened
// yet. The gate may keep the function it is given and call it later, and the launcher sees the
// link at that moment.
TEST_F(SystemTest, TheLinkGateDecidesWhenALinkOpens) {
    System system = make();
    std::vector<std::string> asked;
    std::function<void()> letThrough;
    system.setLinkGate([&](const std::string& url, std::function<void()> open) {
        asked.push_back(url);
        letThrough = std::move(open);
    });
    EXPECT_TRUE(system.openUrl("https://example.com/rate"));
    EXPECT_FALSE(system.openUrl("file:///etc/passwd"));  // refused before the gate
    EXPECT_EQ(asked, std::vector<std::string>{"https://example.com/rate"});
    EXPECT_TRUE(opened->opened().empty());
    letThrough();
    EXPECT_EQ(opened->opened(), std::vector<std::string>{"https://example.com/rate"});
}

TEST(XdgOpenLauncher, StartsTheProgramAndLeavesNoZombies) {
    // The program "true" ignores its arguments and ends at once, so no browser is needed.
    XdgOpenLauncher launcher("true");
    EXPECT_TRUE(launcher.open("http://example.com/"));
    EXPECT_TRUE(launcher.open("mailto:help@example.com"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // reapFinished() collects the children that have ended and returns how many are still running.
    // The deadline bounds the loop, and the check after it fails if a child is left.
    while (launcher.reapFinished() > 0 && std::chrono::steady_clock::now() < deadline) {
    }
    EXPECT_EQ(launcher.reapFinished(), 0u);

    // A finished opener is collected by the next frame, without waiting for another link.
    auto app = testing::makeTestApp(1, {.launcher = std::make_unique<XdgOpenLauncher>("true")});
    ASSERT_TRUE(app->system().openUrl("https://example.com/"));
    siginfo_t ended{};
    // WNOWAIT waits for the child to end but leaves it uncollected, so the frame that follows has
    // to be what collects it. P_ALL is enough because the first launcher's children are already
    // gone.
    ASSERT_EQ(::waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT), 0);  // ended, not yet collected
    app->runFrame();
    // waitpid gives -1 with ECHILD when the process has no children at all; an uncollected one
    // would have given its process id.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "no child is left, not even a zombie";
    EXPECT_EQ(errno, ECHILD);

    XdgOpenLauncher missing("fruitbears-no-such-program");
    log::Capture printed;
    // The failure to start is known before open() returns, so the caller gets false and the line
    // names the system's reason.
    EXPECT_FALSE(missing.open("http://example.com/"));
    EXPECT_THAT(printed.lines(),
                ElementsAre("SYSTEM: cannot start fruitbears-no-such-program: No such file or directory"));
}

}  // namespace
}  // namespace engine
