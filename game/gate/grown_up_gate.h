#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "game/settings/settings.h"

namespace game {

/// The grown-up's check that stands before every link leaving the game (the
/// rating page, a notice's link, the support mail) and before the grown-ups'
/// own screens. It writes out a new number of DIGITS digits in words in the
/// screen's language ("four, seven, two, nine") and asks for it on a keypad
/// (the keys are controls; a keyboard's digit keys type too): a child who
/// cannot read passes one random try in 10^DIGITS. It says "ask a grown-up"
/// aloud as it opens. A wrong number brings a new one; WRONG_TRIES wrong
/// numbers in a row close the keys for LOCK_MS, and closing and asking again
/// does not open them sooner. The back key or the back button closes it and
/// nothing runs.
class GrownUpGate {
public:
    static constexpr int DIGITS = 4;
    static constexpr int WRONG_TRIES = 3;
    static constexpr double LOCK_MS = 60000;

    explicit GrownUpGate(engine::App& app);
    ~GrownUpGate();
    GrownUpGate(const GrownUpGate&) = delete;
    GrownUpGate& operator=(const GrownUpGate&) = delete;

    /// Shows the check; `allowed` runs once it is passed. Asked again while
    /// it is up, the new `allowed` takes the place of the one waiting, with
    /// a new number.
    void ask(std::function<void()> allowed);
    bool isOpen() const { return group_ != nullptr; }
    /// Takes the check down; nothing runs. A lock stays.
    void close();

private:
    void build();
    void newNumber();
    void type(int digit);
    void erase();
    void wrongNumber();
    bool isLocked() const;
    void showState(const std::string& message);

    engine::App& app_;
    engine::TimerSet timers_{app_.timers()};  // the lock's end; goes with the check
    engine::ControlSet controls_;
    engine::KeyListener keys_;
    std::function<void()> allowed_;
    engine::GroupPtr group_;
    engine::TextPtr number_, entry_, message_;
    std::vector<engine::DisplayObjectPtr> keyPictures_;
    std::vector<int> digits_, typed_;
    int wrongInARow_ = 0;
    double lockedUntil_ = 0;  // on the engine's clock
};

/// Puts a GrownUpGate before every link the game opens and everything asked
/// through System::askGate while `settings` ask for it, read at the moment
/// it is asked; with the gate off it opens at once. `settings` must stay
/// until the link gate is taken away.
void installGrownUpGate(engine::App& app, const Settings& settings);

}  // namespace game
