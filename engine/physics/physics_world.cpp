/*
 * Couples display objects to bodies in a Box2D world without gravity. On each frame step() first
 * carries the game's own changes to the objects over to the bodies, then advances the simulation,
 * then writes the new positions back. bodies_ finds a body by its id, and drags_ maps a touch id
 * to the dragged body's id and its mouse joint. Each Body remembers in syncedX and syncedY where
 * its object was last seen, so that a difference means the game moved it.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include "engine/core/stale_handle.h"
#include "engine/display/group.h"
#include "engine/input/touch_router.h"

namespace engine {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// How hard and how stiffly a drag pulls: strong enough to follow a quick
// finger, soft enough that a wall or a crowd of fruit holds it back.
constexpr float DRAG_FORCE_PER_KG = 2500;
constexpr float DRAG_FREQUENCY_HZ = 8;
constexpr float DRAG_DAMPING = 0.9f;

b2Vec2 toWorld(Point p) {
    return {float(p.x / PhysicsWorld::UNITS_PER_METRE), float(p.y / PhysicsWorld::UNITS_PER_METRE)};
}
Point toContent(const b2Vec2& v) { return {v.x * PhysicsWorld::UNITS_PER_METRE, v.y * PhysicsWorld::UNITS_PER_METRE}; }

// An object's x and y are relative to its parent; without a parent they are taken as content
// coordinates.
Point contentPosition(const DisplayObject& o) {
    return o.parent() ? o.parent()->localToContent({o.x, o.y}) : Point{o.x, o.y};
}

}  // namespace

PhysicsWorld::PhysicsWorld(FrameListeners& frames) : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    b2BodyDef def;
    // A default definition gives a static body; it has no shape, so it collides with nothing and
    // serves as the fixed end of the drag joints.
    ground_ = world_->CreateBody(&def);
    stepper_ = FrameListener(frames, [this](double dt) { step(dt); });
}

PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::addStaticRect(double left, double top, double width, double height, StaticRectOptions options) {
    b2BodyDef def;
    def.type = b2_staticBody;
    // Box2D wants the centre and half the size: left 100 and width 40 give centre 120 and half
    // width 20, before the change to metres.
    def.position = toWorld({left + width / 2, top + height / 2});
    b2Body* body = world_->CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(float(width / 2 / UNITS_PER_METRE), float(height / 2 / UNITS_PER_METRE));
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = float(options.friction);
    fixture.restitution = float(options.bounce);
    body->CreateFixture(&fixture);
    const BodyId id{nextId_++};
    // The false flag marks a body without an object, so pickUpMovedObjects() does not take the
    // empty pointer for a vanished object and remove the wall.
    bodies_[id.value] = Body{body, {}, false, 0, 0};
    return id;
}

BodyId PhysicsWorld::addCircle(const DisplayObjectPtr& object, const CircleBodyOptions& options) {
    if (!object) return {};
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = toWorld(contentPosition(*object));
    def.fixedRotation = options.fixedRotation;
    def.linearDamping = float(options.linearDamping);
    // Degrees to radians: 90 becomes about 1.571.
    def.angle = float(object->rotation * b2_pi / 180);
    b2Body* body = world_->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = float(options.radius / UNITS_PER_METRE);
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = float(options.density);
    fixture.friction = float(options.friction);
    fixture.restitution = float(options.bounce);
    body->CreateFixture(&fixture);
    const BodyId id{nextId_++};
    // Starting the synced position at the object's own keeps the next step from seeing a move. The
    // object is held weakly, so the world does not keep it alive.
    bodies_[id.value] = Body{body, object, true, object->x, object->y};
    return id;
}

void PhysicsWorld::removeBody(BodyId id) {
    auto it = bodies_.find(id.value);
    if (it == bodies_.end()) return;
    // The joints go first: DestroyBody() would destroy them along with the body and leave dangling
    // pointers in drags_.
    for (auto d = drags_.begin(); d != drags_.end();) {
        if (d->second.first == id.value) {
            world_->DestroyJoint(d->second.second);
            d = drags_.erase(d);
        } else {
            ++d;
        }
    }
    world_->DestroyBody(it->second.body);
    bodies_.erase(it);
}

Point PhysicsWorld::position(BodyId id) const {
    auto it = bodies_.find(id.value);
    if (it == bodies_.end()) {
        reportStaleHandle("physics", "position", id.value);
        return {};
    }
    return toContent(it->second.body->GetPosition());
}

void PhysicsWorld::setPosition(BodyId id, Point content) {
    auto it = bodies_.find(id.value);
    if (it == bodies_.end()) {
        reportStaleHandle("physics", "setPosition", id.value);
        return;
    }
    b2Body* body = it->second.body;
    // The angle is kept, but both velocities are cleared, so the body does not carry its old
    // motion on from the new place.
    body->SetTransform(toWorld(content), body->GetAngle());
    body->SetLinearVelocity({0, 0});
    body->SetAngularVelocity(0);
    // The object goes exactly where it was sent, not to the body's float copy.
    Body& b = it->second;
    if (auto object = b.object.lock()) {
        const Point local = object->parent() ? object->parent()->contentToLocal(content) : content;
        object->x = b.syncedX = local.x;
        object->y = b.syncedY = local.y;
    }
}

bool PhysicsWorld::isDragged(BodyId id) const {
    for (const auto& [finger, drag] : drags_)
        if (drag.first == id.value) return true;
    return false;
}

bool PhysicsWorld::isDraggedBy(BodyId id, int touchId) const {
    auto d = drags_.find(touchId);
    return d != drags_.end() && d->second.first == id.value;
}

// Ends the drag on this body and gives up the router's focus for the finger that held it. The body
// keeps its velocity.
void PhysicsWorld::letGo(BodyId id, TouchRouter& router) {
    for (auto d = drags_.begin(); d != drags_.end();) {
        if (d->second.first != id.value) {
            ++d;
            continue;
        }
        world_->DestroyJoint(d->second.second);
        router.setFocus(nullptr, d->first);
        d = drags_.erase(d);
    }
}

// Returns false only for an unknown body. A touch that changes nothing, such as a move by a finger
// that does not hold the body, still returns true.
bool PhysicsWorld::drag(BodyId id, const TouchEvent& event, TouchRouter& router, const DisplayObjectPtr& focusObject) {
    auto it = bodies_.find(id.value);
    if (it == bodies_.end()) {
        reportStaleHandle("physics", "drag", id.value);
        return false;
    }
    const b2Vec2 target = toWorld({event.x, event.y});
    switch (event.phase) {
        case TouchPhase::Began: {
            if (isDragged(id)) return true;  // a second finger on it changes nothing
            // If this finger still holds another body, that joint must go first: overwriting its
            // entry would leave the joint in the world with nothing to find it by.
            endDrag(event.id);
            b2Body* body = it->second.body;
            b2MouseJointDef def;
            def.bodyA = ground_;
            def.bodyB = body;
            def.target = target;
            // Scaling by mass gives light and heavy bodies the same greatest acceleration: a 2 kg
            // body gets a limit of 5000.
            def.maxForce = DRAG_FORCE_PER_KG * body->GetMass();
            b2LinearStiffness(def.stiffness, def.damping, DRAG_FREQUENCY_HZ, DRAG_DAMPING, ground_, body);
            // Creating a joint does not wake a sleeping body, which would then not follow the
            // finger.
            body->SetAwake(true);
            drags_[event.id] = {id.value, static_cast<b2MouseJoint*>(world_->CreateJoint(&def))};
            router.setFocus(focusObject, event.id);
            return true;
        }
        case TouchPhase::Moved:
            if (isDraggedBy(id, event.id)) drags_[event.id].second->SetTarget(target);
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (isDraggedBy(id, event.id)) {
                endDrag(event.id);
                router.setFocus(nullptr, event.id);
            }
            return true;
    }
    return true;
}

void PhysicsWorld::endDrag(int touchId) {
    auto d = drags_.find(touchId);
    if (d == drags_.end()) return;
    world_->DestroyJoint(d->second.second);
    drags_.erase(d);
}

// Compares positions within the parent, so moving only the parent does not count as a move of the
// object; the body stays and follow() adjusts the object. Unlike setPosition(), this leaves the
// body's velocity alone.
void PhysicsWorld::pickUpMovedObjects() {
    for (auto it = bodies_.begin(); it != bodies_.end();) {
        Body& b = it->second;
        if (!b.hasObject) {
            ++it;
            continue;
        }
        auto object = b.object.lock();
        if (!object || object->isRemoved()) {
            const BodyId gone{it->first};
            // Step past the entry before removeBody() erases it, which would invalidate the
            // iterator.
            ++it;
            removeBody(gone);
            continue;
        }
        // The game moved the object itself: the body goes where it was put.
        if (object->x != b.syncedX || object->y != b.syncedY) {
            b.body->SetTransform(toWorld(contentPosition(*object)), b.body->GetAngle());
            b.syncedX = object->x;
            b.syncedY = object->y;
        }
        ++it;
    }
}

void PhysicsWorld::follow(Body& b) {
    if (!b.hasObject) return;
    auto object = b.object.lock();
    if (!object) return;
    const Point content = toContent(b.body->GetPosition());
    const Point local = object->parent() ? object->parent()->contentToLocal(content) : content;
    object->x = local.x;
    object->y = local.y;
    // With fixed rotation the object's angle is left to the game.
    if (!b.body->IsFixedRotation()) object->rotation = b.body->GetAngle() * 180 / b2_pi;
    // Copied back from the object, so the exact comparison in pickUpMovedObjects() holds until
    // someone else changes it.
    b.syncedX = object->x;
    b.syncedY = object->y;
}

void PhysicsWorld::step(double dtMs) {
    pickUpMovedObjects();
    // The check comes after the pick-up, so even while paused, bodies of removed objects go and
    // moved objects take their bodies along.
    if (paused_ || dtMs <= 0) return;
    // Box2D counts in seconds: a 16 ms frame is one step of 0.016.
    world_->Step(float(dtMs / 1000), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (auto& [id, b] : bodies_) follow(b);
}

}  // namespace engine
