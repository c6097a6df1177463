/*
 * Draws a rounded bar in up to three layers: the background rectangle at the bottom, a picture
 * above it and the fill on top. A new ratio redraws the fill alone; a new length or new colours
 * redraw both rectangles. A redraw removes the old rectangle and puts a new one at its own end of
 * the child list, so the layers keep their order and a rectangle pointer kept from before no
 * longer shows the bar.
 */
#include "lib/ui/progress_bar.h"

#include <algorithm>

#include "lib/display/stage.h"

namespace lib::ui {

ProgressBar::ProgressBar(display::Stage& stage, double ratio, double length, double thickness, double cornerRadius,
                         bool vertical)
    : Group(stage),
      ratio_(std::clamp(ratio, 0.0, 1.0)),
      length_(std::max(1.0, length)),
      thickness_(thickness),
      cornerRadius_(cornerRadius),
      vertical_(vertical) {
    setAlignSize(layoutWidth(), layoutHeight());
    drawBackground();
    drawFill();
}

std::shared_ptr<ProgressBar> ProgressBar::create(display::Stage& stage, double ratio, double length, double thickness,
                                                 double cornerRadius, bool vertical) {
    return std::shared_ptr<ProgressBar>(new ProgressBar(stage, ratio, length, thickness, cornerRadius, vertical));
}

void ProgressBar::setRatio(double ratio) {
    ratio = std::clamp(ratio, 0.0, 1.0);
    if (ratio == ratio_) return;
    ratio_ = ratio;
    drawFill();
}

void ProgressBar::setLength(double length) {
    length = std::max(1.0, length);
    if (length == length_) return;
    length_ = length;
    setAlignSize(layoutWidth(), layoutHeight());
    drawBackground();
    drawFill();
}

void ProgressBar::setColor(const graphics::Color& fill, const std::optional<graphics::Color>& background) {
    fillColor_ = fill;
    backgroundColor_ = background;
    drawBackground();
    drawFill();
}

void ProgressBar::setBgImage(const std::optional<std::string>& path) {
    if (picture_) {
        picture_->removeSelf();
        picture_.reset();
    }
    if (!path) return;
    picture_ = display::Image::create(stage(), *path, layoutWidth() / 2, layoutHeight() / 2);
    group()->insert(background_ ? 1 : 0, picture_->factoryObject());
}

void ProgressBar::drawBackground() {
    if (background_) {
        background_->removeSelf();
        background_.reset();
    }
    if (!backgroundColor_) return;
    background_ = engine::Rect::create(layoutWidth(), layoutHeight(), cornerRadius_);
    background_->anchorX = background_->anchorY = 0;
    background_->fill = backgroundColor_->toEngine();
    group()->insert(0, background_);
}

void ProgressBar::drawFill() {
    if (fill_) fill_->removeSelf();
    // A fill shorter than the corners gets smaller corners and is pulled in
    // from the long sides, so it stays inside the rounded background.
    const double filled = length_ * ratio_;
    // For example, length 200 at ratio 0.02 with radius 10 and thickness 20: filled is 4, so r is
    // 4, inset 6 and across 8, and a horizontal fill is 4 by 8 at (0, 6).
    const double r = std::min(filled, cornerRadius_);
    const double inset = cornerRadius_ - r;
    // The floor matters when the radius is over half the thickness: thickness 10 with radius 10 at
    // ratio 0 would give -10.
    const double across = std::max(0.0, thickness_ - 2 * inset);
    fill_ = vertical_ ? engine::Rect::create(across, filled, r) : engine::Rect::create(filled, across, r);
    fill_->anchorX = fill_->anchorY = 0;
    fill_->x = vertical_ ? inset : 0;
    // A vertical fill begins below the unfilled part: length 200 at ratio 0.25 starts at 150 and
    // reaches the bottom at 200.
    fill_->y = vertical_ ? length_ * (1 - ratio_) : inset;
    fill_->fill = fillColor_.toEngine();
    group()->insert(fill_);
}

}  // namespace lib::ui
