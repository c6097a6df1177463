#include "engine/ui/alert.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr double BOX_MARGIN = 80;
constexpr double BUTTON_HEIGHT = 96;
constexpr double PADDING = 36;
const Color DIM{0, 0, 0, 0.45f};
const Color BOX{0.98f, 0.98f, 0.98f, 1};
const Color INK{0.1f, 0.1f, 0.12f, 1};
const Color BUTTON_INK{0.0f, 0.42f, 0.9f, 1};
const Color RULE{0.8f, 0.8f, 0.82f, 1};
}  // namespace

Alerts::Alerts(Display& display, Group& overlay, Controls& controls, TouchRouter& router)
    : display_(display), layer_(display.newGroup(&overlay)), buttons_(controls, router, true) {
    layer_->isVisible = false;
}

void Alerts::show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                  std::function<void(int)> onAnswer) {
    if (buttons.size() > 3) {
        log::notice("ALERT", "only three buttons fit; '" + title + "' keeps the first three");
        buttons.resize(3);
    }
    if (buttons.empty()) buttons.push_back("OK");
    AlertRecord record{title, message, std::move(buttons)};
    history_.push_back(record);
    queue_.push_back({std::move(record), std::move(onAnswer)});
    if (queue_.size() == 1) build();
}

bool Alerts::answer(int index) {
    if (queue_.empty() || index < 1 || index > int(queue_.front().record.buttons.size())) return false;
    Pending answered = std::move(queue_.front());
    queue_.pop_front();
    build();
    if (answered.onAnswer) answered.onAnswer(index);
    return true;
}

void Alerts::build() {
    buttons_.clear();
    while (layer_->numChildren() > 0) layer_->child(layer_->numChildren() - 1)->removeSelf();
    // Hidden while empty, so the overlay blocks the stage only while an alert is up.
    layer_->isVisible = !queue_.empty();
    if (queue_.empty()) return;
    const AlertRecord& r = queue_.front().record;
    const Size content = display_.contentSize();
    const double boxWidth = content.width - 2 * BOX_MARGIN;

    auto dim = display_.newRect(layer_.get(), content.width, content.height);
    dim->x = content.width / 2;
    dim->y = content.height / 2;
    dim->fill = DIM;
    dim->value = "alert_dim";

    TextStyle titleStyle{"Helvetica", 40, boxWidth - 2 * PADDING, TextAlign::Center};
    TextStyle bodyStyle{"Helvetica", 32, boxWidth - 2 * PADDING, TextAlign::Center};
    auto title = display_.newText(layer_.get(), r.title, titleStyle);
    auto body = display_.newText(layer_.get(), r.message, bodyStyle);
    const bool stacked = r.buttons.size() == 3;  // three side by side would not fit their words
    const double buttonsHeight = stacked ? 3 * BUTTON_HEIGHT : BUTTON_HEIGHT;
    const double boxHeight = PADDING + title->height() + PADDING / 2 + body->height() + PADDING + buttonsHeight;

    auto box = display_.newRect(layer_.get(), boxWidth, boxHeight, 28);
    box->x = content.width / 2;
    box->y = content.height / 2;
    box->fill = BOX;
    box->value = "alert_box";
    box->toBack();
    dim->toBack();

    const double top = box->y - boxHeight / 2;
    title->color = INK;
    title->x = box->x;
    title->y = top + PADDING + title->height() / 2;
    title->value = "alert_title";
    title->toFront();
    body->color = INK;
    body->x = box->x;
    body->y = title->y + title->height() / 2 + PADDING / 2 + body->height() / 2;
    body->value = "alert_message";
    body->toFront();

    const double buttonsTop = top + boxHeight - buttonsHeight;
    const int n = int(r.buttons.size());
    for (int i = 0; i < n; ++i) {
        const double w = stacked ? boxWidth : boxWidth / n;
        const double cx = stacked ? box->x : box->x - boxWidth / 2 + w * (i + 0.5);
        const double cy = stacked ? buttonsTop + BUTTON_HEIGHT * (i + 0.5) : buttonsTop + BUTTON_HEIGHT / 2;
        auto rule = display_.newRect(layer_.get(), w, 2);
        rule->x = cx;
        rule->y = cy - BUTTON_HEIGHT / 2;
        rule->fill = RULE;
        auto hit = display_.newRect(layer_.get(), w, BUTTON_HEIGHT);
        hit->x = cx;
        hit->y = cy;
        hit->fill = Color{0, 0, 0, 0};
        hit->value = "alert_button" + std::to_string(i + 1);
        const int index = i + 1;
        buttons_.add(hit, {.style = TouchStyle::Lift, .release = [this, index] { answer(index); }});
        auto label = display_.newText(layer_.get(), r.buttons[std::size_t(i)], TextStyle{"Helvetica", 34});
        label->color = BUTTON_INK;
        label->x = cx;
        label->y = cy;
    }
}

}  // namespace engine
