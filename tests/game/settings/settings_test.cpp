/*
 * Drives whole game runs through their settings and checks three results: the volume heard from
 * the mixer, the settings file in the run's documents folder, and the printed lines that start
 * with SETTINGS:. The file is read while a run is being built, so a test that needs a certain file
 * writes it, and starts its log capture, before making the run. Tests of what lasts pass the
 * documents folder of one run to the next, which then reads what the first one wrote.
 */
#include "game/settings/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/match/channels.h"
#include "game/settings/setting_list.h"
#include "game_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using testing::GameRun;
using testing::RunSetup;

// Binary on both sides keeps the bytes as they are, so a file can be compared whole with what was
// written. A file that is not there reads as an empty string.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& file, const std::string& content) {
    // An output stream creates the file but not its folder, so the folder has to come first.
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the content is in the file before
    // a run reads it.
    std::ofstream(file, std::ios::binary) << content;
}

// A run on the title with its menu music playing (at the plan's 0.5).
struct TitleRun {
    GameRun run;
    explicit TitleRun(const RunSetup& setup = {}) : run(setup) {
        run.start();
        run.app->runFrame();
    }
    Settings& settings() { return run.settings->settings(); }
    double heard(int channel) const { return run.app->mixer().heardVolume(channel); }
    std::filesystem::path file(const char* name) const { return std::filesystem::path(run.documents) / name; }
};

// The heard volume is the plan's own times the group's setting: music planned at 0.5 and set to 40
// is heard at 0.5 * 0.40 = 0.2. Words and GO follow the voice setting, the bomb and the click the
// effect setting.
TEST(SettingsTest, AVolumeOrTheMuteChangedIsHeardAtOnceAndKeptForTheNextRun) {
    std::string documents;
    {
        TitleRun title;
        // Copied out because the run is gone at the end of this block, while its folder is needed
        // for the next one.
        documents = title.run.documents;
        ASSERT_TRUE(title.run.app->mixer().isPlaying(channel::MENU_MUSIC));
        EXPECT_DOUBLE_EQ(title.heard(channel::MENU_MUSIC), 0.5);

        title.settings().set(setting::MUSIC_VOLUME, 40);
        EXPECT_DOUBLE_EQ(title.heard(channel::MENU_MUSIC), 0.2);
        EXPECT_DOUBLE_EQ(title.run.app->mixer().volume(channel::MENU_MUSIC), 0.5);  // the plan's own stays
        title.settings().set(setting::VOICE_VOLUME, 10);
        title.settings().set(setting::EFFECT_VOLUME, 70);
        EXPECT_DOUBLE_EQ(title.heard(channel::FIRST_WORD), 0.1);
        EXPECT_DOUBLE_EQ(title.heard(channel::GO), 0.1);
        EXPECT_DOUBLE_EQ(title.heard(channel::BOMB), 0.7);
        EXPECT_DOUBLE_EQ(title.heard(channel::MENU_MUSIC), 0.2);  // each group alone

        title.settings().set(setting::MUTED, true);
        EXPECT_EQ(title.heard(channel::MENU_MUSIC), 0.0);
        EXPECT_EQ(title.heard(channel::BOMB), 0.0);
        EXPECT_TRUE(title.run.app->mixer().isPlaying(channel::MENU_MUSIC));  // silenced, not stopped
    }
    TitleRun next({.documents = documents});
    EXPECT_TRUE(next.settings().get(setting::MUTED));
    EXPECT_EQ(next.heard(channel::MENU_MUSIC), 0.0);
    // The mute leaves the three volumes alone, so lifting it brings back 40, 10 and 70 as the
    // first run left them.
    next.settings().set(setting::MUTED, false);
    EXPECT_DOUBLE_EQ(next.heard(channel::MENU_MUSIC), 0.2);
    EXPECT_DOUBLE_EQ(next.heard(channel::FIRST_WORD), 0.1);
    EXPECT_DOUBLE_EQ(next.heard(channel::CLICK), 0.7);
}

