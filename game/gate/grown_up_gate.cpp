/*
 * Lays a number check over the game and runs a waiting callback only when the number has been
 * typed correctly. ask() stores the callback, draws a number, builds the pictures and starts
 * listening to keys; the keypad and the keyboard both end in type(), which judges the entry once
 * it is full. close() undoes all of that and is also the way out after a right answer. The count
 * of wrong numbers and the end of a lock are left alone by close(), so asking again does not reset
 * them.
 */
#include "game/gate/grown_up_gate.h"

#include "game/config.h"
#include "game/gate/gate_words.h"
#include "game/gate/grown_up_look.h"
#include "game/match/channels.h"
#include "game/settings/setting_list.h"
#include "lib/pemlo/appInfo/app_info.h"

namespace game {

namespace {

constexpr double GATE_KEY_SIZE = 150;
constexpr double GATE_KEY_GAP = 26;
constexpr double GATE_FIRST_ROW_Y = 610;
constexpr double GATE_DIMMED = 0.35;  // the keys while locked

// Typed digits so far, with a line for each still to come: "4 7 _ _".
std::string entryText(const std::vector<int>& typed) {
    std::string text;
    for (int i = 0; i < GrownUpGate::DIGITS; ++i) {
        if (i) text += ' ';
        text += i < int(typed.size()) ? char('0' + typed[std::size_t(i)]) : '_';
    }
    return text;
}

}  // namespace

GrownUpGate::GrownUpGate(engine::App& app) : app_(app), controls_(app.controls(), app.touches(), true) {}

GrownUpGate::~GrownUpGate() { close(); }

void GrownUpGate::ask(std::function<void()> allowed) {
    // Must come before the callback is stored, since close() clears allowed_.
    close();
    allowed_ = std::move(allowed);
    newNumber();
    build();
    const std::string prompt = "Audio/Gate/ask_" + lib::pemlo::AppInfo::language() + ".mp3";
    play(app_.mixer(), SoundCue{channel::GATE_PROMPT, prompt.c_str()});
    keys_ = engine::KeyListener(app_.keys(), [this](const engine::KeyEvent& e) {
        // Names of one character only, so a key called "f1" is passed on and not taken for a 1.
        const bool digit = e.keyName.size() == 1 && e.keyName[0] >= '0' && e.keyName[0] <= '9';
        if (e.keyName != "back" && !digit) return false;
        // The other phases are swallowed too, so one key stroke types one digit and its release
        // reaches nobody else.
        if (e.phase != "down") return true;
        if (e.keyName == "back")
            close();
        else if (!isLocked())
            type(e.keyName[0] - '0');
        return true;
    });
    // A lock from an earlier asking may still run. close() cancelled its timer and the new keys
    // are drawn bright, so they are dimmed again and the timer gets what is left: 40000 ms if 20
    // seconds have passed.
    if (isLocked()) {
        showState(gateWordsFor(lib::pemlo::AppInfo::language()).locked);
        timers_.after(lockedUntil_ - app_.clock().now(), [this] { showState(""); });
    }
}

void GrownUpGate::newNumber() {
    digits_.clear();
    // Kept as separate digits, not as one number, so leading zeros and repeats count: 0 0 7 7 is
    // typed in full.
    for (int i = 0; i < DIGITS; ++i) digits_.push_back(app_.random().range(0, 9));
    typed_.clear();
}

void GrownUpGate::build() {
    engine::Display& display = app_.display();
    const std::string language = lib::pemlo::AppInfo::language();
    const GateWords words = gateWordsFor(language);
    group_ = display.newGroup(&app_.overlay());
    engine::Group* group = group_.get();

    auto dim = display.newRect(group, W, H);
    dim->x = W / 2;
    dim->y = H / 2;
    dim->fill = grown_up_look::DIM;
    dim->value = "img_c_gate_dim";  // in the overlay: nothing below takes touches while it is up

    auto panel = display.newRect(group, 860, 1180, 48);
    panel->x = W / 2;
    panel->y = H / 2;
    panel->fill = grown_up_look::PANEL;
    grownUpLabel(app_, group, words.title, 60, W / 2, 130, "lbl_c_gate_title");
    grownUpLabel(app_, group, words.instruction, 34, W / 2, 215, "lbl_c_gate_instruction", 760);
    number_ = grownUpLabel(app_, group, digitsInWords(digits_, language), 56, W / 2, 310, "lbl_c_gate_number", 780);
    entry_ = grownUpLabel(app_, group, entryText(typed_), 80, W / 2, 410, "lbl_c_gate_entry");
    message_ = grownUpLabel(app_, group, "", 32, W / 2, 490, "lbl_c_gate_message", 760);
    message_->color = grown_up_look::WARNING;

    // 1 2 3 / 4 5 6 / 7 8 9 / erase 0 back, as on a telephone.
    keyPictures_.clear();
    // Column 1 is the middle of the screen and each step is 176, so the columns stand at x 304,
    // 480 and 656, the rows at y 610, 786, 962 and 1138.
    auto place = [](int column, int row) {
        return std::pair{W / 2 + (column - 1) * (GATE_KEY_SIZE + GATE_KEY_GAP),
                         GATE_FIRST_ROW_Y + row * (GATE_KEY_SIZE + GATE_KEY_GAP)};
    };
    // Covers the keys on the screen; the key listener tests the lock for itself.
    auto enabled = [this] { return !isLocked(); };
    for (int digit = 0; digit <= 9; ++digit) {
        // For example 7 lands in column 0, row 2, and 0 goes under the 8.
        const auto [x, y] = digit == 0 ? place(1, 3) : place((digit - 1) % 3, (digit - 1) / 3);
        auto key = grownUpKey(app_, group, x, y, GATE_KEY_SIZE, grown_up_look::KEY,
                              "img_c_gate_key" + std::to_string(digit), std::to_string(digit));
        controls_.add(key, {.release = [this, digit] { type(digit); }, .enabled = enabled, .place = digit});
        keyPictures_.push_back(key);
    }
    const auto [eraseX, eraseY] = place(0, 3);
    auto eraseKey = grownUpKey(app_, group, eraseX, eraseY, GATE_KEY_SIZE, grown_up_look::KEY, "img_c_gate_erase", "<");
    controls_.add(eraseKey, {.release = [this] { erase(); }, .enabled = enabled, .place = 10});
    keyPictures_.push_back(eraseKey);
    const auto [backX, backY] = place(2, 3);
    auto back =
        grownUpKey(app_, group, backX, backY, GATE_KEY_SIZE, grown_up_look::BACK, "img_c_gate_back", words.back);
    // Has no enabled test and stays out of keyPictures_, so the way out remains bright and working
    // during a lock.
    controls_.add(back, {.style = engine::TouchStyle::Lift, .release = [this] { close(); }, .place = 11});
}

void GrownUpGate::type(int digit) {
    message_->setText("");
    typed_.push_back(digit);
    entry_->setText(entryText(typed_));
    // There is no confirm key: the fourth digit is judged at once, so erase() helps only before
    // it.
    if (typed_.size() < digits_.size()) return;
    if (typed_ != digits_) {
        wrongNumber();
        return;
    }
    wrongInARow_ = 0;
    // close() clears allowed_, so the callback is moved out first. It runs last, with the check
    // already down, so it may call ask() again without having its new check closed.
    std::function<void()> allowed = std::move(allowed_);
    close();
    if (allowed) allowed();
}

void GrownUpGate::erase() {
    if (typed_.empty()) return;
    typed_.pop_back();
    entry_->setText(entryText(typed_));
}

void GrownUpGate::wrongNumber() {
    // Comes first because the texts below are written from digits_ and the emptied typed_.
    newNumber();
    number_->setText(digitsInWords(digits_, lib::pemlo::AppInfo::language()));
    entry_->setText(entryText(typed_));
    const GateWords words = gateWordsFor(lib::pemlo::AppInfo::language());
    // The first two wrong numbers only bring a new one; the third starts the lock and sets the
    // count back to 0, so three more tries follow it.
    if (++wrongInARow_ < WRONG_TRIES) {
        message_->setText(words.wrong);
        return;
    }
    wrongInARow_ = 0;
    lockedUntil_ = app_.clock().now() + LOCK_MS;
    showState(words.locked);
    timers_.after(LOCK_MS, [this] { showState(""); });
}

// Strictly less, so the keys are open again at the very moment the lock's timer is due, and
// showState() then draws them bright.
bool GrownUpGate::isLocked() const { return app_.clock().now() < lockedUntil_; }

void GrownUpGate::showState(const std::string& message) {
    message_->setText(message);
    // The stored picture is only the key's face; its parent group holds rim and caption too, so
    // the whole key dims.
    for (const auto& key : keyPictures_) key->parent()->alpha = isLocked() ? GATE_DIMMED : 1.0;
}

void GrownUpGate::close() {
    // group_ marks the check as open, so closing twice, or before any ask(), does nothing.
    if (!group_) return;
    // The lock's timer writes to message_, so it has to be gone before the texts are released.
    timers_.cancelAll();
    controls_.clear();
    keys_.reset();
    app_.mixer().stop(channel::GATE_PROMPT);
    group_->removeSelf();
    group_.reset();
    number_.reset();
    entry_.reset();
    message_.reset();
    keyPictures_.clear();
    typed_.clear();
    allowed_ = nullptr;
}

void installGrownUpGate(engine::App& app, const Settings& settings) {
    // Shared by the link gate and the exit listener, so the gate lives as long as either still
    // holds it.
    auto gate = std::make_shared<GrownUpGate>(app);
    app.system().setLinkGate([gate, &settings](const std::string&, std::function<void()> open) {
        if (settings.get(setting::GROWN_UP_GATE))
            gate->ask(std::move(open));
        else
            open();
    });
    // Its pictures go before the display does.
    app.addExitListener([gate] { gate->close(); });
}

}  // namespace game
