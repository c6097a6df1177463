/*
 * Draws a page of answer tallies in two layers. Entering builds the fixed parts (background,
 * title, legend and keys) in one group and then calls showProgress, which puts the pictures, bars
 * and counts in a child group of their own. The clear key empties the shared Progress and calls
 * showProgress again, so just that child group is replaced while the keys stay. The key on the
 * page and the device's back key run the same leave function. The outer group must exist before
 * showProgress, since the figures hang from it.
 */
#include "game/scene/progress_scene.h"

#include <algorithm>

#include "game/config.h"
#include "game/gate/grown_up_look.h"
#include "game/scene/progress_words.h"
#include "game/scene/scene_names.h"
#include "game/scene/screen_kit.h"
#include "lib/pemlo/appInfo/app_info.h"

namespace game {

namespace {

const engine::Color RIGHT_BAR{0.35f, 0.68f, 0.3f, 1};
const engine::Color WRONG_BAR = grown_up_look::WARNING;
constexpr double SKILL_FIRST_Y = 250;
constexpr double SKILL_GAP = 58;
constexpr double SKILL_PICTURE_SIZE = 52;
constexpr double BAR_LEFT = 0.18 * W;
// Added to BAR_LEFT, the longest bar ends at 0.8 of the width, which leaves room for its count on
// the right.
constexpr double BAR_LONGEST = 0.62 * W;
constexpr double BAR_THICKNESS = 20;
constexpr double BAR_SPACING = 12;  // from a row's middle to each bar's
constexpr double COUNT_SIZE = 24;

// A tag's part for a skill: "count_two", "colour_red".
std::string skillTag(const Skill& skill) {
    std::string key = skillKey(skill);
    std::replace(key.begin(), key.end(), ':', '_');
    return key;
}

}  // namespace

void ProgressScene::enter(const engine::SceneParams&) {
    engine::Display& display = app_.display();
    const ProgressWords words = progressWordsFor(lib::pemlo::AppInfo::language());
    group_ = display.newGroup();
    engine::Group* group = group_.get();
    grownUpPage(app_, group, "img_c_progress_bg");
    grownUpLabel(app_, group, words.title, 60, W / 2, 90, "lbl_c_progress_title");
    grownUpLabel(app_, group, words.lastDays + std::to_string(Progress::DAYS_KEPT) + words.days, 30, W / 2, 150,
                 "lbl_c_progress_days");
    // The legend: which bar is which.
    for (const bool right : {true, false}) {
        const double x = right ? 0.3 * W : 0.6 * W;
        auto swatch = display.newRect(group, BAR_THICKNESS * 1.5, BAR_THICKNESS);
        swatch->x = x;
        swatch->y = 205;
        swatch->fill = right ? RIGHT_BAR : WRONG_BAR;
        auto name = grownUpLabel(app_, group, right ? words.right : words.wrong, 30, x + BAR_THICKNESS * 1.5, 205,
                                 right ? "lbl_c_progress_right" : "lbl_c_progress_wrong");
        // Anchored at its left edge, so a word of any length starts at the same distance from its
        // swatch.
        name->anchorX = 0;
    }
    showProgress();

    auto leave = [this] { app_.scenes().gotoScene(scene::CORNER); };
    auto clear = grownUpKey(app_, group, 0.3 * W, H - 100, 140, WRONG_BAR, "img_c_progress_clear", words.clear);
    controls_.add(clear, {.style = engine::TouchStyle::Lift,
                          .release =
                              [this] {
                                  progress_.clear();
                                  showProgress();
                              },
                          .place = 0});
    auto back = grownUpKey(app_, group, 0.7 * W, H - 100, 140, grown_up_look::BACK, "img_c_progress_back", words.back);
    controls_.add(back, {.style = engine::TouchStyle::Lift, .release = leave, .place = 1});
    backKey_ = backKeyListener(app_, leave);
}

void ProgressScene::showProgress() {
    engine::Display& display = app_.display();
    const ProgressWords words = progressWordsFor(lib::pemlo::AppInfo::language());
    // The first call after entering finds nothing to remove. A redraw takes the old figures off
    // first, or the new ones would lie on top of them.
    if (figures_) figures_->removeSelf();
    figures_ = display.newGroup(group_.get());
    engine::Group* figures = figures_.get();
    const ProgressSummary summary = progress_.summary();

    // The largest single count, right or wrong, gets the longest bar and the others are scaled to
    // it: if 8 is the largest, a count of 2 gets a quarter of BAR_LONGEST. Starting from 1 keeps
    // the division below valid when every count is 0.
    int most = 1;
    for (const auto& [skill, tally] : summary.skills) most = std::max({most, tally.right, tally.wrong});
    double y = SKILL_FIRST_Y;
    for (const auto& [skill, tally] : summary.skills) {
        const std::string tag = "c_progress_" + skillTag(skill);
        auto picture =
            display.newImage(figures, skillPicture(skill), engine::Size{SKILL_PICTURE_SIZE, SKILL_PICTURE_SIZE});
        picture->x = 0.1 * W;
        picture->y = y;
        picture->value = "img_" + tag;
        for (const bool right : {true, false}) {
            const int count = right ? tally.right : tally.wrong;
            const double length = BAR_LONGEST * count / most;
            // The first row's middle is 250, so its right bar lies at 238 and its wrong bar at
            // 262; at 20 thick they leave a gap of 4.
            const double barY = y + (right ? -BAR_SPACING : BAR_SPACING);
            const std::string which = right ? "_right" : "_wrong";
            // A count of 0 still gets a bar, one unit wide and hidden, so each skill has both
            // tagged bars whatever its tally.
            auto bar = display.newRect(figures, std::max(length, 1.0), BAR_THICKNESS);
            bar->anchorX = 0;
            bar->x = BAR_LEFT;
            bar->y = barY;
            bar->fill = right ? RIGHT_BAR : WRONG_BAR;
            bar->isVisible = count > 0;
            bar->value = "img_" + tag + which;
            auto number = grownUpLabel(app_, figures, std::to_string(count), COUNT_SIZE, BAR_LEFT + length + 10, barY,
                                       "lbl_" + tag + which);
            number->anchorX = 0;
        }
        y += SKILL_GAP;
    }

    // y already stands one row below the last skill, so the totals move down as skills are added;
    // without any skill they start at 270.
    y += 20;
    auto matches = grownUpLabel(app_, figures, words.matches, 32, 0.06 * W, y, "lbl_c_progress_matches");
    matches->anchorX = 0;
    double x = 0.45 * W;
    // The numbers are copied out and sorted, so the columns run from the lowest level to the
    // highest whatever the order of the table.
    std::vector<int> levels;
    for (const Level& level : *levels_) levels.push_back(level.number);
    std::sort(levels.begin(), levels.end());
    for (const int level : levels) {
        const auto found = summary.matches.find(level);
        // A level without an entry in the summary is shown with 0 instead of being left out.
        const int played = found == summary.matches.end() ? 0 : found->second;
        auto count = grownUpLabel(app_, figures, words.level + std::to_string(level) + ": " + std::to_string(played),
                                  30, x, y, "lbl_c_progress_matches_" + std::to_string(level));
        count->anchorX = 0;
        x += 0.18 * W;
    }
    y += 56;
    auto minutes = grownUpLabel(app_, figures, words.minutes, 32, 0.06 * W, y, "lbl_c_progress_minutes_name");
    minutes->anchorX = 0;
    auto played =
        grownUpLabel(app_, figures, std::to_string(summary.minutes), 32, 0.45 * W, y, "lbl_c_progress_minutes");
    played->anchorX = 0;
}

void ProgressScene::exit() {
    backKey_.reset();
    controls_.clear();
    // Must be emptied here: on the next visit showProgress removes whatever figures_ still points
    // to.
    figures_.reset();
    group_->removeSelf();
    group_.reset();
}

}  // namespace game
