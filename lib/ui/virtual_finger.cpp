/*
 * Plays a finger on screen: tweens move and scale a picture while touch events go straight to a
 * target object. A touch runs through play, press, lift, up and finish, carried on by the tweens'
 * completions, with a glide between press and lift for a drag. idle_ turns away new actions until
 * finish or stop sets it again, so tween_ names the one tween under way. The target is held
 * weakly; if it goes away its events are dropped, but the sequence still runs on to COMPLETE.
 */
#include "lib/ui/virtual_finger.h"

#include "engine/app/app.h"
#include "lib/display/stage.h"
#include "lib/events/touch_event.h"

namespace lib::ui {

using events::TouchEvent;

VirtualFinger::VirtualFinger(display::Stage& stage, engine::ImagePtr image, double offsetX, double offsetY)
    : Image(stage, std::move(image)),
      offset_{offsetX, offsetY},
      id_(stage.app().random().range(1, 99999)),
      timers_(stage.app().timers()) {}

std::shared_ptr<VirtualFinger> VirtualFinger::create(display::Stage& stage, const std::string& path, double offsetX,
                                                     double offsetY) {
    auto finger = std::shared_ptr<VirtualFinger>(
        new VirtualFinger(stage, stage.app().display().newImage(nullptr, path), offsetX, offsetY));
    // With the anchor at the top left, the picture's position less the offset is the spot it
    // touches: offset (-10, -5) puts the picture at (90, 95) to touch (100, 100). It starts out
    // touching its container's origin.
    finger->setAnchor(0, 0);
    finger->setPosition(offsetX, offsetY);
    return finger;
}

VirtualFinger::~VirtualFinger() { stage().app().tweens().cancel(tween_); }  // its completion names the finger

engine::Point VirtualFinger::touchPoint() const { return containerToContent({x() - offset_.x, y() - offset_.y}); }

// The reverse of touchPoint: from content to container units, plus the offset, then to the engine
// object's own position, since the tween moves that object directly.
void VirtualFinger::glide(engine::Point contentPoint, double timeMs, engine::Easing easing,
                          std::function<void()> then) {
    const engine::Point local = contentToContainer(contentPoint);
    const engine::Point to = factoryPositionFor(local.x + offset_.x, local.y + offset_.y);
    engine::TweenOptions options;
    options.timeMs = timeMs;
    options.easing = easing;
    options.onComplete = std::move(then);
    tween_ = stage().app().tweens().to(factoryObject(), {.x = to.x, .y = to.y}, std::move(options));
}

bool VirtualFinger::moveTo(double x, double y, double timeMs, const display::DisplayObjectContainer* container) {
    if (!idle_ || isRemoved()) return false;
    idle_ = false;
    const engine::Point target = container ? container->group()->localToContent({x, y}) : engine::Point{x, y};
    glide(target, timeMs, engine::Easing::InOutQuad, [this] { finish(); });
    return true;
}

bool VirtualFinger::touch(const display::InteractiveObjectPtr& target, std::optional<double> holdMs,
                          std::optional<double> endX, std::optional<double> endY) {
    if (!idle_ || !target || isRemoved()) return false;
    play(target, {}, holdMs, endX, endY);
    return true;
}

bool VirtualFinger::goTouch(const display::InteractiveObjectPtr& target, double shiftX, double shiftY, double moveMs,
                            std::optional<double> holdMs, std::optional<double> endX, std::optional<double> endY) {
    if (!idle_ || !target || target->isRemoved() || isRemoved()) return false;
    idle_ = false;
    const engine::Point at = target->containerToContent({target->x(), target->y()});
    // The glide does not keep the target alive. If it is gone on arrival, finish still runs, so
    // COMPLETE is told and the finger is free again.
    std::weak_ptr<display::InteractiveObject> weakTarget = target;
    glide({at.x + shiftX, at.y + shiftY}, moveMs, engine::Easing::InOutQuad,
          [this, weakTarget, shiftX, shiftY, holdMs, endX, endY] {
              if (auto t = weakTarget.lock(); t && !t->isRemoved())
                  play(t, {shiftX, shiftY}, holdMs, endX, endY);
              else
                  finish();
          });
    return true;
}

void VirtualFinger::play(const display::InteractiveObjectPtr& target, engine::Point shift, std::optional<double> holdMs,
                         std::optional<double> endX, std::optional<double> endY) {
    idle_ = false;
    target_ = target;
    holdMs_ = holdMs;
    start_ = touchPoint();
    // One end coordinate without the other counts as none. The shift from goTouch is added to the
    // end too: shift (10, 0) turns an end of (200, 50) into (210, 50). An end equal to the start
    // makes a tap.
    end_ = endX && endY ? engine::Point{*endX + shift.x, *endY + shift.y} : start_;
    isTap_ = end_.x == start_.x && end_.y == start_.y;
    press();
}

void VirtualFinger::press() {
    engine::TweenOptions options;
    options.timeMs = PRESS_MS;
    options.easing = engine::Easing::InQuad;
    options.onComplete = [this] {
        // Set before began goes out: from here the target is owed an ended, which stop sends if it
        // cuts in.
        down_ = true;
        send(TouchEvent::TOUCH, "began", start_);
        if (!isTap_) {
            // A drag: glide to the end, telling each frame where the finger is.
            moves_ = engine::FrameListener(stage().app().frames(),
                                           [this](double) { send(TouchEvent::TOUCH, "moved", touchPoint()); });
            glide(end_, holdMs_.value_or(DRAG_MS), engine::Easing::InOutQuad, [this] {
                // Ended before lift, so no moved is sent while the picture's scale returns to 1.
                moves_.reset();
                lift();
            });
        } else if (holdMs_) {
            timers_.after(*holdMs_, [this] { lift(); });
        } else {
            lift();
        }
    };
    tween_ = stage().app().tweens().to(factoryObject(), {.xScale = PRESSED_SCALE, .yScale = PRESSED_SCALE},
                                       std::move(options));
}

void VirtualFinger::lift() {
    engine::TweenOptions options;
    options.timeMs = PRESS_MS;
    options.easing = engine::Easing::OutQuad;
    options.onComplete = [this] { up(); };
    tween_ = stage().app().tweens().to(factoryObject(), {.xScale = 1, .yScale = 1}, std::move(options));
}

void VirtualFinger::up() {
    // Cleared first, so a listener that calls stop on ended does not set off a second one.
    down_ = false;
    send(TouchEvent::TOUCH, "ended", end_);
    if (isTap_) send(TouchEvent::TAP, "", start_);
    finish();
}

void VirtualFinger::send(std::string_view name, std::string_view phase, engine::Point at) {
    auto target = target_.lock();
    if (!target || target->isRemoved()) return;
    TouchEvent e(name, at.x, at.y);
    e.phase = phase;
    e.xStart = start_.x;
    e.yStart = start_.y;
    e.id = id_;
    e.time = stage().app().clock().now();
    if (name == TouchEvent::TAP) e.numTaps = 1;
    target->dispatchEvent(e);
}

void VirtualFinger::finish() {
    // Free before COMPLETE is told, so a listener can start the next action from it.
    idle_ = true;
    target_.reset();
    events::Event complete(events::Event::COMPLETE);
    dispatchEvent(complete);
}

void VirtualFinger::stop() {
    stage().app().tweens().cancel(tween_);
    timers_.cancelAll();
    moves_.reset();
    // Stopping while down ends the touch at once and tells COMPLETE through up; before began has
    // gone out, neither is sent from here.
    if (down_) {
        factoryObject()->xScale = factoryObject()->yScale = 1;
        up();
    }
    target_.reset();
    idle_ = true;
}

void VirtualFinger::removeSelf() {
    // Comes first because it may still use the picture's engine object.
    stop();
    Image::removeSelf();
}

}  // namespace lib::ui