TEST(SettingsTest, ABrokenFileIsKeptAsideWithOneLineAndTheDefaultsAreUsed) {
    // Forty levels of well-formed arrays, eight more than the 32 allowed.
    const std::string tooDeep = std::string(40, '[') + std::string(40, ']');
    // The x's alone come to 1048576 bytes, so the text around them takes the file over the limit.
    // Apart from its size it is a good object, and its 20 must still not be used.
    const std::string tooLarge = "{\"musicVolume\": 20, \"pad\": \"" + std::string(1 << 20, 'x') + "\"}";
    for (const std::string& broken : {std::string("{\"musicVolume\": 20"), std::string("[20]"), tooDeep, tooLarge}) {
        const std::string documents = engine::testing::freshDocumentsFolder();
        writeFile(std::filesystem::path(documents) / Settings::FILE_NAME, broken);
        // Has to be in place before the run is made, since the line is printed while the settings
        // are read.
        engine::log::Capture printed;
        TitleRun title({.documents = documents});
        EXPECT_THAT(
            printed.lines(),
            ::testing::Contains("SETTINGS: settings.json is not a JSON object of at most 1048576 bytes and "
                                "32 levels; kept as settings.json.bad, the settings start from their defaults"));
        // The check above finds the line among others; this one makes sure it is the only one from
        // the settings. A line counts when the prefix stands at position 0.
        EXPECT_EQ(std::count_if(printed.lines().begin(), printed.lines().end(),
                                [](const std::string& line) { return line.rfind("SETTINGS:", 0) == 0; }),
                  1);
        EXPECT_EQ(readFile(title.file(Settings::BROKEN_FILE_NAME)), broken);
        EXPECT_EQ(title.settings().get(setting::MUSIC_VOLUME), 100);
        EXPECT_DOUBLE_EQ(title.heard(channel::MENU_MUSIC), 0.5);
        // The next change writes a fresh file beside the broken one.
        title.settings().set(setting::MUSIC_VOLUME, 30);
        // The file is read while the run still goes on: a change is written when it is set, not
        // when the game ends.
        EXPECT_EQ(nlohmann::json::parse(readFile(title.file(Settings::FILE_NAME)))["musicVolume"], 30);
        EXPECT_EQ(readFile(title.file(Settings::BROKEN_FILE_NAME)), broken);
    }
}

TEST(SettingsTest, ValuesOutsideTheirBoundsAreBroughtWithinThemWithALine) {
    // A number outside the range goes to the nearer end (250 to 100, -3 to 0) and 55.4 becomes 55.
    // A value of another kind gives the default, and 1 does not pass for true. Each value put
    // right prints one line, while a name the game does not know prints none.
    const struct {
        const char* stored;
        int musicVolume;
        bool muted;
        std::vector<std::string> lines;
    } cases[] = {
        {R"({"musicVolume": 250, "muted": true})",
         100,
         true,
         {"SETTINGS: musicVolume in settings.json is not a whole number from 0 to 100; 100 is used"}},
        {R"({"musicVolume": -3})",
         0,
         false,
         {"SETTINGS: musicVolume in settings.json is not a whole number from 0 to 100; 0 is used"}},
        {R"({"musicVolume": 55.4})",
         55,
         false,
         {"SETTINGS: musicVolume in settings.json is not a whole number from 0 to 100; 55 is used"}},
        {R"({"musicVolume": "loud", "muted": "yes"})",
         100,
         false,
         {"SETTINGS: musicVolume in settings.json is not a whole number from 0 to 100; 100 is used",
          "SETTINGS: muted in settings.json is not true or false; false is used"}},
        {R"({"musicVolume": {"a": [3]}, "muted": 1})",
         100,
         false,
         {"SETTINGS: musicVolume in settings.json is not a whole number from 0 to 100; 100 is used",
          "SETTINGS: muted in settings.json is not true or false; false is used"}},
        {R"({"musicVolume": 60, "newerGameSetting": [1, 2]})", 60, false, {}},
    };
    for (const auto& c : cases) {
        const std::string documents = engine::testing::freshDocumentsFolder();
        writeFile(std::filesystem::path(documents) / Settings::FILE_NAME, c.stored);
        engine::log::Capture printed;
        // The run is not started: building it is enough to read the file and to set the mixer's
        // groups.
        GameRun run({.documents = documents});
        std::vector<std::string> lines;
        // Other parts of the game may print too, so only the settings' own lines are compared, in
        // their order.
        for (const std::string& line : printed.lines())
            if (line.rfind("SETTINGS:", 0) == 0) lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.stored;
        Settings& settings = run.settings->settings();
        EXPECT_EQ(settings.get(setting::MUSIC_VOLUME), c.musicVolume) << c.stored;
        EXPECT_EQ(settings.get(setting::MUTED), c.muted) << c.stored;
        // The mixer holds a share from 0 to 1 where the setting holds a percentage: 55 gives 0.55.
        EXPECT_DOUBLE_EQ(run.app->mixer().groupVolume(sound_group::MUSIC), c.musicVolume / 100.0) << c.stored;
    }

    // What the game asks for is held within the bounds too.
    GameRun run;
    // Made after the run, so that it holds nothing but what the change below prints; the check
    // wants exactly one line.
    engine::log::Capture printed;
    run.settings->settings().set(setting::EFFECT_VOLUME, 150);
    EXPECT_EQ(run.settings->settings().get(setting::EFFECT_VOLUME), 100);
    EXPECT_THAT(printed.lines(),
                ElementsAre("SETTINGS: effectVolume as asked is not a whole number from 0 to 100; 100 is used"));
}

