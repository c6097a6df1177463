/*
 * Draws the question board and the text on it. The constructor makes both once with the text
 * hidden; show() writes a question and grows it, and clear() returns the text to its hidden, small
 * state. Both cancel the text's running tweens first, so an earlier growth cannot overwrite the
 * new scale.
 */
#include "game/scene/game1_board.h"

#include <algorithm>

#include "game/scene/screen_kit.h"

namespace game {

namespace {
constexpr double TEXT_Y = 0.1625 * H;
}  // namespace

Game1Board::Game1Board(engine::App& app, engine::Group& group, const MenuLayout& layout) : app_(app) {
    engine::Display& display = app.display();
    board_ = placeImage(display, &group, "Pic/AllUse/level_board.png", "img_qboard", W / 2, 0);
    // Set after placing, since it depends on the image's height.
    board_->y = layout.boardY(board_->height());

    text_ = display.newText(&group, "", {.font = "Helvetica", .fontSize = 33});
    text_->value = "lbl_question";
    text_->color = {139 / 255.0, 69 / 255.0, 19 / 255.0, 1};
    text_->x = W / 2;
    text_->y = TEXT_Y + (layout.iPad ? 0 : 30);
    text_->xScale = text_->yScale = TEXT_SMALL;
    text_->isVisible = false;
}

void Game1Board::show(const FruitQuestion& question, const WordTable& words) {
    app_.tweens().cancelAll(*text_);
    text_->setText(questionText(question, words, Joiner::Plus));
    const double width = text_->width();
    // A width of 500 would grow to 600, so fit becomes 520 / 600; a width of 400 grows to 480 and
    // keeps fit at 1.
    const double fit = width * TEXT_GROWN > TEXT_ROOM ? TEXT_ROOM / (width * TEXT_GROWN) : 1.0;
    text_->isVisible = true;
    text_->xScale = text_->yScale = TEXT_SMALL * fit;
    tweens_.to(text_, {.xScale = TEXT_GROWN * fit, .yScale = TEXT_GROWN * fit}, {.timeMs = GROW_MS});
}

void Game1Board::clear() {
    app_.tweens().cancelAll(*text_);
    text_->isVisible = false;
    text_->setText("");
    text_->xScale = text_->yScale = TEXT_SMALL;
}

// The board goes first, or it would cover its text.
void Game1Board::toFront() {
    board_->toFront();
    text_->toFront();
}

}  // namespace game
