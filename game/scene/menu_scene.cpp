#include "game/scene/menu_scene.h"

#include "game/config.h"
#include "game/match/channels.h"
#include "game/scene/layout.h"
#include "game/scene/pictures.h"
#include "game/scene/scene_names.h"
#include "game/scene/screen_kit.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/appInfo/notify_msg_box.h"

namespace game {

namespace {

constexpr double CARDS_Y = 0.55 * H;

// The artwork names do not follow the card order: the left card shows
// "level03" and starts level 2, the right one "level02" and level 3.
struct Card {
    const char* tag;
    const char* artwork;
    double x;
    int level;
};
constexpr Card CARDS[] = {
    {"img_l_card", "level03", 0.18 * W, 2},
    {"img_c_card", "level01", 0.5 * W, 1},
    {"img_r_card", "level02", 0.82 * W, 3},
};

}  // namespace

void MenuScene::create() {
    // Only a notice that arrived before the first visit is shown, once a run.
    if (auto notice = lib::pemlo::AppInfo::notifyMsgBox()) notice->show();
}

void MenuScene::enter(const engine::SceneParams&) {
    engine::Display& display = app_.display();
    const MenuLayout layout = MenuLayout::forModel(app_.system().deviceInfo().model);
    const Artwork artwork = artworkFor(lib::pemlo::AppInfo::language());
    group_ = display.newGroup();
    auto place = [&](const std::string& path, const std::string& tag, double x, double y) {
        return placeImage(display, group_.get(), path, tag, x, y);
    };
    placeBoardTop(display, group_.get(), layout, worded("Pic/Menu/", "levels_words", artwork));

    const double cardsY = CARDS_Y - layout.cardsShift();
    for (const Card& card : CARDS) {
        const std::string picture = worded("Pic/Menu/", card.artwork, artwork);
        auto normal = place(picture, card.tag, card.x, cardsY);
        auto look = place(pressed(picture), std::string(card.tag) + "_over", card.x, cardsY);
        const int level = card.level;
        makePressable(
            app_, normal, look, [this] { play(app_.mixer(), cue::CLICK); },
            [this, level] {
                app_.scenes().gotoScene(scene::PERSON, {{"data", level}});
            });
    }
    corner_ = std::make_unique<MenuCorner>(app_, group_.get(), layout, [this] {
        app_.scenes().gotoScene(scene::INFO, {{"data1", 2}});
    });

    app_.touches().setMultitouch(false);
    backKey_ = backKeyListener(app_, [this] { app_.scenes().gotoScene(scene::WELCOME); });
}

void MenuScene::exit() {
    backKey_.reset();
    corner_.reset();
    group_->removeSelf();
    group_.reset();
}

}  // namespace game
