#pragma once

#include <optional>
#include <vector>

#include "engine/display/display_object.h"

namespace engine {

/// A display object that holds others, drawn in order (the last on top).
/// Its position, scale, mirroring, rotation and alpha apply to all of them.
class Group : public DisplayObject {
public:
    static std::shared_ptr<Group> create() { return std::shared_ptr<Group>(new Group()); }

    /// Puts `child` on top of this group, taking it out of any other group.
    void insert(const DisplayObjectPtr& child);
    /// Puts `child` at position `index` (0 = bottom; clamped).
    void insert(std::size_t index, const DisplayObjectPtr& child);
    /// Takes `child` out for good (the same as child->removeSelf()).
    void remove(const DisplayObjectPtr& child) {
        if (child && child->parent() == this) child->removeSelf();
    }

    std::size_t numChildren() const { return children_.size(); }
    const DisplayObjectPtr& child(std::size_t index) const { return children_.at(index); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    /// Position of `child` in this group, or -1.
    int indexOf(const DisplayObject* child) const;

    /// A box in this group's own units outside which its children are
    /// neither drawn nor touched (none: no clipping). Drawn as the box's
    /// axis-aligned extent on the target, so keep a clipped group unturned.
    std::optional<Bounds> clip;
    /// True when the content-space point falls inside the clip box, or
    /// there is no clip.
    bool clipContains(Point content) const { return !clip || clip->contains(contentToLocal(content)); }

    bool hitTest(Point) const override { return false; }
    void draw(Canvas& canvas, const Affine& toTarget, double parentAlpha) const override;
    void update(double dtMs) override;

protected:
    Group() : DisplayObject(Kind::Group) {}
    void markRemoved() override;

private:
    friend class DisplayObject;
    void detach(DisplayObject* child);
    std::vector<DisplayObjectPtr> children_;
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace engine
