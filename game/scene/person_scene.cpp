/*
 * Lets the players choose one or both bears and opens the game scene that fits. enter() finds the
 * level, builds two pictures for each bear and the buttons, then either locks both bears as chosen
 * or gives them touch controls. The choice is kept only in the visibility of the pictures: a tap
 * flips it, updateButtons() derives from it where Back stands and whether Go shows, and go() asks
 * the level for the matching scene.
 */
#include "game/scene/person_scene.h"

#include "game/config.h"
#include "game/match/channels.h"
#include "game/scene/how_to_button.h"
#include "game/scene/layout.h"
#include "game/scene/pictures.h"
#include "game/scene/scene_names.h"
#include "game/scene/screen_kit.h"
#include "lib/pemlo/appInfo/app_info.h"

namespace game {

namespace {

constexpr double BEARS_Y = 0.47 * H;
constexpr double BEAR_SCALE = 0.9;
constexpr double PERSON_BUTTONS_Y = 0.83 * H;
constexpr double BACK_SHIFT = 120;  // left of centre while Go stands beside it
constexpr double NOTICE_Y = 0.69 * H;
constexpr double CORNER_BEAR_SCALE = 0.8;  // small enough to keep clear of Go
// The bears come first in the order, then Back and Go as they stand, left to right.
constexpr int BACK_PLACE = 1;
constexpr int GO_PLACE = 2;
constexpr double PERSON_HOW_TO_X = 0.13 * W;
constexpr int PERSON_HOW_TO_PLACE = 100;  // after the corner's buttons

// Only the Japanese artwork has a separate headline for levels for two; otherwise the level makes
// no difference.
std::string headline(Artwork artwork, const Level& level) {
    if (artwork == Artwork::Japanese && level.isForTwoOnly()) return "Pic/Person/JA/players_words_2_ja.png";
    return worded("Pic/Person/", "players_words", artwork);
}

}  // namespace

void PersonScene::enter(const engine::SceneParams& params) {
    // An unknown level number (a script's goto, say) falls back to the first card's.
    level_ = findLevel(*levels_, params.get("data").value_or(2));
    // Relies on the table holding at least one level. The pointer reaches into the table, which
    // levels_ keeps alive.
    if (!level_) level_ = &levels_->front();
    engine::Display& display = app_.display();
    const MenuLayout layout = MenuLayout::forModel(app_.system().deviceInfo().model);
    const Artwork artwork = artworkFor(lib::pemlo::AppInfo::language());
    const double lift = layout.cardsShift();
    group_ = display.newGroup();
    auto place = [&](const std::string& path, const std::string& tag, double x, double y) {
        return placeImage(display, group_.get(), path, tag, x, y);
    };
    placeBoardTop(display, group_.get(), layout, headline(artwork, *level_));

    auto bear = [&](const char* picture, const std::string& tag, double x) {
        // The "_over" picture means "not chosen" here, not "pressed". Both pictures lie on the
        // same spot, and the plain one starts hidden, so a bear starts out not chosen.
        BearPair pair{place(picture, tag, x, BEARS_Y - lift),
                      place(pressed(picture), tag + "_over", x, BEARS_Y - lift)};
        for (auto* p : {&pair.chosen, &pair.notChosen}) (*p)->xScale = (*p)->yScale = BEAR_SCALE;
        pair.chosen->isVisible = false;
        return pair;
    };
    left_ = bear("Pic/Person/levels_players_b.png", "img_l_bear", 0.3 * W);
    right_ = bear("Pic/Person/levels_players_r.png", "img_r_bear", 0.7 * W);

    goButton_ = place("Pic/Person/go_btn.png", "img_go_btn", W / 2 + BACK_SHIFT, PERSON_BUTTONS_Y - lift);
    auto goPressed = place("Pic/Person/go_btn_over.png", "img_go_btn_over", goButton_->x, goButton_->y);
    goButton_->isVisible = false;
    // Go is made before Back, so the explicit places, 1 for Back and 2 for Go, are what put Back
    // first in the order.
    makePressable(
        controls_, goButton_, goPressed, [this] { play(app_.mixer(), cue::CLICK); }, [this] { go(); }, GO_PLACE);
    backButton_ = place("Pic/Person/back_btn.png", "img_back_btn", W / 2, PERSON_BUTTONS_Y - lift);
    backPressed_ = place("Pic/Person/back_btn_over.png", "img_back_btn_over", W / 2, PERSON_BUTTONS_Y - lift);
    makePressable(
        controls_, backButton_, backPressed_, [this] { play(app_.mixer(), cue::CLICK); },
        [this] { app_.scenes().gotoScene(scene::MENU); }, BACK_PLACE);

    auto game1Bear = place("Pic/Person/level_bear.png", "img_game1_bear", 0.87 * W, 0.9 * H);
    game1Bear->xScale = game1Bear->yScale = CORNER_BEAR_SCALE;
    auto game1Word = place(worded("Pic/Person/", "notice", artwork), "img_game1_word", W / 2, NOTICE_Y);
    game1Bear->isVisible = game1Word->isVisible = false;

    if (level_->isForTwoOnly()) {
        // Two players only: both bears chosen, and the choice is locked.
        for (BearPair* b : {&left_, &right_}) {
            // The bears get no controls in this branch, so nothing flips these pictures again and
            // isChosen() stays true for both.
            b->chosen->isVisible = true;
            b->notChosen->isVisible = false;
        }
        game1Bear->isVisible = game1Word->isVisible = true;
    } else {
        makeChoosable(left_, cue::BEAR_LEFT);
        makeChoosable(right_, cue::BEAR_RIGHT);
    }
    // Sets the starting state: with no bear chosen Go is hidden and Back centred, with both locked
    // Go shows and Back stands to the left.
    updateButtons();

    corner_ = std::make_unique<MenuCorner>(app_, controls_, group_.get(), layout, [this] {
        app_.scenes().gotoScene(scene::INFO, {{"data1", 3}, {"data2", level_->number}});
    });
    placeHowToButton(app_, controls_, group_.get(), settings_, "choose", PERSON_HOW_TO_X, PERSON_BUTTONS_Y - lift,
                     PERSON_HOW_TO_PLACE);
    app_.touches().setMultitouch(false);
    backKey_ = backKeyListener(app_, [this] { app_.scenes().gotoScene(scene::MENU); });
}

void PersonScene::makeChoosable(BearPair& bear, const SoundCue& sound) {
    // Only the visible picture of the pair takes touches, so one touch changes the choice once.
    engine::Image* chosen = bear.chosen.get();
    engine::Image* notChosen = bear.notChosen.get();
    // The raw pointers stay valid because left_ and right_ hold the pictures until the next
    // enter(), and exit() clears the controls before that.
    auto choose = [this, chosen, notChosen](bool chosenNow) {
        chosen->isVisible = chosenNow;
        notChosen->isVisible = !chosenNow;
        updateButtons();
    };
    // Both controls take the chosen picture's tag, so the bear answers to one name whichever
    // picture is showing.
    const std::string tag = bear.chosen->value;
    // The cue is held by reference and must outlive the control. Only choosing a bear plays it;
    // taking the choice back is silent.
    controls_.add(bear.notChosen, {.tag = tag, .style = engine::TouchStyle::Lift, .release = [this, choose, &sound] {
                                       play(app_.mixer(), sound);
                                       choose(true);
                                   }});
    controls_.add(bear.chosen, {.tag = tag, .style = engine::TouchStyle::Lift, .release = [choose] { choose(false); }});
}

void PersonScene::updateButtons() {
    const bool any = left_.isChosen() || right_.isChosen();
    goButton_->isVisible = any;
    // Back and its pressed look move together, or the pressed look would appear away from the
    // button. With Go 120 right of centre, Back goes 120 left of it; without Go it returns to the
    // middle.
    backButton_->x = backPressed_->x = any ? W / 2 - BACK_SHIFT : W / 2;
}

void PersonScene::go() {
    const auto target = level_->sceneFor(left_.isChosen(), right_.isChosen());
    // With no scene for this choice, or when the change is refused, the players stay here.
    // Silencing the music comes after this check so that it plays on in that case.
    if (!target || !app_.scenes().gotoScene(*target)) return;
    // The menu music falls silent during the game but keeps playing.
    setVolumeUnlessPaused(app_.mixer(), channel::MENU_MUSIC, volume::SILENT);
}

void PersonScene::exit() {
    // The how-to sentences would otherwise go on talking over the next screen.
    app_.mixer().stop(channel::HOW_TO);
    backKey_.reset();
    corner_.reset();
    controls_.clear();
    group_->removeSelf();
    group_.reset();
}

}  // namespace game
