/*
 * Counts right and wrong answers per skill and day, finished matches per level and play time, and
 * carries them from run to run in one JSON file. The constructor reads the file once into days_,
 * matches_ and playedMs_. A recorder that accepts its input changes those in memory and calls
 * save(), which drops days outside the window and writes the whole file again. summary() works
 * from memory alone and filters by day itself, since the day may have turned since the last save.
 */
#include "game/progress/progress.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "lib/tools/json_document.h"
#include "lib/tools/json_mngr.h"

namespace game {

namespace {

// Shared by read() and save(). A section stored under another name is taken as absent, without a
// notice.
constexpr const char* DAYS_FIELD = "days";
constexpr const char* MATCHES_FIELD = "matches";
constexpr const char* PLAYED_FIELD = "playedSeconds";

// A whole count from 0 to `most`, or nothing.
std::optional<int> countOf(const nlohmann::json& stored, int most) {
    // The range is checked as a double before narrowing, so 1e300 is refused rather than
    // overflowing int. Written as a negation, the test refuses NaN too. A fraction is rounded: 2.6
    // counts as 3.
    if (!stored.is_number()) return std::nullopt;
    const double value = stored.get<double>();
    if (!(value >= 0 && value <= most)) return std::nullopt;
    return int(std::lround(value));
}

// Held at the bound the file is read with, so what is written reads back.
void countOne(int& count) { count = std::min(count + 1, Progress::MOST_COUNTED); }

// The object `file` holds under `name`: an empty one when there is none,
// and also when it is something else, which is then `leftOut`.
const nlohmann::json& objectIn(const nlohmann::json& file, const char* name, bool& leftOut) {
    // Static, because the reference handed out must outlive this call.
    static const nlohmann::json none = nlohmann::json::object();
    const auto found = file.find(name);
    if (found == file.end()) return none;
    if (!found->is_object()) leftOut = true;
    return found->is_object() ? *found : none;
}

bool isDrilledSkill(const std::string& key) {
    for (const Skill& skill : drilledSkills())
        if (skillKey(skill) == key) return true;
    return false;
}

}  // namespace

// today_ must be set before read() runs, which already asks it for the window through isKept().
Progress::Progress(engine::System& system, Today today) : system_(system), today_(std::move(today)) { read(); }

void Progress::read() {
    lib::KeptJsonObject kept =
        lib::readKeptJsonObject(system_, "PROGRESS", FILE_NAME, BROKEN_FILE_NAME, "the progress starts afresh");
    // When this is false, save() skips the write and recording goes on in memory only.
    writable_ = kept.writable;
    const nlohmann::json& file = kept.object;
    bool leftOut = false;
    for (const auto& [date, answers] : objectIn(file, DAYS_FIELD, leftOut).items()) {
        const std::optional<DayNumber> day = dayOfDate(date);
        // Days out of the window are not wrong, only gone by.
        if (day && !isKept(*day)) continue;
        if (!day || !answers.is_object()) {
            leftOut = true;
            continue;
        }
        for (const auto& [key, tally] : answers.items()) {
            // A tally is stored as [right, wrong]. Both must hold or the pair is dropped whole, so
            // [3, -1] does not leave a 3 behind.
            const bool pair = tally.is_array() && tally.size() == 2;
            const std::optional<int> right = pair ? countOf(tally[0], MOST_COUNTED) : std::nullopt;
            const std::optional<int> wrong = pair ? countOf(tally[1], MOST_COUNTED) : std::nullopt;
            if (!isDrilledSkill(key) || !right || !wrong) {
                leftOut = true;
                continue;
            }
            // The day is created only here, so a day whose entries are all refused leaves no empty
            // day.
            days_[*day][key] = {*right, *wrong};
        }
    }
    for (const auto& [level, played] : objectIn(file, MATCHES_FIELD, leftOut).items()) {
        // Tested as a single character, "1" to "9", so "0", "10" and "01" are refused.
        const bool levelNumber = level.size() == 1 && level[0] >= '1' && level[0] - '0' <= LAST_LEVEL;
        const std::optional<int> count = countOf(played, MOST_COUNTED);
        if (!levelNumber || !count) {
            leftOut = true;
            continue;
        }
        matches_[level[0] - '0'] = *count;
    }
    if (const auto played = file.find(PLAYED_FIELD); played != file.end()) {
        const std::optional<int> seconds = countOf(*played, MOST_COUNTED);
        leftOut = leftOut || !seconds;
        playedMs_ = seconds.value_or(0) * 1000.0;
    }
    if (leftOut)
        engine::log::notice("PROGRESS", std::string(FILE_NAME) +
                                            " has entries that are not counts of a known skill, level or day "
                                            "(each at most " +
                                            std::to_string(MOST_COUNTED) + "); they are left out");
}

bool Progress::isKept(DayNumber day) const {
    // With today at 100 the window is 87 to 100. Days after today are outside it too, so answers
    // counted before a clock was set back are dropped at the next save.
    const DayNumber today = today_();
    return day <= today && day > today - DAYS_KEPT;
}

void Progress::dropOldDays() {
    // erase() hands back the next day, so the loop never steps on from an erased one.
    for (auto day = days_.begin(); day != days_.end();) day = isKept(day->first) ? std::next(day) : days_.erase(day);
}

void Progress::recordAnswer(const Skill& skill, bool right) {
    Tally& tally = days_[today_()][skillKey(skill)];
    countOne(right ? tally.right : tally.wrong);
    save();
}

void Progress::recordQuestion(const FruitQuestion& question, bool right) {
    // A count or fruit named in two terms is one answer about it.
    std::set<std::string> asked;
    for (const FruitTerm& term : question.terms) {
        asked.insert(skillKey({SkillKind::Count, term.count}));
        asked.insert(skillKey({SkillKind::Fruit, term.fruit}));
    }
    // Asked once, so all the keys land on the same day. Two lemons and two apples raise three
    // tallies by one: count:two, fruit:lemon and fruit:apple. Colours are not touched here.
    std::map<std::string, Tally>& today = days_[today_()];
    for (const std::string& key : asked) countOne(right ? today[key].right : today[key].wrong);
    save();
}

void Progress::recordMatch(int level) {
    // The range read() accepts; a higher level would be written but left out at the next start.
    if (level < 1 || level > LAST_LEVEL) return;
    countOne(matches_[level]);
    save();
}

void Progress::addPlayTime(double ms) {
    // Negated so that NaN is refused as well; once added, it would stay in the total.
    if (!(ms > 0)) return;
    // A double product, because MOST_COUNTED * 1000 would overflow int.
    playedMs_ = std::min(playedMs_ + ms, MOST_COUNTED * 1000.0);
    save();
}

void Progress::clear() {
    days_.clear();
    matches_.clear();
    playedMs_ = 0;
    save();
}

ProgressSummary Progress::summary() const {
    ProgressSummary summary;
    // A skill without answers still gets its entry, with 0 and 0.
    for (const Skill& skill : drilledSkills()) {
        Tally total;
        for (const auto& [day, answers] : days_) {
            if (!isKept(day)) continue;
            if (const auto found = answers.find(skillKey(skill)); found != answers.end()) {
                total.right += found->second.right;
                total.wrong += found->second.wrong;
            }
        }
        summary.skills.emplace_back(skill, total);
    }
    summary.matches = matches_;
    summary.minutes = int(playedMs_ / 60000);
    return summary;
}

void Progress::save() {
    dropOldDays();
    nlohmann::json days = nlohmann::json::object();
    for (const auto& [day, answers] : days_) {
        nlohmann::json& written = days[dateOfDay(day)] = nlohmann::json::object();
        // Two numbers in braces become a JSON array, the pair that read() expects.
        for (const auto& [key, tally] : answers) written[key] = {tally.right, tally.wrong};
    }
    nlohmann::json matches = nlohmann::json::object();
    for (const auto& [level, played] : matches_) matches[std::to_string(level)] = played;
    // A failed write has printed its line; the next change tries again.
    if (writable_)
        lib::JsonMngr::saveTable(
            system_, {{DAYS_FIELD, days}, {MATCHES_FIELD, matches}, {PLAYED_FIELD, std::lround(playedMs_ / 1000)}},
            FILE_NAME);
}

}  // namespace game
