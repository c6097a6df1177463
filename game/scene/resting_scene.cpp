/*
 * Shows a dimmed, still picture with a line of text and one key that leads on. Entering stacks the
 * layers from back to front: background, dimming sheet, bears, words and key. Releasing the key
 * asks the gate question and hands it the scene change as the action to run, so the key itself
 * does not switch scenes. Leaving drops the key listener and the controls before the group they
 * belong with.
 */
#include "game/scene/resting_scene.h"

#include "game/config.h"
#include "game/gate/grown_up_look.h"
#include "game/scene/scene_names.h"
#include "game/scene/screen_kit.h"
#include "lib/pemlo/appInfo/app_info.h"

namespace game {

namespace {

struct RestingWords {
    const char* rest;
    const char* grownUps;
};

// A code that matches none of the three gets the English words, so the screen has text in any
// language.
RestingWords restingWordsFor(const std::string& language) {
    if (language == "zh-Hant") return {"小熊們累了，要休息一下。", "家長"};
    if (language == "zh-Hans") return {"小熊们累了，要休息一下。", "家长"};
    if (language == "ja") return {"くまさんたちはおやすみちゅう。", "おうちの方"};
    return {"The bears are having a rest.", "Grown-ups"};
}

}  // namespace

void RestingScene::enter(const engine::SceneParams&) {
    engine::Display& display = app_.display();
    const RestingWords words = restingWordsFor(lib::pemlo::AppInfo::language());
    group_ = display.newGroup();
    placeImage(display, group_.get(), "Pic/Welcome/index_background.jpg", "img_bg", W / 2, H / 2);
    // Dimmed as at dusk, the bears lying still.
    auto dusk = display.newRect(group_.get(), W, H);
    dusk->x = W / 2;
    dusk->y = H / 2;
    dusk->fill = grown_up_look::DIM;
    auto bears = placeImage(display, group_.get(), "Pic/Welcome/index_bears.png", "img_resting_bears", W / 2, 0.55 * H);
    bears->alpha = 0.8;
    auto line = grownUpLabel(app_, group_.get(), words.rest, 56, W / 2, 0.25 * H, "lbl_c_resting", 0.8 * W);
    line->color = grown_up_look::PANEL;
    // The same sign as the title's grown-ups' button, named for the grown-up.
    auto button = grownUpKey(app_, group_.get(), W / 2, 0.89 * H, 120, grown_up_look::BACK, "img_grownups_btn", "•••");
    auto name = grownUpLabel(app_, group_.get(), words.grownUps, 40, W / 2, 0.89 * H - 100, "lbl_c_resting_grownups");
    name->color = grown_up_look::PANEL;
    controls_.add(button, {.style = engine::TouchStyle::Lift, .release = [this] {
                               app_.system().askGate([this] { app_.scenes().gotoScene(scene::WELCOME); });
                           }});
    // The empty action still has an effect: the listener reports the back key as handled.
    backKey_ = backKeyListener(app_, [] {});  // the bears rest until a grown-up comes
}

void RestingScene::exit() {
    backKey_.reset();
    controls_.clear();
    group_->removeSelf();
    group_.reset();
}

}  // namespace game
