#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/anim/tweens.h"
#include "engine/core/scheduler.h"
#include "engine/display/shapes.h"
#include "lib/display/align.h"
#include "lib/display/display_object_container.h"
#include "lib/display/image.h"
#include "lib/geometric/rect_area.h"
#include "lib/graphics/color.h"

namespace lib::display {

/// The layout container: lays its alignable children out in a column or
/// a row inside its paddings, with their margins, optionally sliding them
/// into place, over an optional background colour or picture. Its
/// position is its top-left corner.
class Div : public DisplayObjectContainer {
public:
    /// A Div at (x, y); with a width and a height it keeps that layout
    /// size, else it takes the size of what it holds. It is measured at once.
    static std::shared_ptr<Div> create(Stage& stage, double x = 0, double y = 0,
                                       std::optional<double> width = std::nullopt,
                                       std::optional<double> height = std::nullopt, double paddingLeft = 0,
                                       double paddingRight = 0, double paddingTop = 0, double paddingBottom = 0);
    /// Stops the children's layout moves.
    ~Div() override;

    /// Inserts an alignable child; with `topLeft` (and unless the child is
    /// a Div) its position first refers to its top-left corner. Anything
    /// else prints a line and is left out.
    void insert(const DisplayObjectPtr& child, bool topLeft);
    void insert(const DisplayObjectPtr& child) override { insert(child, true); }
    /// As insert, at `index` (1-based) in the child list.
    void insertAt(int index, const DisplayObjectPtr& child, bool topLeft);
    void insertAt(int index, const DisplayObjectPtr& child) override { insertAt(index, child, true); }
    /// Inserts the elements in order, stopping with a printed line at the
    /// first one that is not alignable.
    void insertList(const std::vector<DisplayObjectPtr>& list, bool topLeft = true);
    /// Removes every child.
    virtual void removeAll();

    /// Lays the children out: a column for a "v" mode, a row otherwise,
    /// sliding them over `timeMs` with `easing` when that is above 10 ms.
    /// ALIGN_COMPLETE follows once `timeMs` has passed (also for 0).
    void align(std::string_view mode = Align::H_AVERAGE, double timeMs = 0,
               engine::Easing easing = engine::Easing::Linear);
    /// True when the last alignment made a column.
    bool isVertical() const { return isVertical_; }

    /// The space kept inside each edge (0 unless set).
    double padding_left() const { return paddingLeft_; }
    double padding_right() const { return paddingRight_; }
    double padding_top() const { return paddingTop_; }
    double padding_bottom() const { return paddingBottom_; }
    /// Paddings take effect at the next align.
    void setPadding_left(double v) { paddingLeft_ = v; }
    void setPadding_right(double v) { paddingRight_ = v; }
    void setPadding_top(double v) { paddingTop_ = v; }
    void setPadding_bottom(double v) { paddingBottom_ = v; }
    /// With only `left` given all four paddings take it; otherwise each its
    /// own value, 0 when missing.
    void setPadding(std::optional<double> left = std::nullopt, std::optional<double> right = std::nullopt,
                    std::optional<double> top = std::nullopt, std::optional<double> bottom = std::nullopt);

    /// The layout size: the one set, else the content size last measured.
    double aWidth() const override { return setWidth().value_or(contentWidth_); }
    double aHeight() const override { return setHeight().value_or(contentHeight_); }

    /// Replaces the background picture (none without a path). Fitted, it is
    /// stretched over the Div and centred on it; else it keeps its size
    /// with its top-left corner on the Div's. It stands behind the children
    /// and in front of the background colour.
    void setBgImage(const std::optional<std::string>& path = std::nullopt, bool fit = true);
    /// Replaces the background colour (none without a colour): a rectangle
    /// of the layout size with `cornerRadius`, behind everything.
    void setBgColor(const std::optional<graphics::Color>& color = std::nullopt, double cornerRadius = 0);

    /// What the last measuring found.
    double sumWidth() const { return sumW_; }
    double maxWidth() const { return maxW_; }
    double sumHeight() const { return sumH_; }
    double maxHeight() const { return maxH_; }
    const geometric::RectArea& innerRect() const { return inner_; }
    const geometric::RectArea& outerRect() const { return outer_; }
    double freeWidth() const { return freeW_; }
    double freeHeight() const { return freeH_; }

    /// "Div".
    std::string className() const override { return "Div"; }

protected:
    Div(Stage& stage, double x, double y, std::optional<double> width, std::optional<double> height);
    void alignSizeChanged() override { measure(); }
    /// Works out the sums, the content size and the rectangles again.
    void measure();

private:
    std::vector<AlignableObject*> alignables() const;
    bool admit(const DisplayObjectPtr& child, bool topLeft, int position, const char* operation);
    void place(AlignableObject& child, double left, double top);
    void fitBackgrounds();

    double paddingLeft_ = 0, paddingRight_ = 0, paddingTop_ = 0, paddingBottom_ = 0;
    bool isVertical_ = false;
    double moveTime_ = 0;
    engine::Easing easing_ = engine::Easing::Linear;
    std::map<const AlignableObject*, engine::TweenId> moves_;
    engine::TimerSet timers_;
    ImagePtr bgImage_;
    engine::RectPtr bgColor_;
    graphics::Color bgColorValue_;
    double bgCornerRadius_ = 0;
    double sumW_ = 0, maxW_ = 0, sumH_ = 0, maxH_ = 0;
    double contentWidth_ = 0, contentHeight_ = 0;
    geometric::RectArea inner_{0, 0, 0, 0};
    geometric::RectArea outer_{0, 0, 0, 0};
    double freeW_ = 0, freeH_ = 0;
};

using DivPtr = std::shared_ptr<Div>;

}  // namespace lib::display
