/*
 * Places an info button and two sound buttons that share one spot, one of them visible at a time.
 * The paused state of the music channel is the only state kept: a release pauses or resumes the
 * channel, then showState() reads it back to pick the button to show. The constructor ends with
 * the same read, so a new corner takes over what the last screen left.
 */
#include "game/scene/menu_corner.h"

#include "game/match/channels.h"
#include "game/scene/screen_kit.h"

namespace game {

namespace {
const char* INFO_PICTURE = "Pic/Info/game_info_btn.png";
const char* INFO_PRESSED = "Pic/Info/game_info_btn_over.png";
const char* SOUND_ON_PICTURE = "Pic/Music/game_sound_btn.png";
const char* SOUND_OFF_PICTURE = "Pic/Music/game_sound_close_btn.png";
const char* SOUND_PRESSED = "Pic/Music/game_sound_btn_over.png";
// After every control of the screen the corner stands in.
constexpr int CORNER_PLACE = 100;
}  // namespace

MenuCorner::MenuCorner(engine::App& app, engine::ControlSet& controls, engine::Group* group, const MenuLayout& layout,
                       std::function<void()> onInfo)
    : app_(app) {
    const double y = layout.cornerButtonsY();
    auto button = [&](const char* picture, const char* pressedLook, std::function<void()> action) {
        return app.newButton(
            controls, group,
            {.defaultFile = picture, .overFile = pressedLook, .onRelease = std::move(action), .place = CORNER_PLACE});
    };
    info_ = button(INFO_PICTURE, INFO_PRESSED, std::move(onInfo));
    info_->setTag("img_info_btn");
    info_->x = INFO_BUTTON_X;
    info_->y = y;

    engine::Mixer& mixer = app.mixer();
    // Both sound callbacks hold `this`, so they must not run once the corner is gone.
    soundOn_ = button(SOUND_ON_PICTURE, SOUND_PRESSED, [this, &mixer] {
        mixer.pause(channel::MENU_MUSIC);
        showState();
    });
    soundOff_ = button(SOUND_OFF_PICTURE, SOUND_PRESSED, [this, &mixer] {
        mixer.resume(channel::MENU_MUSIC);
        showState();
    });
    soundOn_->setTag("img_sound_btn");
    soundOff_->setTag("img_sound_close_btn");
    for (auto* b : {&soundOn_, &soundOff_}) {
        (*b)->x = SOUND_BUTTON_X;
        (*b)->y = y;
    }
    // Brings back the volume that PersonScene::go() turned down to silent when a game started.
    setVolumeUnlessPaused(mixer, channel::MENU_MUSIC, volume::MENU_MUSIC);
    showState();
}

void MenuCorner::showState() {
    const bool paused = app_.mixer().isPaused(channel::MENU_MUSIC);
    soundOn_->isVisible = !paused;
    soundOff_->isVisible = paused;
}

}  // namespace game
