/*
 * Lays items out in a row or column and scrolls them by finger. The items sit in content_, which
 * moves inside view_, the part that takes the touches. Adding or removing ends in relayout(),
 * which aligns the items and works out how far the content may move. onTouch() only notes where
 * the finger is; step() runs each frame while the list is scrollable, turns the finger's movement
 * into a velocity and moves the content by it, with a run-out after release and a pull back at the
 * ends.
 */
#include "lib/ui/list_view.h"

#include <algorithm>

#include "engine/app/app.h"
#include "engine/display/image.h"
#include "lib/display/stage.h"
#include "lib/tools/class_lines.h"

namespace lib::ui {

using display::Align;
using events::TouchEvent;

namespace {
// How hard an end pulls the list back: this share of the overshoot a frame.
constexpr double SPRING = 0.5;
}  // namespace

ListView::ListView(display::Stage& stage, double x, double y, double width, double height, bool vertical)
    : Div(stage, x, y, width, height), vertical_(vertical), scrollVertical_(vertical), scrollHorizontal_(!vertical) {}

std::shared_ptr<ListView> ListView::create(display::Stage& stage, double x, double y, double width, double height,
                                           bool vertical, const std::optional<std::string>& maskPath,
                                           const std::optional<std::string>& bgPath) {
    auto list = std::shared_ptr<ListView>(new ListView(stage, x, y, width, height, vertical));
    list->view_ = display::Div::create(stage, 0, 0, width, height);
    list->content_ = display::Div::create(stage);
    list->insert(list->view_);
    list->view_->insert(list->content_);
    // An invisible floor, so the gaps between items take the finger too.
    list->view_->setBgColor(graphics::Color(0, 0, 0, 0));
    if (bgPath) list->view_->setBgImage(*bgPath);
    if (maskPath) {
        // A clip box stands in for the mask picture: the picture's box,
        // centred on the view.
        auto mask = engine::Image::create(stage.app().display().textures(), *maskPath);
        const engine::Size s = mask->size();
        // A view 300 wide with a picture 200 wide is clipped from x = 50 to 250.
        list->view_->group()->clip = engine::Bounds{(width - s.width) / 2, (height - s.height) / 2,
                                                    (width + s.width) / 2, (height + s.height) / 2};
    }
    list->setBlockTouch(true);
    list->view_->setBlockTouch(true);
    list->content_->align(vertical ? Align::V_TOP : Align::H_LEFT);
    list->touchListener_ = events::listenerOf<TouchEvent>([l = list.get()](TouchEvent& e) { l->onTouch(e); });
    // Comes last because it registers touchListener_ on view_, so both must exist.
    list->setScrollable(true);
    return list;
}

void ListView::putItem(std::size_t index, const display::DisplayObjectPtr& item, const char* operation, int position) {
    if (!std::dynamic_pointer_cast<display::AlignableObject>(item)) {
        lines::badArgument(position, operation, "AlignableObject", item ? item->className() : "nil", text());
        return;
    }
    // It starts where the item it follows (or replaces) stands.
    display::DisplayObjectPtr from = content_->getChildAt(int(index) + 1);
    // The lookup has to come before the insertion, which puts the new item at that place. When
    // adding to the end of three items there is no child 4, and child 3, the last, is used.
    if (!from) from = content_->getChildAt(length());
    // An item that stopped touches would keep them from view_, whose listener does the scrolling.
    if (auto interactive = std::dynamic_pointer_cast<display::InteractiveObject>(item))
        interactive->setBlockTouch(false);
    content_->insertAt(int(index) + 1, item);
    if (vertical_)
        item->setPosition(0, from ? from->y() : 0);
    else
        item->setPosition(from ? from->x() : 0, 0);
    item->toBack();
    relayout(itemMoveTime_);
}

void ListView::addItem(const display::DisplayObjectPtr& item) { putItem(std::size_t(length()), item, "addItem", 1); }

void ListView::addItemAt(int index, const display::DisplayObjectPtr& item) {
    // `index` counts from 1 and is held to the list: with three items, 0 and 1 give the first
    // place, 4 and 99 the end.
    putItem(std::size_t(std::clamp(index - 1, 0, length())), item, "addItemAt", 2);
}

void ListView::addItemList(const std::vector<display::DisplayObjectPtr>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!std::dynamic_pointer_cast<display::AlignableObject>(list[i])) {
            lines::operationFailed(
                "addItemList", text(),
                "Element #" + std::to_string(i + 1) + " in argument 'objList' is not an AlignableObject.", true);
            // A wrong element is left out and the others still go in.
            continue;
        }
        if (auto interactive = std::dynamic_pointer_cast<display::InteractiveObject>(list[i]))
            interactive->setBlockTouch(false);
        content_->insert(list[i]);
    }
    relayout(0);
}

