/*
 * Connects engine touches and taps to the event dispatcher, but only while someone listens. Adding
 * or removing a listener updates the dispatcher first, then listenToEngine compares the result
 * with its flags and sets or clears the engine handler. The handlers turn engine events into
 * TouchEvents and dispatch them here.
 */
#include "lib/display/interactive_object.h"

#include "engine/app/app.h"
#include "lib/display/stage.h"
#include "lib/events/touch_event.h"

namespace lib::display {

InteractiveObject::~InteractiveObject() {
    // The engine object may outlive this wrapper: its handlers must not.
    if (listeningTouch_) factoryObject()->setTouchHandler(nullptr);
    if (listeningTap_) factoryObject()->setTapHandler(nullptr);
}

void InteractiveObject::addEventListener(std::string_view name, const events::Listener& listener) {
    EventDispatcher::addEventListener(name, listener);
    listenToEngine(name);
}

void InteractiveObject::removeEventListener(std::string_view name, const events::Listener& listener) {
    EventDispatcher::removeEventListener(name, listener);
    listenToEngine(name);
}

// Acts only when the need changes: a second touch listener finds listeningTouch_ already true and
// leaves the handler alone, and only removing the last one clears it. Other event names pass
// through without effect.
void InteractiveObject::listenToEngine(std::string_view name) {
    const bool wanted = hasEventListener(name);
    if (name == events::TouchEvent::TOUCH && wanted != listeningTouch_) {
        listeningTouch_ = wanted;
        if (!wanted) return factoryObject()->setTouchHandler(nullptr);
        factoryObject()->setTouchHandler([this](const engine::TouchEvent& touch) {
            // A listener may release this object, yet blockTouch_ is still read after the
            // dispatch.
            auto keep = weak_from_this().lock();
            events::TouchEvent e(events::TouchEvent::TOUCH, touch.x, touch.y);
            e.phase = engine::phaseName(touch.phase);
            e.xStart = touch.xStart;
            e.yStart = touch.yStart;
            e.id = touch.id;
            e.time = stage().app().clock().now();
            dispatchEvent(e);
            // Read after the listeners ran, so one of them can still decide whether this very
            // touch stops here.
            return blockTouch_;
        });
    } else if (name == events::TouchEvent::TAP && wanted != listeningTap_) {
        listeningTap_ = wanted;
        if (!wanted) return factoryObject()->setTapHandler(nullptr);
        factoryObject()->setTapHandler([this](const engine::TapEvent& tap) {
            auto keep = weak_from_this().lock();
            events::TouchEvent e(events::TouchEvent::TAP, tap.x, tap.y);
            e.numTaps = tap.numTaps;
            e.time = stage().app().clock().now();
            dispatchEvent(e);
            return blockTouch_;
        });
    }
}

}  // namespace lib::display
