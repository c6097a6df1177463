#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/group.h"

namespace engine {

/// Calls `fn(object, depth)` for `root` and everything below it, in drawing
/// order (bottom first); depth 0 is the root.
void forEachObject(const DisplayObjectPtr& root, const std::function<void(const DisplayObjectPtr&, int)>& fn);

/// The picture path an object shows (images and sprites), or "".
std::string picturePath(const DisplayObject& object);

/// Every object under `root` whose tag is `tag`, or, when `tag` starts with
/// '@', whose picture path is the rest, in drawing order.
std::vector<DisplayObjectPtr> findObjects(const DisplayObjectPtr& root, const std::string& tag);

/// The on-screen box of an object in content units; a group's is the union
/// of its shown children's boxes (an empty group: the point at its origin).
Bounds shownBounds(const DisplayObjectPtr& object);

/// True when the content point falls on the object or, for a group, on one
/// of its shown children.
bool shownHit(const DisplayObject& object, Point content);

/// The topmost shown object of findObjects, or null.
DisplayObjectPtr findTopmostShown(const DisplayObjectPtr& root, const std::string& tag);

}  // namespace engine
