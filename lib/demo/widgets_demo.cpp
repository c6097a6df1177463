/*
 * Builds one scene that shows the toolkit's widgets together and lets a virtual finger play on
 * them. Entering creates the widgets under one root group, starts a timer that fills the list and,
 * 800 ms later, the first act of the show. Each COMPLETE event from the finger then starts the
 * next act, until the list of acts is used up. The widgets answer through event listeners, which
 * update the texts and the progress bar. Leaving stops the timers and the finger before the
 * widgets are let go.
 */
#include "lib/demo/widgets_demo.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "lib/display/div.h"
#include "lib/display/group.h"
#include "lib/display/stage.h"
#include "lib/display/text_object.h"
#include "lib/ui/button.h"
#include "lib/ui/flip_card.h"
#include "lib/ui/list_view.h"
#include "lib/ui/number_stepper.h"
#include "lib/ui/pannable_view.h"
#include "lib/ui/progress_bar.h"
#include "lib/ui/virtual_finger.h"

namespace lib::demo {

namespace {

using display::Align;
using events::Event;
using events::TouchEvent;
using graphics::Color;

// With one item every 450 ms the list takes about six seconds to fill, so it is still growing
// while the finger's first acts play.
constexpr int LIST_ITEMS = 14;
constexpr double ITEM_EVERY_MS = 450;
const Color PANEL(40, 60, 95);
const Color INK(255, 255, 255);

// One screen of every widget. Everything is built on enter and removed on
// exit; the finger's show starts a moment after the screen appears.
class WidgetsDemo : public engine::Scene {
public:
    WidgetsDemo(engine::App& app, display::StagePtr stage)
        : app_(app), stage_(std::move(stage)), timers_(app.timers()) {}

    void enter(const engine::SceneParams&) override {
        display::Stage& s = *stage_;
        root_ = display::Group::create(s);
        auto bg = app_.display().newRect(nullptr, 960, 1280);
        // With both anchors at 0 the rectangle spreads right and down from its position instead of
        // around it.
        bg->anchorX = bg->anchorY = 0;
        bg->fill = Color(22, 28, 44).toEngine();
        root_->factoryInsert(bg);
        label("Widgets", 40, 28, 44, "lbl_c_title");
        buildControls();
        buildCard();
        buildList();
        buildPicture();
        // Made and inserted after the widgets, so that the finger is drawn above them.
        finger_ = ui::VirtualFinger::create(s, "Demo/finger.png", -6, -2);
        finger_->setTag("img_c_finger");
        root_->insert(finger_);
        finger_->setPosition(880, 1180);
        finger_->addEventListener(Event::COMPLETE, events::makeListener([this](Event&) { nextAct(); }));
        timers_.after(800, [this] { nextAct(); });
    }

    void exit() override {
        // The timers go first: their callbacks use `list_` and `finger_`, which are reset further
        // down.
        timers_.cancelAll();
        if (finger_) finger_->stop();
        if (picture_) picture_->dispose();
        if (root_) root_->removeSelf();
        root_.reset();
        finger_.reset();
        picture_.reset();
        list_.reset();
        // An empty list makes the next nextAct build the acts again, with positions measured on
        // the new widgets, and the index at 0 starts them from the first.
        acts_.clear();
        act_ = 0;
    }

private:
    // Puts the text straight into the root group, so it leaves the screen with it; the pointer is
    // returned for callers that change the text later.
    display::TextObjectPtr label(const std::string& text, double x, double y, double size, const std::string& tag) {
        auto t = display::TextObject::create(*stage_, text, x, y, size, INK);
        t->setTag(tag);
        root_->insert(t);
        return t;
    }

