/*
 * Runs timed changes of display objects as records in a map keyed by a rising id. to() and arc()
 * both build a record and store it through add(); update(), once a frame, advances its elapsed
 * time, reads the start values when the delay is over and passes the progress to apply(), which
 * hands records held still to applyStill(). Cancelling erases a record without its callback, after
 * unfade() has undone a fade.
 */
#include "engine/anim/tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/stale_handle.h"

namespace engine {

double arcY(const ArcOptions& arc, double s) {
    const double d = arc.to.y - arc.from.y;
    double h = arc.height;
    // A target above the start (smaller y) raises the apex by the difference. From y 100 to 70
    // with height 10, d is -30 and h becomes 40, so a = 120 and b = 90: the path peaks at y 60
    // when s = 2/3 and ends at 70.
    if (d < 0) h -= d;
    h = std::max(h, 0.0);
    const double a = 2 * h + 2 * std::sqrt(std::max(h * h + h * d, 0.0));
    const double b = a + d;
    return arc.from.y - a * s + b * s * s;
}

TweenId Tweens::to(const DisplayObjectPtr& object, const TweenTo& target, TweenOptions options) {
    Running r{object,
              object.get(),
              {},
              target,
              std::nullopt,
              std::max(options.timeMs, 0.0),
              std::max(options.delayMs, 0.0),
              options.easing,
              std::move(options.onComplete),
              clock_.frame()};
    return add(object, std::move(r));
}

TweenId Tweens::arc(const DisplayObjectPtr& object, ArcOptions options) {
    Running r{object,
              object.get(),
              {},
              {},
              options,
              std::max(options.timeMs, 0.0),
              0,
              Easing::Linear,
              std::move(options.onComplete),
              clock_.frame()};
    // The options were copied into the record before their callback was moved out, so this drops
    // the second copy and leaves one owner of whatever the callback captured.
    r.arc->onComplete = nullptr;
    return add(object, std::move(r));
}

TweenId Tweens::add(const DisplayObjectPtr& object, Running running) {
    if (!object) return {};
    const TweenTo& t = running.target;
    // Settled once, here; a tween of alpha alone is not held still, since nothing moves.
    running.still = reducedMotion_ && (running.arc || t.x || t.y || t.xScale || t.yScale || t.rotation);
    TweenId id{nextId_++};
    running_.emplace(id.value, std::move(running));
    return id;
}

// Ids are handed out from 1 upwards, so a missing id below nextId_ counts as over. With nextId_ at
// 5, a missing 3 gives a quiet null, while 0 or 5 is reported.
Tweens::Running* Tweens::find(TweenId id, std::string_view action) {
    auto it = running_.find(id.value);
    if (it != running_.end()) return &it->second;
    // Completed and cancelled tweens are over, not stale.
    if (id.value == 0 || id.value >= nextId_) reportStaleHandle("tweens", action, id.value);
    return nullptr;
}

void Tweens::pause(TweenId id) {
    if (Running* r = find(id, "pause")) r->paused = true;
}

void Tweens::resume(TweenId id) {
    Running* r = find(id, "resume");
    // Resetting lastNow on a tween that is not paused would lose the time since its last update.
    if (!r || !r->paused) return;
    r->paused = false;
    r->lastNow = clock_.now();  // paused time does not count
}

void Tweens::unfade(const Running& r) {
    // Before the start values are read, restAlpha is only its default 1 and must not reach the
    // object.
    if (!r.still || !r.valuesRead) return;
    if (auto object = r.object.lock()) object->alpha = r.restAlpha;
}

double Tweens::restingAlpha(const DisplayObject& o) const {
    for (const auto& [id, other] : running_)
        if (other.key == &o && other.still && other.valuesRead) return other.restAlpha;
    return o.alpha;
}

void Tweens::cancel(TweenId id) {
    const auto it = running_.find(id.value);
    if (it == running_.end()) return;
    unfade(it->second);
    running_.erase(it);
}

void Tweens::cancelAll(const DisplayObject& object) {
    std::erase_if(running_, [&](const auto& entry) {
        if (entry.second.key != &object) return false;
        unfade(entry.second);
        return true;
    });
}

void Tweens::apply(Running& r, DisplayObject& o, double progress) {
    if (r.still) return applyStill(r, o, progress);
    if (r.arc) {
        o.x = r.arc->from.x + (r.arc->to.x - r.arc->from.x) * progress;
        o.y = progress >= 1 ? r.arc->to.y : arcY(*r.arc, progress);
        return;
    }
    const double eased = progress >= 1 ? 1 : ease(r.easing, progress);
    for (const Property& p : r.properties) o.*p.field = p.from + (p.to - p.from) * eased;
}

void Tweens::applyStill(Running& r, DisplayObject& o, double progress) {
    // It takes its end values only at the end, so what reads them (a game
    // asking whether a thing has shrunk away) never sees them sooner than
    // it would with the movement.
    const bool arrived = progress >= 1;
    const double fadeMs = std::min(STILL_FADE_MS, r.timeMs);
    const double leftMs = (1 - progress) * r.timeMs;
    // With timeMs 500 the fade covers the last 180 ms: at 90 ms left, seen is 0.5. Testing arrived
    // first also keeps a zero-length tween from dividing 0 by 0.
    const double seen = arrived || leftMs >= fadeMs ? 1 : leftMs / fadeMs;
    const double eased = progress >= 1 ? 1 : ease(r.easing, progress);
    for (const Property& p : r.properties) {
        if (p.field == &DisplayObject::alpha)
            r.restAlpha = p.from + (p.to - p.from) * eased;
        else
            o.*p.field = arrived ? p.to : p.from;
    }
    if (r.arc) {
        const Point at = arrived ? r.arc->to : r.arc->from;
        o.x = at.x;
        o.y = at.y;
    }
    // The fade is multiplied in last, so restAlpha stays free of it for unfade() and
    // restingAlpha(). On arrival seen is 1 and the object shows at full restAlpha again.
    o.alpha = r.restAlpha * seen;
}

void Tweens::update() {
    const double now = clock_.now();
    const long frame = clock_.frame();
    // Completion callbacks may add or cancel tweens, which would upset iteration over the map
    // itself, so the ids are copied and each is looked up again.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, r] : running_) ids.push_back(id);

    for (std::uint64_t id : ids) {
        auto it = running_.find(id);
        if (it == running_.end()) continue;  // cancelled by an earlier completion
        Running& r = it->second;
        auto object = r.object.lock();
        if (!object || object->isRemoved()) {
            running_.erase(it);
            continue;
        }
        if (r.paused || frame <= r.madeInFrame) continue;
        // The first pass only sets the time base, so elapsed is still 0 and the frame's own length
        // is not counted.
        if (!r.started) {
            r.started = true;
            r.lastNow = now;
        } else {
            r.elapsed += now - r.lastNow;
            r.lastNow = now;
        }
        if (r.elapsed < r.delayMs) continue;
        if (!r.valuesRead) {
            // Start values are read when the tween really starts, so chained
            // tweens pick up where the previous one left the object.
            // One that starts while another is fading the object must not
            // take the fade for the object's own alpha.
            r.restAlpha = restingAlpha(*object);
            // Set only after restingAlpha() has run, or a still tween could find itself there and
            // take its own default for the object's alpha.
            r.valuesRead = true;
            const std::pair<const std::optional<double>*, double DisplayObject::*> fields[] = {
                {&r.target.x, &DisplayObject::x},
                {&r.target.y, &DisplayObject::y},
                {&r.target.xScale, &DisplayObject::xScale},
                {&r.target.yScale, &DisplayObject::yScale},
                {&r.target.rotation, &DisplayObject::rotation},
                {&r.target.alpha, &DisplayObject::alpha}};
            for (const auto& [value, field] : fields)
                if (*value) r.properties.push_back({field, (*object).*field, **value});
        }
        // The delay is taken off first: with a delay of 100 and a time of 400, elapsed 200 gives
        // 0.25. A zero time goes straight to 1 without dividing.
        const double progress = r.timeMs <= 0 ? 1 : std::min((r.elapsed - r.delayMs) / r.timeMs, 1.0);
        apply(r, *object, progress);
        if (progress < 1) continue;
        // The callback is moved out and the record erased before the call, so the callback sees
        // this tween as inactive and may freely start or cancel others; r is invalid from the
        // erase on.
        auto done = std::move(r.onComplete);
        running_.erase(it);
        if (done) done();
    }
}

}  // namespace engine
