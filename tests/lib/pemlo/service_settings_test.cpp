/*
 * Checks how the service settings are put together from a JSON resource file and environment
 * variables, and what is logged when some are unusable. Each read() builds a fresh system over the
 * test's temporary folder and passes a lookup into the `environment` map. Tests fill that map
 * before the call, then compare the returned fields and the captured lines.
 */
#include "lib/pemlo/net/service_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "system/temp_folder.h"

namespace lib::pemlo {
namespace {

class ServiceSettingsTest : public ::testing::Test {
protected:
    /// The settings read from a resource folder holding `file` (none when null).
    ServiceSettings read(const char* file) {
        // The folder lasts for the whole test, so a null `file` means a missing file only while no
        // earlier read() in that test has written one. This is why the null case comes first in
        // the table of broken files.
        if (file) folder.write("resources/service.json", file);
        engine::SystemOptions options;
        options.documentsFolder = (folder.path() / "documents").string();
        options.deviceId = "x";
        const engine::System system(options, folder.path() / "resources");
        // Variables come from the map alone, so the real environment of the process cannot change
        // a result through this lookup.
        return readServiceSettings(system, [this](const std::string& name) {
            const auto found = environment.find(name);
            return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
    }

    engine::log::Capture capture;
    engine::testing::TempFolder folder;
    std::map<std::string, std::string> environment;
};

constexpr const char* FULL = R"({"service_host": "svc:1", "staging_host": "stage:2", "analytics_host": "stats:3",
    "support_email": "help@x.example", "probe_url": "http://probe/", "hash_key": "secret-key-012345678"})";

TEST_F(ServiceSettingsTest, ReadsTheFileAndTheEnvironmentWins) {
    // A variable replaces just its own field, and the other four still come from the file.
    environment["FRUITBEARS_STAGING_HOST"] = "127.0.0.1:9";
    environment["FRUITBEARS_HASH_KEY"] = "other-key-012345678";
    const ServiceSettings settings = read(FULL);
    EXPECT_EQ(settings.serviceHost, "svc:1");
    EXPECT_EQ(settings.stagingHost, "127.0.0.1:9");
    EXPECT_EQ(settings.analyticsHost, "stats:3");
    EXPECT_EQ(settings.supportEmail, "help@x.example");
    EXPECT_EQ(settings.probeUrl, "http://probe/");
    EXPECT_EQ(settings.hashKey, "other-key-012345678");
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(ServiceSettingsTest, MissingOrBrokenFilesLeaveTheClientOfflineWithOneLine) {
    // In the third file staging_host is present but is a number, so it is listed as not set,
    // together with the absent hash_key.
    const std::pair<const char*, std::string> cases[] = {
        {nullptr,
         "WARNING: Service settings service.json cannot be read; not set: service_host, staging_host, "
         "analytics_host, support_email, probe_url, hash_key (what needs them stays offline)."},
        {"[1]",
         "WARNING: Service settings service.json is not a JSON object; not set: service_host, staging_host, "
         "analytics_host, support_email, probe_url, hash_key (what needs them stays offline)."},
        {R"({"service_host": "svc:1", "staging_host": 5, "analytics_host": "a", "support_email": "e",
             "probe_url": "p"})",
         "WARNING: Service settings not set: staging_host, hash_key (what needs them stays offline)."},
    };
    for (const auto& [file, line] : cases) {
        capture.take();
        const ServiceSettings settings = read(file);
        EXPECT_EQ(settings.hashKey, "");
        // The engine's own notice about the missing file may come first.
        ASSERT_FALSE(capture.lines().empty());
        EXPECT_EQ(capture.lines().back(), line);
    }
}

TEST_F(ServiceSettingsTest, TheKeyIsNeverPrinted) {
    read(R"({"hash_key": "secret-key-012345678"})");
    for (const std::string& line : capture.lines()) EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("secret")));
}

TEST_F(ServiceSettingsTest, TheSchemeIsHttpOrHttpsAndHttpUnlessSet) {
    EXPECT_EQ(read(FULL).serviceScheme, "http");
    EXPECT_TRUE(capture.take().empty());
    // A bad scheme gives http and one warning. The variable wins even when it is bad: "javascript"
    // over a file with "https" gives http, not the file's value. An empty string is also a bad
    // value, whereas a missing key gives http silently.
    const struct {
        const char* inFile;
        const char* inEnvironment;
        std::string scheme;
        bool warned;
    } cases[] = {
        {"https", nullptr, "https", false},    {"http", "https", "https", false}, {"ftp", nullptr, "http", true},
        {"https", "javascript", "http", true}, {"", nullptr, "http", true},
    };
    for (const auto& c : cases) {
        environment.clear();
        if (c.inEnvironment) environment["FRUITBEARS_SERVICE_SCHEME"] = c.inEnvironment;
        std::string file = FULL;
        // Position 1 is just after the opening brace of FULL, which has no scheme of its own.
        file.insert(1, std::string("\"service_scheme\": \"") + c.inFile + "\", ");
        EXPECT_EQ(read(file.c_str()).serviceScheme, c.scheme) << c.inFile;
        EXPECT_EQ(capture.take().size(), c.warned ? 1u : 0u) << c.inFile;
    }
}

}  // namespace
}  // namespace lib::pemlo
