#pragma once

#include <optional>

#include "lib/display/display_object.h"

namespace lib::display {

/// A display object that the layout container can place: margins around it
/// and a layout size. Every change tells ALIGN_CHANGED.
class AlignableObject : public DisplayObject {
public:
    /// The space kept clear around the object by the layout (0 unless set).
    double margin_top() const { return marginTop_; }
    double margin_bottom() const { return marginBottom_; }
    double margin_left() const { return marginLeft_; }
    double margin_right() const { return marginRight_; }
    /// Sets one margin; tells ALIGN_CHANGED.
    void setMargin_top(double v);
    void setMargin_bottom(double v);
    void setMargin_left(double v);
    void setMargin_right(double v);
    /// With only `left` given all four margins take it; otherwise each its
    /// own value, 0 when missing. Tells ALIGN_CHANGED once.
    void setMargin(std::optional<double> left = std::nullopt, std::optional<double> right = std::nullopt,
                   std::optional<double> top = std::nullopt, std::optional<double> bottom = std::nullopt);

    /// The layout size: the one set, or else the object's own size.
    virtual double aWidth() const { return aWidth_ ? *aWidth_ : width(); }
    virtual double aHeight() const { return aHeight_ ? *aHeight_ : height(); }
    void setAWidth(double width);
    void setAHeight(double height);
    /// Sets both layout sizes; tells ALIGN_CHANGED once.
    void setAlignSize(double width, double height);

protected:
    using DisplayObject::DisplayObject;
    /// The layout size set, if any.
    std::optional<double> setWidth() const { return aWidth_; }
    std::optional<double> setHeight() const { return aHeight_; }
    /// Runs after the layout size was set, before ALIGN_CHANGED is told.
    virtual void alignSizeChanged() {}

private:
    void changed();
    double marginTop_ = 0, marginBottom_ = 0, marginLeft_ = 0, marginRight_ = 0;
    std::optional<double> aWidth_, aHeight_;
};

using AlignableObjectPtr = std::shared_ptr<AlignableObject>;

}  // namespace lib::display
