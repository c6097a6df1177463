/*
 * Wraps a picture newly made by the engine's display, keeping a typed pointer beside the one the
 * base class gets, then sets its position.
 */
#include "lib/display/image.h"

#include "engine/app/app.h"
#include "lib/display/stage.h"

namespace lib::display {

Image::Image(Stage& stage, engine::ImagePtr image) : InteractiveObject(stage, image), image_(std::move(image)) {}

std::shared_ptr<Image> Image::create(Stage& stage, const std::string& path, double x, double y) {
    auto made = std::shared_ptr<Image>(new Image(stage, stage.app().display().newImage(nullptr, path)));
    made->setPosition(x, y);
    return made;
}

}  // namespace lib::display
