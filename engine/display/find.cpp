/*
 * Walks a display tree in drawing order and answers questions from that walk: which objects match
 * a tag, what box a subtree fills, which match lies on top. findObjects and shownBounds both
 * collect through forEachObject, and findTopmostShown reads the findObjects list backwards, so its
 * answer depends on the walk going bottom first. shownHit recurses by itself, because a hidden
 * group must be skipped together with everything below it.
 */
#include "engine/display/find.h"

#include <algorithm>

#include "engine/display/image.h"
#include "engine/display/sprite.h"

namespace engine {

void forEachObject(const DisplayObjectPtr& root, const std::function<void(const DisplayObjectPtr&, int)>& fn) {
    std::function<void(const DisplayObjectPtr&, int)> walk = [&](const DisplayObjectPtr& o, int depth) {
        fn(o, depth);
        if (o->kind() != Kind::Group) return;
        // A copy: fn may change the tree.
        const auto children = static_cast<const Group&>(*o).children();
        for (const auto& c : children) walk(c, depth + 1);
    };
    walk(root, 0);
}

std::string picturePath(const DisplayObject& object) {
    if (object.kind() == Kind::Image) return static_cast<const Image&>(object).path();
    if (object.kind() == Kind::Sprite) return static_cast<const Sprite&>(object).sheet().path;
    return "";
}

std::vector<DisplayObjectPtr> findObjects(const DisplayObjectPtr& root, const std::string& tag) {
    // A bare '@' leaves `wanted` empty, which matches every object that has no picture path,
    // groups included.
    const bool byPath = !tag.empty() && tag[0] == '@';
    const std::string wanted = byPath ? tag.substr(1) : tag;
    std::vector<DisplayObjectPtr> found;
    forEachObject(root, [&](const DisplayObjectPtr& o, int) {
        if (byPath ? picturePath(*o) == wanted : o->value == wanted) found.push_back(o);
    });
    return found;
}

Bounds shownBounds(const DisplayObjectPtr& object) {
    if (object->kind() != Kind::Group) return object->contentBounds();
    // Starts inside out, so the first shown child replaces all four limits.
    Bounds b{1e18, 1e18, -1e18, -1e18};
    bool any = false;
    forEachObject(object, [&](const DisplayObjectPtr& o, int) {
        if (o->kind() == Kind::Group || !o->isShown()) return;
        const Bounds c = o->contentBounds();
        b = {std::min(b.xMin, c.xMin), std::min(b.yMin, c.yMin), std::max(b.xMax, c.xMax), std::max(b.yMax, c.yMax)};
        any = true;
    });
    if (any) return b;
    const Point origin = object->localToContent({0, 0});
    return {origin.x, origin.y, origin.x, origin.y};
}

bool shownHit(const DisplayObject& object, Point content) {
    // The visibility of `object` itself is not looked at here; only children are filtered, on the
    // way down.
    if (object.kind() != Kind::Group) return object.hitTest(content);
    for (const auto& c : static_cast<const Group&>(object).children())
        if (c->isVisible && !c->isRemoved() && shownHit(*c, content)) return true;
    return false;
}

DisplayObjectPtr findTopmostShown(const DisplayObjectPtr& root, const std::string& tag) {
    const auto found = findObjects(root, tag);
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if ((*it)->isShown()) return *it;
    return nullptr;
}

}  // namespace engine
