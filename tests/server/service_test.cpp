#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "service_process.h"
#include "system/temp_folder.h"

namespace service::testing {
namespace {

using ::testing::HasSubstr;

const nlohmann::json CONFIG = {
    {"apps",
     {{"280",
       {{"ratingURL", "https://rate.example/280"},
        {"notice", {{"id", 5}, {"message", "New fruit!"}, {"url", "https://news.example/5"}}}}},
      {"273",
       {{"notice", {{"id", 6}, {"message", "Old form"}, {"url", "http://news.example/6"}, {"textForm", true}}}}}}},
};

class ServiceTest : public ::testing::Test {
protected:
    engine::testing::TempFolder folder;
};

TEST_F(ServiceTest, AnswersEveryRequestOfTheGame) {
    ServiceProcess service(serviceArgs(folder.path(), CONFIG));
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

    const nlohmann::json data = service.getJson("/api/init/" + std::to_string(q) + "?model=PC&locale=en");
    EXPECT_EQ(data["q"], q);
    EXPECT_EQ(data["uid"], uid);
    const std::string old = service.getJson("/api/init/bca/273?model=PC&locale=en")["notify"];
    EXPECT_EQ(old, "[[6]],[[Old form]],[[http://news.example/6]]");

    const std::string qs = std::to_string(q);
    for (const std::string& path : std::vector<std::string>{
             "/api/adclick?q=" + qs + "&notifyid=5", "/api/register?q=" + qs + "&email=a%40b.example",
             "/api/ads/?key=k&l=en&code=utf8",
             "/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME1&UID=880" + std::to_string(uid), "/"}) {
        const engine::HttpResponse reply = service.get(path);
        EXPECT_EQ(reply.status, 200) << path;
        EXPECT_EQ(nlohmann::json::parse(reply.body, nullptr, false)["error"], "") << path;
    }
    EXPECT_EQ(service.getJson("/api/init/" + qs)["is_register"], "Y");
    const nlohmann::json seed = service.getJson("/api/utils/get_hash_seed/" + qs);
    EXPECT_TRUE(seed["hash_seed"].is_number_integer());
    EXPECT_EQ(storedData(folder.path())["installations"][0]["hashSeed"], seed["hash_seed"]);
}

TEST_F(ServiceTest, InstallationsAreMadeOnceAndFoundAfterARestart) {
    nlohmann::json first;
    {
        ServiceProcess service(serviceArgs(folder.path()));
        first = service.getJson("/api/init/cbedaf/280");
        EXPECT_EQ(service.getJson("/api/init/cbedaf/280"), first);
        EXPECT_NE(service.getJson("/api/init/cbedaf/273")["q"], first["q"]);
        EXPECT_NE(service.getJson("/api/init/xyz/280")["uid"], first["uid"]);
    }
    ServiceProcess again(serviceArgs(folder.path()));
    EXPECT_EQ(again.getJson("/api/init/cbedaf/280"), first);
    EXPECT_EQ(again.getJson("/api/init/" + first["q"].dump())["uid"], first["uid"]);
    EXPECT_EQ(storedData(folder.path())["installations"].size(), 3u);
    EXPECT_EQ(storedData(folder.path())["installations"][0]["deviceId"], "abcdef");
}

TEST_F(ServiceTest, AnalyticsPingsAreStoredWithTimeEventAndUid) {
    ServiceProcess service(serviceArgs(folder.path()));
    EXPECT_EQ(service.get("/cgi-bin/zjump.pl?DATA1=analytics&DATA2=P_KT_GAME3&UID=880-1").status, 200);
    const nlohmann::json pings = storedData(folder.path())["pings"];
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_EQ(pings[0]["event"], "P_KT_GAME3");
    EXPECT_EQ(pings[0]["uid"], "880-1");
    EXPECT_THAT(pings[0]["time"].get<std::string>(), ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T.*Z"));
}

TEST_F(ServiceTest, BadRequestsGetAJsonErrorAndTheServiceGoesOn) {
    ServiceProcess service(serviceArgs(folder.path()));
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
        EXPECT_EQ(reply.status, status) << path.substr(0, 40);
        const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
        EXPECT_TRUE(body["error"].is_string() && !body["error"].get<std::string>().empty()) << reply.body;
    }
    EXPECT_THAT(service.sendRaw("POST / HTTP/1.1\r\nHost: x\r\n\r\n"), HasSubstr("HTTP/1.1 405"));
    EXPECT_THAT(service.sendRaw("garbage\r\n\r\n"), HasSubstr("HTTP/1.1 400"));
    EXPECT_EQ(service.get("/").status, 200);
    EXPECT_THAT(service.log(), ::testing::Contains(::testing::MatchesRegex("GET /nowhere 404 [0-9.]+ ms")));
}

TEST_F(ServiceTest, StopsCleanlyOnSigintAndSigterm) {
    for (int signal : {SIGINT, SIGTERM}) {
        ServiceProcess service(serviceArgs(folder.path()));
        ASSERT_NE(service.port(), 0);
        EXPECT_EQ(service.stop(signal), 0) << signal;
        EXPECT_EQ(service.log().back(), "fruitbears-service stopped");
    }
}

TEST_F(ServiceTest, RefusesToStartOnABrokenDataFileOrConfig) {
    folder.write("service-data.json", "{broken");
    ServiceProcess broken(serviceArgs(folder.path()));
    EXPECT_EQ(broken.port(), 0);
    EXPECT_EQ(broken.stop(), 1);
    EXPECT_THAT(broken.log().front(), HasSubstr("left untouched"));
    std::ifstream kept(folder.path() / "service-data.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{broken");

    std::filesystem::remove(folder.path() / "service-data.json");
    ServiceProcess comma(serviceArgs(
        folder.path(),
        {{"apps", {{"1", {{"notice", {{"id", 1}, {"message", "a, b"}, {"url", "u"}, {"textForm", true}}}}}}}}));
    EXPECT_EQ(comma.port(), 0);
    EXPECT_EQ(comma.stop(), 1);
}

}  // namespace
}  // namespace service::testing
