/*
 * Places objects in a rectangle: fitArea sets the scale, and align the anchor and position, each
 * from the area and the object's own size. Both check the names they are given before touching the
 * object, and an unknown one ends in a printed line. Nothing is kept between calls but the label
 * for those lines.
 */
#include "lib/tools/size_mngr.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/app/app.h"
#include "lib/display/display_object.h"
#include "lib/tools/class_lines.h"

namespace lib::tools {

namespace {
const std::string& sizeMngrLabel() {
    static const std::string text = lines::classText("SizeMngr", "SizeMngr");
    return text;
}

// The area's field that an alignment names, with the sign of the half-size
// step that keeps the object inside the area.
struct Edge {
    double at;
    int inward;
};

std::optional<Edge> horizontalEdge(const geometric::RectArea& area, std::string_view name) {
    if (name == SizeMngr::H_ALIGN_CENTER) return Edge{area.centerX, 0};
    if (name == SizeMngr::H_ALIGN_LEFT) return Edge{area.left, 1};
    if (name == SizeMngr::H_ALIGN_RIGHT) return Edge{area.right, -1};
    return std::nullopt;
}

std::optional<Edge> verticalEdge(const geometric::RectArea& area, std::string_view name) {
    if (name == SizeMngr::V_ALIGN_CENTER) return Edge{area.centerY, 0};
    if (name == SizeMngr::V_ALIGN_TOP) return Edge{area.top, 1};
    if (name == SizeMngr::V_ALIGN_BOTTOM) return Edge{area.bottom, -1};
    return std::nullopt;
}
}  // namespace

geometric::RectArea SizeMngr::getScreenRectArea(engine::App& app) {
    const engine::Point origin = app.backend().screenOrigin();
    const engine::Size content = app.display().contentSize();
    // The margin counts on both sides: an origin of (-20, 0) with content 320 by 480 gives an area
    // from x = -20 that is 360 wide and 480 high.
    return {origin.x, origin.y, content.width - 2 * origin.x, content.height - 2 * origin.y};
}

void SizeMngr::fitArea(const geometric::RectArea& area, display::DisplayObject& object, bool keepRatio,
                       std::string_view fitMode) {
    const bool both = fitMode == FIT_BOTH, width = fitMode == FIT_WIDTH, height = fitMode == FIT_HEIGHT;
    if (!both && !width && !height)
        return lines::badArgument(4, "fitArea", "fitMode", std::string(fitMode), sizeMngrLabel());
    if (object.width() <= 0 || object.height() <= 0) return;  // nothing to scale
    const double rx = area.width / object.width();
    const double ry = area.height / object.height();
    if (keepRatio) {
        // An area of 300 by 200 and an object of 100 by 100 give rx = 3 and ry = 2: FIT_BOTH takes
        // 2 so that neither side sticks out, FIT_WIDTH takes 3 and lets the height pass the area.
        const double s = both ? std::min(rx, ry) : width ? rx : ry;
        object.setXScale(s);
        object.setYScale(s);
        return;
    }
    if (width || both) object.setXScale(rx);
    if (height || both) object.setYScale(ry);
}

void SizeMngr::align(const geometric::RectArea& area, display::DisplayObject& object, std::string_view hAlign,
                     std::string_view vAlign) {
    const auto h = horizontalEdge(area, hAlign);
    if (!h) return lines::badArgument(3, "align", "hAlign", std::string(hAlign), sizeMngrLabel());
    const auto v = verticalEdge(area, vAlign);
    if (!v) return lines::badArgument(4, "align", "vAlign", std::string(vAlign), sizeMngrLabel());
    object.setAnchor(0.5, 0.5);
    // The sums are for a centre: left = 10 and a width of 40 give x = 30, right = 310 gives 290.
    object.setX(h->at + h->inward * object.width() / 2);
    object.setY(v->at + v->inward * object.height() / 2);
}

}  // namespace lib::tools
