#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/core/frame_listeners.h"
#include "lib/display/div.h"
#include "lib/events/touch_event.h"

namespace lib::ui {

/// A clipped list that the finger scrolls: it follows the finger, glides on
/// after a fling, slowing each frame, and springs back past its ends. New
/// items slide into their places.
class ListView : public display::Div {
public:
    /// A list at (x, y), `width` by `height`, vertical unless told. The
    /// content is cut to the mask picture's box centred on the list (only
    /// the box: its transparent parts do not count) and shown over the
    /// background picture; without a mask nothing is cut.
    static std::shared_ptr<ListView> create(display::Stage& stage, double x, double y, double width, double height,
                                            bool vertical = true,
                                            const std::optional<std::string>& maskPath = std::nullopt,
                                            const std::optional<std::string>& bgPath = std::nullopt);

    /// Appends an alignable item; it slides from the last item's place to
    /// its own, behind the others. Anything else prints a line.
    void addItem(const display::DisplayObjectPtr& item);
    /// Puts an item at `index` (1-based); it slides from the place of the
    /// item that was there.
    void addItemAt(int index, const display::DisplayObjectPtr& item);
    /// Appends the alignable elements at once, printing a line for each one
    /// that is not.
    void addItemList(const std::vector<display::DisplayObjectPtr>& list);
    /// The item at `index` (1-based), or null.
    display::DisplayObjectPtr getItemAt(int index) const { return content_->getChildAt(index); }
    /// Removes the item at `index`; the rest slide together.
    void removeItemAt(int index);
    /// Removes every item.
    void removeAll() override;
    int length() const { return content_->numChildren(); }
    /// The time (ms) and easing of the item moves of later layouts.
    void setTrans(double timeMs, engine::Easing easing = engine::Easing::Linear);

    /// The content's offset in the view (0 or negative when scrolled on).
    double scrollY() const { return content_->y(); }
    double scrollX() const { return content_->x(); }
    void setScrollY(double y) { content_->setY(y); }
    void setScrollX(double x) { content_->setX(x); }
    /// How far the content can scroll: 0 or negative.
    double minScrollY() const { return minScrollY_; }
    double minScrollX() const { return minScrollX_; }
    /// True while a finger moves the list.
    bool isScrolling() const { return isScrolling_; }
    /// True while it takes touches and scrolls.
    bool scrollable() const { return scrollable_; }
    /// Switches the touch handling and the per-frame scroll on or off.
    void setScrollable(bool scrollable);
    /// Scroll both ways, only vertically or only horizontally; both false
    /// leaves it as it was.
    void setScrollType(bool vertical, bool horizontal);
    /// The share of the speed kept each frame after a fling (0.9).
    double decayRatio() const { return decayRatio_; }
    void setDecayRatio(double ratio) { decayRatio_ = ratio; }
    double velocityX() const { return velocity_.x; }
    double velocityY() const { return velocity_.y; }

    /// Ends the scrolling, then removes the list.
    void removeSelf() override;

    /// The clipped view and the content laid out in it.
    const display::DivPtr& view() const { return view_; }
    const display::DivPtr& content() const { return content_; }
    /// "ListView".
    std::string className() const override { return "ListView"; }

private:
    ListView(display::Stage& stage, double x, double y, double width, double height, bool vertical);
    void putItem(std::size_t index, const display::DisplayObjectPtr& item, const char* operation, int position);
    void relayout(double timeMs);
    void workOutLimits();
    void onTouch(events::TouchEvent& touch);
    void step();

    bool vertical_;
    double decayRatio_ = 0.9;
    double itemMoveTime_ = 300;
    engine::Easing itemEasing_ = engine::Easing::Linear;
    engine::Point velocity_;
    bool dragging_ = false;
    engine::Point finger_;      // where the finger is now, in the view's units
    engine::Point lastFinger_;  // where it was at the last step
    bool isScrolling_ = false;
    bool scrollable_ = false;
    bool scrollVertical_;
    bool scrollHorizontal_;
    double minScrollY_ = 0;
    double minScrollX_ = 0;
    display::DivPtr view_;
    display::DivPtr content_;
    events::Listener touchListener_;
    engine::FrameListener stepper_;
};

using ListViewPtr = std::shared_ptr<ListView>;

}  // namespace lib::ui
