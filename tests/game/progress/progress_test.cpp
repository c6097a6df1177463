/*
 * Checks the record of answers, matches and play time: how it is tallied by day and skill, kept in
 * a JSON file and read back. Each test works in its own temporary documents folder. Progress asks
 * a callback for the day, so a test turns the calendar by changing today, and opening Progress
 * again on the same folder stands for a new run. Changes are in the file as soon as they are
 * recorded, which lets a test read it straight after.
 */
#include "game/progress/progress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "system/temp_folder.h"

namespace game {
namespace {

const Skill APPLE{SkillKind::Fruit, 1};
const Skill TWO{SkillKind::Count, 2};
const Skill RED{SkillKind::Colour, 5};  // tomato's, which is apple's too

// The progress of one documents folder on a calendar the test turns.
class ProgressTest : public ::testing::Test {
protected:
    engine::SystemOptions options() {
        engine::SystemOptions o;
        o.documentsFolder = (folder.path() / "documents").string();
        o.deviceId = "x";
        return o;
    }
    // The callback reads today through the fixture whenever it is asked, so a later change reaches
    // a Progress already open, which must not outlive the fixture.
    Progress open() {
        return Progress(system, [this] { return today; });
    }
    // Skills without answers are expected in the summary with an empty tally; an absent one fails
    // the test instead of passing as {0, 0}.
    static Tally tallyOf(const Progress& progress, const Skill& skill) {
        for (const auto& [s, tally] : progress.summary().skills)
            if (skillKey(s) == skillKey(skill)) return tally;
        ADD_FAILURE() << "no skill " << skillKey(skill);
        return {};
    }
    // Needs a recorded change first: parsing the empty text of a file that does not exist throws.
    nlohmann::json file() {
        std::ifstream in(folder.path() / "documents" / Progress::FILE_NAME);
        return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }

