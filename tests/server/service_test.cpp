/*
 * Drives the real service as child processes and checks its answers, log lines, exit codes and
 * stored data. The ServiceTest cases run against the store kind given as their parameter, while
 * the later suites cover behaviour particular to PostgreSQL or SQLite. Stored data is read back
 * through storedData(), which starts another process on the same store, often while the service
 * still runs. Where a case needs a stopped service before the next step, the first one sits in a
 * block of its own, because its destructor ends the process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <latch>
#include <mutex>
#include <set>
#include <thread>

#include "postgres_cluster.h"
#include "service_process.h"
#include "store_fixture.h"
#include "system/temp_folder.h"

namespace service::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Uses the same UTC form as the stored times, so a value imported with it can be compared with the
// export as text.
std::string utcText(std::time_t time) {
    std::tm utc{};
    ::gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// App 280 has its notice as an object, app 273 in the old text form, so one config exercises both
// shapes of the answer.
const nlohmann::json CONFIG = {
    {"apps",
     {{"280",
       {{"ratingURL", "https://rate.example/280"},
        {"notice", {{"id", 5}, {"message", "New fruit!"}, {"url", "https://news.example/5"}}}}},
      {"273",
       {{"notice", {{"id", 6}, {"message", "Old form"}, {"url", "http://news.example/6"}, {"textForm", true}}}}}}},
};

using ServiceTest = StoreTest;

// Follows one installation through the game's requests: created by device and app, asked for again
// by its number, registered, then looked up in the store. The order matters, since the later steps
// use the q and uid of the first answer.
TEST_P(ServiceTest, AnswersEveryRequestOfTheGame) {
    ServiceProcess service(serviceArgs(db(), folder.path(), CONFIG));
    ASSERT_NE(service.port(), 0);
    // "cbedaf" is the scrambled "abcdef".
    const nlohmann::json first = service.getJson("/api/init/cbedaf/280?model=Pixel%207&locale=zh-Hant");
    EXPECT_EQ(first["error"], "");
    EXPECT_EQ(first["is_register"], "N");
    EXPECT_EQ(first["ratingURL"], "https://rate.example/280");
    EXPECT_EQ(first["notifyData"],
              (nlohmann::json{{"id", 5}, {"message", "New fruit!"}, {"url", "https://news.example/5"}}));
    const std::int64_t q = first["q"];
    const std::int64_t uid = first["uid"];
    EXPECT_GE(q, 0);
    EXPECT_GE(uid, 0);

    // The short form of the path names the installation by q alone and must lead to the same uid.
    const nlohmann::json data = service.getJson("/api/init/" + std::to_string(q) + "?model=PC&locale=en");
    EXPECT_EQ(data["q"], q);
    EXPECT_EQ(data["uid"], uid);
    // In text form the notice comes under "notify" as one string, with id, message and link each
    // in double brackets.
    const std::string old = service.getJson("/api/init/bca/273?model=PC&locale=en")["notify"];
    EXPECT_EQ(old, "[[6]],[[Old form]],[[http://news.example/6]]");

    const std::string qs = std::to_string(q);
    for (const std::string& path : std::vector<std::string>{
             "/api/adclick?q=" + qs + "&notifyid=5", "/api/register?q=" + qs + "&email=a%40b.example",
             "/api/ads/?key=k&l=en&code=utf8",
             "/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME1&UID=880" + std::to_string(uid), "/", "/health"}) {
        const engine::HttpResponse reply = service.get(path);
        // Status and body are checked apart, because an answer of 200 must also carry an empty
        // error text.
        EXPECT_EQ(reply.status, 200) << path;
        EXPECT_EQ(nlohmann::json::parse(reply.body, nullptr, false)["error"], "") << path;
    }
    // The first answer said "N"; the register request in the loop above is what turned it to "Y".
    EXPECT_EQ(service.getJson("/api/init/" + qs)["is_register"], "Y");
    const nlohmann::json seed = service.getJson("/api/utils/get_hash_seed/" + qs);
    EXPECT_TRUE(seed["hash_seed"].is_number_integer());
    // The seed handed out has to be the stored one. Index 0 is the installation of app 280, the
    // first one made here.
    EXPECT_EQ(storedData(db())["installations"][0]["hashSeed"], seed["hash_seed"]);
}

TEST_P(ServiceTest, InstallationsAreMadeOnceAndFoundAfterARestart) {
    nlohmann::json first;
    {
        // The block's end stops this service, so the second one has nothing but the store to
        // answer from.
        ServiceProcess service(serviceArgs(db(), folder.path()));
        first = service.getJson("/api/init/cbedaf/280");
        // The whole answers are compared, so a repeated request may change neither the numbers nor
        // any other field.
        EXPECT_EQ(service.getJson("/api/init/cbedaf/280"), first);
        // An installation is a pair of device and app: the same device under another app gets
        // another q, and another device gets another uid.
        EXPECT_NE(service.getJson("/api/init/cbedaf/273")["q"], first["q"]);
        EXPECT_NE(service.getJson("/api/init/xyz/280")["uid"], first["uid"]);
    }
    ServiceProcess again(serviceArgs(db(), folder.path()));
    EXPECT_EQ(again.getJson("/api/init/cbedaf/280"), first);
    EXPECT_EQ(again.getJson("/api/init/" + first["q"].dump())["uid"], first["uid"]);
    // Three pairs were asked for: cbedaf with 280, cbedaf with 273 and xyz with 280. The repeats
    // and the request by q added none.
    EXPECT_EQ(storedData(db())["installations"].size(), 3u);
    EXPECT_EQ(storedData(db())["installations"][0]["deviceId"], "abcdef");
}

TEST_P(ServiceTest, AnalyticsPingsAreStoredWithTimeEventAndUid) {
    ServiceProcess service(serviceArgs(db(), folder.path()));
    EXPECT_EQ(service.get("/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME3&UID=880-1").status, 200);
    // Read while the service is still running, so a ping answered with 200 must already be visible
    // to another process.
    const nlohmann::json pings = storedData(db())["pings"];
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_EQ(pings[0]["event"], "P_KT_GAME3");
    EXPECT_EQ(pings[0]["uid"], "880-1");
    EXPECT_THAT(pings[0]["time"].get<std::string>(), ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T.*Z"));
}

TEST_P(ServiceTest, BadRequestsGetAJsonErrorAndTheServiceGoesOn) {
    ServiceProcess service(serviceArgs(db(), folder.path()));
    // A malformed value is a 400, while a well-formed number that no installation has, such as 42,
    // is a 404. The twenty nines are above 9223372036854775807, the largest signed 64-bit value,
    // and so count as malformed.
    const std::pair<std::string, long> cases[] = {
        {"/nowhere", 404},
        {"/api/init/abc", 400},
        {"/api/init/99999999999999999999", 400},
        {"/api/init/42", 404},
        {"/api/init/%zz/280", 400},
        {"/api/adclick?q=1&notifyid=x", 400},
        {"/api/utils/get_hash_seed/-3", 400},
        {"/cgi-bin/zjump.pl?DATA1=other&DATA2=P_KT_GAME1", 400},
        {"/api/init/1?pad=" + std::string(20000, 'a'), 414},
    };
    for (const auto& [path, status] : cases) {
        const engine::HttpResponse reply = service.get(path);
        // The path is cut for the message, as the last case is over 20000 characters long.
        EXPECT_EQ(reply.status, status) << path.substr(0, 40);
        const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
        EXPECT_TRUE(body["error"].is_string() && !body["error"].get<std::string>().empty()) << reply.body;
    }
    EXPECT_THAT(service.sendRaw("POST / HTTP/1.1\r\nHost: x\r\n\r\n"), HasSubstr("HTTP/1.1 405"));
    // Bytes that are no request at all are answered 400 or the connection is closed.
    const std::string garbage = service.sendRaw("garbage\r\n\r\n");
    EXPECT_TRUE(garbage.empty() || garbage.rfind("HTTP/1.1 400", 0) == 0) << garbage;
    // After the bad input a normal request must still work.
    EXPECT_EQ(service.get("/").status, 200);
    // The log arrives through a pipe and may lag behind the HTTP answer, so the line is awaited
    // before the log is matched.
    ASSERT_TRUE(service.awaitLine("GET /nowhere 404"));
    EXPECT_THAT(service.log(), ::testing::Contains(::testing::MatchesRegex("GET /nowhere 404 [0-9.]+ ms")));
}

TEST_P(ServiceTest, StopsCleanlyOnSigintAndSigterm) {
    for (int signal : {SIGINT, SIGTERM}) {
        // A new process for each signal, so the second round also shows that the store opens again
        // after the first stop.
        ServiceProcess service(serviceArgs(db(), folder.path()));
        ASSERT_NE(service.port(), 0);
        EXPECT_EQ(service.stop(signal), 0) << signal;
        // stop() reads the output to its end before it returns, which makes back() the last line
        // the service printed.
        EXPECT_EQ(service.log().back(), "fruitbears-service stopped");
    }
}

TEST_P(ServiceTest, RefusesToStartOnABrokenStoreOrConfig) {
    // SQLite: a file that is no database. PostgreSQL: a database that is not
    // there, named with a password that must not be printed.
    std::string broken = db();
    if (GetParam() == StoreKind::Sqlite) {
        folder.write("service.db", "{broken");
    } else {
        // The part from the question mark on is kept from a working URL, so the server is still
        // reached and just the database name is wrong.
        broken = "postgresql://postgres:secret-word@/nowhere" + broken.substr(broken.find('?'));
    }
    // PostgreSQL gets four URLs in all: the password before the host, then as a parameter in lower
    // case, in mixed case and with one letter escaped, where %77 is "w".
    std::vector<std::string> urls = {broken};
    // The password as a parameter of the URL, however it is spelled.
    if (GetParam() == StoreKind::Postgres)
        urls.insert(urls.end(),
                    {"postgresql:///nowhere" + broken.substr(broken.find('?')) + "&password=secret-word",
                     "postgresql:///nowhere" + broken.substr(broken.find('?')) + "&PassWord=secret-word",
                     "postgresql:///nowhere" + broken.substr(broken.find('?')) + "&pass%77ord=secret-word"});
    for (const std::string& url : urls) {
        ServiceProcess refused({"--db", url});
        EXPECT_EQ(refused.port(), 0);
        // The process has already exited when stop() sends its signal. It is not reaped yet, so
        // the signal changes nothing and its own exit code 1 comes back.
        EXPECT_EQ(refused.stop(), 1);
        // An assertion rather than an expectation, because front() on an empty list would be
        // undefined.
        ASSERT_FALSE(refused.log().empty());
        EXPECT_THAT(refused.log().front(), HasSubstr("left untouched"));
        EXPECT_THAT(refused.log().front(), Not(HasSubstr("secret-word"))) << url;
    }
    // The refused file must still hold the same bytes. It is then removed so that the next start
    // cannot fail because of the store.
    if (GetParam() == StoreKind::Sqlite) {
        std::ifstream kept(folder.path() / "service.db");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{broken");
        std::filesystem::remove(folder.path() / "service.db");
    }

    // The store is usable again, so the refusal has to come from this text-form notice.
    ServiceProcess comma(serviceArgs(
        db(), folder.path(),
        {{"apps", {{"1", {{"notice", {{"id", 1}, {"message", "a, b"}, {"url", "u"}, {"textForm", true}}}}}}}}));
    EXPECT_EQ(comma.port(), 0);
    EXPECT_EQ(comma.stop(), 1);
}

TEST_P(ServiceTest, TheEarlierDataFileIsImportedOnce) {
    // The present time keeps age from being a reason for these entries to disappear.
    const std::string recent = utcText(std::time(nullptr));
    // The second installation lacks the registration, email, model and locale, so the import must
    // cope with their absence. The next numbers, 10 and 1010, lie just above those in use.
    const nlohmann::json earlier = {
        {"nextQ", 10},
        {"nextUid", 1010},
        {"installations",
         {{{"q", 4},
           {"uid", 1004},
           {"deviceId", "abcdef"},
           {"appId", "280"},
           {"hashSeed", 123456},
           {"registered", true},
           {"email", "a@b.example"},
           {"model", "PC"},
           {"locale", "en"}},
          {{"q", 9}, {"uid", 1009}, {"deviceId", "xyz"}, {"appId", "273"}, {"hashSeed", 654321}}}},
        {"pings", {{{"time", recent}, {"event", "P_KT_GAME1"}, {"uid", "8801004"}}}},
        {"clicks", {{{"time", recent}, {"q", 4}, {"notifyId", 5}}}},
    };
    const std::string file = folder.write("service-data.json", earlier.dump()).string();
    std::vector<std::string> args = serviceArgs(db(), folder.path());
    // Both starts below use these arguments, so the second one is asked to import the same file
    // again.
    args.insert(args.end(), {"--import", file});
    {
        ServiceProcess service(args);
        ASSERT_NE(service.port(), 0);
        EXPECT_THAT(service.log(), ::testing::Contains(HasSubstr("imported 2 installations, 1 pings and 1 clicks")));
        // "cbedaf" is the scrambled "abcdef": the same installation as before.
        const nlohmann::json known = service.getJson("/api/init/cbedaf/280");
        EXPECT_EQ(known["q"], 4);
        EXPECT_EQ(known["uid"], 1004);
        EXPECT_EQ(known["is_register"], "Y");
        EXPECT_EQ(service.getJson("/api/utils/get_hash_seed/9")["hash_seed"], 654321);
        const nlohmann::json fresh = service.getJson("/api/init/new-device/280");
        // New numbers must continue after the imported ones: q from 10 and uid from 1010, or they
        // could collide with an existing installation.
        EXPECT_GE(fresh["q"], 10);
        EXPECT_GT(fresh["uid"], 1009);
    }
    ServiceProcess again(args);
    ASSERT_NE(again.port(), 0);
    EXPECT_THAT(again.log(), ::testing::Contains(HasSubstr("was imported before; nothing to do")));
    const nlohmann::json stored = storedData(db());
    // Two imported installations and "new-device" make three. A second import would show here, or
    // as doubled pings and clicks in the comparisons that follow.
    EXPECT_EQ(stored["installations"].size(), 3u);
    EXPECT_EQ(stored["pings"], earlier["pings"]);
    EXPECT_EQ(stored["clicks"], earlier["clicks"]);

    // A file that is not the earlier store's changes nothing.
    const std::string bad = folder.write("bad.json", R"({"installations": [{"q": "one"}]})").string();
    // This file has text where the number q belongs, and the start ends with code 1. The count of
    // three afterwards shows that nothing of it was kept.
    ServiceProcess refused({"--db", db(), "--import", bad});
    EXPECT_EQ(refused.stop(), 1);
    EXPECT_THAT(refused.log(), ::testing::Contains(HasSubstr("nothing imported")));
    EXPECT_EQ(storedData(db())["installations"].size(), 3u);
}

TEST_P(ServiceTest, ProcessesSharingTheStoreMakeEachInstallationOnce) {
    ServiceProcess first(serviceArgs(db(), folder.path()));
    ServiceProcess second(serviceArgs(db(), folder.path()));
    ASSERT_NE(first.port(), 0);
    ASSERT_NE(second.port(), 0);
    // 8 devices, each asked for by 6 requests at once over both processes.
    constexpr int DEVICES = 8, ASKS = 6;
    // Each thread writes its own element, so no lock is needed. The -1 stays where an answer had
    // no q, and the comparisons below then show it.
    std::vector<std::int64_t> q(DEVICES * ASKS, -1);
    // The latch holds the 48 threads until the last one is ready, so that the requests hit the
    // store together and compete to create the same devices.
    std::latch start(DEVICES * ASKS);
    std::vector<std::thread> clients;
    for (int n = 0; n < DEVICES * ASKS; ++n) {
        clients.emplace_back([&, n] {
            const ServiceProcess& service = n % 2 ? first : second;
            start.arrive_and_wait();
            const std::string reply = service.sendRaw("GET /api/init/device-" + std::to_string(n % DEVICES) +
                                                      "/280 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
            const nlohmann::json body = nlohmann::json::parse(reply.substr(reply.find("\r\n\r\n") + 4), nullptr, false);
            if (body.contains("q")) q[n] = body["q"];
        });
    }
    for (std::thread& client : clients) client.join();
    std::set<std::int64_t> distinct;
    for (int n = 0; n < DEVICES * ASKS; ++n) {
        // Requests for the same device are 8 apart: request 19 must have the q of request 3. The
        // first 8 entries thus stand for the 8 devices.
        EXPECT_EQ(q[n], q[n % DEVICES]) << n;
        distinct.insert(q[n]);
    }
    EXPECT_EQ(distinct.size(), std::size_t(DEVICES));
    const nlohmann::json stored = storedData(db());
    // Equal answers alone would not reveal a surplus row, so the stored installations and their
    // uids are counted too.
    EXPECT_EQ(stored["installations"].size(), std::size_t(DEVICES));
    std::set<std::int64_t> uids;
    for (const nlohmann::json& i : stored["installations"]) uids.insert(i["uid"].get<std::int64_t>());
    EXPECT_EQ(uids.size(), std::size_t(DEVICES));
}

TEST_P(ServiceTest, PingsOlderThanTheKeptDaysAreTrimmed) {
    const std::time_t now = std::time(nullptr);
    // With 30 days kept, the pings from 2020 and from 31 days ago must go and the one from 29 days
    // ago must stay. 86400 is the number of seconds in a day.
    const nlohmann::json earlier = {
        {"pings",
         {{{"time", "2020-01-01T00:00:00Z"}, {"event", "P_KT_GAME1"}, {"uid", "880-1"}},
          {{"time", utcText(now - 31 * 86400)}, {"event", "P_KT_GAME2"}, {"uid", "880-1"}},
          {{"time", utcText(now - 29 * 86400)}, {"event", "P_KT_GAME3"}, {"uid", "880-1"}}}}};
    const std::string file = folder.write("service-data.json", earlier.dump()).string();
    std::vector<std::string> args = serviceArgs(db(), folder.path());
    args.insert(args.end(), {"--import", file, "--keep-days", "30"});
    ServiceProcess service(args);
    // Trimming is announced in the log, and reading the store before that line could still find
    // the old pings.
    EXPECT_TRUE(service.awaitLine("store: trimmed 2 pings"));
    const nlohmann::json pings = storedData(db())["pings"];
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_EQ(pings[0]["event"], "P_KT_GAME3");
}

// Four clients send pings while the service is killed without warning. Whatever was answered with
// 200 before that must be in the store after a restart.
TEST_P(ServiceTest, AKilledServiceLosesNoAcknowledgedWrite) {
    std::vector<std::string> acknowledged;
    std::mutex lock;
    std::condition_variable answered;
    std::atomic<bool> killed = false;
    {
        ServiceProcess service(serviceArgs(db(), folder.path()));
        ASSERT_NE(service.port(), 0);
        std::vector<std::thread> clients;
        for (int t = 0; t < 4; ++t) {
            clients.emplace_back([&, t] {
                for (int n = 0; n < 200 && !killed; ++n) {
                    const std::string uid = "880-" + std::to_string(t) + "-" + std::to_string(n);
                    const std::string reply =
                        service.sendRaw("GET /cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME1&UID=" + uid +
                                        " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
                    // A ping without a 200 is not recorded, which includes the empty reply of a
                    // connection cut by the kill.
                    if (reply.rfind("HTTP/1.1 200", 0) != 0) continue;
                    std::lock_guard<std::mutex> held(lock);
                    acknowledged.push_back(uid);
                    answered.notify_all();
                }
            });
        }
        {
            std::unique_lock<std::mutex> held(lock);
            // Waits until 100 pings are confirmed, so the kill falls amid the up to 800 requests.
            // The time limit keeps a slow run from hanging, and the count is checked at the end.
            answered.wait_for(held, std::chrono::milliseconds(WAIT_LIMIT_MS),
                              [&] { return acknowledged.size() >= 100; });
        }
        service.stop(SIGKILL);
        // Set after the kill, so the clients are still sending when it strikes. They use
        // `service`, so they must be joined before the block destroys it.
        killed = true;
        for (std::thread& client : clients) client.join();
    }
    ServiceProcess restarted(serviceArgs(db(), folder.path()));
    ASSERT_NE(restarted.port(), 0);
    const nlohmann::json data = storedData(db());
    std::set<std::string> stored;
    for (const nlohmann::json& ping : data["pings"]) stored.insert(ping["uid"].get<std::string>());
    EXPECT_GE(acknowledged.size(), 100u);
    // Checked in one direction: a stored ping whose answer was lost in the kill is allowed, a
    // confirmed one that is missing is not.
    for (const std::string& uid : acknowledged) EXPECT_TRUE(stored.count(uid)) << uid;
}

// The two stores may treat such bytes differently, so the service has to refuse them itself, with
// one status and one message for both.
TEST_P(ServiceTest, BytesThatAreNotTextGetTheSameAnswerFromEitherStore) {
    ServiceProcess service(serviceArgs(db(), folder.path()));
    const std::string q = service.getJson("/api/init/cbedaf/280")["q"].dump();
    const std::string ping = "/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME1&UID=";
    // Invalid UTF-8 (a lone continuation byte, a cut sequence, an overlong
    // slash, a surrogate) and NUL, in a parameter, a path piece or a device.
    for (const std::string& target : std::vector<std::string>{
             ping + "880%80", ping + "880%E2%82", ping + "880%C0%AF", ping + "880%ED%A0%80", ping + "880%00x",
             "/api/init/" + q + "?model=PC%00&locale=en", "/api/init/cb%FFdaf/280", "/api/init/cbedaf/2%0080",
             "/api/register?q=" + q + "&email=a%40b%FF"}) {
        const engine::HttpResponse reply = service.get(target);
        EXPECT_EQ(reply.status, 400) << target;
        EXPECT_EQ(nlohmann::json::parse(reply.body, nullptr, false)["error"],
                  "the request holds bytes that are not UTF-8 text")
            << target;
    }
    // Text of any script is kept as it came.
    EXPECT_EQ(service.get(ping + "880-%E6%9E%9C%F0%9F%90%BB").status, 200);
    const nlohmann::json stored = storedData(db());
    // The refused pings left nothing behind, so the single row is the valid one. Its escapes
    // decode to U+679C and U+1F43B.
    ASSERT_EQ(stored["pings"].size(), 1u);
    EXPECT_EQ(stored["pings"][0]["uid"], "880-\u679c\U0001F43B");
    // The registration with the invalid email was refused as a whole, so the field is still empty.
    EXPECT_EQ(stored["installations"][0]["email"], "");
}

FRUITBEARS_FOR_EACH_STORE(ServiceTest);

// Tests of the PostgreSQL store alone, in the test process's throwaway cluster.
class PostgresStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        cluster = PostgresCluster::shared(why);
        // With the variable set, a missing PostgreSQL fails the tests instead of skipping them, so
        // a run that is meant to cover it cannot pass without it.
        if (!cluster && std::getenv("FRUITBEARS_REQUIRE_POSTGRES")) GTEST_FAIL() << why;
        if (!cluster) GTEST_SKIP() << why;
    }

    engine::testing::TempFolder folder;
    // Belongs to PostgresCluster::shared() and serves the other tests of this process too, so a
    // test has to leave it running.
    PostgresCluster* cluster = nullptr;
};

TEST_F(PostgresStoreTest, ARestartOfTheDatabaseCostsNoRequest) {
    const std::string db = cluster->newDatabase();
    ServiceProcess service(serviceArgs(db, folder.path()));
    const nlohmann::json made = service.getJson("/api/init/cbedaf/280");
    ASSERT_EQ(made["error"], "");
    ASSERT_TRUE(cluster->restart());
    // Every pooled connection was dropped by the restart; none is used as it is.
    for (int i = 0; i < 40; ++i) {
        // Each round does one lookup and one write, and 40 rounds give the stale connections ample
        // chance to be picked.
        EXPECT_EQ(service.getJson("/api/init/" + made["q"].dump())["uid"], made["uid"]) << i;
        EXPECT_EQ(service.get("/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME1&UID=880-1").status, 200) << i;
    }
}

TEST_F(PostgresStoreTest, AStalledDatabaseIsAnErrorNotAFreeze) {
    // A page served from a file needs no store, which lets the test tell a stalled database from a
    // stalled service.
    folder.write("web/index.html", "<!doctype html><title>Fruit Bears</title>");
    std::vector<std::string> args = serviceArgs(cluster->newDatabase(), folder.path());
    args.insert(args.end(), {"--web", (folder.path() / "web").string()});
    ServiceProcess service(args);
    ASSERT_EQ(service.getJson("/health")["status"], "ok");
    // Stopped processes keep their connections open but silent, so no connection error reaches the
    // service and a time limit has to end the wait.
    ASSERT_TRUE(cluster->signalAll(SIGSTOP));
    // More requests for the store than it has workers, all waiting on it.
    std::vector<std::thread> waiting;
    // Added to by 24 threads at once, hence atomic; the comparison contributes 1 for a 503 and 0
    // otherwise.
    std::atomic<int> unavailable = 0;
    for (int i = 0; i < 24; ++i)
        waiting.emplace_back(
            [&, i] { unavailable += service.get("/api/init/stalled-" + std::to_string(i) + "/280").status == 503; });
    using Clock = std::chrono::steady_clock;
    // Both timings are taken while the 24 requests are pending, so they show whether those hold up
    // other answers.
    const Clock::time_point start = Clock::now();
    const engine::HttpResponse health = service.get("/health");
    const double healthSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const Clock::time_point fileStart = Clock::now();
    const engine::HttpResponse page = service.get("/");
    const double fileSeconds = std::chrono::duration<double>(Clock::now() - fileStart).count();
    // The clients are joined before the database resumes, so their answers cannot come from a
    // recovered store. Each get() gives up after 5 seconds, so a counted 503 arrived within that
    // time.
    for (std::thread& t : waiting) t.join();
    // No assertion stands between the two signals: leaving early would keep the shared cluster
    // stopped for the tests that follow.
    ASSERT_TRUE(cluster->signalAll(SIGCONT));
    EXPECT_EQ(health.status, 503);
    // The store, or the service waiting on it, is unavailable.
    EXPECT_THAT(nlohmann::json::parse(health.body, nullptr, false)["error"].dump(),
                ::testing::MatchesRegex(".*(store is unavailable|service is busy).*"));
    EXPECT_LT(healthSeconds, 5.0);
    EXPECT_EQ(page.status, 200);
    // Tighter than the limit for the health check, since a file does not have to wait for the
    // database.
    EXPECT_LT(fileSeconds, 1.0);
    EXPECT_EQ(unavailable, 24);
    // Once the database moves again, so does the service.
    EXPECT_EQ(service.getJson("/api/init/after/280")["error"], "");
    EXPECT_EQ(service.getJson("/health")["status"], "ok");
}

TEST_F(PostgresStoreTest, PingsAreKeptByTheMonthAndOldMonthsDroppedWhole) {
    const std::string db = cluster->newDatabase();
    const std::time_t now = std::time(nullptr);
    nlohmann::json pings = nlohmann::json::array();
    // With 30 days kept, the first three are too old and the last one stays, which gives the 3
    // trimmed pings and the count of 1 below.
    for (int daysAgo : {100, 70, 40, 1})
        pings.push_back({{"time", utcText(now - daysAgo * 86400)}, {"event", "P_KT_GAME1"}, {"uid", "880-1"}});
    const std::string file = folder.write("service-data.json", nlohmann::json{{"pings", pings}}.dump()).string();
    // The name of the table for the month of that day in UTC: a day in March 2024 gives
    // "pings_2024_03".
    const auto monthOf = [&](int daysAgo) {
        const std::time_t t = now - daysAgo * 86400;
        std::tm utc{};
        ::gmtime_r(&t, &utc);
        char name[32];
        std::strftime(name, sizeof name, "pings_%Y_%m", &utc);
        return std::string(name);
    };
    // The digit after the underscore limits the list to the monthly tables and leaves out other
    // relations whose names start with "pings".
    const std::string months = "SELECT relname FROM pg_class WHERE relname ~ '^pings_[0-9]' ORDER BY 1";
    {
        ServiceProcess service({"--db", db, "--import", file});
        ASSERT_NE(service.port(), 0);
    }
    EXPECT_THAT(cluster->query(db, months), HasSubstr(monthOf(100)));
    // The table of the current month must exist even when the newest ping, a day old, falls into
    // the month before.
    EXPECT_THAT(cluster->query(db, months), HasSubstr(monthOf(0)));
    ServiceProcess trimming({"--db", db, "--keep-days", "30"});
    EXPECT_TRUE(trimming.awaitLine("store: trimmed 3 pings"));
    // The month of 100 days ago ended about 70 days ago or earlier, so its table can go whole. The
    // month of 40 days ago may still reach into the kept 30 days, so its table is not checked.
    EXPECT_THAT(cluster->query(db, months), Not(HasSubstr(monthOf(100))));
    EXPECT_THAT(cluster->query(db, months), HasSubstr(monthOf(0)));
    EXPECT_EQ(cluster->query(db, "SELECT count(*) FROM pings"), "1\n");
}

TEST(SqliteStoreTest, ADatabaseThatCannotBeWrittenIsUnhealthy) {
    engine::testing::TempFolder folder;
    // No file of the service may grow past 256 KiB: a disk that fills up.
    ServiceProcess service(serviceArgs(folder.path()), 0, 256 << 10);
    ASSERT_EQ(service.getJson("/health")["status"], "ok");
    // Pings until the database or its journal is full; the health check,
    // asked all the while, must see it.
    const std::string pad(200, 'p');
    engine::HttpResponse health;
    // The padding makes each ping carry over 200 bytes, so some 1300 of them exceed the limit and
    // 20000 is a generous bound. Health is asked on every 20th ping, and the loop ends with its
    // first 503.
    for (int sent = 0; sent < 20000 && health.status != 503; ++sent) {
        service.get("/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME1&UID=880" + pad + std::to_string(sent));
        if (sent % 20 == 0) health = service.get("/health");
    }
    EXPECT_EQ(health.status, 503);
    EXPECT_EQ(nlohmann::json::parse(health.body, nullptr, false)["error"], "the store is unavailable");
}

TEST(SqliteStoreTest, AFileOfANewerSchemaIsRefusedAndAnEmptyNameKeepsDataInMemory) {
    engine::testing::TempFolder folder;
    const std::string db = (folder.path() / "service.db").string();
    { ServiceProcess made(serviceArgs(db, folder.path())); }
    // The schema version (PRAGMA user_version) is bytes 60 to 63 of the header.
    {
        // Opening for both reading and writing keeps the existing content, where writing alone
        // would empty the file. The service that made it has already been stopped by its block.
        std::fstream file(db, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(60);
        // The number is stored with its high byte first, so 0x63 in the last place is 99, the
        // version in the expected message. The length is given because the text starts with zero
        // bytes.
        file.write("\0\0\0\x63", 4);
    }
    // Taken after the edit above, so an equal time later shows that the refused start did not
    // write to the file.
    const auto before = std::filesystem::last_write_time(db);
    ServiceProcess refused(serviceArgs(db, folder.path()));
    EXPECT_EQ(refused.stop(), 1);
    EXPECT_THAT(refused.log(), ::testing::Contains(HasSubstr("schema (99) is newer than this service knows")));
    EXPECT_EQ(std::filesystem::last_write_time(db), before);

    ServiceProcess memory({"--db", ""});
    const nlohmann::json made = memory.getJson("/api/init/cbedaf/280");
    // Finding the installation by its q shows that separate requests to this process see the same
    // data.
    EXPECT_EQ(memory.getJson("/api/init/" + made["q"].dump())["uid"], made["uid"]);
    EXPECT_EQ(memory.getJson("/health")["status"], "ok");
}

}  // namespace
}  // namespace service::testing
