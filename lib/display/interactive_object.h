#pragma once

#include "lib/display/alignable_object.h"

namespace lib::display {

/// A display object that takes touches and taps and can hold the stage's
/// touch focus. Listeners of "touch" and "tap" hear the engine's touches
/// on the object as TouchEvents.
class InteractiveObject : public AlignableObject {
public:
    /// Takes its handlers off the engine object.
    ~InteractiveObject() override;

    /// The priority it asks the stage for focus with (1 unless set).
    double focusPriority() const { return focusPriority_; }
    void setFocusPriority(double priority) { focusPriority_ = priority; }
    /// Whether a touch or tap that reaches this object stops here instead
    /// of going on to the objects below (false unless set).
    bool blockTouch() const { return blockTouch_; }
    void setBlockTouch(bool block) { blockTouch_ = block; }

    /// As for any dispatcher; the first "touch" or "tap" listener also
    /// starts listening to the engine object for that kind.
    void addEventListener(std::string_view name, const events::Listener& listener) override;
    /// As for any dispatcher; the engine object is let go of when the last
    /// "touch" or "tap" listener goes.
    void removeEventListener(std::string_view name, const events::Listener& listener) override;

protected:
    using AlignableObject::AlignableObject;

private:
    void listenToEngine(std::string_view name);
    bool listeningTouch_ = false;
    bool listeningTap_ = false;
    double focusPriority_ = 1;
    bool blockTouch_ = false;
};

using InteractiveObjectPtr = std::shared_ptr<InteractiveObject>;

}  // namespace lib::display
