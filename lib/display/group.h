#pragma once

#include "lib/display/display_object_container.h"

namespace lib::display {

/// A plain container: an empty engine group of its own.
class Group : public DisplayObjectContainer {
public:
    /// An empty group on the stage.
    static std::shared_ptr<Group> create(Stage& stage);

    /// Puts a plain engine object on top of the group without listing it
    /// as a child (a background, a decoration).
    void factoryInsert(const engine::DisplayObjectPtr& object);
    std::string className() const override { return "Group"; }

protected:
    explicit Group(Stage& stage);
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace lib::display
