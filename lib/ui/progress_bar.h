#pragma once

#include <optional>
#include <string>

#include "engine/display/shapes.h"
#include "lib/display/group.h"
#include "lib/display/image.h"
#include "lib/graphics/color.h"

namespace lib::ui {

/// A rounded bar filled to a ratio: from the left end when horizontal,
/// from the bottom when vertical. Its origin is its top-left corner.
class ProgressBar : public display::Group {
public:
    /// A bar `length` long and `thickness` thick with `cornerRadius`,
    /// filled to `ratio`, horizontal unless `vertical`.
    static std::shared_ptr<ProgressBar> create(display::Stage& stage, double ratio, double length, double thickness,
                                               double cornerRadius, bool vertical = false);

    /// How full the bar is, 0 to 1.
    double ratio() const { return ratio_; }
    /// Held to 0..1; the fill is drawn again when it changes.
    void setRatio(double ratio);
    double length() const { return length_; }
    /// At least 1; the bar is drawn again when it changes.
    void setLength(double length);
    double thickness() const { return thickness_; }
    double cornerRadius() const { return cornerRadius_; }
    bool isVertical() const { return vertical_; }

    /// Sets the fill colour and the background colour (none: no
    /// background rectangle) and draws again.
    void setColor(const graphics::Color& fill, const std::optional<graphics::Color>& background = std::nullopt);
    /// Replaces the background picture (none without a path), centred on
    /// the bar, behind the fill and in front of the background rectangle.
    void setBgImage(const std::optional<std::string>& path = std::nullopt);

    /// The engine rectangles, for reading what is drawn.
    const engine::RectPtr& fillRect() const { return fill_; }
    const engine::RectPtr& backgroundRect() const { return background_; }

    /// "ProgressBar".
    std::string className() const override { return "ProgressBar"; }

private:
    ProgressBar(display::Stage& stage, double ratio, double length, double thickness, double cornerRadius,
                bool vertical);
    void drawBackground();
    void drawFill();
    double layoutWidth() const { return vertical_ ? thickness_ : length_; }
    double layoutHeight() const { return vertical_ ? length_ : thickness_; }

    double ratio_;
    double length_;
    double thickness_;
    double cornerRadius_;
    bool vertical_;
    graphics::Color fillColor_{255, 255, 255, 180};
    std::optional<graphics::Color> backgroundColor_ = graphics::Color(150, 50, 50, 255);
    engine::RectPtr background_;
    engine::RectPtr fill_;
    display::ImagePtr picture_;
};

using ProgressBarPtr = std::shared_ptr<ProgressBar>;

}  // namespace lib::ui
