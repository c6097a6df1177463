#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/input/controls.h"

namespace engine {

/// What one alert asked, for the record.
struct AlertRecord {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// Dialogs with a title, a message and up to three buttons, drawn by the
/// engine above everything. They never stop the frame loop: the answer (the
/// 1-based index of the button) comes later through the callback. While one
/// is open nothing below it takes touches; alerts shown meanwhile wait their
/// turn. The back key answers the alert on screen with its first button,
/// so that one is always the cancel ("No", "Not now").
class Alerts {
public:
    static constexpr int CANCEL_BUTTON = 1;

    /// The alerts are drawn in a group of their own inside `overlay`, the
    /// group above the stage, centred in the display's content space; their
    /// buttons are a modal set of `controls`.
    Alerts(Display& display, Group& overlay, Controls& controls, TouchRouter& router);

    /// Shows (or queues) an alert. More than three buttons are cut to three,
    /// with a printed line; no buttons gives one "OK". A title beyond 100
    /// characters and a message beyond 2000 (or 30 lines) are cut at a word
    /// with an ellipsis; the message's font shrinks so the alert always fits
    /// the screen with its buttons.
    void show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
              std::function<void(int index)> onAnswer);

    bool isOpen() const { return !queue_.empty(); }
    /// The alert on screen; only valid while isOpen().
    const AlertRecord& current() const { return queue_.front().record; }
    /// Answers the alert on screen with button `index` (1-based). Returns
    /// false when none is open or the index is not one of its buttons.
    bool answer(int index);
    /// Every alert shown this run, in order.
    const std::vector<AlertRecord>& history() const { return history_; }

private:
    struct Pending {
        AlertRecord record;
        std::function<void(int)> onAnswer;
    };
    void build();

    Display& display_;
    GroupPtr layer_;  // the alerts' own group in the overlay: what else is there stays
    ControlSet buttons_;
    std::deque<Pending> queue_;
    std::vector<AlertRecord> history_;
};

}  // namespace engine
