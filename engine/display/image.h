#pragma once

#include <optional>
#include <string>

#include "engine/display/canvas.h"
#include "engine/display/display_object.h"

namespace engine {

/// A picture from a file in the resource folder.
class Image : public DisplayObject {
public:
    /// `size` stretches the picture to that box; otherwise it has the
    /// picture's own size.
    static std::shared_ptr<Image> create(TextureSource& source, const std::string& path,
                                         std::optional<Size> size = std::nullopt);

    /// The resource path it was made from ("Pic/Menu/bg.png").
    const std::string& path() const { return path_; }
    /// False when the file could not be read (the image then draws nothing).
    bool isLoaded() const { return texture_.isValid(); }
    Size size() const override;
    /// Tint multiplied into the picture (white: unchanged).
    Color tint;

    void draw(Canvas& canvas, const Affine& toTarget, double parentAlpha) const override;

private:
    Image() : DisplayObject(Kind::Image) {}
    std::string path_;
    Texture texture_;
    std::optional<Size> size_;
};

using ImagePtr = std::shared_ptr<Image>;

/// Draws the `src` box of a texture into the object's local box.
void drawTextureBox(Canvas& canvas, const Affine& toTarget, const Texture& texture, const Bounds& src,
                    const Bounds& local, Color tint, double alpha);

}  // namespace engine
