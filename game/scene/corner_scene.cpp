/*
 * Builds the grown-ups' settings page from a table of rows. choices() gives each row its shown
 * texts, a reader for the current index and a writer for a new one. enter() turns every row into a
 * name, a value text and two step keys, and showValues() rereads the settings after a step. rows_
 * and values_ run in parallel by index from enter() to exit(), and the key handlers look their row
 * up in them on each press.
 */
#include "game/scene/corner_scene.h"

#include <algorithm>

#include "game/config.h"
#include "game/gate/grown_up_look.h"
#include "game/scene/corner_words.h"
#include "game/scene/scene_names.h"
#include "game/scene/screen_kit.h"
#include "game/settings/setting_list.h"
#include "lib/pemlo/appInfo/app_info.h"

namespace game {

namespace {

constexpr double CORNER_FIRST_ROW_Y = 230;
constexpr double CORNER_LAST_ROW_Y = H - 240;  // above Back
constexpr double CORNER_ROW_GAP = 100;
constexpr double CORNER_KEY_SIZE = 84;
const int VOLUME_STEPS[] = {0, 25, 50, 75, 100};
// The longest interval in whole seconds; any part of a second in the maximum is cut off.
constexpr int SCAN_SECONDS = setting::SCAN_INTERVAL.max / 1000;

// The index of the step nearest to `volume`.
int volumeStep(int volume) {
    // A stored 40 is nearest to 50, so the row shows "50 %" at index 2. The setting keeps its 40
    // until a key is pressed; plus then writes 75 and minus 25.
    int best = 0;
    for (int i = 1; i < int(std::size(VOLUME_STEPS)); ++i)
        if (std::abs(VOLUME_STEPS[i] - volume) < std::abs(VOLUME_STEPS[best] - volume)) best = i;
    return best;
}

std::vector<std::string> volumesShown() {
    std::vector<std::string> shown;
    for (int v : VOLUME_STEPS) shown.push_back(std::to_string(v) + " %");
    return shown;
}

template <class Kind>
int choiceIndex(const Settings& settings, const Kind& setting) {
    // A std::string, so the comparison below is of the text and not of pointers.
    const std::string now = settings.get(setting);
    int i = 0;
    for (const char* choice : setting.choices) {
        if (now == choice) return i;
        ++i;
    }
    // A text that is not among the choices shows as the first one.
    return 0;
}

}  // namespace

std::vector<CornerScene::Choice> CornerScene::choices() const {
    // The callbacks made below outlive this call in rows_. s and setting are references
    // themselves, so capturing them reaches the real Settings and setting objects, not locals. A
    // setting passed to the helpers must therefore be a lasting object, never a temporary.
    Settings& s = settings_;
    const CornerWords words = cornerWordsFor(lib::pemlo::AppInfo::language());
    const std::vector<std::string> offOn = {words.off, words.on};
    // The index is the place in offOn: 0 is off, 1 is on.
    auto flag = [&](const char* key, const char* name, const FlagSetting& setting) {
        return Choice{key, name, offOn, [&s, &setting] { return s.get(setting) ? 1 : 0; },
                      [&s, &setting](int i) { s.set(setting, i == 1); }};
    };
    // `shown` must have the order and the length of setting.choices, because the index chosen on
    // screen goes straight into that list.
    auto choice = [&](const char* key, const char* name, const ChoiceSetting& setting, std::vector<std::string> shown) {
        return Choice{key, name, std::move(shown), [&s, &setting] { return choiceIndex(s, setting); },
                      [&s, &setting](int i) { s.set(setting, std::string(*(setting.choices.begin() + i))); }};
    };
    // Number 0 stands for off and sorts first as long as level numbers are positive, so the naming
    // loop starts at 1. Levels 3 and 1 give the numbers 0, 1, 3 and the texts off, level 1, level
    // 3.
    std::vector<std::string> levelsShown = {words.off};
    std::vector<int> levelNumbers = {0};
    for (const Level& level : *levels_) levelNumbers.push_back(level.number);
    std::sort(levelNumbers.begin(), levelNumbers.end());
    for (std::size_t i = 1; i < levelNumbers.size(); ++i)
        levelsShown.push_back(words.level + std::to_string(levelNumbers[i]));
    // A std::string, because "10" + words.minutes would try to add two pointers.
    const std::string minutes = words.minutes;
    // Index i stands for i + 1 seconds. A stored 1600 ms is read as (1600 + 500) / 1000 = 2
    // seconds, index 1; the clamp keeps other values inside the list.
    std::vector<std::string> scanSteps;  // whole seconds
    for (int seconds = 1; seconds <= SCAN_SECONDS; ++seconds)
        scanSteps.push_back(std::to_string(seconds) + words.seconds);
    return {
        {"music", words.music, volumesShown(), [&s] { return volumeStep(s.get(setting::MUSIC_VOLUME)); },
         [&s](int i) { s.set(setting::MUSIC_VOLUME, VOLUME_STEPS[i]); }},
        {"sounds", words.sounds, volumesShown(), [&s] { return volumeStep(s.get(setting::VOICE_VOLUME)); },
         [&s](int i) {
             // The row reads back the voice volume alone, while a step writes both volumes.
             s.set(setting::VOICE_VOLUME, VOLUME_STEPS[i]);
             s.set(setting::EFFECT_VOLUME, VOLUME_STEPS[i]);
         }},
        flag("muted", words.muted, setting::MUTED),
        choice("age", words.age, setting::AGE_BAND, {"3-4", "5-6", "7+"}),
        choice("time", words.playTime, setting::PLAY_TIME_LIMIT,
               {words.off, "10" + minutes, "20" + minutes, "30" + minutes}),
        {"classroom", words.classroom, levelsShown,
         [&s, levelNumbers] {
             // The list is captured by copy, as the local one is gone when this runs. A stored
             // level that is not in the table shows as off.
             const auto at = std::find(levelNumbers.begin(), levelNumbers.end(), s.get(setting::CLASSROOM_LEVEL));
             return at == levelNumbers.end() ? 0 : int(at - levelNumbers.begin());
         },
         [&s, levelNumbers](int i) { s.set(setting::CLASSROOM_LEVEL, levelNumbers[std::size_t(i)]); }},
        flag("kiosk", words.kiosk, setting::KIOSK),
        flag("notices", words.notices, setting::NOTICES),
        flag("analytics", words.analytics, setting::ANALYTICS),
        // The corner's own words change with it at once.
        {"language",
         words.screenLanguage,
         {words.automatic, "English", "日本語", "简体中文", "繁體中文"},
         [&s] { return choiceIndex(s, setting::SCREEN_LANGUAGE); },
         [this, &s](int i) {
             s.set(setting::SCREEN_LANGUAGE, std::string(*(setting::SCREEN_LANGUAGE.choices.begin() + i)));
             // Keep this the last step: it can lead to exit(), which empties rows_ and the
             // callbacks held there.
             app_.scenes().gotoScene(scene::CORNER);
         }},
        choice("words", words.spokenWords, setting::SPOKEN_WORDS, {words.english, words.asScreen}),
        flag("motion", words.reducedMotion, setting::REDUCED_MOTION),
        flag("switch", words.switchMode, setting::SWITCH_MODE),
        {"scan", words.scanInterval, scanSteps,
         [&s] { return std::clamp((s.get(setting::SCAN_INTERVAL) + 500) / 1000, 1, SCAN_SECONDS) - 1; },
         [&s](int i) { s.set(setting::SCAN_INTERVAL, (i + 1) * 1000); }},
    };
}

void CornerScene::enter(const engine::SceneParams&) {
    engine::Display& display = app_.display();
    const CornerWords words = cornerWordsFor(lib::pemlo::AppInfo::language());
    group_ = display.newGroup();
    engine::Group* group = group_.get();
    grownUpPage(app_, group, "img_c_corner_bg");
    grownUpLabel(app_, group, words.title, 64, W / 2, 110, "lbl_c_corner_title");

    // Made anew on each entry, so the words follow the language of the moment.
    rows_ = choices();
    values_.clear();
    // The rows and the progress line below them share the room above Back.
    const double gap = std::min(CORNER_ROW_GAP, (CORNER_LAST_ROW_Y - CORNER_FIRST_ROW_Y) / double(rows_.size()));
    // Keys shrink with the gap to leave at least 6 between one row's and the next: a gap of 60
    // gives keys of 54.
    const double keySize = std::min(CORNER_KEY_SIZE, gap - 6);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Choice& row = rows_[i];
        const double y = CORNER_FIRST_ROW_Y + double(i) * gap;
        auto name = grownUpLabel(app_, group, row.name, 36, 0.06 * W, y, "lbl_c_corner_" + row.key + "_name");
        name->anchorX = 0;
        values_.push_back(grownUpLabel(app_, group, "", 38, 0.75 * W, y, "lbl_c_corner_" + row.key));
        // Row i takes places 2i and 2i + 1, so row 3 has 6 and 7. The progress key follows at
        // twice the number of rows, and Back at 100 stays last while there are fewer than 50 rows.
        const int place = int(i) * 2;
        auto step = [this, i](int by) {
            const Choice& chosen = rows_[i];
            // Steps stop at both ends instead of wrapping round. A press there still runs choose
            // and writes the same index again.
            const int next = std::clamp(chosen.current() + by, 0, int(chosen.shown.size()) - 1);
            // A copy: a choice that draws the corner anew drops the rows.
            const auto choose = chosen.choose;
            choose(next);
            showValues();
        };
        auto less =
            grownUpKey(app_, group, 0.58 * W, y, keySize, grown_up_look::KEY, "img_c_corner_" + row.key + "_less", "-");
        controls_.add(less, {.release = [step] { step(-1); }, .place = place});
        auto more =
            grownUpKey(app_, group, 0.92 * W, y, keySize, grown_up_look::KEY, "img_c_corner_" + row.key + "_more", "+");
        controls_.add(more, {.release = [step] { step(+1); }, .place = place + 1});
    }
    showValues();

