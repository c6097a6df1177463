// The nginx front of packaging/nginx: Debian's nginx before two service
// processes that share a throwaway PostgreSQL, the game's requests played
// through it while one process is killed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "engine/net/curl_http_client.h"
#include "nginx_front.h"
#include "postgres_cluster.h"
#include "service_process.h"
#include "system/temp_folder.h"

namespace service::testing {
namespace {

using ::testing::HasSubstr;
using Clock = std::chrono::steady_clock;

// The players run on their own threads while the test thread waits on the count of answers, kills
// the first process and waits again. Only after the threads are joined are the acknowledged ids
// compared with what the database holds.
TEST(FrontTest, NoRequestIsLostWhenAServiceProcessDiesBehindNginx) {
    // Being set is enough, whatever the value: a missing nginx or cluster then fails the test
    // instead of skipping it.
    const bool required = std::getenv("FRUITBEARS_REQUIRE_FRONT") != nullptr;
    std::string why;
    PostgresCluster* cluster = NginxFront::installed() ? PostgresCluster::shared(why) : nullptr;
    if (!NginxFront::installed()) why = "nginx is not installed (Debian's nginx); the front is not tested here";
    // GTEST_FAIL returns from the test, so the skip below is reached only when the front is not
    // required.
    if (!cluster && required) GTEST_FAIL() << why;
    if (!cluster) GTEST_SKIP() << why;

    engine::testing::TempFolder folder;
    const std::string wasm(300000, 'w');
    folder.write("web/index.html", "<!doctype html><title>Fruit Bears</title>");
    folder.write("web/fruitbears.wasm", wasm);
    folder.write("web/game.0123abcd.js", "var hashed;");
    // The folder must be filled before this, since files written later would have no compressed
    // copies.
    ASSERT_TRUE(NginxFront::precompress(folder.path() / "web"));

    const std::string db = cluster->newDatabase();
    // Both processes get the same database, so either can carry on with what the other has
    // written.
    ServiceProcess first({"--db", db});
    ServiceProcess second({"--db", db});
    ASSERT_NE(first.port(), 0);
    ASSERT_NE(second.port(), 0);
    NginxFront nginx(folder.path(), folder.path() / "web", {first.port(), second.port()});
    ASSERT_EQ(nginx.error(), "");

    // The recipe's files: precompressed, cached by name, revalidated otherwise.
    const auto ask = [&](const std::string& path, const std::string& headers = "") {
        return sendRawTo(nginx.port(),
                         "GET " + path + " HTTP/1.1\r\nHost: x\r\n" + headers + "Connection: close\r\n\r\n");
    };
    const std::string packed = ask("/fruitbears.wasm", "Accept-Encoding: gzip\r\n");
    EXPECT_EQ(headerOf(packed, "Content-Encoding"), "gzip");
    EXPECT_EQ(headerOf(packed, "Cache-Control"), "no-cache");
    // Brotli is checked only where the installed nginx has it; the gzip checks above hold for
    // both.
    if (NginxFront::hasBrotli()) {
        EXPECT_EQ(headerOf(ask("/fruitbears.wasm", "Accept-Encoding: br\r\n"), "Content-Encoding"), "br");
    }
    EXPECT_EQ(headerOf(ask("/game.0123abcd.js"), "Cache-Control"), "public, max-age=31536000, immutable");
    EXPECT_THAT(ask("/fruitbears.wasm", "If-None-Match: " + headerOf(ask("/fruitbears.wasm"), "ETag") + "\r\n"),
                HasSubstr("HTTP/1.1 304"));

    // The game's mix from 8 players at once: a new installation, its data, a
    // ping and the WebAssembly file, over and over; one process is killed
    // once 600 requests are answered.
    std::atomic<bool> stopping = false;
    // Counts finished requests, failed ones too, so the waits below still advance when answers go
    // wrong; the failures are collected in `failed`.
    std::atomic<int> answered = 0;
    // Guards `failed`, `madeQ` and `pinged` while the players run.
    std::mutex lock;
    std::vector<std::string> failed;
    std::set<std::int64_t> madeQ;
    std::set<std::string> pinged;
    std::vector<std::thread> players;
    for (int p = 0; p < 8; ++p) {
        players.emplace_back([&, p] {
            engine::CurlHttpClient client;
            const engine::HttpOptions options{.connectTimeoutMs = 2000, .totalTimeoutMs = 15000};
            for (int n = 0; !stopping && n < 2000; ++n) {
                // Player 3 in round 17 is "front-3-17", with the uid "880front-3-17". No name
                // comes twice, so a lost write cannot hide behind another one.
                const std::string device = "front-" + std::to_string(p) + "-" + std::to_string(n);
                const std::string uid = "880" + device;
                // Takes the lock itself, so a caller must not hold it: std::mutex is not
                // recursive. Callers lock again afterwards to record an id.
                const auto check = [&](const std::string& path, const engine::HttpResponse& reply) {
                    std::lock_guard<std::mutex> held(lock);
                    if (reply.status != 200) failed.push_back(path + " " + std::to_string(reply.status));
                    return reply.status == 200;
                };
                const std::string init = "/api/init/" + device + "/280?model=PC&locale=en";
                const engine::HttpResponse made = client.getBlocking(nginx.url(init), options);
                if (check(init, made)) {
                    // With exceptions off, a body that is not JSON gives a discarded value, for
                    // which contains() is false, instead of an exception that would end the whole
                    // test program.
                    const nlohmann::json body = nlohmann::json::parse(made.body, nullptr, false);
                    std::lock_guard<std::mutex> held(lock);
                    if (body.contains("q")) madeQ.insert(body["q"].get<std::int64_t>());
                }
                const std::string ping = "/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME1&UID=" + uid;
                if (check(ping, client.getBlocking(nginx.url(ping), options))) {
                    std::lock_guard<std::mutex> held(lock);
                    pinged.insert(uid);
                }
                const engine::HttpResponse file = client.getBlocking(nginx.url("/fruitbears.wasm"), options);
                check("/fruitbears.wasm", file);
                // A broken transfer could still carry status 200, so the bytes are compared too.
                if (file.status == 200 && file.body != wasm) {
                    std::lock_guard<std::mutex> held(lock);
                    failed.push_back("/fruitbears.wasm cut short");
                }
                answered += 3;
            }
        });
    }
    const auto waitFor = [&](int count) {
        // The deadline ends the wait if the players stall; the caller has to check the count
        // itself.
        for (const auto deadline = Clock::now() + std::chrono::seconds(20);
             answered < count && Clock::now() < deadline;)
            std::this_thread::yield();
    };
    waitFor(600);
    // SIGKILL cannot be caught, so the process gets no chance to finish its requests or close down
    // in order.
    first.stop(SIGKILL);
    // Up to 24 answers counted after this, three for each of 8 players, may belong to rounds
    // already under way; 1500 more go well beyond those.
    const int atKill = answered;
    waitFor(atKill + 1500);
    // Players look at this only between rounds, so each one finishes its three requests before the
    // join.
    stopping = true;
    for (std::thread& player : players) player.join();

    EXPECT_GE(answered, atKill + 1500);
    EXPECT_THAT(failed, ::testing::IsEmpty());
    // Every write acknowledged, through either process, is in the database.
    const nlohmann::json stored = storedData(db);
    std::set<std::int64_t> storedQ;
    for (const nlohmann::json& i : stored["installations"]) storedQ.insert(i["q"].get<std::int64_t>());
    std::set<std::string> storedUids;
    for (const nlohmann::json& ping : stored["pings"]) storedUids.insert(ping["uid"].get<std::string>());
    // The check goes one way: a stored row without an acknowledgement is allowed, as its answer
    // may have been lost in the kill.
    for (const std::int64_t q : madeQ) EXPECT_TRUE(storedQ.count(q)) << q;
    for (const std::string& uid : pinged) EXPECT_TRUE(storedUids.count(uid)) << uid;
    // The loops above would pass on empty sets. 2100 answers make about 700 rounds, so 200 pings
    // is a low floor.
    EXPECT_GT(pinged.size(), 200u);
}

}  // namespace
}  // namespace service::testing
