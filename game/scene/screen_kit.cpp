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
    board->y = layout.boardY(board->height());
    placeImage(display, group, headline, "img_word", W / 2, layout.headlineY());
}

void makePressable(engine::App& app, const engine::ImagePtr& picture, const engine::ImagePtr& pressedLook,
                   std::function<void()> onPress, std::function<void()> onRelease) {
    pressedLook->isVisible = false;
    engine::Image* self = picture.get();  // the handler lives and dies with the picture
    std::weak_ptr<engine::Image> lookRef = pressedLook;
    engine::TouchRouter& touches = app.touches();
    picture->setTouchHandler([self, lookRef, &touches, onPress, onRelease](const engine::TouchEvent& e) {
        auto showLook = [&](bool shown) {
            if (auto look = lookRef.lock()) look->isVisible = shown;
        };
        switch (e.phase) {
            case engine::TouchPhase::Began:
                // Held by this finger, so sliding off and letting go puts the look back.
                touches.setFocus(self->shared_from_this(), e.id);
                showLook(true);
                if (onPress) onPress();
                return true;
            case engine::TouchPhase::Moved: return true;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Cancelled: {
                showLook(false);
                touches.setFocus(nullptr, e.id);
                const bool over = self->hitTest({e.x, e.y});
                if (over && e.phase == engine::TouchPhase::Ended && onRelease) onRelease();
                return true;
            }
        }
        return false;
    });
}

engine::KeyListener backKeyListener(engine::App& app, std::function<void()> onBack) {
    return engine::KeyListener(app.keys(), [onBack = std::move(onBack)](const engine::KeyEvent& e) {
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
