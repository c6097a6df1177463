#pragma once

#include <string>

#include "engine/display/canvas.h"
#include "engine/display/display_object.h"

namespace engine {

/// A line (or wrapped block) of text in a font, size and colour.
class Text : public DisplayObject {
public:
    static std::shared_ptr<Text> create(TextureSource& source, const std::string& text, const TextStyle& style);

    const std::string& text() const { return text_; }
    /// Sets new words; the size follows.
    void setText(const std::string& text);
    const TextStyle& style() const { return style_; }
    Color color{0, 0, 0, 1};

    Size size() const override { return {double(texture_.width), double(texture_.height)}; }
    void draw(Canvas& canvas, const Affine& toTarget, double parentAlpha) const override;

private:
    Text(TextureSource& source) : DisplayObject(Kind::Text), source_(source) {}
    void render();
    TextureSource& source_;
    std::string text_;
    TextStyle style_;
    Texture texture_;
};

using TextPtr = std::shared_ptr<Text>;

}  // namespace engine
