// The HTTP side of the service: cross-origin answers, the web folder, and
// clients that are odd, idle, slow, too many or trying to smuggle requests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "service_process.h"
#include "system/temp_folder.h"

namespace service::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Clock = std::chrono::steady_clock;

// The steady clock keeps the time limits below unaffected by changes to the system time.
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Counts status lines by the version and the space after it. A request line ends in "HTTP/1.1" and
// a line break, so one echoed in a body would not be counted.
int answersIn(const std::string& reply) {
    int count = 0;
    for (std::size_t at = reply.find("HTTP/1.1 "); at != std::string::npos; at = reply.find("HTTP/1.1 ", at + 1))
        ++count;
    return count;
}

// Each test gets its own folder and database and starts its services as locals of the test body.
// Those are destroyed before the fixture, so the connections in `idle` are still open on this side
// while a service goes down.
class HttpTest : public ::testing::Test {
protected:
    ~HttpTest() override {
        for (int fd : idle) ::close(fd);
    }

    /// Opens `count` connections that send nothing.
    void openIdle(const ServiceProcess& service, int count) {
        // Appends to what is already there, so the newest connection stays at the back, where
        // expectPromptAndQuiet looks for it.
        for (int i = 0; i < count; ++i) idle.push_back(service.connectIdle());
        // Looks at the whole list, earlier connections included. A failed ASSERT in a helper
        // leaves only the helper, and the test itself goes on.
        ASSERT_EQ(std::count(idle.begin(), idle.end(), -1), 0);
    }

    /// A normal request still gets its answer at once, and the service
    /// does not spin while it holds the idle connections.
    void expectPromptAndQuiet(ServiceProcess& service) {
        // `idle` must hold at least one connection by now, because back() is used below.
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(service.get("/").status, 200);
        EXPECT_LT(secondsSince(start), 1.0);
        // Only the difference matters, so the processor time spent on starting and on accepting
        // the connections does not count.
        const double cpuBefore = service.cpuSeconds();
        const Clock::time_point quietStart = Clock::now();
        pollfd watched{idle.back(), POLLIN, 0};
        ::poll(&watched, 1, 400);  // the newest idle connection is kept, so this waits it out
        // No event means the service has neither closed this connection nor sent anything on it.
        EXPECT_EQ(watched.revents, 0);
        // A quarter of the time that passed: about 0.1 s of processor time for the 400 ms wait. A
        // loop that spins would use close to all of it.
        EXPECT_LT(service.cpuSeconds() - cpuBefore, 0.25 * secondsSince(quietStart));
    }

    // Gives the same path on each call, so services started in one test share one database file.
    std::string db() const { return (folder.path() / "service.db").string(); }

    engine::testing::TempFolder folder;
    // Kept in the order of opening, oldest first. Tests rely on front() and back() for age, and
    // the destructor closes them all.
    std::vector<int> idle;
};

