/*
 * Reorders or removes objects through their group, and works out positions by walking up the
 * parents on every call, so field changes show at once.
 */
#include "engine/display/display_object.h"

#include <algorithm>

#include "engine/display/group.h"

namespace engine {

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Group: return "group";
        case Kind::Image: return "image";
        case Kind::Rect: return "rect";
        case Kind::Circle: return "circle";
        case Kind::Text: return "text";
        case Kind::Sprite: return "sprite";
    }
    return "?";
}

void DisplayObject::removeSelf() {
    auto keepAlive = shared_from_this();  // the group may hold the last reference
    if (parent_) parent_->detach(this);
    markRemoved();
}

void DisplayObject::toFront() {
    if (!parent_) return;
    // Keeps the object alive between detach and insert, when the group may have dropped the last
    // reference.
    auto self = shared_from_this();
    Group* p = parent_;
    p->detach(this);
    p->insert(self);
}

void DisplayObject::toBack() {
    if (!parent_) return;
    auto self = shared_from_this();
    Group* p = parent_;
    p->detach(this);
    p->insert(0, self);
}

Affine DisplayObject::contentTransform() const {
    Affine t = Affine::make(x, y, rotation, xScale, yScale);
    // Parents multiply from the left, so the innermost transform acts first: local x 1 with xScale
    // 2 and x 10 gives 12, then a parent at x 100 gives 112.
    for (const Group* g = parent_; g; g = g->parent_)
        t = Affine::make(g->x, g->y, g->rotation, g->xScale, g->yScale) * t;
    return t;
}

Bounds DisplayObject::localBounds() const {
    const Size s = size();
    // Width 100 with anchorX 0.5 spans -50 to 50.
    return {-anchorX * s.width, -anchorY * s.height, (1 - anchorX) * s.width, (1 - anchorY) * s.height};
}

Bounds DisplayObject::contentBounds() const { return mappedBounds(contentTransform(), localBounds()); }

bool DisplayObject::isShown() const {
    if (removed_) return false;
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->isVisible) return false;
    return true;
}

// Testing in local space follows rotation, where contentBounds would also take in empty corners.
bool DisplayObject::hitTest(Point content) const { return localBounds().contains(contentToLocal(content)); }

}  // namespace engine
