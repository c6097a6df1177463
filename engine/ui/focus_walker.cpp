#include "engine/ui/focus_walker.h"

#include <algorithm>

#include "engine/app/app.h"

namespace engine {

namespace {

bool keyListed(const std::vector<std::string>& keys, const std::string& name) {
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

}  // namespace

FocusWalker::FocusWalker(App& app, FocusKeys keys, FocusLook look, std::function<bool(const ControlView&)> reaches)
    : app_(app), keys_(std::move(keys)), look_(look), reaches_(std::move(reaches)) {
    auto ring = [&](Color colour, double width) {
        auto r = app_.display().newRect(&app_.marks(), 1, 1, look_.cornerRadius);
        r->fill = {0, 0, 0, 0};
        r->stroke = colour;
        r->strokeWidth = width;
        r->isVisible = false;
        return r;
    };
    outline_ = ring(look_.outline, look_.width);
    outline_->value = look_.tag;
    edge_ = ring(look_.edge, std::max(2.0, look_.width / 4));
    keyListener_ = KeyListener(app_.keys(), [this](const KeyEvent& e) { return onKey(e); });
    frameListener_ = FrameListener(app_.frames(), [this](double) { follow(); });
}

FocusWalker::~FocusWalker() {
    outline_->removeSelf();
    edge_->removeSelf();
}

std::vector<ControlView> FocusWalker::reachable() const {
    std::vector<ControlView> list = app_.controls().top();
    if (reaches_) std::erase_if(list, [this](const ControlView& c) { return !reaches_(c); });
    return list;
}

int FocusWalker::indexOfFocus(const std::vector<ControlView>& list) const {
    const auto focus = focus_.lock();
    for (std::size_t i = 0; focus && i < list.size(); ++i)
        if (list[i].target.lock() == focus) return int(i);
    // A control that swapped its picture (a bear chosen, a card turned) keeps the ring.
    for (std::size_t i = 0; !focusTag_.empty() && i < list.size(); ++i)
        if (list[i].tag == focusTag_) return int(i);
    return -1;
}

void FocusWalker::focusAt(const std::vector<ControlView>& list, int index) {
    shown_ = true;
    if (list.empty()) {
        focus_.reset();
        focusTag_.clear();
        return;
    }
    const int n = int(list.size());
    place_ = ((index % n) + n) % n;
    focus_ = list[std::size_t(place_)].target;
    focusTag_ = list[std::size_t(place_)].tag;
    follow();
}

void FocusWalker::walk(int by) {
    const auto list = reachable();
    const int at = indexOfFocus(list);
    const auto lost = focus_.lock();
    if (at >= 0)
        focusAt(list, at + by);
    else if (lost && !lost->isRemoved())
        focusAt(list, std::min(place_, int(list.size()) - 1));  // it is only hidden: go on from its place
    else
        focusAt(list, by > 0 ? 0 : -1);  // a fresh screen starts at an end
}

bool FocusWalker::press() {
    const auto list = reachable();
    const int at = indexOfFocus(list);
    if (at < 0) return false;  // nothing is pressed unseen
    const auto target = list[std::size_t(at)].target.lock();
    return app_.controls().activate(*target);
}

std::optional<ControlView> FocusWalker::focused() const {
    const auto list = reachable();
    const int at = indexOfFocus(list);
    if (at < 0) return std::nullopt;
    return list[std::size_t(at)];
}

bool FocusWalker::onKey(const KeyEvent& e) {
    if (e.keyName == "back") return false;
    const bool presses = keys_.anyKeyPresses || keyListed(keys_.press, e.keyName);
    const int by = keys_.anyKeyPresses                    ? 0
                   : keyListed(keys_.next, e.keyName)     ? 1
                   : keyListed(keys_.previous, e.keyName) ? -1
                                                          : 0;
    if (!presses && by == 0) return false;
    // A key acts as it goes down; its lifting is ours too, so nothing else takes it for a press.
    if (e.phase != "down") return true;
    if (presses)
        press();
    else
        walk(by);
    return true;
}

void FocusWalker::follow() {
    const auto view = focused();
    const bool on = shown_ && view.has_value();
    outline_->isVisible = edge_->isVisible = on;
    if (!on) return;
    const Bounds b = view->bounds;
    // Outlines are drawn inside their rectangle's edge: the ring stands
    // clear of the control, its dark edge around it.
    for (const RectPtr& r : {outline_, edge_}) {
        const double grow = look_.margin + look_.width + (r == edge_ ? edge_->strokeWidth : 0);
        r->width = b.xMax - b.xMin + 2 * grow;
        r->height = b.yMax - b.yMin + 2 * grow;
        r->x = b.centre().x;
        r->y = b.centre().y;
    }
    // Above what came up since (another ring, a dialog's marks).
    outline_->toFront();
    edge_->toFront();
}

}  // namespace engine
