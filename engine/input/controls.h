#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/input/touch_router.h"

namespace engine {

/// How fingers act on a control.
enum class TouchStyle {
    /// Down on it presses (and holds that finger); lifted over it releases,
    /// lifted elsewhere or cancelled cancels.
    Push,
    /// As Push, but it releases on a tap (a short touch that stays put)
    /// instead of any lift over it.
    PushTap,
    /// Releases when a finger is lifted over it, wherever it came down.
    Lift,
    /// Releases at the first touch event on it of any phase: a finger that
    /// lands beside it and slides on counts too.
    FirstTouch,
    /// Every event of a finger that came down on it goes to `drag`.
    Drag,
};

/// Something a player acts on: a button, a card, a bear, an answer, a fruit.
/// Touches reach it through the touch router; keys and a switch scan press
/// and release it the same way.
struct Control {
    /// Its name in scripts; empty: the tag of its picture, read when asked.
    std::string tag;
    TouchStyle style = TouchStyle::Push;
    /// The finger came down on it (Push, PushTap), or a key went down on it.
    std::function<void()> press;
    /// What acting on it does: the finger lifted over it, its tap, its first
    /// touch, or a key let go on it.
    std::function<void()> release;
    /// A pressed control let go without acting (lifted elsewhere, cancelled).
    std::function<void()> cancel;
    /// A held finger moved on or off it (Push, PushTap).
    std::function<void(bool over)> hover;
    /// Drag: each event of its finger; returns whether it was used. A drag
    /// control is pressed by a key only when it has a `release`.
    std::function<bool(const TouchEvent&)> drag;
    /// When it can be acted on, beyond being shown; empty: always. A control
    /// that cannot takes no touches: they go on to what lies below.
    std::function<bool()> enabled;
    /// Its place in the screen's order, lower first; equal places keep the
    /// order they were added in.
    int place = 0;
};

/// A control as a listing sees it.
struct ControlView {
    std::string tag;
    Bounds bounds;  ///< content units
    DisplayObjectRef target;
};

class Controls;

/// The controls of one screen, popup or dialog. Dropping the set (or
/// clear()) takes the controls away, touch handling included. A modal set
/// hides every set opened before it while it has a control that can be
/// acted on.
class ControlSet {
public:
    ControlSet(Controls& registry, TouchRouter& router, bool modal = false);
    ~ControlSet();
    ControlSet(const ControlSet&) = delete;
    ControlSet& operator=(const ControlSet&) = delete;

    /// Makes `target` a control. The control lives as long as the set and
    /// the target both do; a target already in the set is replaced.
    void add(const DisplayObjectPtr& target, Control control);
    /// Takes `target`'s control away (nothing when it has none).
    void remove(const DisplayObject* target);
    /// Takes every control away.
    void clear();

    /// The controls that can be acted on now (target shown, enabled), in order.
    std::vector<ControlView> enabledInOrder() const;
    /// Presses then releases the control tagged `tag` as a key would;
    /// false when no control that can be acted on has that tag.
    bool activate(const std::string& tag);
    /// As activate(tag), for the control of `target`.
    bool activate(const DisplayObject& target);
    bool isModal() const { return modal_; }

private:
    struct Entry;
    bool canAct(const Entry& entry) const;
    std::vector<const Entry*> actingInOrder() const;

    Controls& registry_;
    TouchRouter& router_;
    bool modal_;
    std::vector<std::shared_ptr<Entry>> entries_;
    int added_ = 0;
};

/// Every open control set of the run, in the order they were opened.
class Controls {
public:
    /// The controls of the top screen: every set from the newest modal set
    /// with a control that can be acted on (or from the first set) up, in
    /// their order.
    std::vector<ControlView> top() const;
    /// Acts on the top screen's control tagged `tag`; false when it has none.
    bool activate(const std::string& tag);
    /// Acts on the top screen's control of `target`; false when it has none.
    bool activate(const DisplayObject& target);

private:
    friend class ControlSet;
    template <class Which>
    bool activateTop(const Which& which);
    std::vector<ControlSet*> topSets() const;
    void opened(ControlSet* set);
    void closed(ControlSet* set);

    std::vector<ControlSet*> sets_;
};

}  // namespace engine
