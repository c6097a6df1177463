/*
 * Makes display objects act as controls, by touch or by a call to activate. A ControlSet holds one
 * entry per target and installs handlers on it that look the entry up at each event; Controls
 * keeps the sets that have entries, in the order they opened. Activation goes from Controls
 * through topSets to the sets, latest first, and then to their controls in place order. Both
 * routes ask canAct at the moment of use, so hiding or disabling a control takes effect at once.
 */
#include "engine/input/controls.h"

#include <algorithm>

#include "engine/display/find.h"

namespace engine {

// The target is not kept alive by its entry, so lock() can come back null until the entry is
// dropped.
struct ControlSet::Entry {
    DisplayObjectRef target;
    Control control;
    int order = 0;  // when it was added, for equal places
};

namespace {

void call(const std::function<void()>& fn) {
    if (fn) fn();
}

std::string tagOf(const DisplayObject& target, const Control& control) {
    return control.tag.empty() ? target.value : control.tag;
}

}  // namespace

ControlSet::ControlSet(Controls& registry, TouchRouter& router, bool modal)
    : registry_(registry), router_(router), modal_(modal) {}

ControlSet::~ControlSet() { clear(); }

bool ControlSet::canAct(const Entry& entry) const {
    const auto target = entry.target.lock();
    return target && !target->isRemoved() && target->isShown() && (!entry.control.enabled || entry.control.enabled());
}

void ControlSet::add(const DisplayObjectPtr& target, Control control) {
    // A target has one entry at most, so adding it again replaces its control and handlers.
    remove(target.get());
    // Controls whose pictures are gone are dropped here, so a screen that
    // makes a fresh answer per question does not pile them up.
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !isAlive(e->target); });
    // Only a set going from empty to filled is registered. If the steps above emptied it, it was
    // closed there and now reopens on top of the others.
    if (entries_.empty()) registry_.opened(this);

    auto entry = std::make_shared<Entry>(Entry{target, std::move(control), added_++});
    // The handlers hold the entry weakly: a dropped control does nothing,
    // even from a handler copy the router is still running.
    std::weak_ptr<Entry> weak = entry;
    // The entry is locked before canAct runs, so `this` is not touched through an entry that has
    // gone along with its set.
    auto acting = [this, weak]() -> std::shared_ptr<Entry> {
        auto e = weak.lock();
        return e && canAct(*e) ? e : nullptr;
    };
    TouchRouter& router = router_;
    DisplayObject* self = target.get();  // the handlers live and die with their picture

    target->setTouchHandler([acting, &router, self](const TouchEvent& event) {
        // This shared pointer keeps `c` valid to the end of the handler, even when a callback
        // removes the control.
        const auto e = acting();
        if (!e) return false;
        const Control& c = e->control;
        // Tested anew for each event, since a finger that holds the focus may have slid off the
        // picture.
        const bool inside = shownHit(*self, {event.x, event.y});
        switch (c.style) {
            case TouchStyle::Drag: return c.drag && c.drag(event);
            case TouchStyle::FirstTouch: call(c.release); return true;
            case TouchStyle::Lift:
                if (event.phase == TouchPhase::Ended && inside) call(c.release);
                return true;
            case TouchStyle::Push:
            case TouchStyle::PushTap: break;
        }
        const bool held = router.focus(event.id).get() == self;
        switch (event.phase) {
            case TouchPhase::Began:
                // Held by this finger, so sliding off and letting go puts the look back.
                router.setFocus(self->shared_from_this(), event.id);
                call(c.press);
                return true;
            case TouchPhase::Moved:
                if (!held) return false;
                if (c.hover) c.hover(inside);
                return true;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                if (!held) return false;
                // The finger is let go before any callback runs, so a callback that changes the
                // screen finds no focus left on this control. For PushTap every lift ends in
                // `cancel`, and `release` comes from the tap handler.
                router.setFocus(nullptr, event.id);
                // A tap button acts on the tap that follows this lift.
                if (c.style == TouchStyle::Push && event.phase == TouchPhase::Ended && inside)
                    call(c.release);
                else
                    call(c.cancel);
                return true;
        }
        return false;
    });
    if (entry->control.style == TouchStyle::PushTap) {
        target->setTapHandler([acting](const TapEvent&) {
            const auto e = acting();
            if (!e) return false;
            call(e->control.release);
            return true;
        });
    }
    entries_.push_back(std::move(entry));
}

