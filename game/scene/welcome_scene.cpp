/*
 * Runs the title animation as a chain of timers. Entering builds the pictures, then starts a
 * wobble and a counted intro whose ticks cue the peeks; the intro's last tick starts, after a
 * pause, an endless loop that picks a character at random. The peeks all pass through moveTo.
 * build has to come first, because the ticks use the pictures without checking them. The start and
 * info actions stop the timers before they switch scenes, and exit cancels the whole timer set
 * before the pictures go.
 */
#include "game/scene/welcome_scene.h"

#include "game/config.h"
#include "game/match/channels.h"
#include "game/pemlo_utils.h"
#include "game/scene/grown_ups_button.h"
#include "game/scene/layout.h"
#include "game/scene/pictures.h"
#include "game/scene/scene_names.h"
#include "game/scene/screen_kit.h"
#include "lib/pemlo/appInfo/app_info.h"

namespace game {

namespace {

constexpr double INTRO_TICK_MS = 100;
// 90 ticks of 100 ms make an intro of 9 seconds. The case numbers in introTick are these ticks,
// and case 90 starts the loop, so with a smaller count the loop would not begin.
constexpr int INTRO_TICKS = 90;
constexpr double WOBBLE_TICK_MS = 50;
constexpr double LOOP_TICK_MS = 100;
// Slightly longer than the wobble started at the same moment, which takes 24 ticks of 50 ms, or
// 1200 ms.
constexpr double LOOP_START_DELAY_MS = 1300;
constexpr double PEEK_MS = 500;
constexpr double BEAR_PEEK_Y = 0.78 * H;
constexpr double BEAR_GROUP_PEEK_Y = 0.8 * H;
constexpr int RATING_FROM_LAUNCH = 3;
constexpr const char* RATING_TITLE = "PEMLO Company";

std::string titleArtwork(Artwork artwork) {
    switch (artwork) {
        case Artwork::TraditionalChinese: return "Pic/Welcome/game_name_c.png";
        case Artwork::SimplifiedChinese: return "Pic/Welcome/game_name_sc.png";
        case Artwork::Japanese: return "Pic/Welcome/game_name_ja.png";
        case Artwork::English: break;
    }
    return "Pic/Welcome/game_name_e.png";
}

}  // namespace

// The angle grows by 5 degrees a tick up to m = 6 and then shrinks again: n = 3 gives -15, 6 gives
// -30, 9 gives -15 and 12 gives 0. Wobbles of 24 or 48 ticks therefore end with the bears level.
double WelcomeScene::wobbleRotation(int n) {
    const int m = n % 12;
    return -5.0 * (m <= 6 ? m : 12 - m);
}

void WelcomeScene::create() { play(app_.mixer(), cue::MENU_MUSIC); }

void WelcomeScene::enter(const engine::SceneParams&) {
    build();
    wobble(24);
    introTimer_ = timers_.repeat(INTRO_TICK_MS, INTRO_TICKS, [this](int n) { introTick(n); });
    app_.touches().setMultitouch(false);
    backKey_ = backKeyListener(app_, [this] { app_.requestExit(); });
    if (app_.system().deviceInfo().platformName == "Android") askForRating();
}

void WelcomeScene::exit() {
    timers_.cancelAll();
    backKey_.reset();
    // The corner was built on the controls and the group, so it goes before both.
    corner_.reset();
    controls_.clear();
    group_->removeSelf();
    group_.reset();
}

void WelcomeScene::build() {
    engine::Display& display = app_.display();
    const MenuLayout layout = MenuLayout::forModel(app_.system().deviceInfo().model);
    group_ = display.newGroup();
    auto place = [&](const std::string& path, const std::string& tag, double x, double y) {
        return placeImage(display, group_.get(), path, tag, x, y);
    };
    place("Pic/Welcome/index_background.jpg", "img_bg", W / 2, H / 2);
    place(titleArtwork(artworkFor(lib::pemlo::AppInfo::language())), "img_title", W / 2, 0.34 * H);
    titleBears_ = place("Pic/Welcome/index_bears.png", "img_title_bears", W / 2, 0.6 * H);
    start_ = place("Pic/Welcome/start_btn.png", "img_start_btn", W / 2, 0.88 * H);
    startPressed_ = place("Pic/Welcome/start_btn_over.png", "img_start_btn_over", W / 2, 0.88 * H);
    makePressable(
        controls_, start_, startPressed_, [this] { play(app_.mixer(), cue::CLICK); },
        [this] {
            // stopAnimation cancels timers but not tweens, so characters caught in the middle of a
            // peek are hidden here.
            for (auto* c : {&blueBear_, &redBear_, &thief_, &robot_}) (*c)->isVisible = false;
            stopAnimation();
            app_.scenes().gotoScene(scene::MENU);
        });
    corner_ = std::make_unique<MenuCorner>(app_, controls_, group_.get(), layout, [this] {
        stopAnimation();
        app_.scenes().gotoScene(scene::INFO, {{"data1", 1}});
    });
    placeGrownUpsButton(app_, controls_, group_.get(), layout);

    blueBear_ = place("Pic/Welcome/index_use_bbear.png", "img_peek_b_bear", 0.15 * W, 0);
    redBear_ = place("Pic/Welcome/index_use_rbear.png", "img_peek_r_bear", 0.85 * W, 0);
    thief_ = place("Pic/Welcome/index_use_thief.png", "img_peek_thief", 0, 0.24 * H);
    thief_->rotation = 90;
    thief_->xScale = -1;
    robot_ = place("Pic/Welcome/index_use_robot.png", "img_peek_robot", 0, 0.27 * H);
    robot_->rotation = -90;
    // Waiting just outside the edges.
    blueBear_->y = H + blueBear_->height() / 2;
    // Pictures are placed by their centre, so half the height beyond H puts the top edge just at
    // the screen's edge. peekOut repeats these four waiting places, so a change here is needed
    // there too.
    redBear_->y = H + redBear_->height() / 2;
    thief_->x = -(thief_->width() / 2 + 30);
    robot_->x = W + robot_->width() / 2 + 30;
}

// A new wobble replaces the one in progress and counts from 0 again, so two timers do not turn the
// bears at once. 24 ticks are two full swings, 48 are four.
void WelcomeScene::wobble(int ticks) {
    timers_.cancel(wobbleTimer_);
    wobbleCount_ = 0;
    if (app_.tweens().reducedMotion()) {
        titleBears_->rotation = 0;  // the bears stand still
        return;
    }
    wobbleTimer_ = timers_.repeat(WOBBLE_TICK_MS, ticks, [this](int) {
        ++wobbleCount_;
        titleBears_->rotation = wobbleRotation(wobbleCount_);
    });
}

// Callers give one coordinate and leave the other empty: the bears move only in y, the thief and
// the robot only in x.
void WelcomeScene::moveTo(const engine::ImagePtr& image, std::optional<double> x, std::optional<double> y) {
    tweens_.to(image, {.x = x, .y = y}, {.timeMs = PEEK_MS});
}

// bearHeight is used for the two bears alone; the thief and the robot have fixed places at the
// sides.
void WelcomeScene::peekIn(Character who, double bearHeight) {
    switch (who) {
        case BLUE_BEAR: return moveTo(blueBear_, std::nullopt, bearHeight);
        case RED_BEAR: return moveTo(redBear_, std::nullopt, bearHeight);
        case THIEF: return moveTo(thief_, 0.09 * W, std::nullopt);
        case ROBOT: return moveTo(robot_, 0.88 * W, std::nullopt);
    }
}

void WelcomeScene::peekOut(Character who) {
    switch (who) {
        case BLUE_BEAR: return moveTo(blueBear_, std::nullopt, H + blueBear_->height() / 2);
        case RED_BEAR: return moveTo(redBear_, std::nullopt, H + redBear_->height() / 2);
        case THIEF: return moveTo(thief_, -(thief_->width() / 2 + 30), std::nullopt);
        case ROBOT: return moveTo(robot_, W + robot_->width() / 2 + 30, std::nullopt);
    }
}

// At 100 ms a tick, the blue bear peeks in at 1.2 s and leaves at 2.0 s, the red bear at 4.5 s and
// 5.3 s, and all four at 7.5 s and 8.3 s. Moving in takes 500 ms, so each stays in place for about
// 300 ms.
void WelcomeScene::introTick(int n) {
    switch (n) {
        case 12: peekIn(BLUE_BEAR, BEAR_PEEK_Y); break;
        case 20:
            peekOut(BLUE_BEAR);
            wobble(48);
            break;
        case 45: peekIn(RED_BEAR, BEAR_PEEK_Y); break;
        case 53:
            peekOut(RED_BEAR);
            wobble(48);
            break;
        case 74:
            // Hidden and shrunk to a tenth one tick ahead, so that the button can grow to full
            // size while the four characters peek in.
            start_->isVisible = false;
            start_->xScale = start_->yScale = 0.1;
            break;
        case 75:
            for (Character c : {BLUE_BEAR, RED_BEAR, THIEF, ROBOT}) peekIn(c, BEAR_GROUP_PEEK_Y);
            start_->isVisible = true;
            tweens_.to(start_, {.xScale = 1, .yScale = 1}, {.timeMs = PEEK_MS});
            break;
        case 83:
            for (Character c : {BLUE_BEAR, RED_BEAR, THIEF, ROBOT}) peekOut(c);
            break;
        case 90:
            wobble(24);
            loopStart_ = timers_.after(LOOP_START_DELAY_MS, [this] {
                loopCount_ = 0;
                loopTimer_ = timers_.repeat(LOOP_TICK_MS, engine::FOREVER, [this](int) { loopTick(); });
            });
            break;
        default: break;
    }
}

void WelcomeScene::loopTick() {
    ++loopCount_;
    // A round lasts 28 ticks, or 2.8 s: in at 1, out at 9, wobble at 15, and tick 29 counts as 1
    // again. The wobble takes 1.2 s, about 12 ticks, so it is over before the next peek.
    switch (loopCount_ % 28) {
        case 1:
            // The enumerators run from 1 to 4, so the number drawn converts directly. The choice
            // is kept in chosen_ so that tick 9 sends the same character out.
            chosen_ = Character(app_.random().range(1, 4));
            peekIn(chosen_, BEAR_PEEK_Y);
            break;
        case 9: peekOut(chosen_); break;
        case 15: wobble(24); break;
        default: break;
    }
}

void WelcomeScene::stopAnimation() {
    // loopStart_ belongs in the list because, in the pause after the intro, it is what would still
    // start the loop.
    for (engine::TimerId id : {wobbleTimer_, introTimer_, loopTimer_, loopStart_}) timers_.cancel(id);
}

void WelcomeScene::askForRating() {
    nlohmann::json& config = app_.scenes().state()["config"];
    // Only a stored false counts as answered. A missing entry, or a config that is not an object,
    // leaves the question open.
    const bool answered =
        config.is_object() && config.contains("is_rating_popout") && config["is_rating_popout"] == false;
    if (lib::pemlo::AppInfo::launchTimes() < RATING_FROM_LAUNCH || answered) return;
    auto text = [this](const char* key) { return pemlo_utils::getText(app_, key).value_or(""); };
    // The handler captures the app and not this scene, as the answer may come after the scene has
    // been left.
    engine::App& app = app_;
    app_.alerts().show(RATING_TITLE, text("__0008"), {text("__0009"), text("__0010"), text("__0011")},
                       [&app](int answer) {
                           if (answer == 1) return;  // asked again on the next visit
                           // Any answer but 1 is stored, which stops further asking; answer 2 also
                           // opens the rating page if there is an address for it.
                           app.scenes().state()["config"]["is_rating_popout"] = false;
                           pemlo_utils::saveConfig(app);
                           if (answer == 2)
                               if (auto url = lib::pemlo::AppInfo::ratingURL()) lib::pemlo::AppInfo::openWebLink(*url);
                       });
}

}  // namespace game
