#include "engine/system/system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/system/xdg_open_launcher.h"
#include "temp_folder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::TempFolder;

const std::string MACHINE_ID = "4c0ffee1d2b34c6f9e8a7b6c5d4e3f21";

// A host of our own making: its machine id, model and variables live in `folder`.
class SystemTest : public ::testing::Test {
protected:
    SystemTest() {
        host.machineIdFile = folder.write("etc/machine-id", MACHINE_ID + "\n");
        host.modelFile = folder.path() / "no-such-model-file";
        host.variables["HOME"] = (folder.path() / "home").string();
    }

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
    EXPECT_EQ(pretending.preferences().localeLanguage, "zh");
    EXPECT_EQ(pretending.resourceFolder(), "elsewhere");
}

TEST_F(SystemTest, DocumentsFolderFollowsXdgDataHome) {
    auto documentsOf = [&](std::optional<std::string> dataHome) {
        host.variables.erase("XDG_DATA_HOME");
        if (dataHome) host.variables["XDG_DATA_HOME"] = *dataHome;
        return System({.deviceId = "x"}, "assets", std::make_unique<RecordingLauncher>(), host).documentsFolder();
    };
    EXPECT_EQ(documentsOf("/data/home"), "/data/home/fruitbears");
    EXPECT_EQ(documentsOf(std::nullopt), folder.path() / "home/.local/share/fruitbears");
    EXPECT_EQ(documentsOf("relative/is/ignored"), folder.path() / "home/.local/share/fruitbears");
}

TEST_F(SystemTest, DeviceIdIsAStableHashOfTheMachineIdNeverTheIdItself) {
    const std::string id = make().deviceInfo().deviceId;
    EXPECT_EQ(make().deviceInfo().deviceId, id);
    EXPECT_EQ(id.size(), 64u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(id.find(MACHINE_ID), std::string::npos);

    folder.write("etc/machine-id", "another machine\n");
    EXPECT_NE(make().deviceInfo().deviceId, id);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "docs"));  // nothing kept when the machine has an id
}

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
    EXPECT_EQ(system.documentPath("./config.txt"), folder.path() / "docs/./config.txt");

    EXPECT_FALSE(system.documentExists("saves/setting.jsn"));
    EXPECT_TRUE(system.writeDocument("saves/setting.jsn", "{\"q\":1}"));  // the folders are made on demand
    EXPECT_TRUE(system.writeDocument("saves/setting.jsn", "{\"q\":2}"));
    EXPECT_EQ(system.readDocument("saves/setting.jsn"), "{\"q\":2}");
    EXPECT_THAT(std::vector<std::filesystem::directory_entry>(
                    std::filesystem::directory_iterator(folder.path() / "docs/saves"), {}),
                ::testing::SizeIs(1));  // no partial file left beside it
    EXPECT_TRUE(system.removeDocument("saves/setting.jsn"));
    EXPECT_FALSE(system.documentExists("saves/setting.jsn"));
    EXPECT_TRUE(printed.lines().empty());

    EXPECT_FALSE(system.readDocument("saves/setting.jsn"));
    EXPECT_FALSE(system.removeDocument("saves/setting.jsn"));
    EXPECT_FALSE(system.readResource("saves"));
    const std::string docs = (folder.path() / "docs").string();
    EXPECT_THAT(printed.take(), ElementsAre("SYSTEM: cannot read " + docs + "/saves/setting.jsn",
                                            "SYSTEM: cannot remove " + docs + "/saves/setting.jsn",
                                            "SYSTEM: cannot read " + (folder.path() / "assets/saves").string()));

    for (const std::string name : {"../x", "a/../../x", "saves/..", "/etc/passwd", ""}) {
        EXPECT_FALSE(system.readDocument(name));
        EXPECT_FALSE(system.writeDocument(name, "x"));
        EXPECT_FALSE(system.documentExists(name));
        EXPECT_FALSE(system.removeDocument(name));
        EXPECT_FALSE(system.readResource(name));
        EXPECT_FALSE(system.resourcePath(name));
        EXPECT_FALSE(system.documentPath(name));
        const std::string line = "SYSTEM: refusing file name \"" + name + "\" (it must stay inside its folder)";
        EXPECT_THAT(printed.take(), ElementsAre(line, line, line, line, line, line, line));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "x"));
}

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

// Counts the flushes a store is asked for.
class CountingStore final : public DocumentStore {
public:
    explicit CountingStore(std::filesystem::path folder, int& flushes)
        : folder_(std::move(folder)), flushes_(flushes) {}
    std::filesystem::path folder() const override { return folder_; }
    void flush() override { ++flushes_; }

private:
    std::filesystem::path folder_;
    int& flushes_;
};

TEST_F(SystemTest, EveryChangeToTheDocumentsIsFlushedAtOnce) {
    int flushes = 0;
    System system({.deviceId = "x"}, "assets", std::make_unique<RecordingLauncher>(), host,
                  std::make_unique<CountingStore>(folder.path() / "store", flushes));
    EXPECT_EQ(system.documentsFolder(), folder.path() / "store");
    log::Capture printed;
    EXPECT_TRUE(system.writeDocument("setting.jsn", "{}"));
    EXPECT_EQ(flushes, 1);
    EXPECT_TRUE(system.renameDocument("setting.jsn", "setting.broken"));
    EXPECT_EQ(flushes, 2);
    EXPECT_EQ(system.readDocument("setting.broken"), "{}");
    EXPECT_TRUE(system.removeDocument("setting.broken"));
    EXPECT_EQ(flushes, 3);

    // What did not change needs no flush.
    EXPECT_FALSE(system.renameDocument("setting.jsn", "other"));
    EXPECT_FALSE(system.renameDocument("setting.jsn", "../outside"));
    EXPECT_FALSE(system.removeDocument("setting.jsn"));
    EXPECT_EQ(flushes, 3);
    EXPECT_EQ(printed.lines().size(), 3u);
}

TEST_F(SystemTest, WriteFailureIsReported) {
    const std::filesystem::path blocker = folder.write("blocker", "a file where the folder should be");
    System system = make({.documentsFolder = blocker.string()});
    log::Capture printed;
    EXPECT_FALSE(system.writeDocument("setting.jsn", "{}"));
    EXPECT_THAT(printed.lines(), ElementsAre("SYSTEM: cannot write " + (blocker / "setting.jsn").string()));
}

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
    EXPECT_EQ(opened->opened(), expected);

    log::Capture printed;
    system.openUrl("file:///etc/passwd\n");
    EXPECT_THAT(printed.lines(),
                ElementsAre("SYSTEM: refusing to open \"file:///etc/passwd?\" (only http, https and mailto links)"));
}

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
    XdgOpenLauncher launcher("true");
    EXPECT_TRUE(launcher.open("http://example.com/"));
    EXPECT_TRUE(launcher.open("mailto:help@example.com"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (launcher.reapFinished() > 0 && std::chrono::steady_clock::now() < deadline) {
    }
    EXPECT_EQ(launcher.reapFinished(), 0u);

    XdgOpenLauncher missing("fruitbears-no-such-program");
    log::Capture printed;
    EXPECT_FALSE(missing.open("http://example.com/"));
    EXPECT_THAT(printed.lines(),
                ElementsAre("SYSTEM: cannot start fruitbears-no-such-program: No such file or directory"));
}

}  // namespace
}  // namespace engine