    // A column Div of a row of buttons, a status line, a progress bar and
    // the stepper that drives it.
    void buildControls() {
        display::Stage& s = *stage_;
        auto column = display::Div::create(s, 40, 110, 440, 520, 20, 20, 20, 20);
        column->setBgColor(PANEL, 18);
        root_->insert(column);

        auto row = display::Div::create(s);
        auto push = ui::Button::create(s, 0, 0, "Demo/button.png", "Demo/button_over.png");
        push->setText("Tap me", 28);
        push->setTag("btn_c_push");
        push->setMargin(8);
        auto toggle = ui::Button::create(s, 0, 0, "Demo/switch_off.png", "Demo/switch_on.png");
        toggle->setSwitch(true);
        toggle->setText("Switch", 28);
        toggle->setTag("btn_c_switch");
        toggle->setMargin(8);
        row->insertList({push, toggle});
        row->align(Align::H_CENTER);

        auto status = display::TextObject::create(s, "Pressed 0 times", 0, 0, 28, INK);
        status->setTag("lbl_c_status");
        auto switchText = display::TextObject::create(s, "Switch off", 0, 0, 28, INK);
        switchText->setTag("lbl_c_switch");
        push->addEventListener(
            TouchEvent::RELEASED, events::makeListener([this, status](Event&) {
                ++presses_;
                // Reads "0 times", "1 time", "2 times": only a count of exactly one takes the
                // singular.
                status->setText("Pressed " + std::to_string(presses_) + (presses_ == 1 ? " time" : " times"));
            }));
        // Listening to both events keeps the text right whichever of them changes the switch's
        // state. The listener holds the button it is attached to, a cycle that ends when the
        // removed button forgets its listeners.
        for (auto name : {TouchEvent::PRESSED, TouchEvent::RELEASED})
            toggle->addEventListener(name, events::makeListener([toggle, switchText](Event&) {
                                         switchText->setText(toggle->isPressed() ? "Switch on" : "Switch off");
                                     }));

        // The starting 0.3 matches the stepper's 3 out of 10. It has to be given here because the
        // listener below sets the ratio only on a change.
        auto bar = ui::ProgressBar::create(s, 0.3, 400, 30, 15);
        bar->setColor(Color(255, 200, 60), Color(20, 30, 50));
        auto stepper = ui::NumberStepper::create(s, 3, 0, 10);
        stepper->setButton("Demo/next.png", "Demo/next_over.png", "Demo/prev.png", "Demo/prev_over.png");
        stepper->setNumDisplay(90, 60, 34, Color(0, 0, 0), Color(255, 255, 255, 230));
        // Depends on the order inside the stepper's text group: were it to change, the tag would
        // land on another child.
        stepper->textGroup()->getChildAt(1)->setTag("lbl_c_value");
        stepper->nextBtn()->setTag("btn_c_next");
        stepper->prevBtn()->setTag("btn_c_prev");
        stepper->addEventListener(Event::CHANGED, events::makeListener([bar, stepper](Event&) {
                                      bar->setRatio(stepper->value() / stepper->maxNum());
                                  }));
        // Kept as members because the finger's acts run long after this method has returned and
        // aim at these three buttons.
        next_ = stepper->nextBtn();
        push_ = push;
        toggle_ = toggle;

        column->insertList({row, status, switchText, bar, stepper});
        column->align(Align::V_AVERAGE, 600, engine::Easing::OutBack);
    }

    void buildCard() {
        card_ = ui::FlipCard::create(*stage_, 540, 110, 380, 260);
        card_->setTag("img_c_card");
        for (const auto& [side, words] : {std::pair{card_->frontDiv(), "Front"}, std::pair{card_->backDiv(), "Back"}}) {
            auto t = display::TextObject::create(*stage_, words, 0, 0, 48, INK);
            t->setAnchor(0.5, 0.5);
            // Half of the card's 380 by 260, which with the centred anchor puts the word in the
            // middle of the side.
            t->setPosition(190, 130);
            side->insert(t, false);  // centred by hand: an alignment centres one way only
        }
        card_->addEventListener(TouchEvent::TAP, events::makeListener([this](Event&) { card_->flip(); }));
        root_->insert(card_);
        auto side = display::TextObject::create(*stage_, "Front shows", 540, 390, 28, INK);
        side->setTag("lbl_c_card");
        root_->insert(side);
        // The line of text follows CHANGED and not the tap, so it reads the side from the card
        // itself, whatever caused the flip.
        card_->addEventListener(Event::CHANGED, events::makeListener([this, side](Event&) {
                                    side->setText(card_->isFrontSide() ? "Front shows" : "Back shows");
                                }));
    }

