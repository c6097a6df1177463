/*
 * Drives a button with simulated touches and checks its pressed state, its pictures, the stage
 * focus and the events it sends. The fixture writes each pressed or released event into one list
 * of strings, so a test can compare names, places and order together. The tests cover plain,
 * switch and disabled buttons, the loss of focus to another object, and the text on the button.
 */
#include "lib/ui/button.h"

#include "lib/display/image.h"
#include "stage_fixture.h"

namespace lib::ui {
namespace {

using engine::TouchPhase;
using events::TouchEvent;

struct ButtonTest : testing::StageTest {
    // The given point is the centre, so the button covers 185 to 215 on both axes, and a touch at
    // 205,195 hits it.
    ButtonPtr button = Button::create(*stage, 200, 200, "pic/button.png", "pic/over.png");  // 30 x 30
    std::vector<std::string> heard;
    void SetUp() override {
        // An entry reads like "released@600,610 from 205": the event's name, where the finger is
        // now, and the x at which the touch began.
        for (auto name : {TouchEvent::PRESSED, TouchEvent::RELEASED})
            button->addEventListener(name, events::listenerOf<TouchEvent>([this](TouchEvent& e) {
                                         heard.push_back(e.name + "@" + std::to_string(int(e.x)) + "," +
                                                         std::to_string(int(e.y)) + " from " +
                                                         std::to_string(int(e.xStart)));
                                     }));
    }
};

TEST_F(ButtonTest, PressShowsThePressedPictureAndReleaseComesWhereverTheFingerIs) {
    touch(TouchPhase::Began, 205, 195);
    EXPECT_TRUE(button->isPressed());
    EXPECT_TRUE(button->pressedImage()->isVisible());
    EXPECT_FALSE(button->normalImage()->isVisible());
    EXPECT_EQ(stage->focus(), button);
    // This point is far outside the button, yet the press holds, because the button took the focus
    // when the touch began.
    touch(TouchPhase::Moved, 600, 600);
    EXPECT_TRUE(button->isPressed());
    touch(TouchPhase::Ended, 600, 610);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"pressed@205,195 from 205", "released@600,610 from 205"}));
}

TEST_F(ButtonTest, NoReleaseAfterAnotherObjectTookTheFocus) {
    auto other = display::Image::create(*stage, "pic/red.png", 700, 700);
    touch(TouchPhase::Began, 200, 200);
    // Once the focus belongs to another object, the lift no longer reaches the button as its own,
    // so no released event may follow.
    stage->setFocus(other);
    touch(TouchPhase::Ended, 200, 200);
    EXPECT_EQ(heard, (std::vector<std::string>{"pressed@200,200 from 200"}));
}

TEST_F(ButtonTest, TouchesStopAtTheButton) {
    auto below = display::Image::create(*stage, "pic/red.png", 200, 200);
    // Both objects share the centre 200,200, so the lower one would hear the touch if the button
    // let it through.
    below->toBack();
    int belowHeard = 0;
    below->addEventListener(TouchEvent::TOUCH, events::makeListener([&](events::Event&) { ++belowHeard; }));
    touch(TouchPhase::Began, 200, 200);
    touch(TouchPhase::Ended, 200, 200);
    EXPECT_EQ(belowHeard, 0);
}

TEST_F(ButtonTest, ASwitchTurnsOverOnEachTap) {
    button->setSwitch(true);
    for (int i = 0; i < 2; ++i) {
        touch(TouchPhase::Began, 200, 200);
        touch(TouchPhase::Ended, 200, 200);
        app->advance(1000);  // apart, so each is a single tap
    }
    EXPECT_FALSE(button->isPressed());
    // The first tap turns the switch on and the second turns it off, giving one event per tap
    // rather than two. These events carry 0 as the start x, unlike those of a plain button.
    EXPECT_EQ(heard, (std::vector<std::string>{"pressed@200,200 from 0", "released@200,200 from 0"}));
    // A third tap leaves the switch on, which gives the change of mode below a pressed state to
    // keep.
    touch(TouchPhase::Began, 200, 200);
    touch(TouchPhase::Ended, 200, 200);
    button->setSwitch(false);  // the state stays
    EXPECT_TRUE(button->isPressed());
}

TEST_F(ButtonTest, ADisabledButtonIgnoresTouchesUntilEnabledAgain) {
    button->setEnabled(false);
    touch(TouchPhase::Began, 200, 200);
    touch(TouchPhase::Ended, 200, 200);
    EXPECT_TRUE(heard.empty());
    app->advance(1000);
    button->setEnabled(true);
    touch(TouchPhase::Began, 200, 200);
    // The press alone is counted here, as the finger has not been lifted.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ButtonTest, TextIsReplacedAndCentred) {
    button->setText("Go", 20);
    button->setText("Stop", 20, graphics::Color(0, 0, 0));
    ASSERT_TRUE(button->textObj());
    EXPECT_EQ(button->textObj()->getText(), "Stop");
    // The two pictures and a single text: the second setText must take the first text away, not
    // add another.
    EXPECT_EQ(button->numChildren(), 3);
    const engine::Bounds b = button->textObj()->factoryObject()->contentBounds();
    EXPECT_NEAR((b.xMin + b.xMax) / 2, 200, 1e-9);
    EXPECT_NEAR((b.yMin + b.yMax) / 2, 200, 1e-9);
}

}  // namespace
}  // namespace lib::ui
