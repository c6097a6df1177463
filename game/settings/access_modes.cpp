/*
 * Keeps one focus walker that matches the switch-mode settings, rebuilding it when they change.
 * The constructor applies the settings once and the subscription calls apply() again after each
 * change. In switch mode a repeating timer moves the ring while an invisible rectangle the size of
 * the screen takes the taps; stopSwitch() undoes both before a rebuild and on destruction.
 */
#include "game/settings/access_modes.h"

#include "game/config.h"
#include "game/settings/setting_list.h"

namespace game {

namespace {

const engine::FocusKeys FOCUS_KEYBOARD_KEYS{
    .next = {"right", "down", "tab", "d", "s"}, .previous = {"left", "up", "a", "w"}, .press = {"enter", "space"}};
const engine::FocusKeys FOCUS_SWITCH_KEYS{.anyKeyPresses = true};
// The sun yellow of the game's buttons with a dark brown edge.
const engine::FocusLook FOCUS_GAME_RING{.outline = {1, 0.82f, 0.1f, 1}, .edge = {0.35f, 0.18f, 0.05f, 1}};

}  // namespace

AccessModes::AccessModes(engine::App& app, const Settings& settings)
    : app_(app), settings_(settings), subscription_(settings.subscribe([this] { apply(); })) {
    apply();
}

AccessModes::~AccessModes() { stopSwitch(); }

void AccessModes::apply() {
    const bool switchOn = settings_.get(setting::SWITCH_MODE);
    const int scanMs = settings_.get(setting::SCAN_INTERVAL);
    // Any setting's change lands here, a volume's too, so the walker is kept when neither value
    // moved. The null check lets the first call through.
    if (walker_ && switchOn == switchOn_ && scanMs == scanMs_) return;
    stopSwitch();
    switchOn_ = switchOn;
    scanMs_ = scanMs;
    // Dropped before the new one is made, so two walkers never exist at once.
    walker_.reset();
    walker_ = std::make_unique<engine::FocusWalker>(app_, switchOn ? FOCUS_SWITCH_KEYS : FOCUS_KEYBOARD_KEYS,
                                                    FOCUS_GAME_RING);
    if (switchOn) startSwitch();
}

void AccessModes::startSwitch() {
    walker_->showRing();
    scan_ = app_.timers().repeat(scanMs_, engine::FOREVER, [this](int) { walker_->walk(1); });
    tapCatcher_ = app_.display().newRect(&app_.overlay(), W, H);
    tapCatcher_->x = W / 2;
    tapCatcher_->y = H / 2;
    tapCatcher_->fill = {0, 0, 0, 0};
    // Only the start of a touch presses, so a finger that moves or lifts does not press again.
    tapCatcher_->setTouchHandler([this](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) walker_->press();
        return true;
    });
    tapCatcher_->setTapHandler([](const engine::TapEvent&) { return true; });
    keepOnTop_ = engine::FrameListener(app_.frames(), [this](double) { tapCatcher_->toFront(); });
}

void AccessModes::stopSwitch() {
    app_.timers().cancel(scan_);
    keepOnTop_.reset();
    if (tapCatcher_) tapCatcher_->removeSelf();
    tapCatcher_.reset();
}

}  // namespace game
