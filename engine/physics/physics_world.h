#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/frame_listeners.h"
#include "engine/display/display_object.h"
#include "engine/input/touch_event.h"

class b2World;
class b2Body;
class b2MouseJoint;

namespace engine {

class TouchRouter;

/// Names one body. A body goes when it is removed or its object is; a
/// handle to it is stale from then on (see reportStaleHandle).
struct BodyId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const BodyId&) const = default;
};

struct StaticRectOptions {
    double friction = 0;
    double bounce = 0;
};

struct CircleBodyOptions {
    double radius = 10;  ///< content units; does not follow the image's scale
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    bool fixedRotation = false;
    double linearDamping = 0;
};

/// A Box2D world in content units, with no gravity. It steps once a frame
/// while it lives (unless paused); dynamic bodies carry a display object
/// that follows them, and a body whose object is removed goes with it.
class PhysicsWorld {
public:
    explicit PhysicsWorld(FrameListeners& frames);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// A static rectangle by its left, top, width and height.
    BodyId addStaticRect(double left, double top, double width, double height, StaticRectOptions options = {});
    /// A dynamic circle at the object's position; the object then follows
    /// the body. Moving the object by hand moves the body there too.
    BodyId addCircle(const DisplayObjectPtr& object, const CircleBodyOptions& options);
    /// Destroys the body (and any drag on it); the object stays.
    void removeBody(BodyId id);
    bool isValid(BodyId id) const { return bodies_.count(id.value) != 0; }
    std::size_t bodyCount() const { return bodies_.size(); }

    /// Centre of the body in content units ((0, 0) for a stale handle,
    /// which is reported).
    Point position(BodyId id) const;
    /// Puts the body (and its object) at a content point, at rest; a stale
    /// handle is reported and moves nothing.
    void setPosition(BodyId id, Point content);

    /// The drag that pulls a touched body to the finger through the world,
    /// so walls stop it and it pushes other bodies. Feed it every phase of
    /// the touch: "began" grabs the body at the finger and takes the touch
    /// focus for `focusObject`, "moved" pulls, "ended" lets go. A body has
    /// one finger at a time: other fingers that land on it neither take it
    /// over nor end its drag. Returns true (the touch is consumed) while the
    /// body exists; a stale handle is reported and consumes nothing.
    bool drag(BodyId id, const TouchEvent& event, TouchRouter& router, const DisplayObjectPtr& focusObject);
    /// True while some finger drags the body.
    bool isDragged(BodyId id) const;
    /// True while finger `touchId` drags the body.
    bool isDraggedBy(BodyId id, int touchId) const;
    /// Ends any drag of the body and gives its finger's focus back.
    void letGo(BodyId id, TouchRouter& router);

    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }

    /// Advances the world by `dtMs` and moves the objects after their bodies.
    void step(double dtMs);

    /// Content units per Box2D metre.
    static constexpr double UNITS_PER_METRE = 30;

private:
    struct Body {
        b2Body* body;
        DisplayObjectRef object;  // empty for static bodies
        bool hasObject;
        double syncedX, syncedY;  // where we last put the object
    };
    void follow(Body& b);
    void pickUpMovedObjects();
    void endDrag(int touchId);

    std::unique_ptr<b2World> world_;
    b2Body* ground_;
    FrameListener stepper_;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Body> bodies_;
    std::map<int, std::pair<std::uint64_t, b2MouseJoint*>> drags_;  // by finger
    bool paused_ = false;
};

}  // namespace engine
