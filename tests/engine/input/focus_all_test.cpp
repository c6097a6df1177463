/*
 * Checks the focus that sends all fingers to one object. Boxes log what they hear, so the log
 * shows whether a touch went to the holder, to a finger's own focus, or to whatever lies under it.
 */
#include <gtest/gtest.h>

#include "test_app.h"

namespace engine {
namespace {

struct FocusAllTest : ::testing::Test {
    std::unique_ptr<App> app = testing::makeTestApp();
    std::vector<std::string> heard;

    // Logs name, phase and finger, as in "a:began:1", and consumes the event.
    RectPtr box(const std::string& name, double x, double y) {
        auto r = app->display().newRect(nullptr, 100, 100);
        r->x = x;
        r->y = y;
        r->setTouchHandler([this, name](const TouchEvent& e) {
            heard.push_back(name + ":" + phaseName(e.phase) + ":" + std::to_string(e.id));
            return true;
        });
        return r;
    }
};

TEST_F(FocusAllTest, EveryFingerGoesToTheHolderUntilReleased) {
    app->touches().setMultitouch(true);
    auto a = box("a", 100, 100);
    auto b = box("b", 500, 500);
    app->touches().setFocusAll(a);
    app->touch(TouchPhase::Began, 1, {500, 500});
    app->touch(TouchPhase::Ended, 1, {500, 500});
    app->touch(TouchPhase::Began, 2, {500, 500});  // lifting a finger did not end it
    app->touches().setFocusAll(nullptr);
    // With the holder cleared, finger 2 goes by position again and ends on b, though a heard it
    // begin.
    app->touch(TouchPhase::Ended, 2, {500, 500});
    EXPECT_EQ(heard, (std::vector<std::string>{"a:began:1", "a:ended:1", "a:began:2", "b:ended:2"}));
}

TEST_F(FocusAllTest, AFingersOwnFocusComesFirstAndARemovedHolderLetsGo) {
    auto a = box("a", 100, 100);
    auto b = box("b", 500, 500);
    app->touches().setFocusAll(a);
    app->touches().setFocus(b, 3);
    // (900, 900) lies off both boxes, so b can hear this through its own focus alone.
    app->touch(TouchPhase::Began, 3, {900, 900});
    EXPECT_EQ(app->touches().focus(3), b);
    a->removeSelf();
    EXPECT_EQ(app->touches().focusAll(), nullptr);
    app->touch(TouchPhase::Ended, 3, {500, 500});
    app->touch(TouchPhase::Began, 4, {500, 500});
    EXPECT_EQ(heard, (std::vector<std::string>{"b:began:3", "b:ended:3", "b:began:4"}));
}

}  // namespace
}  // namespace engine