void ListView::removeItemAt(int index) {
    if (auto item = getItemAt(index)) {
        item->removeSelf();
        relayout(itemMoveTime_);
    }
}

void ListView::removeAll() {
    content_->removeAll();
    relayout(itemMoveTime_);
}

void ListView::setTrans(double timeMs, engine::Easing easing) {
    itemMoveTime_ = timeMs;
    itemEasing_ = easing;
}

void ListView::relayout(double timeMs) {
    content_->align(vertical_ ? Align::V_TOP : Align::H_LEFT, timeMs, itemEasing_);
    workOutLimits();
}

void ListView::workOutLimits() {
    // A content 500 high in a view 300 high may go down to -200; a content shorter than the view
    // gives 0, so there is no room to scroll.
    minScrollY_ = std::min(0.0, -(content_->aHeight() - view_->aHeight()));
    minScrollX_ = std::min(0.0, -(content_->aWidth() - view_->aWidth()));
}

void ListView::setScrollable(bool scrollable) {
    if (scrollable == scrollable_) return;
    scrollable_ = scrollable;
    if (scrollable) {
        view_->addEventListener(TouchEvent::TOUCH, touchListener_);
        stepper_ = engine::FrameListener(stage().app().frames(), [this](double) { step(); });
    } else {
        view_->removeEventListener(TouchEvent::TOUCH, touchListener_);
        stepper_.reset();
        // No touch will reach the listener any more to end a drag, so it is ended here.
        dragging_ = false;
        isScrolling_ = false;
    }
}

void ListView::setScrollType(bool vertical, bool horizontal) {
    if (!vertical && !horizontal) return;
    scrollVertical_ = vertical;
    scrollHorizontal_ = horizontal;
}

void ListView::onTouch(TouchEvent& touch) {
    finger_ = view_->group()->contentToLocal({touch.x, touch.y});
    if (touch.phase == "began") {
        // Without this the first step would jump by the distance from where the last drag ended.
        lastFinger_ = finger_;
        dragging_ = true;
        stage().requestFocus(view_);
    } else if (touch.phase == "moved") {
        isScrolling_ = true;
    } else {
        dragging_ = false;
        isScrolling_ = false;
        if (stage().focus() == view_) stage().setFocus(nullptr);
    }
}

void ListView::step() {
    if (dragging_) {
        // The movement since the last frame, however many touches came between; after the release
        // the last value runs on, scaled by decayRatio_ each frame.
        velocity_ = {finger_.x - lastFinger_.x, finger_.y - lastFinger_.y};
        lastFinger_ = finger_;
    } else {
        velocity_ = {velocity_.x * decayRatio_, velocity_.y * decayRatio_};
    }
    // One direction: y with minScrollY, or x with minScrollX.
    auto scroll = [](double position, double& velocity, double minScroll) {
        position += velocity;
        // An overshoot is not cut off but sets the velocity for the next frame: a position of 20
        // gives -10, and -230 with a minimum of -200 gives 15. While dragging, the finger's
        // movement replaces it, so the pull shows only after release.
        if (position > 0)
            velocity = (0 - position) * SPRING;
        else if (position < minScroll)
            velocity = (minScroll - position) * SPRING;
        return position;
    };
    if (scrollVertical_) content_->setY(scroll(content_->y(), velocity_.y, minScrollY_));
    if (scrollHorizontal_) content_->setX(scroll(content_->x(), velocity_.x, minScrollX_));
}

void ListView::removeSelf() {
    // Stops the frame listener, which holds a plain `this`, before the list is removed; a list put
    // back needs setScrollable(true) to scroll again.
    setScrollable(false);
    Div::removeSelf();
}

}  // namespace lib::ui
