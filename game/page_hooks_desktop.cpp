#include "game/page_hooks.h"

namespace game {

// A desktop run has no page to answer.
void offerToPage(engine::App&) {}

bool pageAsksForLessMotion() { return false; }

}  // namespace game
