/*
 * Keeps an ordered list of children in step with each child's parent link, and passes drawing,
 * updating and removal down to them.
 */
#include "engine/display/group.h"

#include <algorithm>

#include "engine/display/canvas.h"

namespace engine {

void Group::insert(const DisplayObjectPtr& child) { insert(children_.size(), child); }

void Group::insert(std::size_t index, const DisplayObjectPtr& child) {
    if (!child || child.get() == this) return;
    // `child` may refer to the very slot that detach erases, so this copy keeps the object alive
    // and reachable through the move.
    auto keep = child;
    if (child->parent_) child->parent_->detach(child.get());
    // Clamped after the detach, since a move within this group shortens the list first: with three
    // children, moving one to index 3 ends at index 2, the top.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->parent_ = this;
}

int Group::indexOf(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void Group::detach(DisplayObject* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const DisplayObjectPtr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    children_.erase(it);
}

void Group::markRemoved() {
    DisplayObject::markRemoved();
    for (const auto& c : children_) c->markRemoved();
}

void Group::draw(Canvas& canvas, const Affine& toTarget, double parentAlpha) const {
    // Children get the group's alpha multiplied in, and each child multiplies in its own.
    const double a = parentAlpha * alpha;
    if (clip) canvas.pushClip(mappedBounds(toTarget, *clip));
    for (const auto& c : children_) {
        if (!c->isVisible || c->alpha <= 0) continue;
        c->draw(canvas, toTarget * Affine::make(c->x, c->y, c->rotation, c->xScale, c->yScale), a);
    }
    if (clip) canvas.popClip();
}

void Group::update(double dtMs) {
    for (const auto& c : children_) c->update(dtMs);
}

}  // namespace engine
