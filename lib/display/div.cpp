/*
 * Lays alignable children out in a row or column and keeps optional backgrounds behind them.
 * Inserting only adds to the list; align does the layout: it sets the direction, calls measure for
 * the sums and rectangles, then hands each child's target to place, which jumps or starts a tween.
 * moves_ holds the running tweens by child, so that a new layout or the destructor can cancel
 * them. Backgrounds go straight into the engine group and so are never measured or laid out as
 * children.
 */
#include "lib/display/div.h"

#include <algorithm>

#include "engine/app/app.h"
#include "lib/display/stage.h"
#include "lib/tools/class_lines.h"
#include "lib/tools/size_mngr.h"

namespace lib::display {

namespace {
// Below this a move is not worth animating: the children jump.
constexpr double SHORTEST_MOVE_MS = 10;

// Scale applies to the size but not to the margins: width 100 at scale 0.5 with margins of 5 takes
// 60.
double outerWidth(const AlignableObject& c) { return c.margin_left() + c.aWidth() * c.xScale() + c.margin_right(); }
double outerHeight(const AlignableObject& c) { return c.margin_top() + c.aHeight() * c.yScale() + c.margin_bottom(); }
}  // namespace

Div::Div(Stage& stage, double x, double y, std::optional<double> width, std::optional<double> height)
    : DisplayObjectContainer(stage, stage.app().display().newGroup()), timers_(stage.app().timers()) {
    setPosition(x, y);
    // A width without a height, or the reverse, is ignored and the size follows the content.
    if (width && height) setAlignSize(*width, *height);
}

std::shared_ptr<Div> Div::create(Stage& stage, double x, double y, std::optional<double> width,
                                 std::optional<double> height, double paddingLeft, double paddingRight,
                                 double paddingTop, double paddingBottom) {
    auto div = std::shared_ptr<Div>(new Div(stage, x, y, width, height));
    div->setPadding(paddingLeft, paddingRight, paddingTop, paddingBottom);
    // Comes after the paddings because they count in the content size: an empty Div with 10 on
    // each side measures 20 wide.
    div->measure();
    return div;
}

Div::~Div() {
    // Each move's completion callback captures this Div, so none may run after it is gone.
    for (const auto& [child, move] : moves_) stage().app().tweens().cancel(move);
}

// Checks a child before it enters the list; position is only the argument number for the printed
// line. Null is tested first because the second message asks the child for its class name.
bool Div::admit(const DisplayObjectPtr& child, bool topLeft, int position, const char* operation) {
    if (!child) {
        lines::badArgument(position, operation, "AlignableObject", "nil", text());
        return false;
    }
    if (!std::dynamic_pointer_cast<AlignableObject>(child)) {
        lines::badArgument(position, operation, "AlignableObject", child->className(), text());
        return false;
    }
    if (topLeft && !std::dynamic_pointer_cast<Div>(child)) child->setAnchor(0, 0);
    return true;
}

void Div::insert(const DisplayObjectPtr& child, bool topLeft) {
    if (admit(child, topLeft, 1, "insert")) insertChild(std::size_t(numChildren()), child, "insert");
}

void Div::insertAt(int index, const DisplayObjectPtr& child, bool topLeft) {
    if (admit(child, topLeft, 2, "insertAt"))
        insertChild(std::size_t(std::clamp(index - 1, 0, numChildren())), child, "insertAt");
}

void Div::insertList(const std::vector<DisplayObjectPtr>& list, bool topLeft) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A null element fails this cast too. Elements inserted before the bad one stay in the
        // Div.
        if (!std::dynamic_pointer_cast<AlignableObject>(list[i])) {
            lines::operationFailed(
                "insertList", text(),
                "Element #" + std::to_string(i + 1) + " in argument 'objList' is not an AlignableObject.", true);
            return;
        }
        insert(list[i], topLeft);
    }
}

void Div::removeAll() {
    for (const auto& child : getChildList()) child->removeSelf();
}

void Div::setPadding(std::optional<double> left, std::optional<double> right, std::optional<double> top,
                     std::optional<double> bottom) {
    // So setPadding(8) gives 8 on all sides, setPadding(8, 4) gives 8, 4, 0, 0, and no argument
    // clears them all.
    if (left && !right && !top && !bottom) {
        paddingLeft_ = paddingRight_ = paddingTop_ = paddingBottom_ = *left;
        return;
    }
    paddingLeft_ = left.value_or(0);
    paddingRight_ = right.value_or(0);
    paddingTop_ = top.value_or(0);
    paddingBottom_ = bottom.value_or(0);
}

// The pointers are borrowed from the child list and follow its order; don't keep them past a
// change to that list.
std::vector<AlignableObject*> Div::alignables() const {
    std::vector<AlignableObject*> out;
    for (const auto& child : getChildList())
        if (auto* a = dynamic_cast<AlignableObject*>(child.get())) out.push_back(a);
    return out;
}

void Div::measure() {
    sumW_ = maxW_ = sumH_ = maxH_ = 0;
    for (const AlignableObject* c : alignables()) {
        const double w = outerWidth(*c), h = outerHeight(*c);
        sumW_ += w;
        sumH_ += h;
        maxW_ = std::max(maxW_, w);
        maxH_ = std::max(maxH_, h);
    }
    const double sides = paddingLeft_ + paddingRight_, ends = paddingTop_ + paddingBottom_;
    contentWidth_ = (isVertical_ ? maxW_ : sumW_) + sides;
    contentHeight_ = (isVertical_ ? sumH_ : maxH_) + ends;
    // Must follow the content size, which aWidth and aHeight fall back on when no size is set. A
    // column of children 50x20 and 80x30 with paddings of 10 has content 100x70 and an inner area
    // of 80x50, leaving freeH_ at 0.
    inner_ = {paddingLeft_, paddingTop_, aWidth() - sides, aHeight() - ends};
    outer_ = {0, 0, aWidth(), aHeight()};
    freeW_ = inner_.width - sumW_;
    freeH_ = inner_.height - sumH_;
}