void ControlSet::remove(const DisplayObject* target) {
    const auto at = std::find_if(entries_.begin(), entries_.end(), [target](const std::shared_ptr<Entry>& e) {
        return e->target.lock().get() == target;
    });
    if (at == entries_.end()) return;
    // The handlers come off before the entry goes, so a picture that stays on screen stops
    // reacting.
    if (auto t = (*at)->target.lock()) {
        t->setTouchHandler(nullptr);
        t->setTapHandler(nullptr);
    }
    entries_.erase(at);
    if (entries_.empty()) registry_.closed(this);
}

void ControlSet::clear() {
    // An entry whose picture is gone has no address for remove to search by, so it is popped here,
    // with the same report to the registry when the set runs empty.
    while (!entries_.empty()) {
        const auto target = entries_.back()->target.lock();
        if (!target) {
            entries_.pop_back();
            if (entries_.empty()) registry_.closed(this);
            continue;
        }
        remove(target.get());
    }
}

// Entries stand in the order they were added, and the stable sort keeps that order for equal
// places. The plain pointers hold only while `entries_` is unchanged.
std::vector<const ControlSet::Entry*> ControlSet::actingInOrder() const {
    std::vector<const Entry*> acting;
    for (const auto& e : entries_)
        if (canAct(*e)) acting.push_back(e.get());
    std::stable_sort(acting.begin(), acting.end(),
                     [](const Entry* a, const Entry* b) { return a->control.place < b->control.place; });
    return acting;
}

std::vector<ControlView> ControlSet::enabledInOrder() const {
    std::vector<ControlView> views;
    for (const Entry* e : actingInOrder()) {
        const auto target = e->target.lock();
        views.push_back({tagOf(*target, e->control), shownBounds(target), target});
    }
    return views;
}

namespace {

// Presses then releases as a key would. Copies: acting may drop this very control.
bool actOn(const Control& control) {
    const Control c = control;
    if (c.style == TouchStyle::Drag && !c.release) return false;  // moved by a finger only
    call(c.press);
    call(c.release);
    return true;
}

}  // namespace

bool ControlSet::activate(const std::string& tag) {
    // Returns straight after actOn, because its callbacks may change `entries_` and leave the rest
    // of this list dangling.
    for (const Entry* e : actingInOrder())
        if (tagOf(*e->target.lock(), e->control) == tag) return actOn(e->control);
    return false;
}

bool ControlSet::activate(const DisplayObject& target) {
    for (const Entry* e : actingInOrder())
        if (e->target.lock().get() == &target) return actOn(e->control);
    return false;
}

void Controls::opened(ControlSet* set) {
    // Taken out first, so a set is listed once and reopening moves it to the top.
    closed(set);
    sets_.push_back(set);
}

void Controls::closed(ControlSet* set) { std::erase(sets_, set); }

std::vector<ControlSet*> Controls::topSets() const {
    // Finds the latest modal set that has something to act on, and hides the sets below it: of A,
    // modal B and C, only B and C remain. A modal set with no enabled control hides nothing, and
    // without any such set all of them count.
    std::size_t from = 0;
    for (std::size_t i = sets_.size(); i-- > 0;)
        if (sets_[i]->isModal() && !sets_[i]->enabledInOrder().empty()) {
            from = i;
            break;
        }
    return {sets_.begin() + std::ptrdiff_t(from), sets_.end()};
}

std::vector<ControlView> Controls::top() const {
    std::vector<ControlView> views;
    for (const ControlSet* set : topSets()) {
        auto more = set->enabledInOrder();
        views.insert(views.end(), more.begin(), more.end());
    }
    return views;
}

template <class Which>
bool Controls::activateTop(const Which& which) {
    const auto sets = topSets();
    // Goes from the latest set down, the reverse of the order top() lists them in. The loop ends
    // at the first success, so sets closed by a callback are not visited afterwards.
    for (auto it = sets.rbegin(); it != sets.rend(); ++it)
        if ((*it)->activate(which)) return true;
    return false;
}

bool Controls::activate(const std::string& tag) { return activateTop(tag); }

bool Controls::activate(const DisplayObject& target) { return activateTop(target); }

}  // namespace engine
