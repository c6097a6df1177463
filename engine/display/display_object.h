#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/geometry.h"
#include "engine/input/touch_event.h"

namespace engine {

class Canvas;
class Group;

/// What a display object is, for dumps and for finding objects.
enum class Kind { Group, Image, Rect, Circle, Text, Sprite };
const char* kindName(Kind kind);

/// Anything that can stand on the stage. Objects are shared: the group they
/// are in holds them, and so may the game; animations and timers hold only
/// weak references. Position, scale, rotation, alpha and visibility are plain
/// fields, read and written directly.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    double x = 0;
    double y = 0;
    double xScale = 1;  ///< negative mirrors the object
    double yScale = 1;
    double rotation = 0;  ///< degrees, clockwise
    double alpha = 1;     ///< 0..1, multiplied down the tree
    bool isVisible = true;
    /// Where the position sits inside the object's own box: 0.5 is the
    /// centre (the default), 0 the left or top edge. Groups ignore it.
    double anchorX = 0.5;
    double anchorY = 0.5;
    /// The object's tag ("img_bg", "lbl_question"...), found by the scripted driver.
    std::string value;

    Kind kind() const { return kind_; }
    /// Unscaled size of the object's own box (zero for groups).
    virtual Size size() const { return {}; }
    double width() const { return size().width; }
    double height() const { return size().height; }

    /// The group this object is in, or null when it is not in one.
    Group* parent() const { return parent_; }
    /// Takes the object out of its group for good: it and everything in it
    /// are marked removed, and animations, timers and physics tied to them
    /// stop acting on them.
    void removeSelf();
    bool isRemoved() const { return removed_; }
    /// Moves the object to the top (drawn last) or bottom of its group.
    void toFront();
    void toBack();

    /// Transform from this object's local space to content space.
    Affine contentTransform() const;
    Point localToContent(Point local) const { return contentTransform().apply(local); }
    Point contentToLocal(Point content) const { return contentTransform().inverse().apply(content); }
    /// The object's box in local units, around its anchor.
    Bounds localBounds() const;
    /// The axis-aligned box that holds the object in content space.
    Bounds contentBounds() const;
    /// True when the object and every group above it are visible.
    bool isShown() const;
    /// True when the content-space point falls inside the object's shape.
    virtual bool hitTest(Point content) const;

    /// The touch handler returns whether it consumed the touch; a consumed
    /// touch goes no further down the layers. One handler per object.
    void setTouchHandler(TouchHandler handler) { touchHandler_ = std::move(handler); }
    void setTapHandler(TapHandler handler) { tapHandler_ = std::move(handler); }
    const TouchHandler& touchHandler() const { return touchHandler_; }
    const TapHandler& tapHandler() const { return tapHandler_; }

    /// Draws the object with the given transform to the target and the
    /// given inherited alpha. Called by the stage.
    virtual void draw(Canvas& canvas, const Affine& toTarget, double parentAlpha) const = 0;
    /// Advances frame-driven state (sprites); groups pass it down.
    virtual void update(double /*dtMs*/) {}

protected:
    explicit DisplayObject(Kind kind) : kind_(kind) {}
    /// Marks this object (and, for groups, its children) removed. Its
    /// handlers go too: a removed object takes no touches, and a handler
    /// that holds its own object would otherwise keep it alive for ever.
    virtual void markRemoved() {
        removed_ = true;
        touchHandler_ = nullptr;
        tapHandler_ = nullptr;
    }

private:
    friend class Group;
    friend class Display;
    Kind kind_;
    Group* parent_ = nullptr;
    bool removed_ = false;
    TouchHandler touchHandler_;
    TapHandler tapHandler_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;
using DisplayObjectRef = std::weak_ptr<DisplayObject>;

/// True when the weak reference still names an object that was not removed.
inline bool isAlive(const DisplayObjectRef& ref) {
    auto p = ref.lock();
    return p && !p->isRemoved();
}

}  // namespace engine
