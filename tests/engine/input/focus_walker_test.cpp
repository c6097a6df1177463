// The focus ring: it walks the top screen's controls in their order, presses
// the one it stands on, and never stands on what cannot be acted on.

#include "engine/ui/focus_walker.h"

#include <gtest/gtest.h>

#include "engine/display/find.h"
#include "test_app.h"

namespace engine {
namespace {

const FocusKeys ARROWS{.next = {"right", "tab"}, .previous = {"left"}, .press = {"enter"}};

struct FocusWalkerTest : ::testing::Test {
    std::unique_ptr<App> app = testing::makeTestApp();
    ControlSet screen{app->controls(), app->touches()};
    std::vector<std::string> pressed;
    std::vector<RectPtr> squares;

    // A control tagged `tag` at x, with place `place`; `enabled` read live.
    RectPtr control(const std::string& tag, int place, const bool* enabled = nullptr) {
        auto r = app->display().newRect(nullptr, 100, 100);
        r->x = 100 + 120 * double(squares.size());
        r->y = 300;
        r->value = tag;
        Control c{.release = [this, tag] { pressed.push_back(tag); }, .place = place};
        if (enabled) c.enabled = [enabled] { return *enabled; };
        screen.add(r, c);
        squares.push_back(r);
        return r;
    }
    void key(const std::string& name) {
        app->key({name, "down"});
        app->key({name, "up"});
        app->runFrame();
    }
    std::string focusedTag(const FocusWalker& walker) {
        const auto f = walker.focused();
        return f ? f->tag : "none";
    }
    // The ring's outline: the first mark.
    const DisplayObject& ring() { return *app->marks().children().at(0); }
};

TEST_F(FocusWalkerTest, WalksInTheDeclaredOrderRoundTheEndsAndPresses) {
    FocusWalker walker(*app, ARROWS, {});
    control("c", 2);
    control("a", 0);
    control("b", 1);
    app->runFrame();
    EXPECT_FALSE(ring().isVisible);  // no ring before a key
    std::vector<std::string> walked;
    for (const char* k : {"right", "right", "tab", "right", "left", "left"}) {
        key(k);
        walked.push_back(focusedTag(walker));
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "b", "c", "a", "c", "b"}));
    EXPECT_TRUE(ring().isVisible);
    const Bounds b = shownBounds(squares[2]);  // "b"
    EXPECT_DOUBLE_EQ(ring().x, b.centre().x);
    key("enter");
    EXPECT_EQ(pressed, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(app->keys().dispatch({"q", "down"}));  // other keys go on to the screen
}

TEST_F(FocusWalkerTest, NeverLandsOnAHiddenOrDisabledControl) {
    bool middleEnabled = false;
    FocusWalker walker(*app, ARROWS, {});
    control("a", 0);
    control("off", 1, &middleEnabled);
    auto hidden = control("hidden", 2);
    control("d", 3);
    hidden->isVisible = false;
    std::vector<std::string> walked;
    for (int i = 0; i < 6; ++i) {
        key("right");
        walked.push_back(focusedTag(walker));
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "d", "a", "d", "a", "d"}));

    // The control under the ring goes out of reach: the ring goes with it,
    // pressing presses nothing, and the next step starts where it stood.
    middleEnabled = true;
    key("left");
    ASSERT_EQ(focusedTag(walker), "off");
    middleEnabled = false;
    app->runFrame();
    EXPECT_FALSE(ring().isVisible);
    EXPECT_EQ(focusedTag(walker), "none");
    key("enter");
    EXPECT_TRUE(pressed.empty());
    key("right");
    EXPECT_EQ(focusedTag(walker), "d");  // now at the place the lost one had
    EXPECT_TRUE(ring().isVisible);
}

TEST_F(FocusWalkerTest, AModalPopupTakesTheRingAndAFilterNarrowsIt) {
    FocusWalker left(*app, {.next = {"d"}, .press = {"space"}}, {},
                     [](const ControlView& c) { return c.tag.rfind("l_", 0) == 0 || c.tag.rfind("c_", 0) == 0; });
    control("l_yes", 0);
    control("r_yes", 1);
    control("l_no", 2);
    std::vector<std::string> walked;
    for (int i = 0; i < 3; ++i) {
        key("d");
        walked.push_back(focusedTag(left));
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"l_yes", "l_no", "l_yes"}));

    ControlSet popup(app->controls(), app->touches(), /*modal=*/true);
    auto button = app->display().newRect(nullptr, 100, 100);
    button->value = "c_continue";
    popup.add(button, {.release = [this] { pressed.push_back("c_continue"); }});
    key("d");
    EXPECT_EQ(focusedTag(left), "c_continue");
    key("space");
    EXPECT_EQ(pressed, (std::vector<std::string>{"c_continue"}));
}

TEST_F(FocusWalkerTest, ASwitchPressesWithAnyKeyButTheBackKey) {
    FocusWalker walker(*app, {.anyKeyPresses = true}, {});
    control("a", 0);
    control("b", 1);
    walker.walk(1);
    walker.walk(1);
    key("f7");
    key("space");
    EXPECT_FALSE(app->keys().dispatch({"back", "down"}));
    EXPECT_EQ(pressed, (std::vector<std::string>{"b", "b"}));
}

}  // namespace
}  // namespace engine