TEST_F(HttpTest, AnswersCarryTheAllowedOriginAndPreflightsAreAnswered) {
    std::vector<std::string> args = serviceArgs(db(), folder.path());
    ServiceProcess any(args);
    EXPECT_THAT(
        any.sendRaw(
            "GET /api/init/42 HTTP/1.1\r\nHost: x\r\nOrigin: http://tablet.example\r\nConnection: close\r\n\r\n"),
        HasSubstr("\r\nAccess-Control-Allow-Origin: *\r\n"));
    // Asks leave for the header x-fruit, which has to come back by name in
    // Access-Control-Allow-Headers.
    const std::string preflight = any.sendRaw(
        "OPTIONS /api/init/cbedaf/280 HTTP/1.1\r\nHost: x\r\nOrigin: http://tablet.example\r\n"
        "Access-Control-Request-Method: GET\r\nAccess-Control-Request-Headers: x-fruit\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(preflight, HasSubstr("HTTP/1.1 204"));
    EXPECT_THAT(preflight, HasSubstr("\r\nAccess-Control-Allow-Origin: *\r\n"));
    EXPECT_THAT(preflight, HasSubstr("\r\nAccess-Control-Allow-Methods: GET, HEAD, OPTIONS\r\n"));
    EXPECT_THAT(preflight, HasSubstr("\r\nAccess-Control-Allow-Headers: x-fruit\r\n"));
    // A preflight is only a question: nothing was made.
    EXPECT_EQ(any.getJson("/api/init/cbedaf/280")["q"], 1);

    // The arguments of the first service are used again with one option added. The configured
    // origin must show up even for an unknown path and a request that sends no Origin.
    args.insert(args.end(), {"--allow-origin", "https://play.example"});
    ServiceProcess one(args);
    EXPECT_THAT(one.sendRaw("GET /nowhere HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"),
                HasSubstr("\r\nAccess-Control-Allow-Origin: https://play.example\r\n"));
}

TEST_F(HttpTest, TheWebFolderIsServedBesideTheService) {
    folder.write("web/index.html", "<!doctype html><title>Fruit Bears</title>");
    // The length is given because the text starts with a zero byte; without it the string would
    // come out empty.
    folder.write("web/fruitbears.wasm", std::string("\0asm\1\0\0\0", 8));
    folder.write("web/fruitbears.js", "var Module;");
    // Has the same path as a service call, so that the checks at the end can tell which of the two
    // wins.
    folder.write("web/api/ads", "a file where the service answers");
    folder.write("secret.txt", "not for the web");
    std::vector<std::string> args = serviceArgs(db(), folder.path());
    args.insert(args.end(), {"--web", (folder.path() / "web").string()});
    ServiceProcess service(args);
    // The second part is a piece of a regular expression: "javascript" also matches a type with
    // "text/" in front.
    const std::pair<std::string, std::string> files[] = {
        {"/", "text/html"},
        {"/fruitbears.wasm", "application/wasm"},
        {"/fruitbears.js", "javascript"},
    };
    for (const auto& [path, type] : files) {
        const std::string reply = service.sendRaw("GET " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        EXPECT_THAT(reply, HasSubstr("HTTP/1.1 200")) << path;
        EXPECT_THAT(reply, ::testing::ContainsRegex("Content-Type: [a-z/]*" + type)) << path;
        EXPECT_THAT(reply, HasSubstr("Access-Control-Allow-Origin: *")) << path;
    }
    EXPECT_EQ(service.get("/fruitbears.wasm").body, std::string("\0asm\1\0\0\0", 8));
    EXPECT_EQ(service.getJson("/api/init/cbedaf/280")["error"], "");
    // The service's own paths are never files, whatever the folder holds.
    EXPECT_EQ(service.getJson("/api/ads")["error"], "");
    // "%61" is the letter a, so this is /api/ads once decoded. The choice between service and file
    // has to be made on the decoded path, or this spelling would reach the file.
    EXPECT_EQ(service.getJson("/%61pi/ads")["error"], "");
    EXPECT_EQ(service.get("/../secret.txt").status, 404);
    EXPECT_EQ(service.get("/missing.js").status, 404);
}

TEST_F(HttpTest, OddButWholeRequestsAreAnsweredAtOnce) {
    ServiceProcess service(serviceArgs(db(), folder.path()));
    // The request and the client's half-close arrive together.
    const Clock::time_point start = Clock::now();
    // The client has already shut its sending side, yet the service must treat that as the end of
    // the requests and not as a client that has gone.
    const std::string halfClosed = service.sendRaw("GET /api/ads HTTP/1.1\r\nHost: x\r\n\r\n", true);
    EXPECT_THAT(halfClosed, HasSubstr("HTTP/1.1 200"));
    EXPECT_THAT(halfClosed, HasSubstr("\"ads\""));
    // Two requests in one go, then the half-close: both are answered.
    const std::string pipelined =
        service.sendRaw("GET /api/ads HTTP/1.1\r\nHost: x\r\n\r\nGET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n", true);
    EXPECT_THAT(pipelined, HasSubstr("HTTP/1.1 200"));
    EXPECT_THAT(pipelined, HasSubstr("HTTP/1.1 404"));
    // Bare LF line ends are taken as CRLF, here with a pipelined second request.
    const std::string bareLf =
        service.sendRaw("GET /api/ads HTTP/1.1\nHost: x\n\nGET /nowhere HTTP/1.1\nHost: x\nConnection: close\n\n");
    EXPECT_THAT(bareLf, HasSubstr("HTTP/1.1 200"));
    EXPECT_THAT(bareLf, HasSubstr("\"ads\""));
    EXPECT_THAT(bareLf, HasSubstr("HTTP/1.1 404"));
    // Heads past the limit: the line, or the headers, too long.
    EXPECT_THAT(service.sendRaw("GET /" + std::string(30000, 'a') + " HTTP/1.1\r\n\r\n"), HasSubstr("HTTP/1.1 414"));
    // The request line is short here and the header is long, which sets 431 apart from the 414
    // above.
    const std::string padded = service.sendRaw("GET / HTTP/1.1\r\nX-Pad: " + std::string(30000, 'a') + "\r\n\r\n");
    EXPECT_THAT(padded, HasSubstr("HTTP/1.1 431"));
    EXPECT_THAT(padded, HasSubstr("{\"error\":\"request head too large\"}"));
    // Any other method gets a 405, whatever its name.
    EXPECT_THAT(service.sendRaw("FETCH /api/ads HTTP/1.1\r\nHost: x\r\n\r\n"), HasSubstr("HTTP/1.1 405"));
    // A POST without a length is refused without waiting for a body.
    EXPECT_THAT(service.sendRaw("POST /api/ads HTTP/1.1\r\nHost: x\r\n\r\n"), HasSubstr("HTTP/1.1 405"));
    // One limit for all the requests since `start`, so none of them can have waited for a timeout
    // of a second or more.
    EXPECT_LT(secondsSince(start), 1.0);
}

TEST_F(HttpTest, ManyIdleAndSlowConnectionsDoNotHoldUpOthers) {
    ServiceProcess service(serviceArgs(db(), folder.path()));
    // More slow clients than there are workers, each stuck in its head.
    for (int i = 0; i < 40; ++i) {
        // These heads have a request line and one header but no closing blank line, so the service
        // keeps waiting for the rest.
        idle.push_back(service.connectIdle());
        const std::string part = "GET /api/ads HTTP/1.1\r\nHost: x\r\n";
        // Without MSG_NOSIGNAL, a send to a connection the service has closed would raise SIGPIPE
        // and end the test program.
        ASSERT_EQ(::send(idle.back(), part.data(), part.size(), MSG_NOSIGNAL), ssize_t(part.size()));
    }
    // Opened after the slow ones, so the connection watched for quiet is one that has sent
    // nothing. Together 440 connections are now waiting.
    openIdle(service, 400);
    expectPromptAndQuiet(service);
}

TEST_F(HttpTest, ClientsSlowToTakeALargeFileDoNotHoldUpOthers) {
    const std::string big(8 << 20, 'w');
    folder.write("web/fruitbears.wasm", big);
    std::vector<std::string> args = serviceArgs(db(), folder.path());
    args.insert(args.end(), {"--web", (folder.path() / "web").string()});
    ServiceProcess service(args);
    // More clients than there are workers ask for the file and read nothing.
    for (int i = 0; i < 20; ++i) {
        idle.push_back(service.connectIdle());
        // Without Accept-Encoding the file comes uncompressed, and without "Connection: close" the
        // connection may stay open after it.
        const std::string request = "GET /fruitbears.wasm HTTP/1.1\r\nHost: x\r\n\r\n";
        ASSERT_EQ(::send(idle.back(), request.data(), request.size(), MSG_NOSIGNAL), ssize_t(request.size()));
    }
    const Clock::time_point start = Clock::now();
    // A small request sent while the 20 downloads are stuck; it must not queue behind them.
    EXPECT_EQ(service.getJson("/api/ads")["error"], "");
    EXPECT_LT(secondsSince(start), 1.0);
    // A slow one still gets the whole file when it reads at last.
    std::string reply;
    const auto bodyLength = [&reply] {
        const std::size_t headEnd = reply.find("\r\n\r\n");
        // Zero until the head is complete, so the loop below keeps reading. The 4 is the length of
        // the blank line that ends the head.
        return headEnd == std::string::npos ? 0 : reply.size() - headEnd - 4;
    };
    char chunk[65536];
    pollfd watched{idle.front(), POLLIN, 0};
    // The connection may stay open after the file, so the end is found by counting body bytes. The
    // time limit applies to each wait for data, not to the whole download.
    while (bodyLength() < big.size() && ::poll(&watched, 1, WAIT_LIMIT_MS) > 0) {
        const ssize_t got = ::recv(idle.front(), chunk, sizeof chunk, 0);
        // Zero is a close and a negative value an error; either leaves `reply` short, which the
        // comparison below reports.
        if (got <= 0) break;
        reply.append(chunk, std::size_t(got));
    }
    // Has to hold before the substr: npos + 4 wraps round to 3 and would compare the wrong text.
    ASSERT_NE(reply.find("\r\n\r\n"), std::string::npos);
    EXPECT_EQ(reply.substr(reply.find("\r\n\r\n") + 4), big);
}

TEST_F(HttpTest, WithFewDescriptorsTheLongestIdleConnectionMakesRoom) {
    // The limit of 256 is below the 315 idle connections and the one normal request, so at least
    // 60 of the 316 cannot be held at the same time.
    ServiceProcess service(serviceArgs(db(), folder.path()), 256);
    ASSERT_NE(service.port(), 0);
    openIdle(service, 315);
    expectPromptAndQuiet(service);
    // The oldest idle connections were closed to make room.
    pollfd oldest{idle.front(), POLLIN, 0};
    // Returns 1 as soon as the connection is closed or reset. It may wait, since the close need
    // not have reached this side yet.
    EXPECT_EQ(::poll(&oldest, 1, WAIT_LIMIT_MS), 1);
    char byte;
    // An orderly close reads as 0 and a reset as -1; a positive count would mean that the service
    // had sent data instead.
    EXPECT_LE(::recv(idle.front(), &byte, 1, 0), 0);
}

TEST_F(HttpTest, AConnectionLimitIsKept) {
    std::vector<std::string> args = serviceArgs(db(), folder.path());
    args.insert(args.end(), {"--max-connections", "20"});
    ServiceProcess service(args);
    openIdle(service, 30);
    expectPromptAndQuiet(service);
    // 30 idle and the normal request: at most 20 stay open, the newest.
    std::vector<int> closed;
    for (int fd : idle) {
        pollfd watched{fd, POLLIN, 0};
        // A timeout of 0 looks without waiting. These clients have asked nothing, so a 1 here is
        // taken as a close.
        closed.push_back(::poll(&watched, 1, 0));
    }
    // 30 idle connections and the normal request make 31; with 20 allowed, at least 11 have to be
    // gone.
    EXPECT_GE(std::count(closed.begin(), closed.end(), 1), 11);
    // The last ten entries are the newest connections, and none of them may have been picked for
    // closing.
    EXPECT_EQ(std::count(closed.end() - 10, closed.end(), 1), 0);
}

TEST_F(HttpTest, ABodyIsNeverReadAsARequestOfItsOwn) {
    ServiceProcess service(serviceArgs(db(), folder.path()));
    // The installation has to exist first, so that the hidden request below would have something
    // to change.
    const std::string q = service.getJson("/api/init/cbedaf/280")["q"].dump();
    // A whole request that would register an address if it were ever run. It travels as the body
    // of another request.
    const std::string inner = "GET /api/register?q=" + q + "&email=a%40b.example HTTP/1.1\r\nHost: x\r\n\r\n";
    char chunkSize[16];
    // Chunk sizes are written in hexadecimal: a body of 90 bytes is announced as "5a".
    std::snprintf(chunkSize, sizeof chunkSize, "%zx", inner.size());
    // The same body framed in the two ways HTTP/1.1 has: by its length, and as one chunk followed
    // by the empty chunk that ends it.
    const std::string smuggled[] = {
        "GET /health HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(inner.size()) + "\r\n\r\n" + inner,
        "GET /health HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(chunkSize) + "\r\n" +
            inner + "\r\n0\r\n\r\n",
    };
    for (const std::string& request : smuggled) {
        const std::string reply = service.sendRaw(request, true);
        // A second status line would mean that the body had been taken for a request.
        EXPECT_EQ(answersIn(reply), 1) << reply;
        EXPECT_THAT(reply, HasSubstr("\"status\":\"ok\""));
    }
    // Looks at the effect as well as the answers: the installation is still unregistered, so the
    // inner request was not carried out silently either.
    EXPECT_EQ(service.getJson("/api/init/" + q)["is_register"], "N");
}

TEST_F(HttpTest, SlowHeadsAtTheConnectionLimitDoNotLockOutRealClients) {
    std::vector<std::string> args = serviceArgs(db(), folder.path());
    args.insert(args.end(), {"--max-connections", "20"});
    ServiceProcess service(args);
    // Twice the limit of clients that send part of a head and then nothing,
    // new ones coming all the while.
    const std::string part = "GET /api/ads HTTP/1.1\r\nHost: x\r\n";
    const auto slowClient = [&] {
        // Neither the connection nor the send is checked, unlike in openIdle, because the service
        // may drop these clients at any moment.
        idle.push_back(service.connectIdle());
        ::send(idle.back(), part.data(), part.size(), MSG_NOSIGNAL);
    };
    for (int i = 0; i < 40; ++i) slowClient();
    int answered = 0;
    // Two new slow clients come before each real one, so there is fresh pressure at the limit
    // every time: 60 slow clients by the end.
    for (int i = 0; i < 10; ++i) {
        slowClient();
        slowClient();
        // Adds 1 for a 200 and 0 for anything else, so that one lost request shows up in the sum.
        answered += service.get("/api/ads").status == 200;
    }
    EXPECT_EQ(answered, 10);
}

TEST_F(HttpTest, StaticFilesStayInsideTheFolderAndAreCompressedAndRevalidated) {
    const std::string script(50000, 'j');
    folder.write("web/index.html", "<!doctype html><title>Fruit Bears</title>");
    folder.write("web/game.js", script);
    folder.write("web/manifest.webmanifest", "{}");
    folder.write("web/fruitbears.wasm", std::string(40000, '\0'));
    folder.write("web/game.0123abcd.js", "var hashed;");
    folder.write("secret.txt", "not for the web");
    // The link lies in the web folder but its target does not, so a check of the requested path
    // alone would let it through.
    std::filesystem::create_symlink(folder.path() / "secret.txt", folder.path() / "web/secret.txt");
    // A relative target is resolved from the folder of the link, so this leads to web/game.js.
    std::filesystem::create_symlink("game.js", folder.path() / "web/alias.js");
    std::vector<std::string> args = serviceArgs(db(), folder.path());
    args.insert(args.end(), {"--web", (folder.path() / "web").string()});
    ServiceProcess service(args);
    // Each line in `headers` must bring its own line end, as it is placed between Host and
    // Connection.
    const auto ask = [&](const std::string& path, const std::string& headers = "") {
        return service.sendRaw("GET " + path + " HTTP/1.1\r\nHost: x\r\n" + headers + "Connection: close\r\n\r\n");
    };
    // Tricks that lead elsewhere find nothing; a link inside the folder is followed.
    for (const std::string path : {"/game.js%00.html", "/secret.txt", "/..%2fsecret.txt", "/game.js%0a"})
        EXPECT_THAT(ask(path), ::testing::ContainsRegex("^HTTP/1.1 40[04]")) << path;
    EXPECT_THAT(ask("/alias.js"), HasSubstr("HTTP/1.1 200"));

    const struct {
        std::string path, type, cache;
    } files[] = {
        {"/", "text/html; charset=utf-8", "no-cache"},
        {"/game.js", "text/javascript; charset=utf-8", "no-cache"},
        {"/manifest.webmanifest", "application/manifest+json", "no-cache"},
        {"/fruitbears.wasm", "application/wasm", "no-cache"},
        {"/game.0123abcd.js", "text/javascript; charset=utf-8", "public, max-age=31536000, immutable"},
    };
    for (const auto& file : files) {
        // Asked without Accept-Encoding, so its ETag is that of the uncompressed form. The
        // revalidation below asks for the same form.
        const std::string plain = ask(file.path);
        EXPECT_EQ(headerOf(plain, "Content-Type"), file.type) << file.path;
        EXPECT_EQ(headerOf(plain, "Cache-Control"), file.cache) << file.path;
        EXPECT_EQ(headerOf(plain, "Vary"), "Accept-Encoding") << file.path;
        // Compressed when the client takes it, and whole even when a range is asked.
        const std::string packed = ask(file.path, "Accept-Encoding: gzip, br\r\nRange: bytes=0-9\r\n");
        EXPECT_THAT(packed, HasSubstr("HTTP/1.1 200")) << file.path;
        // Both encodings are offered, but the folder has no .br copies, so gzip is expected, even
        // for the manifest of two bytes.
        EXPECT_EQ(headerOf(packed, "Content-Encoding"), "gzip") << file.path;
        // "(none)" stands for a header that is absent, which here shows that the range was
        // ignored.
        EXPECT_EQ(headerOf(packed, "Content-Range"), "(none)") << file.path;
        EXPECT_EQ(headerOf(packed, "Accept-Ranges"), "none") << file.path;
        // A second visit moves no bytes of the file.
        const std::string again = ask(file.path, "If-None-Match: " + headerOf(plain, "ETag") + "\r\n");
        EXPECT_THAT(again, HasSubstr("HTTP/1.1 304")) << file.path;
        // A 304 must end with its head; anything after the blank line would be body bytes.
        EXPECT_EQ(again.substr(again.find("\r\n\r\n") + 4), "") << file.path;
    }
    EXPECT_EQ(service.get("/game.js").body, script);
}

TEST_F(HttpTest, PlainFilesAnswerASingleByteRange) {
    std::string bytes;
    // Neighbouring bytes differ, so a range that is off by one shows in the text: byte 90 is 'm',
    // as 90 % 26 is 12.
    for (int i = 0; i < 100; ++i) bytes += char('a' + i % 26);
    folder.write("web/game.js", bytes);
    std::vector<std::string> args = serviceArgs(db(), folder.path());
    args.insert(args.end(), {"--web", (folder.path() / "web").string()});
    ServiceProcess service(args);
    // Sends no Accept-Encoding, because ranges are offered only on the uncompressed form.
    const auto ask = [&](const std::string& headers) {
        return service.sendRaw("GET /game.js HTTP/1.1\r\nHost: x\r\n" + headers + "Connection: close\r\n\r\n");
    };
    const std::string whole = ask("");
    EXPECT_EQ(headerOf(whole, "Accept-Ranges"), "bytes");
    const std::string etag = headerOf(whole, "ETag");

    // The file has 100 bytes, so its last one is 99. "bytes=-5" means the last five, 95 to 99, and
    // "bytes=95-5000" is cut back to the same five. The start with twenty nines does not fit in 64
    // bits and counts as malformed, not as past the end.
    const struct {
        std::string headers;
        int status;
        std::string contentRange;
        // Not used for the 416 cases, whose body is the error text.
        std::size_t first, length;  // of the body in `bytes`
    } cases[] = {
        {"Range: bytes=0-9\r\n", 206, "bytes 0-9/100", 0, 10},
        {"Range: bytes=90-\r\n", 206, "bytes 90-99/100", 90, 10},
        {"Range: bytes=-5\r\n", 206, "bytes 95-99/100", 95, 5},
        {"Range: bytes=95-5000\r\n", 206, "bytes 95-99/100", 95, 5},
        {"Range: bytes=10-19\r\nIf-Range: " + etag + "\r\n", 206, "bytes 10-19/100", 10, 10},
        // Past the end.
        {"Range: bytes=100-\r\n", 416, "bytes */100", 0, 0},
        {"Range: bytes=-0\r\n", 416, "bytes */100", 0, 0},
        // Ranges not served give the whole file: several, malformed, another
        // unit, or asked of a version that changed since.
        {"Range: bytes=0-1,5-6\r\n", 200, "(none)", 0, 100},
        {"Range: bytes=9-3\r\n", 200, "(none)", 0, 100},
        {"Range: bytes=x-3\r\n", 200, "(none)", 0, 100},
        {"Range: lines=0-3\r\n", 200, "(none)", 0, 100},
        {"Range: bytes=99999999999999999999-\r\n", 200, "(none)", 0, 100},
        {"Range: bytes=0-9\r\nIf-Range: \"older\"\r\n", 200, "(none)", 0, 100},
    };
    for (const auto& c : cases) {
        const std::string reply = ask(c.headers);
        EXPECT_THAT(reply, HasSubstr("HTTP/1.1 " + std::to_string(c.status))) << c.headers;
        EXPECT_EQ(headerOf(reply, "Content-Range"), c.contentRange) << c.headers;
        const std::string body = reply.substr(reply.find("\r\n\r\n") + 4);
        // A refused range answers with JSON that explains it and with no part of the file.
        EXPECT_EQ(body, c.status == 416 ? "{\"error\":\"the range asked lies past the end of the file\"}"
                                        : bytes.substr(c.first, c.length))
            << c.headers;
    }
}

TEST_F(HttpTest, CopiesCompressedBeforehandGoToTheClientsThatTakeThem) {
    folder.write("web/fruitbears.wasm", std::string(40000, 'w'));
    // The copies hold plain words instead of compressed data, so the body tells directly which
    // file was sent.
    folder.write("web/fruitbears.wasm.br", "brotli copy");
    folder.write("web/fruitbears.wasm.gz", "gzip copy");
    folder.write("web/game.data", std::string(30000, 'd'));
    folder.write("outside.br", "not for the web");
    // Its name makes it the Brotli copy of game.data, though its target lies outside. The request
    // for it must fall back to gzip made by the service.
    std::filesystem::create_symlink(folder.path() / "outside.br", folder.path() / "web/game.data.br");
    folder.write("web/page.js", "var page;");
    folder.write("web/page.js.br", "stale copy");
    // Moves the copy to 10 seconds before its file. This has to come after both are written, since
    // writing sets the time anew.
    std::filesystem::last_write_time(
        folder.path() / "web/page.js.br",
        std::filesystem::last_write_time(folder.path() / "web/page.js") - std::chrono::seconds(10));
    std::vector<std::string> args = serviceArgs(db(), folder.path());
    args.insert(args.end(), {"--web", (folder.path() / "web").string()});
    ServiceProcess service(args);
    const auto ask = [&](const std::string& path, const std::string& accepted) {
        return service.sendRaw("GET " + path + " HTTP/1.1\r\nHost: x\r\nAccept-Encoding: " + accepted +
                               "\r\nConnection: close\r\n\r\n");
    };
    // "br;q=0" refuses Brotli, so the gzip copy is next, while "gzip;q=0.5" still accepts gzip.
    // The client of page.js takes only Brotli and the copy is stale, so it gets the plain file.
    const struct {
        std::string path, accepted, encoding, body;  // body empty: compressed here, not a copy
    } cases[] = {
        {"/fruitbears.wasm", "gzip, deflate, br", "br", "brotli copy"},
        {"/fruitbears.wasm", "br;q=0, gzip", "gzip", "gzip copy"},
        {"/fruitbears.wasm", "gzip;q=0.5", "gzip", "gzip copy"},
        {"/fruitbears.wasm", "identity", "(none)", std::string(40000, 'w')},
        // A copy leading out of the folder, or older than its file, is not sent.
        {"/game.data", "br, gzip", "gzip", ""},
        {"/page.js", "br", "(none)", "var page;"},
    };
    for (const auto& c : cases) {
        const std::string answer = ask(c.path, c.accepted);
        EXPECT_EQ(headerOf(answer, "Content-Encoding"), c.encoding) << c.path << " " << c.accepted;
        EXPECT_EQ(headerOf(answer, "Vary"), "Accept-Encoding") << c.path << " " << c.accepted;
        const std::string body = answer.substr(answer.find("\r\n\r\n") + 4);
        // Bytes compressed by the service are not spelled out in the table; for them only the
        // headers and the check below apply.
        if (!c.body.empty()) {
            EXPECT_EQ(body, c.body) << c.path << " " << c.accepted;
        }
        EXPECT_EQ(body.find("not for the web"), std::string::npos) << c.path << " " << c.accepted;
    }
    // Each form has its own ETag, so a cache never answers one with another.
    EXPECT_NE(headerOf(ask("/fruitbears.wasm", "br"), "ETag"), headerOf(ask("/fruitbears.wasm", "gzip"), "ETag"));
    // Offsets into a copy would not be the file's: it goes whole.
    const std::string ranged = service.sendRaw(
        "GET /fruitbears.wasm HTTP/1.1\r\nHost: x\r\nAccept-Encoding: br\r\nRange: bytes=0-3\r\nConnection: "
        "close\r\n\r\n");
    EXPECT_THAT(ranged, HasSubstr("HTTP/1.1 200"));
    EXPECT_EQ(headerOf(ranged, "Accept-Ranges"), "none");
    // All 11 bytes of the copy arrive although only the first four were asked for.
    EXPECT_EQ(ranged.substr(ranged.find("\r\n\r\n") + 4), "brotli copy");
}

TEST_F(HttpTest, HeadLimitsAndMethodsAnswerAsDocumented) {
    ServiceProcess service(serviceArgs(db(), folder.path()));
    const auto withHeader = [&](std::size_t bytes) {
        return service.sendRaw("GET /api/ads HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(bytes, 'p') +
                               "\r\nConnection: close\r\n\r\n");
    };
    // 12288 bytes of padding pass and 20480 do not, so the limit lies between them; the test does
    // not fix its exact place.
    EXPECT_THAT(withHeader(12 * 1024), HasSubstr("HTTP/1.1 200"));
    const std::string large = withHeader(20 * 1024);
    EXPECT_THAT(large, HasSubstr("HTTP/1.1 431"));
    EXPECT_THAT(large, HasSubstr("{\"error\":\"request head too large\"}"));
    const std::string refused = service.sendRaw("DELETE /api/ads HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(refused, HasSubstr("HTTP/1.1 405"));
    // A 405 has to name the methods that are allowed, and these are the same three that the
    // preflight lists.
    EXPECT_EQ(headerOf(refused, "Allow"), "GET, HEAD, OPTIONS");
    // HEAD, which the preflight allows, answers as GET without the body.
    const std::string head = service.sendRaw("HEAD /api/ads HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(head, HasSubstr("HTTP/1.1 200"));
    // HEAD must announce the length that GET would send, although no body follows.
    EXPECT_EQ(headerOf(head, "Content-Length"), std::to_string(service.get("/api/ads").body.size()));
    EXPECT_EQ(head.substr(head.find("\r\n\r\n") + 4), "");
}

TEST_F(HttpTest, ALogNobodyReadsHoldsUpNoRequest) {
    ServiceProcess service(serviceArgs(db(), folder.path()));
    // Far more log lines than the pipe and the log's queue hold together,
    // while nobody reads the service's output.
    std::string burst;
    // The requests go out back to back on one connection. Only the last one, added below, asks for
    // a close, which marks the end of the answers.
    for (int i = 0; i < 1000; ++i) burst += "GET /api/ads HTTP/1.1\r\nHost: x\r\n\r\n";
    burst += "GET /api/ads HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    const Clock::time_point start = Clock::now();
    int answered = 0;
    // Each round is a new connection with 1001 requests, 8008 in all. An answer held up by a full
    // log would be missing from the sum or break the time limit.
    for (int round = 0; round < 8; ++round) answered += answersIn(service.sendRaw(burst));
    EXPECT_EQ(answered, 8 * 1001);
    EXPECT_LT(secondsSince(start), 10.0);
    // The output is read only now. The line about dropped lines shows that the log did overflow;
    // without it the counts above would prove nothing about a full log.
    EXPECT_TRUE(service.awaitLine("lines dropped (the output was not read)"));
}

}  // namespace
}  // namespace service::testing
