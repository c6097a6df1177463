/*
 * A container over a fresh engine group that can also take raw engine objects.
 */
#include "lib/display/group.h"

#include "engine/app/app.h"
#include "lib/display/stage.h"
#include "lib/tools/class_lines.h"

namespace lib::display {

Group::Group(Stage& stage) : DisplayObjectContainer(stage, stage.app().display().newGroup()) {}

std::shared_ptr<Group> Group::create(Stage& stage) { return std::shared_ptr<Group>(new Group(stage)); }

// The object bypasses insertChild, so it gets no ADDED and numChildren doesn't count it.
void Group::factoryInsert(const engine::DisplayObjectPtr& object) {
    if (!object) return lines::badArgument(1, "factoryInsert", "userdata", "nil", text());
    group()->insert(object);
}

}  // namespace lib::display
