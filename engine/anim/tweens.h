#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "engine/anim/easing.h"
#include "engine/core/clock.h"
#include "engine/core/handle_set.h"
#include "engine/display/display_object.h"

namespace engine {

/// Names one tween or arc. A handle to one that has completed, was cancelled
/// or lost its object is simply no longer active; handles are never reused.
/// An empty handle, or one another Tweens gave out, is stale.
struct TweenId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const TweenId&) const = default;
};

/// The values a tween moves its object to; unset fields are left alone.
struct TweenTo {
    std::optional<double> x, y, xScale, yScale, rotation, alpha;
};

struct TweenOptions {
    double timeMs = 500;
    double delayMs = 0;
    Easing easing = Easing::Linear;
    /// Runs once the object has its end values (not when cancelled or when
    /// the object is gone).
    std::function<void()> onComplete;
};

/// A throw under constant gravity from `from` to `to` that rises `height`
/// above `from` on the way, in `timeMs`. x moves at constant speed.
struct ArcOptions {
    Point from;
    Point to;
    double height = 0;
    double timeMs = 1000;
    std::function<void()> onComplete;
};

/// The y of an arc at progress s (0..1): y = from.y - a*s + b*s^2 with the
/// apex raised so the path still reaches a target above the start.
double arcY(const ArcOptions& arc, double s);

/// Tweens and arcs of display objects, on the virtual clock. Each starts
/// its own clock on the first frame after it was made; an object that has
/// been removed (or freed) silently drops its animations.
class Tweens {
public:
    /// How long a movement's fade-out lasts when motion is reduced.
    static constexpr double STILL_FADE_MS = 180;

    explicit Tweens(const Clock& clock) : clock_(clock) {}

    /// With less motion, a tween or arc made from now on that would move,
    /// scale or turn its object keeps it still instead: the object stays as
    /// it was, fades out in the last STILL_FADE_MS and shows with its end
    /// values when the movement would have ended, and completes then (alpha
    /// alone still tweens). Cancelled, it keeps its start values and its
    /// alpha. Tweens already running go on as they were made.
    void setReducedMotion(bool on) { reducedMotion_ = on; }
    bool reducedMotion() const { return reducedMotion_; }

    TweenId to(const DisplayObjectPtr& object, const TweenTo& target, TweenOptions options);
    TweenId arc(const DisplayObjectPtr& object, ArcOptions options);

    /// Holds the tween where it is; one that is over is left alone, a stale
    /// handle is reported (see reportStaleHandle).
    void pause(TweenId id);
    /// Lets a paused tween go on; paused time does not count.
    void resume(TweenId id);
    /// Stops for good, without completion.
    void cancel(TweenId id);
    void cancelAll(const DisplayObject& object);

    bool isActive(TweenId id) const { return running_.count(id.value) != 0; }
    std::size_t activeCount() const { return running_.size(); }

    /// Moves every running animation to the clock's time; called once a frame.
    void update();

private:
    struct Property {
        double DisplayObject::*field;
        double from;
        double to;
    };
    struct Running {
        DisplayObjectRef object;
        const DisplayObject* key;
        std::vector<Property> properties;  // filled when the tween starts
        TweenTo target;
        std::optional<ArcOptions> arc;
        double timeMs;
        double delayMs;
        Easing easing;
        std::function<void()> onComplete;
        long madeInFrame;
        bool still = false;       // less motion: held, then faded over to its end values
        double restAlpha = 1;     // a still tween's alpha outside its fade
        bool valuesRead = false;  // start values are read when it really starts
        bool started = false;
        double elapsed = 0;  // ms since the clock started, delay included
        double lastNow = 0;
        bool paused = false;
    };
    TweenId add(const DisplayObjectPtr& object, Running running);
    // The running tween, or null when it is over; a stale handle is reported.
    Running* find(TweenId id, std::string_view action);
    static void apply(Running& r, DisplayObject& o, double progress);
    static void applyStill(Running& r, DisplayObject& o, double progress);
    // Takes a still tween's fade away, so a cancelled one leaves its object seen.
    static void unfade(const Running& r);
    // The object's alpha as it is outside any still tween's fade.
    double restingAlpha(const DisplayObject& o) const;

    const Clock& clock_;
    std::uint64_t nextId_ = 1;
    bool reducedMotion_ = false;
    std::map<std::uint64_t, Running> running_;
};

/// The tweens and arcs one owner started, so they can all be cancelled
/// together (a visit drops its set when it is left). Cancels everything it
/// still holds when destroyed.
class TweenSet : public HandleSet<Tweens, TweenId> {
public:
    explicit TweenSet(Tweens& tweens) : HandleSet(tweens) {}

    TweenId to(const DisplayObjectPtr& object, const TweenTo& target, TweenOptions options) {
        return remember(source().to(object, target, std::move(options)));
    }
    TweenId arc(const DisplayObjectPtr& object, ArcOptions options) {
        return remember(source().arc(object, std::move(options)));
    }
    Tweens& tweens() { return source(); }
};

}  // namespace engine
