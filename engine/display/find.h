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

/// The topmost shown object of findObjects, or null.
DisplayObjectPtr findTopmostShown(const DisplayObjectPtr& root, const std::string& tag);

}  // namespace engine
