/*
 * Lays a sum with three answers over the game and runs a waiting callback only when the right
 * answer has been held for HOLD_MS. ask() picks the numbers and build() draws them; a press starts
 * the bar's tween, whose completion calls decide(), while letting go earlier cancels it.
 * heldAnswer_ ties these steps together by naming the one answer being held. Right, wrong and back
 * all go through close(), which takes down the pictures, controls and key listener and drops the
 * callback.
 */
#include "game/grown_up_gate.h"

#include <algorithm>

#include "game/config.h"
#include "game/settings/setting_list.h"
#include "lib/pemlo/appInfo/app_info.h"

namespace game {

namespace {

struct GateWords {
    const char* title;
    const char* instruction;  // the sum follows on its own line
    const char* back;
};

GateWords wordsFor(const std::string& language) {
    if (language == "zh-Hant") return {"請家長來幫忙", "家長請按住答案兩秒鐘：", "返回"};
    if (language == "zh-Hans") return {"请家长来帮忙", "家长请按住答案两秒钟：", "返回"};
    if (language == "ja") return {"おうちの人をよんでね", "おうちの方へ：答えを2秒間押し続けてください。", "もどる"};
    return {"Ask a grown-up", "Grown-ups: hold the answer for two seconds.", "Back"};
}

const engine::Color DIM{0.05f, 0.08f, 0.15f, 0.8f};
const engine::Color PANEL{1.0f, 0.98f, 0.92f, 1};
const engine::Color INK{0.25f, 0.17f, 0.1f, 1};
const engine::Color ANSWER{1.0f, 0.84f, 0.35f, 1};
const engine::Color BACK{0.55f, 0.75f, 0.95f, 1};
const engine::Color BAR{0.35f, 0.7f, 0.3f, 1};
constexpr double ANSWER_SIZE = 220;
constexpr double ANSWER_GAP = 40;
// 740, the width of the three answers with their two gaps, so the bar lines up with the row above
// it.
constexpr double BAR_WIDTH = 3 * ANSWER_SIZE + 2 * ANSWER_GAP;
constexpr const char* FONT = "Helvetica";

engine::TextPtr label(engine::App& app, engine::Group* group, const std::string& words, double size, double x, double y,
                      const std::string& tag, double wrap = 0) {
    auto text = app.display().newText(group, words, engine::TextStyle{FONT, size, wrap});
    text->color = INK;
    text->x = x;
    text->y = y;
    text->value = tag;
    return text;
}

}  // namespace

GrownUpGate::GrownUpGate(engine::App& app) : app_(app), controls_(app.controls(), app.touches(), true) {}

GrownUpGate::~GrownUpGate() { close(); }

void GrownUpGate::ask(std::function<void()> open) {
    close();
    // Stored after close(), which would otherwise clear it.
    open_ = std::move(open);
    // Sums a parent does at a glance and a four-year-old cannot: 6 + 3 up to 9 + 9.
    const int a = app_.random().range(6, 9), b = app_.random().range(3, 9);
    rightAnswer_ = a + b;
    // The right answer goes in first, so the test for repeats below also keeps a wrong answer from
    // equalling it.
    answers_ = {rightAnswer_};
    // An offset of 0 or a number already there is drawn again. The smallest sum is 9, so a wrong
    // answer is never below 5.
    while (answers_.size() < 3) {
        const int wrong = rightAnswer_ + app_.random().range(-4, 4);
        if (std::find(answers_.begin(), answers_.end(), wrong) == answers_.end()) answers_.push_back(wrong);
    }
    // Without sorting, the right answer would always be the left button.
    std::sort(answers_.begin(), answers_.end());
    build(std::to_string(a) + " + " + std::to_string(b) + " = ?");
    backKey_ = engine::KeyListener(app_.keys(), [this](const engine::KeyEvent& e) {
        // Other keys are passed on; the back key is swallowed in every phase but closes the check
        // only on the way down.
        if (e.keyName != "back") return false;
        if (e.phase == "down") close();
        return true;
    });
}

void GrownUpGate::build(const std::string& sum) {
    engine::Display& display = app_.display();
    const GateWords words = wordsFor(lib::pemlo::AppInfo::language());
    group_ = display.newGroup(&app_.overlay());
    engine::Group* group = group_.get();

    auto dim = display.newRect(group, W, H);
    dim->x = W / 2;
    dim->y = H / 2;
    dim->fill = DIM;
    dim->value = "img_c_gate_dim";  // in the overlay: nothing below takes touches while it is up

    auto panel = display.newRect(group, 840, 900, 48);
    panel->x = W / 2;
    panel->y = H / 2;
    panel->fill = PANEL;
    label(app_, group, words.title, 64, W / 2, 300, "lbl_c_gate_title");
    label(app_, group, words.instruction, 38, W / 2, 420, "lbl_c_gate_instruction", 720);
    label(app_, group, sum, 96, W / 2, 560, "lbl_c_gate_sum");

    for (int i = 0; i < 3; ++i) {
        // Steps of 260 around the middle: x is 220, 480 and 740.
        const double x = W / 2 + (i - 1) * (ANSWER_SIZE + ANSWER_GAP);
        auto button = display.newRect(group, ANSWER_SIZE, ANSWER_SIZE, 36);
        button->x = x;
        button->y = 750;
        button->fill = ANSWER;
        button->value = "img_c_gate_answer" + std::to_string(i + 1);
        const int answer = answers_[std::size_t(i)];
        // Held while the finger stays down; one answer at a time.
        auto letGo = [this, answer] {
            // Presses on other buttons are ignored during a hold, but their releases still arrive
            // here: with 12 held, lifting a second finger from 14 must not stop the bar.
            if (heldAnswer_ == answer) stopHold();
        };
        controls_.add(button, {.press =
                                   [this, answer] {
                                       if (!heldAnswer_) startHold(answer);
                                   },
                               .release = letGo,
                               .cancel = letGo});
        label(app_, group, std::to_string(answer), 110, x, 750, "lbl_c_gate_answer" + std::to_string(i + 1));
    }

    // Fills while an answer is held, the same for every answer, so it gives nothing away.
    bar_ = display.newRect(group, BAR_WIDTH, 28, 14);
    // Anchored at its left end, x 110, so that scaling makes it grow to the right and not from the
    // middle.
    bar_->anchorX = 0;
    bar_->x = W / 2 - BAR_WIDTH / 2;
    bar_->y = 900;
    bar_->fill = BAR;
    bar_->isVisible = false;
    bar_->value = "img_c_gate_bar";

    auto back = display.newRect(group, 380, 130, 36);
    back->x = W / 2;
    back->y = 1010;
    back->fill = BACK;
    back->value = "img_c_gate_back";
    controls_.add(back, {.style = engine::TouchStyle::Lift, .release = [this] { close(); }});
    label(app_, group, words.back, 56, W / 2, 1010, "lbl_c_gate_back");
}

void GrownUpGate::startHold(int answer) {
    heldAnswer_ = answer;
    bar_->xScale = 0.01;
    bar_->isVisible = true;
    // The tween is also the clock of the hold: decide() is called from its completion and nowhere
    // else, so the bar is full exactly when the answer counts.
    barTween_ =
        tweens_.to(bar_, {.xScale = 1.0}, {.timeMs = HOLD_MS, .onComplete = [this, answer] { decide(answer); }});
}

void GrownUpGate::stopHold() {
    heldAnswer_.reset();
    // Without this the tween would run on and decide() would take an answer that was let go.
    app_.tweens().cancel(barTween_);
    bar_->isVisible = false;
}

void GrownUpGate::decide(int answer) {
    // Moved out before close() clears open_. A wrong answer leaves this empty, so the check just
    // goes away. The callback runs after close(), so a new check it asks for stays up.
    std::function<void()> open = answer == rightAnswer_ ? std::move(open_) : nullptr;
    close();
    if (open) open();
}

void GrownUpGate::close() {
    // group_ marks the check as open, so a second call does nothing.
    if (!group_) return;
    // The tween works on bar_ and ends in decide(), so it is stopped before the pictures are
    // released.
    app_.tweens().cancel(barTween_);
    controls_.clear();
    heldAnswer_.reset();
    backKey_.reset();
    group_->removeSelf();
    group_.reset();
    bar_.reset();
    open_ = nullptr;
}

void installGrownUpGate(engine::App& app, const Settings& settings) {
    // Owned by both the link gate and the exit listener, so it lives as long as either does.
    auto gate = std::make_shared<GrownUpGate>(app);
    app.system().setLinkGate([gate, &settings](const std::string&, std::function<void()> open) {
        // Read for each link, so a changed setting counts from the next one on.
        if (settings.get(setting::GROWN_UP_GATE))
            gate->ask(std::move(open));
        else
            open();
    });
    // Its pictures go before the display does.
    app.addExitListener([gate] { gate->close(); });
}

}  // namespace game
