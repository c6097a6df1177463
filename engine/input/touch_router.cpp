/*
 * Turns raw finger events into touch and tap events and finds the display object that handles
 * them. A finger must begin before its other phases count. Each accepted event goes to the object
 * holding the finger's focus, or else through the layers by hit testing, and a short lift in place
 * then sends a tap as well.
 */
#include "engine/input/touch_router.h"

#include <cmath>

namespace engine {

const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
}

namespace {

bool anyShown(const Group& g) {
    for (const auto& c : g.children())
        if (c->isVisible) return true;
    return false;
}

// Offers `event` to `object` and what is inside it, topmost first. `hit`
// tells whether the point fell on something shown, so a group hears the
// touches on its children.
template <class Event, class Pick>
bool offer(const DisplayObjectPtr& object, Point at, const Event& event, Pick pick, bool& hit) {
    // The children are walked from a copy, so one that a sibling's handler has just removed can
    // still come up here.
    if (!object->isVisible || object->isRemoved()) return false;
    bool inside = false;
    if (object->kind() == Kind::Group) {
        if (!static_cast<const Group&>(*object).clipContains(at)) return false;  // clipped away: not there to touch
        const auto children = static_cast<const Group&>(*object).children();     // handlers may change the tree
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            bool childHit = false;
            if (offer(*it, at, event, pick, childHit)) return true;
            inside = inside || childHit;
        }
    } else {
        inside = object->hitTest(at);
    }
    hit = hit || inside;
    // A group counts as touched only through its children, even when none of them consumed the
    // event.
    if (!inside) return false;
    // A copy: the handler may remove its own object (leaving the scene, say),
    // which drops the object's handlers while this one still runs.
    const auto handler = pick(*object);
    return handler && handler(event);
}

}  // namespace

TouchRouter::TouchRouter(const Clock& clock, std::vector<Layer> layers) : clock_(clock), layers_(std::move(layers)) {}

void TouchRouter::setMultitouch(bool on) { multitouch_ = on; }

void TouchRouter::setFocus(const DisplayObjectPtr& object, int touchId) {
    if (object)
        focus_[touchId] = object;
    else
        focus_.erase(touchId);
}

void TouchRouter::setFocusAll(const DisplayObjectPtr& object) { focusAll_ = object; }

DisplayObjectPtr TouchRouter::focusAll() const { return isAlive(focusAll_) ? focusAll_.lock() : nullptr; }

DisplayObjectPtr TouchRouter::focus(int touchId) const {
    auto it = focus_.find(touchId);
    // A focus whose object is no longer alive counts as none, and the finger falls back to the
    // every-finger focus.
    if (it != focus_.end() && isAlive(it->second)) return it->second.lock();
    return focusAll();
}

bool TouchRouter::touch(TouchPhase phase, int id, Point content) {
    auto finger = active_.find(id);
    if (phase == TouchPhase::Began) {
        if (finger != active_.end()) return false;  // a finger cannot come down twice
        if (!multitouch_ && !active_.empty()) return false;
        finger = active_.emplace(id, Finger{content, clock_.now()}).first;
    } else if (finger == active_.end()) {
        return false;  // a finger we ignored, or never saw come down
    }

    // Copied because a lift erases the entry before any handler runs, while the event and the tap
    // check still need the start point and time.
    const Finger f = finger->second;
    const bool lifted = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (lifted) active_.erase(finger);

    const TouchEvent event{phase, id, content.x, content.y, f.start.x, f.start.y};
    bool consumed;
    // A focused object without a handler, or one that refuses the event, still keeps it from hit
    // testing.
    if (auto focused = focus(id)) {
        const TouchHandler handler = focused->touchHandler();  // a copy, as above
        consumed = handler && handler(event);
    } else {
        consumed = deliver(event);
    }
    // Dropped only after delivery, so the focused object still gets the ended or cancelled event.
    // The tap below goes by hit testing even if the finger was focused.
    if (lifted) focus_.erase(id);

    if (phase == TouchPhase::Ended) {
        bool isTap = false;
        int numTaps = 0;
        noteTap(content, isTap, numTaps, f);
        if (isTap) consumed = deliverTap({content.x, content.y, numTaps}) || consumed;
    }
    return consumed;
}

void TouchRouter::noteTap(Point at, bool& isTap, int& numTaps, const Finger& finger) {
    const double now = clock_.now();
    isTap = std::hypot(at.x - finger.start.x, at.y - finger.start.y) <= TAP_SLOP && now - finger.downAt <= TAP_MAX_MS;
    if (!isTap) {
        // A long press or a slide breaks the run, so the next tap counts as 1 however soon it
        // comes.
        tapRun_ = 0;
        return;
    }
    // The finger must land within 350 ms of the last tap's release and lift within 36 units of it.
    // After a release at 1000 ms, a tap from 1300 to 1400 gives numTaps 2, while one that lands at
    // 1400 starts again at 1.
    const bool inRun = now - lastTapAt_ <= MULTI_TAP_GAP_MS + TAP_MAX_MS &&
                       std::hypot(at.x - lastTapPoint_.x, at.y - lastTapPoint_.y) <= 3 * TAP_SLOP &&
                       finger.downAt - lastTapAt_ <= MULTI_TAP_GAP_MS;
    tapRun_ = inRun ? tapRun_ + 1 : 1;
    numTaps = tapRun_;
    lastTapAt_ = now;
    lastTapPoint_ = at;
}

template <class Event, class Pick>
bool TouchRouter::deliverThroughLayers(const Event& event, Pick pick) {
    const Point at{event.x, event.y};
    for (const Layer& layer : layers_) {
        bool hit = false;
        const auto root = std::static_pointer_cast<DisplayObject>(layer.root->shared_from_this());
        if (offer(root, at, event, pick, hit)) return true;
        // Asked after the layer had its turn, so what its handlers showed or hid counts. The event
        // is reported as consumed even though no handler took it.
        if (layer.modal && anyShown(*layer.root)) return true;
    }
    return false;
}

bool TouchRouter::deliver(const TouchEvent& event) {
    return deliverThroughLayers(event, [](const DisplayObject& o) -> const TouchHandler& { return o.touchHandler(); });
}

bool TouchRouter::deliverTap(const TapEvent& event) {
    return deliverThroughLayers(event, [](const DisplayObject& o) -> const TapHandler& { return o.tapHandler(); });
}

}  // namespace engine
