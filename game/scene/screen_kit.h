#pragma once

#include <functional>
#include <string>

#include "engine/app/app.h"
#include "game/scene/layout.h"

namespace game {

/// A picture from the resource folder on `group`, tagged and placed by its centre.
engine::ImagePtr placeImage(engine::Display& display, engine::Group* group, const std::string& path,
                            const std::string& tag, double x, double y);

/// The robot bear's finger ("Pic/AI/finger.png" at seven tenths of its
/// size), hidden until the robot moves it to a button.
engine::ImagePtr placeRobotFinger(engine::Display& display, engine::Group* group, const std::string& tag, double x,
                                  double y);

/// The top of the level menu and the player selection: the meadow
/// background, the board and the headline on it (`img_bg`, `img_board`,
/// `img_word`), raised on an iPad.
void placeBoardTop(engine::Display& display, engine::Group* group, const MenuLayout& layout,
                   const std::string& headline);

/// A hand-made picture button: a picture and its pressed look in one place,
/// a control of `controls`. The pressed look shows when the finger comes
/// down (`onPress` runs, for the click); lifted over the picture,
/// `onRelease` runs. Only the picture at rest takes touches, so hiding it
/// disables the button.
void makePressable(engine::ControlSet& controls, const engine::ImagePtr& picture, const engine::ImagePtr& pressedLook,
                   std::function<void()> onPress, std::function<void()> onRelease, int place = 0);

/// The bouncing hint arrow of levels 2 and 3 (`img_c_arrow`), playing on
/// `group` at (x, y); `pointsRight` mirrors it to point to the right.
engine::SpritePtr placeHintArrow(engine::Display& display, engine::Group& group, double x, double y, bool pointsRight);

/// A key listener for the back key alone: `onBack` runs on "back" going
/// down, which is reported as handled; every other key event is not.
engine::KeyListener backKeyListener(engine::App& app, std::function<void()> onBack);

}  // namespace game
