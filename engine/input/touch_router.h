#pragma once

#include <map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/display/group.h"
#include "engine/input/touch_event.h"

namespace engine {

/// Delivers fingers to display objects. A touch goes to the topmost shown
/// object under it whose handler consumes it; groups get the touches that
/// land on their children after the children had their turn. An object can
/// hold the focus of one finger, and then gets all of that finger's events.
class TouchRouter {
public:
    /// `layers` from top to bottom (an overlay above the stage, say). A
    /// layer marked modal that holds anything shown takes every touch while
    /// it does, so nothing below it reacts.
    struct Layer {
        Group* root;
        bool modal;
    };
    TouchRouter(const Clock& clock, std::vector<Layer> layers);

    /// With multitouch off (the default) only one finger at a time reaches
    /// the game: others are ignored until it is lifted.
    void setMultitouch(bool on);
    bool multitouch() const { return multitouch_; }

    /// Sends every later event of finger `touchId` to `object` (null: back
    /// to hit testing). Focus ends by itself when the finger is lifted.
    void setFocus(const DisplayObjectPtr& object, int touchId);
    /// Sends every later event of every finger to `object` until it is
    /// released (null) or removed; lifting fingers does not end it. A
    /// finger's own focus still comes first.
    void setFocusAll(const DisplayObjectPtr& object);
    /// The object holding every finger, or null.
    DisplayObjectPtr focusAll() const;
    /// The object holding finger `touchId` (its own focus, else the
    /// every-finger focus), or null.
    DisplayObjectPtr focus(int touchId) const;

    /// One finger event in content coordinates; returns whether something
    /// consumed it.
    bool touch(TouchPhase phase, int id, Point content);
    /// Fingers down now.
    std::size_t activeTouches() const { return active_.size(); }

    /// Distance (units) a finger may travel and still count as a tap, and
    /// the longest press and the longest gap between taps in a row (ms).
    static constexpr double TAP_SLOP = 12;
    static constexpr double TAP_MAX_MS = 600;
    static constexpr double MULTI_TAP_GAP_MS = 350;

private:
    struct Finger {
        Point start;
        double downAt;
    };
    bool deliver(const TouchEvent& event);
    bool deliverTap(const TapEvent& event);
    // Top layer first; a shown modal layer stops the event.
    template <class Event, class Pick>
    bool deliverThroughLayers(const Event& event, Pick pick);
    void noteTap(Point at, bool& isTap, int& numTaps, const Finger& finger);

    const Clock& clock_;
    std::vector<Layer> layers_;
    bool multitouch_ = false;
    std::map<int, Finger> active_;
    std::map<int, DisplayObjectRef> focus_;
    DisplayObjectRef focusAll_;
    double lastTapAt_ = -1e9;
    Point lastTapPoint_;
    int tapRun_ = 0;
};

}  // namespace engine
