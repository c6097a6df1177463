#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/display_object.h"
#include "lib/events/event_dispatcher.h"

namespace lib::display {

class Stage;
class DisplayObjectContainer;

/// Anything of the toolkit that stands on the screen. Each one wraps one
/// engine display object (`factoryObject`) and reads and writes its common
/// properties through it. Objects are made by their class's `create` and
/// shared; a container keeps its children. An object made but never
/// inserted stands on the stage.
class DisplayObject : public events::EventDispatcher {
public:
    /// Leaves the engine object as it is (removeSelf takes it off the screen).
    ~DisplayObject() override;

    /// The wrapped engine object, to put into engine groups or to read.
    const engine::DisplayObjectPtr& factoryObject() const { return object_; }
    /// The one stage; it outlives every object made on it.
    Stage& stage() const { return *stage_; }
    bool isRemoved() const { return isRemoved_; }
    /// The container it was last added to; the stage when it never was;
    /// null once removed.
    DisplayObjectContainer* parent() const { return parent_; }

    /// Once only: takes the engine object off the screen for good, tells
    /// REMOVED with the container it was in, and forgets that container and
    /// every listener (so listeners that hold the object let it go).
    virtual void removeSelf();
    /// Tells TO_FRONT, then draws the object above the rest of its group.
    void toFront();
    /// Tells TO_BACK, then draws the object below the rest of its group.
    void toBack();
    /// As for any dispatcher; an ADDED event also makes its container the
    /// object's parent.
    void dispatchEvent(events::Event& event) override;

    /// Position of the object's reference point in its container's units.
    double x() const;
    double y() const;
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y) {
        setX(x);
        setY(y);
    }
    /// Scales of the wrapped object (negative mirrors it).
    double xScale() const { return object_->xScale; }
    double yScale() const { return object_->yScale; }
    void setXScale(double s) { object_->xScale = s; }
    void setYScale(double s) { object_->yScale = s; }
    /// Both scales at once.
    void setScale(double s) {
        setXScale(s);
        setYScale(s);
    }
    /// Turn in degrees, clockwise.
    double rotation() const { return object_->rotation; }
    void setRotation(double degrees) { object_->rotation = degrees; }
    /// Opacity from 0 to 1.
    double alpha() const { return object_->alpha; }
    void setAlpha(double alpha) { object_->alpha = alpha; }
    /// A hidden object is not drawn and takes no touches.
    bool isVisible() const { return object_->isVisible; }
    void setVisible(bool visible) { object_->isVisible = visible; }
    /// The tag the scripted driver finds the object by.
    const std::string& tag() const { return object_->value; }
    void setTag(const std::string& tag) { object_->value = tag; }

    /// The object's own, unscaled size; for containers the box around what
    /// they hold.
    double width() const;
    double height() const;
    /// Makes the position refer to the point (ax, ay) of the object's box
    /// (0, 0 its top-left corner, 0.5, 0.5 its centre) without moving it.
    void setAnchor(double ax, double ay);
    /// The engine position that puts the reference point at (x, y); what a
    /// tween of the engine object aims for.
    engine::Point factoryPositionFor(double x, double y) const;

    /// Between the object's container's units and content units.
    engine::Point containerToContent(engine::Point p) const;
    engine::Point contentToContainer(engine::Point p) const;

protected:
    /// Wraps `object`; the object starts on the stage.
    DisplayObject(Stage& stage, engine::DisplayObjectPtr object);

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    // Groups ignore engine anchors, so a group's reference point is kept
    // here and read against the box of its content.
    engine::Point referenceOffset() const;

    Stage* stage_;
    engine::DisplayObjectPtr object_;
    DisplayObjectContainer* parent_ = nullptr;
    bool isRemoved_ = false;
    std::optional<engine::Point> groupAnchor_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace lib::display
