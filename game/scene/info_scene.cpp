/*
 * Shows one picture chosen by language, with a back button and, on Android only, a mail button
 * beside it. enter() reads from the scene parameters where the visit came from and builds the
 * screen into one group. The back button and the back key both end in goBack(), which turns that
 * origin into the scene to open, and exit() takes the screen down.
 */
#include "game/scene/info_scene.h"

#include "game/config.h"
#include "game/scene/layout.h"
#include "game/scene/scene_names.h"
#include "game/scene/screen_kit.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/net/pemlo_cgi_request.h"

namespace game {

namespace {

constexpr double INFO_Y = 0.45 * H;
constexpr double INFO_BUTTONS_Y = 0.9 * H;

// The whole tag must match: a bare "zh", for example, gets the last picture.
std::string infoPicture(const std::string& language) {
    if (language == "zh-Hant") return "Pic/Info/info.png";
    if (language == "zh-Hans") return "Pic/Info/info_sc.png";
    return "Pic/Info/info_e.png";  // Japanese players too
}

}  // namespace

void InfoScene::enter(const engine::SceneParams& params) {
    returnTo_ = params.get("data1").value_or(1);
    // Read only for origin 3, the one case in which goBack() uses level_.
    if (returnTo_ == 3) level_ = params.get("data2").value_or(2);
    engine::Display& display = app_.display();
    const MenuLayout layout = MenuLayout::forModel(app_.system().deviceInfo().model);
    const bool android = app_.system().deviceInfo().platformName == "Android";
    group_ = display.newGroup();
    placeImage(display, group_.get(), "Pic/AllUse/level_background.jpg", "img_bg", W / 2, H / 2);
    auto bear = placeImage(display, group_.get(), "Pic/Person/level_bear.png", "img_bear", 0.87 * W, 0.9 * H);
    bear->xScale = bear->yScale = 0.8;
    placeImage(display, group_.get(), infoPicture(lib::pemlo::AppInfo::language()), "img_word", W / 2,
               INFO_Y - (layout.iPad ? 30 : 0));

    auto back = app_.newButton(controls_, group_.get(),
                               {"Pic/Person/back_btn.png", "Pic/Person/back_btn_over.png", {}, [this] { goBack(); }});
    back->setTag("img_back_btn");
    back->y = INFO_BUTTONS_Y;
    // Beside the mail button the two stand evenly about the middle, at 0.38 and 0.62 of the width.
    back->x = android ? 0.38 * W : 0.56 * W;
    if (android) {
        auto mail =
            app_.newButton(controls_, group_.get(),
                           {"Pic/Info/mail_btn.png", "Pic/Info/mail_btn_over.png", {}, [this] {
                                app_.system().openUrl("mailto:" + lib::pemlo::PemloCGIRequest::settings().supportEmail);
                            }});
        mail->setTag("img_mail_btn");
        mail->x = 0.62 * W;
        mail->y = INFO_BUTTONS_Y;
    }
    // Multitouch stays as the screen before set it.
    backKey_ = backKeyListener(app_, [this] { goBack(); });
}

void InfoScene::goBack() {
    switch (returnTo_) {
        case 2: app_.scenes().gotoScene(scene::MENU); break;
        // PersonScene reads "data" as its level number, so the selection opens again on the same
        // level.
        case 3: app_.scenes().gotoScene(scene::PERSON, {{"data", level_}}); break;
        default: app_.scenes().gotoScene(scene::WELCOME); break;
    }
}

void InfoScene::exit() {
    backKey_.reset();
    controls_.clear();
    group_->removeSelf();
    group_.reset();
}

}  // namespace game
