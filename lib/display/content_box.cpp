/*
 * Measures an object by walking down through its groups and merging the children's boxes, each
 * brought into its parent's units.
 */
#include "lib/display/content_box.h"

#include <algorithm>

#include "engine/display/group.h"

namespace lib::display {

engine::Bounds contentBox(const engine::DisplayObject& object) {
    if (object.kind() != engine::Kind::Group) return object.localBounds();
    const auto& children = static_cast<const engine::Group&>(object).children();
    bool any = false;
    engine::Bounds out;
    for (const auto& c : children) {
        const engine::Bounds b = contentBox(*c);
        const engine::Affine t = engine::Affine::make(c->x, c->y, c->rotation, c->xScale, c->yScale);
        // A turned child can have its extremes at any corner: 10 by 20 turned by 90 degrees spans
        // 20 by 10.
        for (engine::Point corner : {engine::Point{b.xMin, b.yMin}, engine::Point{b.xMax, b.yMin},
                                     engine::Point{b.xMax, b.yMax}, engine::Point{b.xMin, b.yMax}}) {
            const engine::Point p = t.apply(corner);
            // The first corner replaces the default box, which would otherwise pull 0, 0 into the
            // result.
            if (!any) {
                out = {p.x, p.y, p.x, p.y};
                any = true;
            }
            out.xMin = std::min(out.xMin, p.x);
            out.yMin = std::min(out.yMin, p.y);
            out.xMax = std::max(out.xMax, p.x);
            out.yMax = std::max(out.yMax, p.y);
        }
    }
    return out;
}

}  // namespace lib::display
