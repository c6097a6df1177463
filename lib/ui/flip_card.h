#pragma once

#include <optional>
#include <string>

#include "engine/core/frame_listeners.h"
#include "lib/display/div.h"
#include "lib/display/group.h"

namespace lib::ui {

/// A card with a front and a back that turns over, narrowing one side and
/// widening the other a little less each frame. It tells CHANGED when the
/// side that shows changes, halfway, and COMPLETE when the turn ends.
class FlipCard : public display::Group {
public:
    /// A card at (x, y), `width` by `height`; each side shows its picture,
    /// or without one a rounded colour (green front, red back).
    static std::shared_ptr<FlipCard> create(display::Stage& stage, double x, double y, double width, double height,
                                            const std::optional<std::string>& frontPath = std::nullopt,
                                            const std::optional<std::string>& backPath = std::nullopt);

    /// Turns the card over, unless it is turning already.
    void flip();
    /// Turns it only when the back shows.
    void flipToFront();
    /// Turns it only when the front shows.
    void flipToBack();
    /// Stops the turn, then removes the card.
    void removeSelf() override;

    /// The two sides, to put things on.
    const display::DivPtr& frontDiv() const { return frontDiv_; }
    const display::DivPtr& backDiv() const { return backDiv_; }
    /// The share of the remaining turn made each frame (0.2).
    double flipRatio() const { return flipRatio_; }
    void setFlipRatio(double ratio) { flipRatio_ = ratio; }
    /// Turns about the horizontal axis (top over bottom) when true.
    bool isVertical() const { return isVertical_; }
    void setVertical(bool vertical) { isVertical_ = vertical; }
    bool isFrontSide() const { return isFrontSide_; }
    bool isFlipping() const { return isFlipping_; }

    /// "FlipCard".
    std::string className() const override { return "FlipCard"; }

private:
    explicit FlipCard(display::Stage& stage) : Group(stage) {}
    void step();
    double frontScale() const;

    display::DivPtr frontDiv_;
    display::DivPtr backDiv_;
    double flipRatio_ = 0.2;
    bool isVertical_ = false;
    bool isFrontSide_ = true;
    bool isFlipping_ = false;
    double target_ = 1;
    engine::FrameListener animation_;
};

using FlipCardPtr = std::shared_ptr<FlipCard>;

}  // namespace lib::ui
