#include "engine/ui/alert.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/display/text.h"
#include "engine/ui/alert_text.h"

namespace engine {

namespace {
constexpr double BOX_MARGIN = 80;
constexpr double BOX_MARGIN_VERTICAL = 60;
constexpr double BUTTON_HEIGHT = 96;
constexpr double PADDING = 36;
const Color DIM{0, 0, 0, 0.45f};
const Color BOX{0.98f, 0.98f, 0.98f, 1};
const Color INK{0.1f, 0.1f, 0.12f, 1};
const Color BUTTON_INK{0.0f, 0.42f, 0.9f, 1};
const Color RULE{0.8f, 0.8f, 0.82f, 1};
constexpr double TITLE_FONT_SIZE = 40;
constexpr double BODY_FONT_SIZE = 32;
constexpr double SMALLEST_BODY_FONT_SIZE = 18;
// A message from outside can be any length: beyond this it is cut, so it is
// wrapped once, quickly, into a picture that fits the screen.
constexpr std::size_t MAX_MESSAGE_CHARS = 2000;
constexpr std::size_t MAX_MESSAGE_LINES = 30;
constexpr std::size_t MAX_TITLE_CHARS = 100;
constexpr std::size_t MAX_TITLE_LINES = 2;

// How tall `text` comes out wrapped at `width` in a font of `size`, roughly:
// Latin letters take about half the size, CJK characters the whole of it.
double estimatedHeight(const std::string& text, double size, double width) {
    double lines = 0, lineWidth = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const unsigned char byte = i < text.size() ? static_cast<unsigned char>(text[i]) : '\n';
        if (byte == '\n') {
            lines += std::max(1.0, std::ceil(lineWidth / width));
            lineWidth = 0;
        } else if ((byte & 0xC0) != 0x80) {
            lineWidth += size * (byte >= 0xE3 ? 1.0 : 0.55);
        }
    }
    return lines * size * 1.2;
}

// The largest body size down to the smallest whose text should fit `height`.
double fittingFontSize(const std::string& text, double width, double height) {
    double size = BODY_FONT_SIZE;
    while (size > SMALLEST_BODY_FONT_SIZE && estimatedHeight(text, size, width) > height) size -= 2;
    return size;
}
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
    AlertRecord record{shortenedAlertText(title, MAX_TITLE_CHARS, MAX_TITLE_LINES),
                       shortenedAlertText(message, MAX_MESSAGE_CHARS, MAX_MESSAGE_LINES), std::move(buttons)};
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

    const double textWidth = boxWidth - 2 * PADDING;
    TextStyle titleStyle{"Helvetica", TITLE_FONT_SIZE, textWidth, TextAlign::Center};
    auto title = display_.newText(layer_.get(), r.title, titleStyle);
    const bool stacked = r.buttons.size() == 3;  // three side by side would not fit their words
    const double buttonsHeight = stacked ? 3 * BUTTON_HEIGHT : BUTTON_HEIGHT;
    // The message gets what the title and the buttons leave of the screen:
    // a smaller font when it is long, and shrunk whole when even that is too
    // tall, so the buttons always stay on screen.
    const double bodyRoom =
        content.height - 2 * BOX_MARGIN_VERTICAL - (PADDING + title->height() + PADDING / 2 + PADDING + buttonsHeight);
    TextStyle bodyStyle{"Helvetica", fittingFontSize(r.message, textWidth, bodyRoom), textWidth, TextAlign::Center};
    auto body = display_.newText(layer_.get(), r.message, bodyStyle);
    const double bodyScale = body->height() > bodyRoom ? bodyRoom / body->height() : 1;
    body->xScale = body->yScale = bodyScale;
    const double bodyHeight = body->height() * bodyScale;
    const double boxHeight = PADDING + title->height() + PADDING / 2 + bodyHeight + PADDING + buttonsHeight;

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
    body->y = title->y + title->height() / 2 + PADDING / 2 + bodyHeight / 2;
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
