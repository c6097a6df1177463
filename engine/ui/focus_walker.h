#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/frame_listeners.h"
#include "engine/display/shapes.h"
#include "engine/input/controls.h"
#include "engine/input/keys.h"

namespace engine {

class App;

/// The keys a focus walker answers to, by key name.
struct FocusKeys {
    std::vector<std::string> next;
    std::vector<std::string> previous;
    std::vector<std::string> press;
    /// A switch: every key but the back key presses, and none walks.
    bool anyKeyPresses = false;
};

/// How the focus ring looks: a thick outline with a thin inner edge of
/// another colour, so it shows on light and dark pictures alike.
struct FocusLook {
    Color outline{1, 0.8f, 0.1f, 1};
    Color edge{0.2f, 0.1f, 0, 1};
    double width = 12;   ///< content units
    double margin = 10;  ///< between the control's box and the ring
    double cornerRadius = 28;
    /// The ring's tag, so a script can check where it stands
    /// (`expect img_ok_btn inside focus_ring`).
    std::string tag = "focus_ring";
};

/// A focus that walks the top screen's controls (App::controls().top()) in
/// their order and presses the focused one, as a finger would. A ring on
/// the app's marks shows where it is; it appears with the first key the
/// walker answers to and never stands on a control that cannot be acted on
/// (hidden, disabled, or under a popup): such a control loses the ring
/// (unless another control of the same tag stands in for it, as a chosen
/// bear's picture does), and the next key goes on from where it stood; on
/// a fresh screen (the control is gone) it starts at the first or last. Key listeners added after it
/// hear first, so a screen's own keys (the back key) keep working; the keys
/// it answers to go no further.
class FocusWalker {
public:
    /// `reaches` narrows the walk (one bear's controls, say); empty: all.
    FocusWalker(App& app, FocusKeys keys, FocusLook look, std::function<bool(const ControlView&)> reaches = {});
    ~FocusWalker();
    FocusWalker(const FocusWalker&) = delete;
    FocusWalker& operator=(const FocusWalker&) = delete;

    /// Moves the focus `by` controls on (negative: back), round the end,
    /// and shows the ring.
    void walk(int by);
    /// Acts on the focused control; with none in reach nothing is pressed.
    /// Returns whether a control was acted on.
    bool press();
    /// The control the ring stands on, if any.
    std::optional<ControlView> focused() const;
    /// Shows the ring from now on even before a key (a switch scan does).
    void showRing() { shown_ = true; }

private:
    bool onKey(const KeyEvent& event);
    std::vector<ControlView> reachable() const;
    int indexOfFocus(const std::vector<ControlView>& list) const;
    void focusAt(const std::vector<ControlView>& list, int index);
    void follow();

    App& app_;
    FocusKeys keys_;
    FocusLook look_;
    std::function<bool(const ControlView&)> reaches_;
    DisplayObjectRef focus_;
    std::string focusTag_;  // what it answers to in scripts
    int place_ = 0;         // where the focus stood in the list
    bool shown_ = false;
    RectPtr outline_, edge_;
    KeyListener keyListener_;
    FrameListener frameListener_;
};

}  // namespace engine