    // A list whose items come one by one.
    void buildList() {
        list_ = ui::ListView::create(*stage_, 40, 680, 440, 540, true, std::string("Demo/mask.png"));
        list_->view()->setBgColor(PANEL, 18);
        list_->view()->setTag("img_c_list");
        root_->insert(list_);
        // The callback reads `list_` at each tick, so it must not run once exit has reset that
        // pointer; cancelAll sees to this.
        timers_.repeat(ITEM_EVERY_MS, LIST_ITEMS, [this](int n) {
            auto item = display::Div::create(*stage_, 0, 0, 440, 76, 24, 0, 0, 0);
            // Odd and even numbers take different blues, which keeps neighbouring items apart.
            item->setBgColor(n % 2 ? Color(70, 110, 170) : Color(90, 140, 200), 10);
            item->setMargin(0, 0, 0, 6);
            auto t = display::TextObject::create(*stage_, "Item " + std::to_string(n), 0, 0, 32, INK);
            t->setTag("lbl_c_item" + std::to_string(n));
            item->insert(t);
            item->align(Align::V_CENTER);
            list_->addItem(item);
        });
    }

    // A picture larger than its window: pan with one finger, pinch with two.
    void buildPicture() {
        const geometric::RectArea area(520, 680, 400, 540);
        picture_ = ui::PannableView::create(*stage_, area, 1, 3);
        // The clip wants edges, not a size: 400 by 540 at 520, 680 becomes 520, 680, 920, 1220.
        picture_->group()->clip = engine::Bounds{area.left, area.top, area.right, area.bottom};
        // The backing panel goes into the root before the picture, so that it lies behind it.
        auto frame = app_.display().newRect(nullptr, area.width, area.height, 18);
        frame->anchorX = frame->anchorY = 0;
        frame->x = area.left;
        frame->y = area.top;
        frame->fill = PANEL.toEngine();
        root_->factoryInsert(frame);
        auto image = display::Image::create(*stage_, "Demo/picture.png");
        image->setTag("img_c_picture");
        picture_->contentGroup()->insert(image);
        root_->insert(picture_);
        label("Pan and pinch", 540, 1236, 28, "lbl_c_picture");
        fingerText_ = label("Finger: playing", 40, 1236, 28, "lbl_c_finger");
    }

    // The finger's show: each act starts when the one before is complete.
    void nextAct() {
        // Built on the first call and not in the constructor, because showActs measures the list
        // and the picture, which exist only after enter.
        if (acts_.empty()) acts_ = showActs();
        // After the last act a further COMPLETE changes nothing.
        if (act_ >= acts_.size()) return;
        // The index moves on before the act runs, so a COMPLETE told from within an act would
        // start the following one, not the same one again.
        acts_[act_++]();
    }

    // Returns the acts in playing order. The last one only changes the label and gives the finger
    // nothing to do, which ends the chain.
    std::vector<std::function<void()>> showActs() {
        // The drags end at content positions written relative to these origins. If the list's
        // origin lies at 40, 680, its act gets 40, 420, which is 260 higher.
        const engine::Point list = list_->view()->containerToContent({0, 0});
        const engine::Point pic = picture_->contentGroup()->containerToContent({0, 0});
        return {
            [this] { finger_->goTouch(push_); },
            [this] { finger_->goTouch(toggle_); },
            [this] { finger_->goTouch(next_, 0, 0, 600, 550); },
            [this] { finger_->goTouch(card_, 190, 130); },
            [this, list] { finger_->goTouch(list_->view(), 220, 440, 600, 700, list.x, list.y - 260); },
            [this, pic] { finger_->goTouch(picture_->contentGroup(), 100, 0, 600, 700, pic.x - 150, pic.y + 60); },
            [this] { finger_->moveTo(880, 1180, 600); },
            [this] { fingerText_->setText("Finger: done"); },
        };
    }

    engine::App& app_;
    display::StagePtr stage_;
    engine::TimerSet timers_;
    display::GroupPtr root_;
    ui::ButtonPtr push_;
    ui::ButtonPtr toggle_;
    ui::ButtonPtr next_;
    ui::FlipCardPtr card_;
    ui::ListViewPtr list_;
    ui::PannableViewPtr picture_;
    ui::VirtualFingerPtr finger_;
    display::TextObjectPtr fingerText_;
    std::vector<std::function<void()>> acts_;
    // Index of the act to run next; equal to the size of `acts_` once the show is over.
    std::size_t act_ = 0;
    int presses_ = 0;
};

}  // namespace

void registerWidgetsDemo(engine::App& app) {
    // One stage is made at registration and shared by each scene the factory makes. The factory
    // keeps `app` by reference, so `app` must still exist whenever it runs.
    auto stage = display::Stage::create(app);
    app.scenes().add(WIDGETS_DEMO_SCENE, [&app, stage] { return std::make_unique<WidgetsDemo>(app, stage); });
}

}  // namespace lib::demo
