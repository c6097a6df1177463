// Controls: how fingers act on each style, what a disabled control lets
// through, which set is the top screen, and that a dropped set leaves no
// handler behind.

#include "engine/input/controls.h"

#include <gtest/gtest.h>

#include "test_app.h"

namespace engine {
namespace {

// Shared ground for the control tests: an app, a log of callbacks in the order they ran, and
// helpers to build controls and move a finger. The tests compare the whole log, so a missing,
// extra or misplaced callback fails them.
struct ControlsTest : ::testing::Test {
    std::unique_ptr<App> app = testing::makeTestApp();
    std::vector<std::string> heard;

    // A 100 x 100 square at (x, y), tagged.
    RectPtr square(const std::string& tag, double x = 200, double y = 200) {
        auto r = app->display().newRect(nullptr, 100, 100);
        r->x = x;
        r->y = y;
        r->value = tag;
        return r;
    }
    // Each callback logs the control's name and which of the three it was, so a Push control named
    // "c" that is tapped leaves "c press", "c release". The name is captured by value because the
    // callbacks outlive this call.
    Control recording(const std::string& name, TouchStyle style) {
        return {.style = style,
                .press = [this, name] { heard.push_back(name + " press"); },
                .release = [this, name] { heard.push_back(name + " release"); },
                .cancel = [this, name] { heard.push_back(name + " cancel"); }};
    }
    // Always finger 1, so consecutive calls form one touch.
    void touch(TouchPhase phase, double x, double y = 200) { app->touch(phase, 1, {x, y}); }
    // Reads the list afresh on every call, so a test can change a control and see the effect at
    // once.
    std::vector<std::string> tags() {
        std::vector<std::string> out;
        for (const ControlView& c : app->controls().top()) out.push_back(c.tag);
        return out;
    }
};

// The square is centred on x 200 and 100 wide, so it covers 150 to 250: 210 is still on it, 600 is
// well off it.
TEST_F(ControlsTest, EachStyleActsOnItsOwnMomentOfTheTouch) {
    struct Case {
        TouchStyle style;
        std::vector<std::pair<TouchPhase, double>> finger;  // phase and x, y stays 200
        double heldMs;
        std::vector<std::string> heard;
    };
    using P = TouchPhase;
    // Push needs the finger to come down and lift on the control, and cancels if it lifts
    // elsewhere. PushTap ends its press with a cancel and adds the release if the tap was short.
    // Lift asks just for the lift to be on the control. FirstTouch acts on whatever reaches it, so
    // a finger sliding in from 600 and lifting at 200 releases twice, once for the move and once
    // for the end.
    const Case cases[] = {
        {TouchStyle::Push, {{P::Began, 200}, {P::Ended, 210}}, 0, {"c press", "c release"}},
        {TouchStyle::Push, {{P::Began, 200}, {P::Moved, 600}, {P::Ended, 600}}, 0, {"c press", "c cancel"}},
        {TouchStyle::Push, {{P::Began, 600}, {P::Moved, 200}, {P::Ended, 200}}, 0, {}},  // came down elsewhere
        {TouchStyle::PushTap, {{P::Began, 200}, {P::Ended, 200}}, 0, {"c press", "c cancel", "c release"}},
        {TouchStyle::PushTap, {{P::Began, 200}, {P::Ended, 200}}, 1000, {"c press", "c cancel"}},  // too long a tap
        {TouchStyle::Lift, {{P::Began, 600}, {P::Moved, 200}, {P::Ended, 200}}, 0, {"c release"}},
        {TouchStyle::FirstTouch, {{P::Began, 600}, {P::Moved, 200}, {P::Ended, 200}}, 0, {"c release", "c release"}},
    };
    for (const Case& c : cases) {
        ControlSet set(app->controls(), app->touches());
        auto target = square("c");
        set.add(target, recording("c", c.style));
        heard.clear();
        for (const auto& [phase, x] : c.finger) {
            // The clock moves just before the lift, so heldMs is how long the finger stayed down.
            if (phase == P::Ended) app->advance(c.heldMs);
            touch(phase, x);
        }
        EXPECT_EQ(heard, c.heard) << "style " << int(c.style);
        // Takes the square off the display so that it cannot lie under the next case's square at
        // the same spot.
        target->removeSelf();
    }
}

TEST_F(ControlsTest, ADragControlGetsEveryEventOfItsFinger) {
    ControlSet set(app->controls(), app->touches());
    auto fruit = square("fruit");
    std::vector<TouchPhase> phases;
    set.add(fruit, {.style = TouchStyle::Drag, .drag = [&](const TouchEvent& e) {
                        phases.push_back(e.phase);
                        // Without the focus the move to 700 would miss the square, which ends at
                        // 250, and the handler would not hear the rest of the touch.
                        if (e.phase == TouchPhase::Began) app->touches().setFocus(fruit, e.id);
                        return true;
                    }});
    touch(TouchPhase::Began, 200);
    touch(TouchPhase::Moved, 700);
    touch(TouchPhase::Ended, 700);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_FALSE(set.activate("fruit"));  // a finger moves it, not a key
}

// The squares "below" and "above" share one spot, with "above" on top, so who hears a touch there
// shows whether "above" let it through.
TEST_F(ControlsTest, ADisabledOrHiddenControlIsNotListedAndLetsTouchesThrough) {
    ControlSet set(app->controls(), app->touches());
    auto below = square("below");
    auto above = square("above");
    auto hidden = square("hidden", 600);
    bool open = false;
    set.add(below, recording("below", TouchStyle::Lift));
    Control answer = recording("above", TouchStyle::Lift);
    // Asked again whenever it matters rather than once in add: flipping open further down changes
    // both the list and the touch.
    answer.enabled = [&] { return open; };
    set.add(above, answer);
    set.add(hidden, recording("hidden", TouchStyle::Lift));
    hidden->isVisible = false;

    EXPECT_EQ(tags(), (std::vector<std::string>{"below"}));
    touch(TouchPhase::Began, 200);
    touch(TouchPhase::Ended, 200);
    open = true;
    EXPECT_EQ(tags(), (std::vector<std::string>{"below", "above"}));
    touch(TouchPhase::Began, 200);
    touch(TouchPhase::Ended, 200);
    EXPECT_EQ(heard, (std::vector<std::string>{"below release", "above release"}));
}

TEST_F(ControlsTest, PlacesOrderTheListAndAModalSetHidesTheScreenBelow) {
    auto screen = std::make_unique<ControlSet>(app->controls(), app->touches());
    auto back = square("back", 100);
    auto go = square("go", 300);
    auto card = square("card", 500);
    // Added last and given no place, yet listed first: it sorts ahead of places 1 and 2, whatever
    // the order of adding.
    screen->add(back, {.place = 1});
    screen->add(go, {.place = 2});
    screen->add(card, {});
    EXPECT_EQ(tags(), (std::vector<std::string>{"card", "back", "go"}));

    {
        // Being modal, this set replaces the screen's list while it has a control that can act. It
        // goes away at the end of the block, and the screen's list must then be back.
        ControlSet popup(app->controls(), app->touches(), /*modal=*/true);
        auto yes = square("yes", 700);
        popup.add(yes, recording("yes", TouchStyle::Push));
        EXPECT_EQ(tags(), (std::vector<std::string>{"yes"}));
        // Activating by tag looks at the top set alone, so "go" is refused while the popup covers
        // it.
        EXPECT_FALSE(app->controls().activate("go"));
        EXPECT_TRUE(app->controls().activate("yes"));
        EXPECT_EQ(heard, (std::vector<std::string>{"yes press", "yes release"}));
        yes->isVisible = false;  // nothing left to act on: the screen shows through
        EXPECT_EQ(tags(), (std::vector<std::string>{"card", "back", "go"}));
    }
    EXPECT_EQ(tags(), (std::vector<std::string>{"card", "back", "go"}));

    // Drops the set but leaves its squares on the display, so the touch below still lands on "go"
    // at (300, 200) and would be taken if its handler had stayed.
    screen.reset();
    EXPECT_TRUE(tags().empty());
    EXPECT_FALSE(app->touches().touch(TouchPhase::Began, 1, {300, 200}));  // no handler left on the picture
}

TEST_F(ControlsTest, AControlThatDropsItsOwnSetWhileActingIsSafe) {
    auto set = std::make_unique<ControlSet>(app->controls(), app->touches());
    auto leave = square("leave");
    // The callback destroys the set it belongs to, then goes on using its captures. That works as
    // long as the running callback is kept alive until it returns, which "left" in the log
    // confirms.
    set->add(leave, {.style = TouchStyle::Lift, .release = [&] {
                         set.reset();
                         leave->removeSelf();
                         heard.push_back("left");
                     }});
    touch(TouchPhase::Began, 200);
    touch(TouchPhase::Ended, 200);
    EXPECT_EQ(heard, (std::vector<std::string>{"left"}));
}

}  // namespace
}  // namespace engine