TEST(SettingsTest, NamesTheGameDoesNotKnowAreKeptWhenTheFileIsWritten) {
    const std::string documents = engine::testing::freshDocumentsFolder();
    writeFile(std::filesystem::path(documents) / Settings::FILE_NAME, R"({"newerGameSetting": [1, 2]})");
    GameRun run({.documents = documents});
    run.settings->settings().set(setting::VOICE_VOLUME, 20);
    const auto written = nlohmann::json::parse(readFile(std::filesystem::path(documents) / Settings::FILE_NAME));
    // Comparing the whole object also shows that settings never changed, such as the music volume,
    // are not written out with their defaults.
    EXPECT_EQ(written, nlohmann::json::parse(R"({"newerGameSetting": [1, 2], "voiceVolume": 20})"));
}

TEST(SettingsTest, TheCommandLinesStartingValuesHoldForThisRunOnly) {
    std::string documents;
    {
        TitleRun title({.grownUpGate = true, .muted = true});
        documents = title.run.documents;
        EXPECT_TRUE(title.run.app->mixer().isMuted());
        EXPECT_EQ(title.heard(channel::MENU_MUSIC), 0.0);
        title.settings().set(setting::MUSIC_VOLUME, 80);  // a lasting change writes the file
        // Writing the file does not end the value held for this run.
        EXPECT_TRUE(title.settings().get(setting::MUTED));
    }
    TitleRun next({.documents = documents, .grownUpGate = true});
    EXPECT_FALSE(next.settings().get(setting::MUTED));
    // The 80 was kept and the mute was not: 0.5 * 0.80 = 0.4. Had the mute been written along with
    // the volume, this would be 0.
    EXPECT_DOUBLE_EQ(next.heard(channel::MENU_MUSIC), 0.4);
}

// Each subscriber adds its own amount, so the sum tells who was called. The change to 50 adds 1
// and 10, the repeated 50 adds nothing, and the change to 60 adds 1, which makes 12. A 100 or a
// 1000 in the sum would mean that a dropped subscription was still called.
TEST(SettingsTest, ASubscriptionEndsWithItsOwnerWhicheverGoesFirst) {
    GameRun run;
    Settings& settings = run.settings->settings();
    int heard = 0;
    ChangeSubscription kept = settings.subscribe([&] { ++heard; });
    {
        // Lives only in this block, so it has ended before the first change is made.
        ChangeSubscription dropped = settings.subscribe([&] { heard += 100; });
        EXPECT_TRUE(dropped.isActive());
    }
    // One that drops itself while it is called, and one it drops meanwhile.
    ChangeSubscription self, other;
    // The callback refers to both variables, so they are declared before it and filled in
    // afterwards.
    self = settings.subscribe([&] {
        heard += 10;
        self.reset();
        other.reset();
    });
    // Subscribed after the one that drops it, so it is still waiting for its call when it is
    // dropped, and must not get it.
    other = settings.subscribe([&] { heard += 1000; });
    settings.set(setting::MUSIC_VOLUME, 50);
    settings.set(setting::MUSIC_VOLUME, 50);  // no change, nothing heard
    settings.set(setting::MUSIC_VOLUME, 60);
    EXPECT_EQ(heard, 12);
    EXPECT_FALSE(self.isActive());

    run.settings.reset();  // the settings go first: the subscription outlives them harmlessly
    EXPECT_FALSE(kept.isActive());
    // Giving up a subscription whose settings are already gone must do nothing.
    kept.reset();
}

}  // namespace
}  // namespace game
