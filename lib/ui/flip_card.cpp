/*
 * Turns a card by scaling its front from 1 to -1, or back, along one axis while the back takes the
 * opposite scale. flip() chooses the target and starts a frame listener; step() then moves the
 * scale a share of the way each frame, swaps the sides when the sign changes and stops the
 * listener near the target. The sign of the front's scale is the record of which way the card is
 * turned.
 */
#include "lib/ui/flip_card.h"

#include <cmath>

#include "engine/app/app.h"
#include "lib/display/stage.h"

namespace lib::ui {

namespace {
constexpr double SIDE_CORNER_RADIUS = 5;
// Close enough to the target scale to call the turn done.
constexpr double DONE_WITHIN = 0.01;
// A side at scale 0 would have no size (and no inverse transform).
constexpr double THINNEST = 0.001;

display::DivPtr makeSide(display::Stage& stage, double w, double h, const std::optional<std::string>& path,
                         const graphics::Color& color) {
    auto side = display::Div::create(stage, 0, 0, w, h);
    if (path)
        side->setBgImage(*path);
    else
        side->setBgColor(color, SIDE_CORNER_RADIUS);
    return side;
}
}  // namespace

std::shared_ptr<FlipCard> FlipCard::create(display::Stage& stage, double x, double y, double width, double height,
                                           const std::optional<std::string>& frontPath,
                                           const std::optional<std::string>& backPath) {
    auto card = std::shared_ptr<FlipCard>(new FlipCard(stage));
    card->setPosition(x, y);
    card->setAlignSize(width, height);
    card->backDiv_ = makeSide(stage, width, height, backPath, graphics::Color(255, 0, 0));
    card->frontDiv_ = makeSide(stage, width, height, frontPath, graphics::Color(0, 255, 0));
    card->insert(card->backDiv_);
    card->insert(card->frontDiv_);
    card->backDiv_->setVisible(false);
    return card;
}

double FlipCard::frontScale() const { return isVertical_ ? frontDiv_->yScale() : frontDiv_->xScale(); }

void FlipCard::flip() {
    if (isFlipping_) return;
    target_ = frontScale() < 0 ? 1 : -1;
    isFlipping_ = true;
    animation_ = engine::FrameListener(stage().app().frames(), [this](double) { step(); });
}

void FlipCard::flipToFront() {
    // isFrontSide_ changes halfway and flip() does nothing during a turn, so a call made then is
    // dropped, not queued.
    if (!isFrontSide_) flip();
}

void FlipCard::flipToBack() {
    if (isFrontSide_) flip();
}

void FlipCard::step() {
    auto keep = weak_from_this().lock();  // a listener may let go of the card
    const double s = frontScale();
    // With the ratio 0.2 a turn from 1 to -1 goes 0.6, 0.28, 0.024, -0.1808 and so on; the 24th
    // frame comes within DONE_WITHIN and takes the target itself.
    double next = s + (target_ - s) * flipRatio_;
    if (std::abs(target_ - next) < DONE_WITHIN) {
        next = target_;
        // Cleared before COMPLETE is told, so a listener can call flip() again at once.
        isFlipping_ = false;
        animation_.reset();
        events::Event complete(events::Event::COMPLETE);
        dispatchEvent(complete);
    }
    if (next == 0) next = THINNEST;

    // The offsets keep both sides centred: with half = 50 and next = 0.6 the front stands at 20
    // and the back, scaled -0.6, at 80, and 20 + 30 = 80 - 30 = 50.
    const double half = (isVertical_ ? aHeight() : aWidth()) / 2;
    if (isVertical_) {
        frontDiv_->setYScale(next);
        frontDiv_->setY(half * (1 - next));
        backDiv_->setYScale(-next);
        backDiv_->setY(half * (1 + next));
    } else {
        frontDiv_->setXScale(next);
        frontDiv_->setX(half * (1 - next));
        backDiv_->setXScale(-next);
        backDiv_->setX(half * (1 + next));
    }

    // Comparing both signs covers a card turned once about each axis: two mirrorings show the
    // front again.
    const bool frontShows = (frontDiv_->xScale() > 0) == (frontDiv_->yScale() > 0);
    if (frontShows != isFrontSide_) {
        isFrontSide_ = frontShows;
        const display::DivPtr& hidden = frontShows ? backDiv_ : frontDiv_;
        hidden->toBack();
        const bool frontWasVisible = frontDiv_->isVisible();
        frontDiv_->setVisible(backDiv_->isVisible());
        backDiv_->setVisible(frontWasVisible);
        events::Event changed(events::Event::CHANGED);
        dispatchEvent(changed);
    }
}

void FlipCard::removeSelf() {
    animation_.reset();
    isFlipping_ = false;
    Group::removeSelf();
}

}  // namespace lib::ui
