#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "game/settings/settings.h"

namespace game {

/// The grown-up's check that stands before every link leaving the game (the
/// rating page, a notice's link, the support mail). It asks for the answer
/// to a sum among three big buttons, and the answer must be held for two
/// seconds: a small child's quick tap never passes, a parent passes in a
/// few seconds. Holding a wrong answer as long, the back button or the back
/// key closes the check and nothing opens. Its words are in the player's
/// language.
class GrownUpGate {
public:
    static constexpr double HOLD_MS = 2000;

    explicit GrownUpGate(engine::App& app);
    ~GrownUpGate();
    GrownUpGate(const GrownUpGate&) = delete;
    GrownUpGate& operator=(const GrownUpGate&) = delete;

    /// Shows the check; `open` runs once it is passed. A link asked for while
    /// the check is up takes the place of the one waiting, with a new sum.
    void ask(std::function<void()> open);
    bool isOpen() const { return group_ != nullptr; }
    /// Takes the check down; nothing opens.
    void close();

private:
    void build(const std::string& sum);
    void startHold(int answer);
    void stopHold();
    void decide(int answer);

    engine::App& app_;
    engine::TweenSet tweens_{app_.tweens()};  // what this starts goes with it
    engine::ControlSet controls_;
    std::function<void()> open_;
    engine::GroupPtr group_;
    engine::RectPtr bar_;
    engine::TweenId barTween_;
    engine::KeyListener backKey_;
    std::vector<int> answers_;
    int rightAnswer_ = 0;
    std::optional<int> heldAnswer_;
};

/// Puts a GrownUpGate before every link the game opens while `settings`
/// ask for it, read at the moment a link is asked for; with the gate off the
/// link opens at once. `settings` must stay until the link gate is taken away.
void installGrownUpGate(engine::App& app, const Settings& settings);

}  // namespace game
