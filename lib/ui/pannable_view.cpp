/*
 * Turns touches on a content group into panning and pinch-zoom. Each touch is converted to the
 * view's own units and goes to began, moved or lifted, which share two finger slots and the last
 * centre and distance. moved measures against those, scales the content, then hands the new centre
 * and a correcting shift to pan, which applies the edge limits. Moves count only while the content
 * holds the stage's focus, which began asks for and lifted gives up. In test mode a tap feeds a
 * pretend finger into the same path.
 */
#include "lib/ui/pannable_view.h"

#include <algorithm>
#include <cmath>

#include "engine/app/app.h"
#include "lib/display/stage.h"
#include "lib/tools/size_mngr.h"

namespace lib::ui {

using events::TouchEvent;

namespace {
constexpr double TEST_DOT_RADIUS = 5;

engine::Point midpoint(engine::Point a, engine::Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
double distance(engine::Point a, engine::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
// The limits may come in either order, while std::clamp needs the lower one first. pan relies on
// this: in an area from 0 to 100, a half-width of 30 gives 30 and 70, but one of 80 gives 80 and
// 20, which holds the centre to 20..80.
double between(double v, double a, double b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }
}  // namespace

PannableView::PannableView(display::Stage& stage, const geometric::RectArea& area, double minScale, double maxScale,
                           double scaleRatio)
    : Group(stage), viewArea_(area), minScale_(minScale), maxScale_(maxScale), scaleRatio_(scaleRatio) {}

std::shared_ptr<PannableView> PannableView::create(display::Stage& stage,
                                                   const std::optional<geometric::RectArea>& viewArea, double minScale,
                                                   double maxScale, double scaleRatio) {
    const geometric::RectArea area = viewArea.value_or(tools::SizeMngr::getScreenRectArea(stage.app()));
    auto view = std::shared_ptr<PannableView>(new PannableView(stage, area, minScale, maxScale, scaleRatio));
    view->contentGroup_ = display::Group::create(stage);
    view->insert(view->contentGroup_);
    view->contentGroup_->setPosition(area.centerX, area.centerY);
    view->setAlignSize(area.width, area.height);
    // The listeners take a plain pointer because the view owns the content, which holds the
    // listener; a shared pointer would close a circle and keep the view alive. They are kept as
    // members so the same ones can be removed later.
    view->touchListener_ = events::listenerOf<TouchEvent>([v = view.get()](TouchEvent& e) { v->onTouch(e); });
    view->tapListener_ = events::listenerOf<TouchEvent>([v = view.get()](TouchEvent& e) { v->onTap(e); });
    view->contentGroup_->addEventListener(TouchEvent::TOUCH, view->touchListener_);
    if (minScale != maxScale) stage.app().touches().setMultitouch(true);
    return view;
}

bool PannableView::holdsFocus() const { return stage().focus() == contentGroup_; }

PannableView::Finger* PannableView::tracked(int id) {
    if (first_ && first_->id == id) return &*first_;
    if (second_ && second_->id == id) return &*second_;
    return nullptr;
}

void PannableView::onTouch(TouchEvent& touch) {
    const engine::Point at = group()->contentToLocal({touch.x, touch.y});
    if (touch.phase == "began")
        began(touch.id, at);
    else if (touch.phase == "moved")
        moved(touch.id, at);
    else
        lifted(touch.id);
}

void PannableView::began(int id, engine::Point at) {
    if (!first_)
        first_ = Finger{id, at};
    else if (!second_)
        second_ = Finger{id, at};
    // Measuring afresh from the current fingers keeps the content from jumping when a second one
    // lands: the next move counts from the new midpoint, not from the first finger.
    if (first_ && second_) {
        lastCentre_ = midpoint(first_->at, second_->at);
        lastDistance_ = distance(first_->at, second_->at);
    } else {
        lastCentre_ = at;
        lastDistance_.reset();
    }
    stage().requestFocus(contentGroup_);
}

void PannableView::moved(int id, engine::Point at) {
    if (!holdsFocus()) return;
    if (Finger* f = tracked(id)) f->at = at;
    engine::Point centre = at;
    engine::Point shift;
    if (first_ && second_) {
        centre = midpoint(first_->at, second_->at);
        if (lastDistance_ && scaleEnabled_) {
            const double d = distance(first_->at, second_->at);
            // With the ratio at 0.005, fingers spreading from 200 to 300 add 0.5, taking scale 1
            // to 1.5.
            const double change = (d - *lastDistance_) * scaleRatio_;
            const double oldScale = contentGroup_->xScale();
            // The content point that was between the fingers, taken at the
            // last centre: the pan below adds the centre's own move, so the
            // point ends up under the fingers' new centre.
            const engine::Point offset{lastCentre_.x - contentGroup_->x(), lastCentre_.y - contentGroup_->y()};
            const engine::Point under{offset.x / oldScale, offset.y / oldScale};
            const double scale = std::clamp(oldScale + change, minScale_, maxScale_);
            contentGroup_->setScale(scale);
            lastDistance_ = d;
            // In that example, a point 100 from the content's origin would end up 150 away, so the
            // shift is -50.
            shift = {offset.x - under.x * scale, offset.y - under.y * scale};
        }
    } else if (first_ || second_) {
        centre = (first_ ? first_ : second_)->at;
    }
    if (panEnabled_) pan(centre, shift);
}

void PannableView::pan(engine::Point centre, engine::Point shift) {
    const double hw = contentGroup_->width() * contentGroup_->xScale() / 2;
    const double hh = contentGroup_->height() * contentGroup_->yScale() / 2;
    const double x = contentGroup_->x() + (centre.x - lastCentre_.x) + shift.x;
    const double y = contentGroup_->y() + (centre.y - lastCentre_.y) + shift.y;
    // Wider than the area: no gap may open at an edge; narrower: it stays inside.
    contentGroup_->setX(between(x, viewArea_.left + hw, viewArea_.right - hw));
    contentGroup_->setY(between(y, viewArea_.top + hh, viewArea_.bottom - hh));
    // Stored even when an edge stopped the content, so it follows again as soon as the finger
    // turns back, not after the overshoot is undone.
    lastCentre_ = centre;
}

void PannableView::lifted(int id) {
    // When one of two fingers lifts, moves of the other are ignored until a touch begins again;
    // otherwise the centre would leap from the midpoint to that finger.
    if (holdsFocus()) stage().setFocus(nullptr);
    if (first_ && first_->id == id) first_.reset();
    if (second_ && second_->id == id) second_.reset();
}

void PannableView::setMultiTouchTest(bool on) {
    if (on == multiTouchTest_) return;
    multiTouchTest_ = on;
    if (on) return contentGroup_->addEventListener(TouchEvent::TAP, tapListener_);
    contentGroup_->removeEventListener(TouchEvent::TAP, tapListener_);
    if (testDot_) {
        testDot_->removeSelf();
        testDot_.reset();
        lifted(TEST_TOUCH_ID);
    }
}

void PannableView::onTap(TouchEvent& tap) {
    const engine::Point at = group()->contentToLocal({tap.x, tap.y});
    if (testDot_) {
        testDot_->removeSelf();
        testDot_.reset();
        lifted(TEST_TOUCH_ID);
        return;
    }
    testDot_ = engine::Circle::create(TEST_DOT_RADIUS);
    testDot_->x = at.x;
    testDot_->y = at.y;
    testDot_->fill = {1, 0, 0, 0.8f};
    group()->insert(testDot_);
    began(TEST_TOUCH_ID, at);
}

void PannableView::dispose() {
    setMultiTouchTest(false);
    contentGroup_->removeEventListener(TouchEvent::TOUCH, touchListener_);
    // Dropped before the content goes, so the stage is not left focused on a removed object.
    if (holdsFocus()) stage().setFocus(nullptr);
    contentGroup_->removeSelf();
}

}  // namespace lib::ui
