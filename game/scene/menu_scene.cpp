/*
 * Builds the level menu from the level table: a pressable card for each level the classroom
 * setting lets through, then the shared corner and the grown-ups' button. A released card hands
 * its level number to the player selection as "data". Settings and language are read in enter(),
 * so a change shows on the next visit.
 */
#include "game/scene/menu_scene.h"

#include "game/config.h"
#include "game/match/channels.h"
#include "game/scene/grown_ups_button.h"
#include "game/scene/layout.h"
#include "game/scene/pictures.h"
#include "game/scene/scene_names.h"
#include "game/scene/screen_kit.h"
#include "game/settings/setting_list.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/appInfo/notify_msg_box.h"

namespace game {

void MenuScene::create() {
    // Only a notice that arrived before the first visit is shown, once a run.
    if (!settings_.get(setting::NOTICES)) return;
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

    const int classroomLevel = settings_.get(setting::CLASSROOM_LEVEL);
    for (const Level& level : *levels_) {
        // 0 keeps every card. With 2 only level 2 passes, and a number that no level has would
        // leave the menu without cards.
        if (classroomLevel != 0 && level.number != classroomLevel) continue;
        const LevelCard& card = level.card;
        const std::string picture = card.picture(artwork);
        const double y = card.y - layout.cardsShift();
        auto normal = place(picture, card.tag, card.x, y);
        auto look = place(pressed(picture), card.tag + "_over", card.x, y);
        // The release runs after this loop has ended, so it carries its own copy of the number.
        const int number = level.number;
        makePressable(
            controls_, normal, look, [this] { play(app_.mixer(), cue::CLICK); },
            [this, number] {
                app_.scenes().gotoScene(scene::PERSON, {{"data", number}});
            });
    }
    corner_ = std::make_unique<MenuCorner>(app_, controls_, group_.get(), layout, [this] {
        app_.scenes().gotoScene(scene::INFO, {{"data1", 2}});
    });
    placeGrownUpsButton(app_, controls_, group_.get(), layout);

    app_.touches().setMultitouch(false);
    backKey_ = backKeyListener(app_, [this] { app_.scenes().gotoScene(scene::WELCOME); });
}

void MenuScene::exit() {
    backKey_.reset();
    corner_.reset();
    // The control set is a member and outlives the visit; left filled, it would still hold these
    // cards when enter() adds new ones.
    controls_.clear();
    group_->removeSelf();
    group_.reset();
}

}  // namespace game
