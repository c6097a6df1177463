/*
 * Keeps a texture rendered from the words and style, which also gives the object its size, and
 * draws it tinted with the text colour.
 */
#include "engine/display/text.h"

#include "engine/display/image.h"

namespace engine {

std::shared_ptr<Text> Text::create(TextureSource& source, const std::string& text, const TextStyle& style) {
    auto t = std::shared_ptr<Text>(new Text(source));
    t->text_ = text;
    t->style_ = style;
    t->render();
    return t;
}

void Text::setText(const std::string& text) {
    // Setting the same words again costs no new rendering, so callers may do it every frame.
    if (text == text_) return;
    text_ = text;
    render();
}

void Text::render() { texture_ = text_.empty() ? Texture{} : source_.text(style_, text_); }

void Text::draw(Canvas& canvas, const Affine& toTarget, double parentAlpha) const {
    drawTextureBox(canvas, toTarget, texture_, {0, 0, double(texture_.width), double(texture_.height)}, localBounds(),
                   color, parentAlpha * alpha);
}

}  // namespace engine
