#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/canvas.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/sprite.h"
#include "engine/display/text.h"

namespace engine {

/// Makes display objects and holds the stage they stand on. Every `new...`
/// puts the object on top of `parent`, or of the stage when parent is null.
class Display {
public:
    Display(TextureSource& textures, Size contentSize);
    /// Everything still on the stage is marked removed.
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The root group everything on screen hangs from.
    Group& stage() { return *stage_; }
    const GroupPtr& stagePtr() const { return stage_; }
    /// Width and height of the content space in units.
    Size contentSize() const { return contentSize_; }
    TextureSource& textures() { return textures_; }

    GroupPtr newGroup(Group* parent = nullptr);
    ImagePtr newImage(Group* parent, const std::string& path, std::optional<Size> size = std::nullopt);
    RectPtr newRect(Group* parent, double width, double height, double cornerRadius = 0);
    CirclePtr newCircle(Group* parent, double radius);
    TextPtr newText(Group* parent, const std::string& text, const TextStyle& style = {});
    SpritePtr newSprite(Group* parent, const SpriteSheet& sheet, std::vector<SpriteSequence> sequences);

    /// Advances sprites on the stage by one frame.
    void update(double dtMs) { stage_->update(dtMs); }
    /// Draws the stage with `toTarget` mapping content units to target pixels.
    void draw(Canvas& canvas, const Affine& toTarget) const;

private:
    template <class T>
    std::shared_ptr<T> place(Group* parent, std::shared_ptr<T> object) {
        (parent ? *parent : *stage_).insert(object);
        return object;
    }

    TextureSource& textures_;
    Size contentSize_;
    GroupPtr stage_;
};

}  // namespace engine
