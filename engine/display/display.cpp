/*
 * Makes display objects and puts each straight into the given parent, or into the stage, so the
 * group shares ownership with the caller. Drawing starts at the stage and passes down from there.
 */
#include "engine/display/display.h"

namespace engine {

Display::Display(TextureSource& textures, Size contentSize)
    : textures_(textures), contentSize_(contentSize), stage_(Group::create()) {}

// The cast reaches the protected markRemoved through DisplayObject, which befriends this class;
// the call stays virtual.
Display::~Display() { static_cast<DisplayObject&>(*stage_).markRemoved(); }

GroupPtr Display::newGroup(Group* parent) { return place(parent, Group::create()); }

ImagePtr Display::newImage(Group* parent, const std::string& path, std::optional<Size> size) {
    return place(parent, Image::create(textures_, path, size));
}

RectPtr Display::newRect(Group* parent, double width, double height, double cornerRadius) {
    return place(parent, Rect::create(width, height, cornerRadius));
}

CirclePtr Display::newCircle(Group* parent, double radius) { return place(parent, Circle::create(radius)); }

TextPtr Display::newText(Group* parent, const std::string& text, const TextStyle& style) {
    return place(parent, Text::create(textures_, text, style));
}

SpritePtr Display::newSprite(Group* parent, const SpriteSheet& sheet, std::vector<SpriteSequence> sequences) {
    return place(parent, Sprite::create(textures_, sheet, std::move(sequences)));
}

void Display::draw(Canvas& canvas, const Affine& toTarget) const {
    if (!stage_->isVisible) return;
    // The stage's own transform acts before toTarget: at x = 10 under a plain doubling it lands on
    // 20.
    stage_->draw(canvas,
                 toTarget * Affine::make(stage_->x, stage_->y, stage_->rotation, stage_->xScale, stage_->yScale), 1.0);
}

}  // namespace engine
