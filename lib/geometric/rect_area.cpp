/*
 * Derives a rectangle's edges and centre once; changing x, y, width or height later does not move
 * them.
 */
#include "lib/geometric/rect_area.h"

namespace lib::geometric {

RectArea::RectArea(double x, double y, double width, double height)
    : Point(x, y),
      width(width),
      height(height),
      left(x),
      right(x + width),
      centerX(x + width / 2),
      top(y),
      bottom(y + height),
      centerY(y + height / 2) {}

}  // namespace lib::geometric
