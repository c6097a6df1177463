#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/system/system.h"
#include "game/match/vocabulary.h"
#include "game/progress/calendar.h"
#include "game/progress/skill.h"

namespace game {

/// Right and wrong answers of one skill.
struct Tally {
    int right = 0;
    int wrong = 0;
    bool operator==(const Tally&) const = default;
};

/// What the progress picture shows.
struct ProgressSummary {
    /// Every drilled skill, in drilledSkills() order, with its answers of the
    /// days kept.
    std::vector<std::pair<Skill, Tally>> skills;
    /// Matches played to their end, by level number.
    std::map<int, int> matches;
    /// Whole minutes spent in the levels.
    int minutes = 0;
};

/// What the children can already do, kept on the device and never sent
/// anywhere: for each drilled skill the right and wrong answers of each of
/// the last DAYS_KEPT days (older days are dropped as the days go by), the
/// matches played per level and the time spent in the levels. Kept in
/// FILE_NAME in the documents folder, read once when the object is made
/// (bounded as the settings file is: a file that is not a bounded JSON
/// object is kept aside as BROKEN_FILE_NAME with one line, entries that are
/// not counts are left out with one line) and written in one step after
/// every change.
class Progress {
public:
    static constexpr const char* FILE_NAME = "progress.json";
    static constexpr const char* BROKEN_FILE_NAME = "progress.json.bad";
    /// Today and the days before it that are kept.
    static constexpr int DAYS_KEPT = 14;
    /// The most any count (answers, matches, seconds played) may be.
    static constexpr int MOST_COUNTED = 1000000000;
    /// The highest level number kept.
    static constexpr int LAST_LEVEL = 9;

    /// Reads the file from `system`'s documents folder, which must outlive
    /// the object; `today` says which day answers are counted on.
    Progress(engine::System& system, Today today);
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    /// One answer to a question drilling `skill`.
    void recordAnswer(const Skill& skill, bool right);
    /// One answer to a fruit question: each count and fruit it asks for.
    void recordQuestion(const FruitQuestion& question, bool right);
    /// A match of level `level` played to its end.
    void recordMatch(int level);
    /// Time spent in a level.
    void addPlayTime(double ms);
    /// Forgets everything recorded.
    void clear();

    /// What was recorded, over the days kept up to today.
    ProgressSummary summary() const;

private:
    void read();
    void dropOldDays();
    void save();
    bool isKept(DayNumber day) const;

    engine::System& system_;
    Today today_;
    bool writable_ = true;
    std::map<DayNumber, std::map<std::string, Tally>> days_;  // by day, by skill key
    std::map<int, int> matches_;
    double playedMs_ = 0;
};

}  // namespace game
