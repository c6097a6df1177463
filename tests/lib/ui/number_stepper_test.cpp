/*
 * Checks a number between two limits that is changed by calls or by holding one of two buttons.
 * The fixture counts change events and reads the shown text, so value, display and events can be
 * compared. Further tests check how the buttons and the number are arranged and when a held button
 * repeats or stops repeating.
 */
#include "lib/ui/number_stepper.h"

#include "stage_fixture.h"

namespace lib::ui {
namespace {

using engine::TouchPhase;

struct NumberStepperTest : testing::StageTest {
    NumberStepperPtr stepper = NumberStepper::create(*stage, 5, 0, 10);
    int changes = 0;
    void SetUp() override {
        stepper->addEventListener(events::Event::CHANGED, events::makeListener([this](events::Event&) { ++changes; }));
    }
    // Relies on the text being the first child of its group, counted from 1; the cast does not
    // check the type.
    std::string shown() const {
        return std::static_pointer_cast<display::TextObject>(stepper->textGroup()->getChildAt(1))->getText();
    }
};

TEST_F(NumberStepperTest, ValueIsHeldToTheLimitsAndAChangeIsTold) {
    EXPECT_EQ(shown(), "5");
    stepper->setValue(12);
    EXPECT_EQ(stepper->value(), 10);
    EXPECT_EQ(shown(), "10");
    stepper->stepNext();  // at the top: nothing
    // Only the cut from 12 to 10 counted as a change; a step that cannot move the value tells
    // nothing.
    EXPECT_EQ(changes, 1);
    stepper->setNumStep(-3);
    EXPECT_EQ(stepper->numStep(), 0);
    stepper->setNumStep(2.5);
    stepper->stepPrev();
    EXPECT_EQ(shown(), "7.5");
    stepper->setMaxNum(-1);  // lowers the minimum, leaves the value
    EXPECT_EQ(stepper->minNum(), -1);
    EXPECT_EQ(stepper->value(), 7.5);
    // The limits push each other: raising the minimum to 4 lifts the maximum from -1 to 4.
    stepper->setMinNum(4);
    EXPECT_EQ(stepper->maxNum(), 4);
}

TEST_F(NumberStepperTest, ButtonsAreArrangedOnceEach) {
    stepper->setButton("pic/button.png", "pic/over.png", "pic/button.png", "pic/over.png");
    stepper->setNumDisplay(80, 40, 20, graphics::Color(0, 0, 0));
    // Setting the display after the buttons arranges the row again, and comparing the whole list
    // shows that no child was added twice.
    EXPECT_EQ(stepper->getChildList(),
              (std::vector<display::DisplayObjectPtr>{stepper->prevBtn(), stepper->textGroup(), stepper->nextBtn()}));
    EXPECT_DOUBLE_EQ(stepper->aWidth(), 30 + 80 + 30);
    EXPECT_DOUBLE_EQ(stepper->prevBtn()->x(), 0);
    EXPECT_DOUBLE_EQ(stepper->textGroup()->x(), 30);
    // The next button starts after the previous one and the number: 30 + 80.
    EXPECT_DOUBLE_EQ(stepper->nextBtn()->x(), 110);

    auto column = NumberStepper::create(*stage, 0, 0, 9, 1, true);
    column->setButton("pic/button.png", "pic/over.png", "pic/button.png", "pic/over.png");
    // In a column the order is reversed, with the next button on top.
    EXPECT_EQ(column->getChildAt(1), column->nextBtn());
    EXPECT_DOUBLE_EQ(column->aHeight(), 30 + 30 + 30);
}

TEST_F(NumberStepperTest, HoldingAButtonRepeatsAfterADelay) {
    stepper->setValue(0);
    stepper->setPosition(300, 300);
    stepper->setButton("pic/button.png", "pic/over.png", "pic/button.png", "pic/over.png");
    // The touch point comes from the button's bounds on screen, so the test does not depend on the
    // layout inside the stepper.
    const engine::Bounds next = stepper->nextBtn()->factoryObject()->contentBounds();
    const double x = (next.xMin + next.xMax) / 2, y = (next.yMin + next.yMax) / 2;
    touch(TouchPhase::Began, x, y);
    EXPECT_EQ(stepper->value(), 1);
    // Frames of 1000/60 ms: frame 29 is at 483 ms, 31 at 517, 61 at 1017.
    const struct {
        // The press itself steps to 1. The rows fit a first repeat at 500 ms and further ones 100
        // ms apart: 2 at 500, 3 at 600, and so on to 7 at 1000, which frame 61 has passed.
        int frame;
        double value;
    } steps[] = {{29, 1}, {31, 2}, {35, 2}, {37, 3}, {61, 7}};
    int done = 0;
    for (const auto& s : steps) {
        // Frame numbers count from the press, so only the difference from the last row is run.
        frames(s.frame - done);
        done = s.frame;
        EXPECT_EQ(stepper->value(), s.value) << "at frame " << s.frame;
    }
    touch(TouchPhase::Ended, x, y);
    app->advance(1000);
    EXPECT_EQ(stepper->value(), 7);

    // Buttons replaced, or the stepper removed, while held: the repeat ends.
    touch(TouchPhase::Began, x, y);
    EXPECT_EQ(stepper->value(), 8);
    stepper->setButton("pic/button.png", "pic/over.png", "pic/button.png", "pic/over.png");
    app->advance(1000);
    EXPECT_EQ(stepper->value(), 8);
    // Lifts the finger that pressed the old button, so that the next press is a new touch on the
    // new one.
    touch(TouchPhase::Ended, x, y);
    touch(TouchPhase::Began, x, y);
    EXPECT_EQ(stepper->value(), 9);
    stepper->removeSelf();
    app->advance(1000);
    EXPECT_EQ(stepper->value(), 9);
}

}  // namespace
}  // namespace lib::ui
