#pragma once

#include <optional>

#include "engine/display/shapes.h"
#include "lib/display/group.h"
#include "lib/events/touch_event.h"
#include "lib/geometric/rect_area.h"

namespace lib::ui {

/// A view whose content one finger pans and two fingers pinch-zoom, about
/// the point between them, within scale limits and so that the content
/// never leaves a gap at the view's edges. Put the content into
/// `contentGroup`, centred on its origin.
class PannableView : public display::Group {
public:
    /// The touch id that stands for the pretend second finger.
    static constexpr int TEST_TOUCH_ID = 9999;

    /// A view over `viewArea` (the visible screen by default); multi-touch
    /// is switched on when the scales can differ.
    static std::shared_ptr<PannableView> create(display::Stage& stage,
                                                const std::optional<geometric::RectArea>& viewArea = std::nullopt,
                                                double minScale = 1, double maxScale = 3, double scaleRatio = 0.005);

    /// The scale change per unit the fingers spread.
    double scaleRatio() const { return scaleRatio_; }
    /// The scale change per unit of change in the fingers' distance.
    void setScaleRatio(double ratio) { scaleRatio_ = ratio; }
    double maxScale() const { return maxScale_; }
    void setMaxScale(double scale) { maxScale_ = scale; }
    double minScale() const { return minScale_; }
    void setMinScale(double scale) { minScale_ = scale; }
    const geometric::RectArea& viewArea() const { return viewArea_; }
    void setViewArea(const geometric::RectArea& area) { viewArea_ = area; }
    bool scaleEnabled() const { return scaleEnabled_; }
    void setScaleEnabled(bool enabled) { scaleEnabled_ = enabled; }
    bool panEnabled() const { return panEnabled_; }
    void setPanEnabled(bool enabled) { panEnabled_ = enabled; }
    const display::GroupPtr& contentGroup() const { return contentGroup_; }

    /// True while taps stand for a second finger.
    bool multiTouchTest() const { return multiTouchTest_; }
    /// When true, a tap on the content puts a pretend second finger down
    /// there (shown as a small circle) and the next tap lifts it; false
    /// lifts one that is down.
    void setMultiTouchTest(bool on);
    /// Ends the test finger and the touch handling and removes the content.
    void dispose();

    /// "PannableView".
    std::string className() const override { return "PannableView"; }

private:
    struct Finger {
        int id;
        engine::Point at;
    };
    PannableView(display::Stage& stage, const geometric::RectArea& area, double minScale, double maxScale,
                 double scaleRatio);
    void onTouch(events::TouchEvent& touch);
    void onTap(events::TouchEvent& tap);
    void began(int id, engine::Point at);
    void moved(int id, engine::Point at);
    void lifted(int id);
    void pan(engine::Point centre, engine::Point shift);
    bool holdsFocus() const;
    Finger* tracked(int id);

    geometric::RectArea viewArea_;
    double minScale_;
    double maxScale_;
    double scaleRatio_;
    bool scaleEnabled_ = true;
    bool panEnabled_ = true;
    bool multiTouchTest_ = false;
    display::GroupPtr contentGroup_;
    std::optional<Finger> first_;
    std::optional<Finger> second_;
    engine::Point lastCentre_;
    std::optional<double> lastDistance_;
    engine::CirclePtr testDot_;
    events::Listener touchListener_;
    events::Listener tapListener_;
};

using PannableViewPtr = std::shared_ptr<PannableView>;

}  // namespace lib::ui
