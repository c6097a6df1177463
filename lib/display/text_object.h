#pragma once

#include <string>

#include "engine/display/text.h"
#include "lib/display/alignable_object.h"
#include "lib/graphics/color.h"

namespace lib::display {

/// A line of text, positioned by its top-left corner.
class TextObject : public AlignableObject {
public:
    /// The font used when none is named.
    static constexpr const char* SYSTEM_FONT = "Helvetica";

    /// `text` at (x, y) in `size` points, `color` and `font`, on the stage.
    static std::shared_ptr<TextObject> create(Stage& stage, const std::string& text, double x = 0, double y = 0,
                                              double size = 20, const graphics::Color& color = {},
                                              const std::string& font = SYSTEM_FONT);

    /// The words shown.
    const std::string& getText() const { return text_->text(); }
    /// New words; the size follows.
    void setText(const std::string& text) { text_->setText(text); }
    /// Sets the colour of the letters.
    void setTextColor(const graphics::Color& color) { text_->color = color.toEngine(); }
    /// The wrapped engine text.
    const engine::TextPtr& textObject() const { return text_; }
    std::string className() const override { return "TextObject"; }

protected:
    TextObject(Stage& stage, engine::TextPtr text);

private:
    engine::TextPtr text_;
};

using TextObjectPtr = std::shared_ptr<TextObject>;

}  // namespace lib::display
