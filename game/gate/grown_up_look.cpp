/*
 * Builds the pieces the grown-ups' pages are made of (a full-screen panel, a line of text, a round
 * key), already coloured, placed and tagged, so that callers only add behaviour or change the
 * text.
 */
#include "game/gate/grown_up_look.h"

#include "game/config.h"

namespace game {

namespace {
const engine::Color KEY_RIM{0.85f, 0.6f, 0.2f, 1};
}  // namespace

engine::RectPtr grownUpPage(engine::App& app, engine::Group* group, const std::string& tag) {
    auto panel = app.display().newRect(group, W, H);
    panel->x = W / 2;
    panel->y = H / 2;
    panel->fill = grown_up_look::PANEL;
    panel->value = tag;
    return panel;
}

engine::TextPtr grownUpLabel(engine::App& app, engine::Group* group, const std::string& words, double size, double x,
                             double y, const std::string& tag, double wrap) {
    auto text = app.display().newText(group, words, engine::TextStyle{grown_up_look::FONT, size, wrap});
    text->color = grown_up_look::INK;
    text->x = x;
    text->y = y;
    text->value = tag;
    return text;
}

// The caption's size is chosen by its length in bytes, not letters: on a key of 150, "7" is drawn
// at 84 and "Back" at 40.5, and a single Japanese character, three bytes in UTF-8, already counts
// as a word.
engine::DisplayObjectPtr grownUpKey(engine::App& app, engine::Group* group, double x, double y, double size,
                                    const engine::Color& fill, const std::string& tag, const std::string& caption) {
    engine::Display& display = app.display();
    auto key = display.newGroup(group);
    key->x = x;
    key->y = y;
    auto rim = display.newRect(key.get(), size, size, size / 4);
    rim->fill = KEY_RIM;
    // Smaller than the rim by 12 and 18 and raised by 3, so the rim shows 6 at the sides and top
    // and 12 at the bottom, like a key with some depth.
    auto face = display.newRect(key.get(), size - 12, size - 18, size / 4 - 6);
    face->y = -3;
    face->fill = fill;
    face->value = tag;
    // Words smaller than digits, so "Back" or "戻る" fit the key.
    auto text = display.newText(key.get(), caption,
                                engine::TextStyle{grown_up_look::FONT, size * (caption.size() > 2 ? 0.27 : 0.56)});
    text->color = grown_up_look::INK;
    text->y = -3;
    return face;
}

}  // namespace game
