#pragma once

#include <string>

#include "engine/display/image.h"
#include "lib/display/interactive_object.h"

namespace lib::display {

/// A picture from the resource folder, positioned by its centre.
class Image : public InteractiveObject {
public:
    /// The picture at `path` at (x, y) on the stage. A file that cannot be
    /// read makes an empty picture (the engine prints its line).
    static std::shared_ptr<Image> create(Stage& stage, const std::string& path, double x = 0, double y = 0);

    /// The wrapped engine picture.
    const engine::ImagePtr& image() const { return image_; }
    std::string className() const override { return "Image"; }

protected:
    Image(Stage& stage, engine::ImagePtr image);

private:
    engine::ImagePtr image_;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace lib::display