    // Comes before system, whose initialiser reads the folder's path through options().
    engine::testing::TempFolder folder;
    engine::System system{options(), folder.path() / "resources"};
    DayNumber today = *dayOfDate("2026-12-20");
};

// Days count from 1970-01-01 as 0, so 2026-12-26 is 20454 for that year's first day plus 359.
// February 29 is taken in 2024, a leap year, and refused in 2023.
TEST_F(ProgressTest, DatesAreReadStrictlyAndWrittenBack) {
    const struct {
        const char* date;
        std::optional<DayNumber> day;
    } cases[] = {
        {"1970-01-01", 0},
        {"2026-12-26", 20813},
        {"2024-02-29", 19782},
        {"2023-02-29", std::nullopt},
        {"2026-04-31", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-00-10", std::nullopt},
        {"26-12-2026", std::nullopt},
        {"2026-12-2", std::nullopt},
        {"2026-1a-02", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dayOfDate(c.date), c.day) << c.date;
        if (c.day) {
            EXPECT_EQ(dateOfDay(*c.day), c.date);
        }
    }
}

TEST_F(ProgressTest, AnswersCountForFourteenDaysFromTheDayTheyWereGiven) {
    // Apple answered right on three days: the 20th, 21st and 3rd.
    {
        Progress progress = open();
        for (int day : {0, 1, 14}) {
            today = *dayOfDate("2026-12-20") + day;
            progress.recordAnswer(APPLE, true);
        }
        progress.recordAnswer(APPLE, false);
    }
    // A day counts until it is 13 days old: 14 days on, the 21st is 13 days old and stays, while
    // the 20th is 14 and goes.
    const struct {
        int daysOn;  // after the 20th
        Tally apple;
        std::vector<std::string> datesKept;
    } cases[] = {
        {14, {2, 1}, {"2026-12-21", "2027-01-03"}},  // the 20th has gone by
        {15, {1, 1}, {"2027-01-03"}},
        {27, {1, 1}, {"2027-01-03"}},
        {28, {0, 0}, {}},
    };
    // The cases have to run in rising order, because each one writes back just the days still kept
    // and a dropped day cannot return for a later case.
    for (const auto& c : cases) {
        today = *dayOfDate("2026-12-20") + c.daysOn;
        Progress progress = open();  // a new run on that day
        EXPECT_EQ(tallyOf(progress, APPLE), c.apple) << c.daysOn;
        progress.addPlayTime(1);  // any change writes the days kept
        std::vector<std::string> dates;
        const nlohmann::json written = file();
        for (const auto& [date, answers] : written["days"].items()) dates.push_back(date);
        EXPECT_EQ(dates, c.datesKept) << c.daysOn;
    }
}

TEST_F(ProgressTest, ARunGoingPastMidnightCountsTheNewDayApart) {
    Progress progress = open();
    progress.recordAnswer(TWO, true);
    today += 1;
    progress.recordAnswer(TWO, false);
    EXPECT_EQ(file()["days"]["2026-12-20"]["count:two"], nlohmann::json({1, 0}));
    EXPECT_EQ(file()["days"]["2026-12-21"]["count:two"], nlohmann::json({0, 1}));
    // Moves to the last day on which the 21st still counts; the 20th drops out with its right
    // answer, without reopening.
    today += Progress::DAYS_KEPT - 1;
    EXPECT_EQ(tallyOf(progress, TWO), (Tally{0, 1}));
}

TEST_F(ProgressTest, AQuestionCountsEachCountAndFruitItAsksForOnce) {
    Progress progress = open();
    // Two apples, two bananas and one apple more.
    progress.recordQuestion({{{2, 1}, {2, 2}, {1, 1}}}, false);
    progress.recordAnswer({SkillKind::Colour, 1}, true);
    progress.recordAnswer(RED, true);
    EXPECT_EQ(tallyOf(progress, TWO), (Tally{0, 1}));
    EXPECT_EQ(tallyOf(progress, {SkillKind::Count, 1}), (Tally{0, 1}));
    EXPECT_EQ(tallyOf(progress, APPLE), (Tally{0, 1}));
    EXPECT_EQ(tallyOf(progress, {SkillKind::Fruit, 2}), (Tally{0, 1}));
    EXPECT_EQ(tallyOf(progress, {SkillKind::Count, 3}), (Tally{}));
    EXPECT_EQ(tallyOf(progress, RED), (Tally{2, 0}));  // apple's red and tomato's are one colour
}

TEST_F(ProgressTest, MatchesAndMinutesAreKeptAndClearedWithTheAnswers) {
    {
        Progress progress = open();
        progress.recordMatch(2);
        progress.recordMatch(2);
        progress.recordMatch(3);
        progress.addPlayTime(90 * 1000);
        // 90 s and 31 s make 121 s, two whole minutes; cutting each to minutes before adding would
        // give one.
        progress.addPlayTime(31 * 1000);
        progress.recordAnswer(APPLE, true);
    }
    Progress progress = open();
    EXPECT_EQ(progress.summary().matches, (std::map<int, int>{{2, 2}, {3, 1}}));
    EXPECT_EQ(progress.summary().minutes, 2);
    progress.clear();
    // Each open() reads the file again, so these checks show that clear() reached the file and not
    // just memory.
    EXPECT_TRUE(open().summary().matches.empty());
    EXPECT_EQ(open().summary().minutes, 0);
    EXPECT_EQ(tallyOf(open(), APPLE), (Tally{}));
}

TEST_F(ProgressTest, EntriesThatAreNotCountsAreLeftOutWithOneLine) {
    // Beside good entries stand an unknown fruit, a negative count, numbers above the limit, a
    // text, a day that does not exist and unknown levels. Had December 32 been counted, apple
    // would come to {8, 6} and not {3, 1}.
    folder.write("documents/progress.json", R"({
        "days": {"2026-12-19": {"fruit:apple": [3, 1], "fruit:kiwi": [1, 1], "count:two": [-1, 2],
                                "count:one": [1e12, 0], "colour:red": "lots"},
                 "2026-12-32": {"fruit:apple": [5, 5]}},
        "matches": {"1": 4, "12": 1, "x": 2, "3": 2.5e12},
        "playedSeconds": 600})");
    // The capture has to start before open(), which reads the file and prints the line.
    engine::log::Capture printed;
    Progress progress = open();
    EXPECT_THAT(printed.lines(),
                ::testing::ElementsAre("PROGRESS: progress.json has entries that are not counts of a known skill, "
                                       "level or day (each at most 1000000000); they are left out"));
    EXPECT_EQ(tallyOf(progress, APPLE), (Tally{3, 1}));
    EXPECT_EQ(tallyOf(progress, TWO), (Tally{}));
    EXPECT_EQ(tallyOf(progress, RED), (Tally{}));
    EXPECT_EQ(progress.summary().matches, (std::map<int, int>{{1, 4}}));
    EXPECT_EQ(progress.summary().minutes, 10);
}

TEST_F(ProgressTest, ABrokenFileIsKeptAsideWithOneLineAndProgressStartsAfresh) {
    const std::string broken = "{\"days\": ";
    folder.write("documents/progress.json", broken);
    engine::log::Capture printed;
    Progress progress = open();
    EXPECT_THAT(printed.lines(), ::testing::ElementsAre("PROGRESS: progress.json is not a JSON object of at most "
                                                        "1048576 bytes and 32 levels; kept as progress.json.bad, "
                                                        "the progress starts afresh"));
    std::ifstream kept(folder.path() / "documents" / Progress::BROKEN_FILE_NAME);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), broken);
    // Saving goes on after the broken file is set aside: the answer lands in a new, readable
    // progress.json.
    progress.recordAnswer(APPLE, true);
    EXPECT_EQ(file()["days"]["2026-12-20"]["fruit:apple"], nlohmann::json({1, 0}));
}

}  // namespace
}  // namespace game