    // One gap below the last row. The gap is at most the room divided by the number of rows, so
    // this never passes CORNER_LAST_ROW_Y.
    const double progressY = CORNER_FIRST_ROW_Y + double(rows_.size()) * gap;
    grownUpLabel(app_, group, words.progress, 36, 0.06 * W, progressY, "lbl_c_corner_progress_name")->anchorX = 0;
    auto progress =
        grownUpKey(app_, group, 0.92 * W, progressY, keySize, grown_up_look::BACK, "img_c_corner_progress", ">");
    controls_.add(progress, {.style = engine::TouchStyle::Lift,
                             .release = [this] { app_.scenes().gotoScene(scene::PROGRESS); },
                             .place = int(rows_.size()) * 2});

    auto back = grownUpKey(app_, group, W / 2, H - 110, 150, grown_up_look::BACK, "img_c_corner_back", words.back);
    auto leave = [this] { app_.scenes().gotoScene(scene::WELCOME); };
    controls_.add(back, {.style = engine::TouchStyle::Lift, .release = leave, .place = 100});
    backKey_ = backKeyListener(app_, leave);
}

// Every row is read back from the settings, so the texts show what is stored. Each current() must
// return an index within its own row's `shown`.
void CornerScene::showValues() {
    for (std::size_t i = 0; i < rows_.size(); ++i) values_[i]->setText(rows_[i].shown[std::size_t(rows_[i].current())]);
}

// The back key and the controls go first, because their handlers use the rows and values emptied
// after them.
void CornerScene::exit() {
    backKey_.reset();
    controls_.clear();
    values_.clear();
    rows_.clear();
    group_->removeSelf();
    group_.reset();
}

}  // namespace game