void Div::align(std::string_view mode, double timeMs, engine::Easing easing) {
    moveTime_ = timeMs;
    easing_ = easing;
    isVertical_ = Align::isVertical(mode);
    // Needs the new direction, since isVertical_ decides which axis is summed and which takes the
    // maximum.
    measure();
    const auto children = alignables();
    const double count = double(children.size());

    if (isVertical_) {
        double top = inner_.top, gap = 0;
        if (mode == Align::V_CENTER) {
            top = inner_.centerY - sumH_ / 2;
        } else if (mode == Align::V_TOP) {
            top = inner_.top;
        } else if (mode == Align::V_BOTTOM) {
            top = inner_.bottom - sumH_;
        } else {
            // Any other vertical mode spreads the free space evenly, before, between and after the
            // children. Three children of 40 in an inner height of 200 leave 80, so the gap is 80
            // / 4 = 20 and, without padding, the tops are 20, 80 and 140. If the children don't
            // fit, the gap is negative and they overlap. The + 1 also avoids dividing by zero when
            // there are none.
            gap = freeH_ / (count + 1);
            top = gap + paddingTop_;
        }
        for (AlignableObject* c : children) {
            top += c->margin_top();
            place(*c, inner_.left + c->margin_left(), top);
            top += c->aHeight() * c->yScale() + c->margin_bottom() + gap;
        }
    } else {
        double left = inner_.left, gap = 0;
        if (mode == Align::H_CENTER) {
            left = inner_.centerX - sumW_ / 2;
        } else if (mode == Align::H_LEFT) {
            left = inner_.left;
        } else if (mode == Align::H_RIGHT) {
            left = inner_.right - sumW_;
        } else {
            // The same even spread as in a column, along the width.
            gap = freeW_ / (count + 1);
            left = gap + paddingLeft_;
        }
        for (AlignableObject* c : children) {
            left += c->margin_left();
            place(*c, left, inner_.top + c->margin_top());
            left += c->aWidth() * c->xScale() + c->margin_right() + gap;
        }
    }

    // Runs on its own timer rather than on the tweens, so the event does not depend on there being
    // children to move.
    timers_.after(timeMs, [this] {
        events::Event done(events::Event::ALIGN_COMPLETE);
        dispatchEvent(done);
    });
    fitBackgrounds();
}

void Div::place(AlignableObject& child, double left, double top) {
    engine::Tweens& tweens = stage().app().tweens();
    auto running = moves_.find(&child);
    if (running != moves_.end()) {
        tweens.cancel(running->second);  // a new layout starts from where the child is now
        moves_.erase(running);
    }
    // At 10 ms the child jumps, at 11 it slides.
    if (moveTime_ <= SHORTEST_MOVE_MS) {
        child.setPosition(left, top);
        return;
    }
    // The tween drives the engine object directly, so the layout corner is first turned into that
    // object's own coordinates.
    const engine::Point to = child.factoryPositionFor(left, top);
    engine::TweenOptions options;
    options.timeMs = moveTime_;
    options.easing = easing_;
    const AlignableObject* key = &child;
    // The key is only looked up here, never dereferenced.
    options.onComplete = [this, key] { moves_.erase(key); };
    moves_[key] = tweens.to(child.factoryObject(), {.x = to.x, .y = to.y}, std::move(options));
}

void Div::fitBackgrounds() {
    if (bgImage_) {
        tools::SizeMngr::fitArea(outer_, *bgImage_, false);
        tools::SizeMngr::align(outer_, *bgImage_);
    }
    // Builds a new rectangle at the present layout size; it goes in at the bottom again, so a
    // picture stays in front of it.
    if (bgColor_) setBgColor(bgColorValue_, bgCornerRadius_);
}

void Div::setBgImage(const std::optional<std::string>& path, bool fit) {
    if (bgImage_) {
        bgImage_->removeSelf();
        bgImage_.reset();
    }
    if (!path) return;
    bgImage_ = Image::create(stage(), *path);
    // Index 0 is the back of the group; with a colour there already, the picture goes one place
    // above it.
    group()->insert(bgColor_ ? 1 : 0, bgImage_->factoryObject());
    if (fit) {
        tools::SizeMngr::fitArea(outer_, *bgImage_, false);
        tools::SizeMngr::align(outer_, *bgImage_);
    } else {
        bgImage_->setAnchor(0, 0);
        bgImage_->setPosition(0, 0);
    }
}

void Div::setBgColor(const std::optional<graphics::Color>& color, double cornerRadius) {
    if (bgColor_) {
        bgColor_->removeSelf();
        bgColor_.reset();
    }
    if (!color) return;
    bgColorValue_ = *color;
    bgCornerRadius_ = cornerRadius;
    bgColor_ = engine::Rect::create(aWidth(), aHeight(), cornerRadius);
    // Anchored at its top-left corner, so the rectangle spreads from the Div's origin.
    bgColor_->anchorX = bgColor_->anchorY = 0;
    bgColor_->fill = color->toEngine();
    group()->insert(0, bgColor_);
}

}  // namespace lib::display
