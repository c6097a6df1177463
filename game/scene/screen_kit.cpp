/*
 * Builds the pieces that screens have in common: tagged pictures, the top of a board, pressable
 * pictures, a hint arrow and a back key listener. The pictures go into a group the caller
 * supplies, and placeRobotFinger and placeBoardTop are built on placeImage. makePressable adds its
 * handlers to the caller's control set, while backKeyListener returns its listener for the caller
 * to keep and reset.
 */
#include "game/scene/screen_kit.h"

namespace game {

engine::ImagePtr placeImage(engine::Display& display, engine::Group* group, const std::string& path,
                            const std::string& tag, double x, double y) {
    auto image = display.newImage(group, path);
    image->value = tag;
    image->x = x;
    image->y = y;
    return image;
}

engine::ImagePtr placeRobotFinger(engine::Display& display, engine::Group* group, const std::string& tag, double x,
                                  double y) {
    auto finger = placeImage(display, group, "Pic/AI/finger.png", tag, x, y);
    finger->xScale = finger->yScale = 0.7;
    finger->isVisible = false;
    return finger;
}

void placeBoardTop(engine::Display& display, engine::Group* group, const MenuLayout& layout,
                   const std::string& headline) {
    placeImage(display, group, "Pic/AllUse/level_background.jpg", "img_bg", W / 2, H / 2);
    auto board = placeImage(display, group, "Pic/AllUse/level_board.png", "img_board", W / 2, 0);
    // The board's position depends on its height, which is known once the picture exists, so it is
    // placed at 0 first and moved here.
    board->y = layout.boardY(board->height());
    placeImage(display, group, headline, "img_word", W / 2, layout.headlineY());
}

void makePressable(engine::ControlSet& controls, const engine::ImagePtr& picture, const engine::ImagePtr& pressedLook,
                   std::function<void()> onPress, std::function<void()> onRelease, int place) {
    pressedLook->isVisible = false;
    // The handlers hold the pressed look weakly: they do not keep the picture alive, and once it
    // is gone showLook does nothing.
    std::weak_ptr<engine::Image> lookRef = pressedLook;
    auto showLook = [lookRef](bool shown) {
        if (auto look = lookRef.lock()) look->isVisible = shown;
    };
    // On release the look is hidden before onRelease runs, since that callback may leave the
    // scene. A cancelled touch hides the look without running onRelease. Either callback may be
    // empty.
    controls.add(picture, {.press =
                               [showLook, onPress] {
                                   showLook(true);
                                   if (onPress) onPress();
                               },
                           .release =
                               [showLook, onRelease] {
                                   showLook(false);
                                   if (onRelease) onRelease();
                               },
                           .cancel = [showLook] { showLook(false); },
                           .place = place});
}

engine::KeyListener backKeyListener(engine::App& app, std::function<void()> onBack) {
    return engine::KeyListener(app.keys(), [onBack = std::move(onBack)](const engine::KeyEvent& e) {
        // Only the key going down counts, so letting it go does not run onBack a second time.
        if (e.keyName != "back" || e.phase != "down") return false;
        onBack();
        return true;
    });
}

engine::SpritePtr placeHintArrow(engine::Display& display, engine::Group& group, double x, double y, bool pointsRight) {
    const engine::SpriteSheet ARROW_SHEET{"Pic/AllUse/arrow_animation.png", 150, 98, 3};
    engine::SpriteSequence sequence;
    sequence.name = "arrow_animation";
    sequence.frames = {3, 2, 1};
    sequence.timeMs = 1000;
    sequence.loopCount = 0;
    engine::SpritePtr arrow = display.newSprite(&group, ARROW_SHEET, {sequence});
    arrow->value = "img_c_arrow";
    arrow->x = x;
    arrow->y = y;
    if (pointsRight) arrow->xScale = -1;
    arrow->play();
    return arrow;
}

}  // namespace game
