/*
 * Keeps an object's margins and layout size and announces each change, so that whoever listens can
 * lay it out again. The setters store first and tell afterwards, even when the value is the same
 * as before.
 */
#include "lib/display/alignable_object.h"

namespace lib::display {

void AlignableObject::changed() {
    events::Event e(events::Event::ALIGN_CHANGED);
    dispatchEvent(e);
}

void AlignableObject::setMargin_top(double v) {
    marginTop_ = v;
    changed();
}

void AlignableObject::setMargin_bottom(double v) {
    marginBottom_ = v;
    changed();
}

void AlignableObject::setMargin_left(double v) {
    marginLeft_ = v;
    changed();
}

void AlignableObject::setMargin_right(double v) {
    marginRight_ = v;
    changed();
}

void AlignableObject::setMargin(std::optional<double> left, std::optional<double> right, std::optional<double> top,
                                std::optional<double> bottom) {
    // setMargin(8) puts 8 on all four sides, while setMargin(0, 0, 0, 6) leaves 6 at the bottom
    // only.
    if (left && !right && !top && !bottom) {
        marginLeft_ = marginRight_ = marginTop_ = marginBottom_ = *left;
    } else {
        marginLeft_ = left.value_or(0);
        marginRight_ = right.value_or(0);
        marginTop_ = top.value_or(0);
        marginBottom_ = bottom.value_or(0);
    }
    changed();
}

void AlignableObject::setAWidth(double width) {
    aWidth_ = width;
    // The hook runs first, so a subclass has adapted to the new size before listeners hear of it.
    alignSizeChanged();
    changed();
}

void AlignableObject::setAHeight(double height) {
    aHeight_ = height;
    alignSizeChanged();
    changed();
}

void AlignableObject::setAlignSize(double width, double height) {
    aWidth_ = width;
    aHeight_ = height;
    alignSizeChanged();
    changed();
}

}  // namespace lib::display
