#pragma once

#include <optional>
#include <string>

#include "engine/anim/tweens.h"
#include "engine/core/frame_listeners.h"
#include "engine/core/scheduler.h"
#include "lib/display/display_object_container.h"
#include "lib/display/image.h"

namespace lib::ui {

/// A picture of a finger that glides about the screen and plays touches,
/// drags and taps on interactive objects, for demonstrations and
/// tutorials. Its picture's top-left corner stands at the touch point plus
/// the offset. It tells COMPLETE when a move or a touch is over, and takes
/// one request at a time.
class VirtualFinger : public display::Image {
public:
    /// How long the finger takes to press and to lift, and its pressed size.
    static constexpr double PRESS_MS = 200;
    static constexpr double PRESSED_SCALE = 0.8;
    /// A drag without a hold time takes this long.
    static constexpr double DRAG_MS = 600;

    /// A finger of the picture at `path`, its corner `offsetX`, `offsetY`
    /// from the touch point; its touch id is drawn from 1 to 99999.
    static std::shared_ptr<VirtualFinger> create(display::Stage& stage, const std::string& path, double offsetX = 0,
                                                 double offsetY = 0);

    /// Glides so that the touch point reaches (x, y), in `container`'s
    /// units when given, else in content units. False when busy.
    bool moveTo(double x, double y, double timeMs = 200, const display::DisplayObjectContainer* container = nullptr);
    /// Presses on `target` where the finger is, then drags to (endX, endY)
    /// (content units) over the hold time, or lifts after the hold time.
    /// False when busy.
    bool touch(const display::InteractiveObjectPtr& target, std::optional<double> holdMs = std::nullopt,
               std::optional<double> endX = std::nullopt, std::optional<double> endY = std::nullopt);
    /// Glides to `target`'s position plus the shift over `moveMs`, then
    /// plays the touch there (its end shifted too). False when busy or when
    /// the target was removed.
    bool goTouch(const display::InteractiveObjectPtr& target, double shiftX = 0, double shiftY = 0, double moveMs = 600,
                 std::optional<double> holdMs = std::nullopt, std::optional<double> endX = std::nullopt,
                 std::optional<double> endY = std::nullopt);
    /// Ends what the finger is doing; a finger that is down lifts at once.
    void stop();
    ~VirtualFinger() override;
    /// Stops, then removes the finger.
    void removeSelf() override;

    /// The touch id of its events.
    int id() const { return id_; }
    /// True when it takes a request.
    bool isIdle() const { return idle_; }
    /// True while it presses on a target.
    bool isDown() const { return down_; }
    /// Where the finger touches, in content units.
    engine::Point touchPoint() const;

    /// "VirtualFinger".
    std::string className() const override { return "VirtualFinger"; }

private:
    VirtualFinger(display::Stage& stage, engine::ImagePtr image, double offsetX, double offsetY);
    void glide(engine::Point contentPoint, double timeMs, engine::Easing easing, std::function<void()> then);
    void play(const display::InteractiveObjectPtr& target, engine::Point shift, std::optional<double> holdMs,
              std::optional<double> endX, std::optional<double> endY);
    void press();
    void lift();
    void up();
    void send(std::string_view name, std::string_view phase, engine::Point at);
    void finish();

    engine::Point offset_;
    int id_;
    bool idle_ = true;
    bool down_ = false;
    bool isTap_ = false;
    std::weak_ptr<display::InteractiveObject> target_;
    engine::Point start_;
    engine::Point end_;
    std::optional<double> holdMs_;
    engine::TweenId tween_;
    engine::TimerSet timers_;
    engine::FrameListener moves_;
};

using VirtualFingerPtr = std::shared_ptr<VirtualFinger>;

}  // namespace lib::ui
