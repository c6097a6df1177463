/*
 * Ties a toolkit object to its engine object and keeps what the engine does not: the parent, the
 * removed state and a group's reference point. The parent follows ADDED events and is cleared on
 * removal. Positions are read and written through one offset, which is zero unless a group was
 * given an anchor.
 */
#include "lib/display/display_object.h"

#include "engine/display/group.h"
#include "lib/display/content_box.h"
#include "lib/display/display_object_container.h"
#include "lib/display/stage.h"
#include "lib/events/display_object_event.h"

namespace lib::display {

DisplayObject::DisplayObject(Stage& stage, engine::DisplayObjectPtr object)
    : stage_(&stage), object_(std::move(object)), parent_(&stage) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::removeSelf() {
    if (isRemoved_) return;
    auto keep = weak_from_this().lock();  // the container may hold the last reference
    object_->removeSelf();
    // Set before REMOVED is told, so a listener that calls removeSelf again returns at once.
    isRemoved_ = true;
    events::DisplayObjectEvent removed(events::DisplayObjectEvent::REMOVED, parent_);
    dispatchEvent(removed);
    parent_ = nullptr;
    removeAllEventListeners();
}

void DisplayObject::toFront() {
    events::Event e(events::Event::TO_FRONT);
    dispatchEvent(e);
    object_->toFront();
}

void DisplayObject::toBack() {
    events::Event e(events::Event::TO_BACK);
    dispatchEvent(e);
    object_->toBack();
}

void DisplayObject::dispatchEvent(events::Event& event) {
    // The parent changes before the listeners run, so they already see the new container.
    if (event.name == events::DisplayObjectEvent::ADDED)
        if (auto* added = dynamic_cast<events::DisplayObjectEvent*>(&event)) parent_ = added->container;
    EventDispatcher::dispatchEvent(event);
}

engine::Point DisplayObject::referenceOffset() const {
    if (!groupAnchor_) return {};
    const engine::Bounds b = contentBox(*object_);
    // Content from 0 to 100 with anchor 0.5 and scale 2 gives an offset of 100.
    return {(b.xMin + groupAnchor_->x * (b.xMax - b.xMin)) * object_->xScale,
            (b.yMin + groupAnchor_->y * (b.yMax - b.yMin)) * object_->yScale};
}

double DisplayObject::x() const { return object_->x + referenceOffset().x; }
double DisplayObject::y() const { return object_->y + referenceOffset().y; }
// Uses the content's box as it is now: when an anchored group's content grows later, the engine
// position stays and x() reports another value.
void DisplayObject::setX(double x) { object_->x = x - referenceOffset().x; }
void DisplayObject::setY(double y) { object_->y = y - referenceOffset().y; }

engine::Point DisplayObject::factoryPositionFor(double x, double y) const {
    const engine::Point off = referenceOffset();
    return {x - off.x, y - off.y};
}

double DisplayObject::width() const {
    const engine::Bounds b = contentBox(*object_);
    return b.xMax - b.xMin;
}

double DisplayObject::height() const {
    const engine::Bounds b = contentBox(*object_);
    return b.yMax - b.yMin;
}

void DisplayObject::setAnchor(double ax, double ay) {
    if (object_->kind() == engine::Kind::Group) {
        groupAnchor_ = engine::Point{ax, ay};  // the group stays; only its reference point moves
        return;
    }
    // Keep the picture where it is: the position follows the new anchor.
    const engine::Size s = object_->size();
    // Going from anchor 0 to 0.5 at width 100 and scale 2 adds 100 to x. The old anchors are
    // needed here, so the new ones are stored last.
    object_->x += (ax - object_->anchorX) * s.width * object_->xScale;
    object_->y += (ay - object_->anchorY) * s.height * object_->yScale;
    object_->anchorX = ax;
    object_->anchorY = ay;
}

engine::Point DisplayObject::containerToContent(engine::Point p) const {
    const engine::Group* g = object_->parent();
    // Without a parent group the point comes back unchanged.
    return g ? g->localToContent(p) : p;
}

engine::Point DisplayObject::contentToContainer(engine::Point p) const {
    const engine::Group* g = object_->parent();
    return g ? g->contentToLocal(p) : p;
}

}  // namespace lib::display
