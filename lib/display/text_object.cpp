/*
 * Builds a text through the engine's display and wraps it, then sets colour, anchor and position
 * on the finished object.
 */
#include "lib/display/text_object.h"

#include "engine/app/app.h"
#include "lib/display/stage.h"

namespace lib::display {

// The base class gets a copy of the pointer first; only then is it moved into text_.
TextObject::TextObject(Stage& stage, engine::TextPtr text) : AlignableObject(stage, text), text_(std::move(text)) {}

std::shared_ptr<TextObject> TextObject::create(Stage& stage, const std::string& text, double x, double y, double size,
                                               const graphics::Color& color, const std::string& font) {
    engine::TextStyle style;
    style.font = font;
    style.fontSize = size;
    style.align = engine::TextAlign::Left;
    auto made = std::shared_ptr<TextObject>(new TextObject(stage, stage.app().display().newText(nullptr, text, style)));
    made->setTextColor(color);
    // Both anchors at 0 make (x, y) the top-left corner.
    made->factoryObject()->anchorX = 0;
    made->factoryObject()->anchorY = 0;
    made->setPosition(x, y);
    return made;
}

}  // namespace lib::display
