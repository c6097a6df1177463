#pragma once

#include <map>
#include <vector>

#include "engine/display/group.h"
#include "lib/display/interactive_object.h"

namespace lib::display {

/// A display object that holds others in an engine group, with a child
/// list in layout order (which need not be the drawing order).
class DisplayObjectContainer : public InteractiveObject {
public:
    /// Lets go of its children, which forget it as their parent.
    ~DisplayObjectContainer() override;

    /// Draws `child` on top of this container and appends it to the child
    /// list; it tells the child ADDED. The child leaves the list when it is
    /// later added elsewhere or removed. A missing child prints a line.
    virtual void insert(const DisplayObjectPtr& child);
    /// As insert, with the child at `index` (1-based, clamped) in the list;
    /// it is still drawn on top.
    virtual void insertAt(int index, const DisplayObjectPtr& child);

    /// The number of children in the list.
    int numChildren() const { return int(children_.size()); }
    /// The child at `index` (1-based), or null.
    DisplayObjectPtr getChildAt(int index) const;
    /// A copy of the child list.
    std::vector<DisplayObjectPtr> getChildList() const { return children_; }

    /// Removes every child (each with its own removeSelf), then itself.
    void removeSelf() override;

    /// The wrapped engine group.
    const engine::GroupPtr& group() const { return group_; }

protected:
    DisplayObjectContainer(Stage& stage, engine::GroupPtr group);
    /// Puts the child in, at list place `index` (0-based); `operation` names
    /// the call in printed lines.
    void insertChild(std::size_t index, const DisplayObjectPtr& child, const char* operation);

private:
    void forget(DisplayObject* child);
    engine::GroupPtr group_;
    std::vector<DisplayObjectPtr> children_;
    std::map<DisplayObject*, events::Listener> watchers_;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace lib::display
