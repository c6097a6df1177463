/*
 * Fetches a picture's texture once, at creation, and draws a box of a texture as a single quad, a
 * step that sprites and texts share.
 */
#include "engine/display/image.h"

namespace engine {

std::shared_ptr<Image> Image::create(TextureSource& source, const std::string& path, std::optional<Size> size) {
    auto image = std::shared_ptr<Image>(new Image());
    image->path_ = path;
    image->texture_ = source.image(path);
    image->size_ = size;
    return image;
}

Size Image::size() const {
    if (size_) return *size_;
    return {double(texture_.width), double(texture_.height)};
}

void Image::draw(Canvas& canvas, const Affine& toTarget, double parentAlpha) const {
    drawTextureBox(canvas, toTarget, texture_, {0, 0, double(texture_.width), double(texture_.height)}, localBounds(),
                   tint, parentAlpha * alpha);
}

void drawTextureBox(Canvas& canvas, const Affine& toTarget, const Texture& texture, const Bounds& src,
                    const Bounds& local, Color tint, double alpha) {
    if (!texture.isValid() || alpha <= 0) return;
    // Each corner is mapped by itself, clockwise from the local top-left, so that turning and
    // mirroring survive in the quad; an axis-aligned box would lose them.
    const std::array<Point, 4> quad = {
        toTarget.apply({local.xMin, local.yMin}), toTarget.apply({local.xMax, local.yMin}),
        toTarget.apply({local.xMax, local.yMax}), toTarget.apply({local.xMin, local.yMax})};
    // `tint` is a copy, so fading it here leaves the object's own colour alone.
    tint.a = float(tint.a * alpha);
    canvas.drawTexture(texture, src, quad, tint);
}

}  // namespace engine
