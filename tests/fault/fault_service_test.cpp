// The game against a service that is down, slow or answers nonsense: each
// time it plays on with a warning and the player's files stay whole.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fault_run.h"
#include "net/local_http_server.h"
#include "system/temp_folder.h"

namespace game::fault {
namespace {

using engine::testing::LocalHttpServer;
using engine::testing::Reply;

// `head` is the status line and may carry further headers after a line break. No Content-Length is
// sent, so the body ends where the connection closes.
std::string raw(const std::string& head, const std::string& body) {
    return "HTTP/1.1 " + head + "\r\nConnection: close\r\n\r\n" + body;
}

// Balanced brackets, twice `depth` bytes long: 2 gives "[[]]".
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct ServiceFault {
    const char* name;
    Reply reply;
    // Null when the update itself goes through and only a single setting is refused, which prints
    // an error line instead.
    const char* warning;  // printed once the update fails
};

const std::string FAILED = "WARNING: Update from server failed. ";

TEST(FaultRunTest, AMisbehavingServiceCostsAWarningAndNothingElse) {
    // The two bracket cases meet different limits: 100,000 levels are 200,000 bytes, short enough
    // to be refused for depth, while 1,000,000 levels are 2,000,000 bytes, over the 1,048,576
    // allowed. The truncated reply promises 500 bytes and closes early, so it counts as a network
    // error.
    const ServiceFault faults[] = {
        {"html", {200, "<html><body>502 Bad Gateway</body></html>"}, "Got a response that is not a JSON object."},
        {"empty", {200, ""}, "Got empty response from server."},
        {"not json", {200, "q=3&uid=4"}, "Got a response that is not a JSON object."},
        {"truncated",
         {.raw = "HTTP/1.1 200 OK\r\nContent-Length: 500\r\nConnection: close\r\n\r\n{\"error\":\"\",\"q\":"},
         "Network Error, Cannot reach server."},
        {"wrong types",
         {200, R"({"error":"","q":"abc","uid":[1],"is_register":5,"ratingURL":7,"notifyData":"x","notify":3})"},
         nullptr},
        {"error status", {500, R"({"error":"","q":5,"uid":6})"}, "Server answered with HTTP status 500."},
        {"deeply nested",
         {200, R"({"error":"","q":)" + nested(100'000) + "}"},
         "Got a response nested deeper than 32 levels."},
        {"two million brackets",
         {200, R"({"error":"","q":)" + nested(1'000'000) + "}"},
         "Got a response longer than 1048576 bytes."},
        {"oversized", {.raw = raw("200 OK", std::string(8 << 20, ' '))}, "Got a response longer than 1048576 bytes."},
        {"redirect to a file",
         {.raw = raw("302 Found\r\nLocation: file:///etc/passwd", "")},
         "Network Error, Cannot reach server."},
    };
    for (const ServiceFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        LocalHttpServer server([&](const std::string& path) -> std::optional<Reply> {
            // Only the init request gets the fault; other paths get a plain success, so the
            // expected line comes from the update alone.
            if (path.rfind("/api/init/", 0) == 0) return fault.reply;
            return Reply{200, R"({"error":""})"};
        });
        const std::string host = server.url("").substr(std::string("http://").size());
        ServiceAt at(host);
        // A new folder for each fault, so no settings carry over from the one before.
        engine::testing::TempFolder folder;
        const Launch launch = launchGame(folder.path().string());
        EXPECT_EQ(launch.failedChecks, 0);
        const std::string line =
            fault.warning ? FAILED + fault.warning : "ERROR: Setting AppInfo.q failed. Invalid argument Input.";
        // saw() compares whole lines, so the reason must match to the last character.
        EXPECT_TRUE(launch.saw(line)) << line;
        expectFilesWhole(folder.path());
        // Nothing of the answer reached the player's files.
        EXPECT_EQ(decodedFile(folder.path() / "setting.jsn")["q"], -1);
    }
}

TEST(FaultRunTest, AServiceThatIsDownNeverAnswersOrIsSlowLeavesTheGamePlaying) {
    // Shared by the three launches below, so the launch count at the end covers them all.
    engine::testing::TempFolder folder;
    {
        ServiceAt at("127.0.0.1:" + std::to_string(engine::testing::closedPort()));
        const Launch launch = launchGame(folder.path().string());
        EXPECT_EQ(launch.failedChecks, 0);
        EXPECT_TRUE(launch.saw(FAILED + "Network Error, Cannot reach server."));
    }
    {
        // Without waiting for the network the frames go on while the
        // requests hang; the run ends with them still unanswered.
        LocalHttpServer silent([](const std::string&) -> std::optional<Reply> { return std::nullopt; });
        ServiceAt at(silent.url("").substr(std::string("http://").size()));
        // The walk may finish before a request has gone out, so frames continue until the server
        // has seen one, for at most 30 seconds.
        const Launch launch =
            launchGame(folder.path().string(), /*waitForNetwork=*/false, [&] { return silent.requestsSeen() >= 1; });
        EXPECT_EQ(launch.failedChecks, 0);
        // This line would mean the request had failed instead of still hanging.
        EXPECT_FALSE(launch.saw(FAILED + "Network Error, Cannot reach server."));
        EXPECT_GE(silent.requestsSeen(), 1);
    }
    {
        // A slow service that does answer: a script-like run waits for it and
        // takes what it says.
        LocalHttpServer slow([](const std::string& path) -> std::optional<Reply> {
            // The delay holds back every answer; the launch below keeps the default of waiting for
            // the network, so the values still arrive before it ends.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (path.rfind("/api/init/", 0) == 0) return Reply{200, R"({"error":"","q":8,"uid":9})"};
            return Reply{200, R"({"error":""})"};
        });
        ServiceAt at(slow.url("").substr(std::string("http://").size()));
        EXPECT_EQ(launchGame(folder.path().string()).failedChecks, 0);
    }
    expectFilesWhole(folder.path());
    // One for each launch: the runs without an answer were counted and saved too.
    EXPECT_EQ(decodedFile(folder.path() / "setting.jsn")["launchTimes"], 3);
    // The value from the slow service, the only one of the three that answered, was kept in the
    // file.
    EXPECT_EQ(decodedFile(folder.path() / "setting.jsn")["q"], 8);
}

}  // namespace
}  // namespace game::fault
