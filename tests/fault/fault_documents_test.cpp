// The game on a documents folder it cannot write, a full disk, directories
// or dangling links where its files belong: it plays on with printed lines,
// and whatever the player's files held is still there afterwards.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fault_run.h"
#include "net/local_http_server.h"
#include "system/temp_folder.h"

namespace game::fault {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test its own folder and sends the service requests to a closed local port.
// `documents` is only a path at first: a test either prepares it or leaves the launch to create
// it.
class DocumentsFaultTest : public ::testing::Test {
protected:
    // mkdtemp makes a folder only its owner can enter, so the read and enter bits are opened to
    // the rest.
    DocumentsFaultTest() : offline("127.0.0.1:" + std::to_string(engine::testing::closedPort())) {
        // The folder is walked by another user in the read-only case.
        fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
    }

    /// A first, ordinary launch leaves both files; returns their content.
    std::pair<std::string, std::string> firstLaunch() {
        EXPECT_EQ(launchGame(documents.string()).failedChecks, 0);
        return {contentOf(documents / "setting.jsn"), contentOf(documents / "config.txt")};
    }

    ServiceAt offline;
    engine::testing::TempFolder folder;
    // Built from `folder`, so it must be declared after it.
    fs::path documents = folder.path() / "documents";
};

TEST_F(DocumentsFaultTest, AFolderThatCannotBeWrittenKeepsTheFilesAsTheyWere) {
    const auto [settings, config] = firstLaunch();
    // Permissions do not stop root: a root test plays as nobody instead.
    const bool root = ::geteuid() == 0;
    // On a directory the write bit governs creating, renaming and removing entries; the modes of
    // the files inside stay as they are.
    fs::permissions(documents, fs::perms::owner_write, fs::perm_options::remove);
    // Only the effective user changes, which is what lets the process become root again below.
    // When not root, the check passes without a call.
    ASSERT_TRUE(!root || ::seteuid(65534) == 0);
    const Launch launch = launchGame(documents.string());
    ASSERT_TRUE(!root || ::seteuid(0) == 0);
    // Write permission has to return before the fixture goes, or an ordinary user's clean-up could
    // not delete the files.
    fs::permissions(documents, fs::perms::owner_write, fs::perm_options::add);

    EXPECT_EQ(launch.failedChecks, 0);
    EXPECT_TRUE(launch.saw("SYSTEM: cannot write " + (documents / "setting.jsn").string()));
    EXPECT_EQ(contentOf(documents / "setting.jsn"), settings);
    EXPECT_EQ(contentOf(documents / "config.txt"), config);
}

TEST_F(DocumentsFaultTest, AFullDiskKeepsTheFilesAsTheyWere) {
    const auto [settings, config] = firstLaunch();
    // No file may grow past 16 bytes: every write fails as on a full disk.
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // Copying keeps the hard limit, so the soft one can be raised again afterwards without
    // privileges.
    rlimit full = before;
    full.rlim_cur = 16;
    // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error instead, so this must come before the limit is set.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    const Launch launch = launchGame(documents.string());
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(launch.failedChecks, 0);
    EXPECT_TRUE(launch.saw("SYSTEM: cannot write " + (documents / "setting.jsn").string()));
    EXPECT_EQ(contentOf(documents / "setting.jsn"), settings);
    EXPECT_EQ(contentOf(documents / "config.txt"), config);
    EXPECT_FALSE(fs::exists(documents / "setting.jsn.partial"));
}

TEST_F(DocumentsFaultTest, DirectoriesInPlaceOfTheFilesAreLeftAlone) {
    for (const char* name : {"setting.jsn", "config.txt"}) {
        fs::create_directories(documents / name);
        // A file inside keeps the directory from being replaced by a rename or removed by a plain
        // remove.
        std::ofstream(documents / name / "keep.txt") << "mine";
    }
    const Launch launch = launchGame(documents.string());
    EXPECT_EQ(launch.failedChecks, 0);
    EXPECT_TRUE(launch.saw("AppInfo DataLoaded:\tfalse"));
    for (const char* name : {"setting.jsn", "config.txt"}) EXPECT_EQ(contentOf(documents / name / "keep.txt"), "mine");
}

TEST_F(DocumentsFaultTest, DanglingLinksInPlaceOfTheFilesBecomeWholeFiles) {
    fs::create_directories(documents);
    // The folder "nowhere" does not exist, so writing through a link cannot create its target; a
    // real file has to take the link's place.
    for (const char* name : {"setting.jsn", "config.txt"})
        fs::create_symlink(folder.path() / "nowhere" / name, documents / name);
    const Launch launch = launchGame(documents.string());
    EXPECT_EQ(launch.failedChecks, 0);
    expectFilesWhole(documents);
    EXPECT_EQ(launchGame(documents.string()).failedChecks, 0);
    // The second launch reaches 2 only if it could read back the count of 1 the first one saved.
    EXPECT_EQ(decodedFile(documents / "setting.jsn")["launchTimes"], 2);
}

TEST_F(DocumentsFaultTest, ALinkOrAPipeAtAPartialNameNeitherCarriesTheWriteOutNorHoldsTheStart) {
    firstLaunch();
    const fs::path outside = folder.path() / "outside.txt";
    std::ofstream(outside) << "not the game's";
    fs::create_symlink(outside, documents / "setting.jsn.partial");
    // Opening a pipe for writing normally blocks until a reader comes, so a launch that simply
    // opened this name would hang.
    ASSERT_EQ(::mkfifo((documents / "config.txt.partial").c_str(), 0600), 0);
    const Launch launch = launchGame(documents.string());
    EXPECT_EQ(launch.failedChecks, 0);
    expectFilesWhole(documents);
    EXPECT_EQ(decodedFile(documents / "setting.jsn")["launchTimes"], 2);
    // A write that followed the link would have replaced this text.
    EXPECT_EQ(contentOf(outside), "not the game's");
}

}  // namespace
}  // namespace game::fault
