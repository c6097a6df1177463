#include "game/match/bear_keys.h"

namespace game {

namespace {

engine::FocusLook bearRing(engine::Color colour, double margin, const char* tag) {
    return {.outline = colour, .edge = {1, 1, 1, 1}, .width = 10, .margin = margin, .tag = tag};
}

}  // namespace

char sideLetterOf(const std::string& tag) {
    const auto cut = tag.find('_');
    if (cut == std::string::npos || cut + 2 >= tag.size() || tag[cut + 2] != '_') return 0;
    return tag[cut + 1];
}

// The red ring stands a little wider, so both show when the two bears
// point at the same thing.
BearKeys::BearKeys(engine::App& app)
    : left_(app, {.next = {"d", "s"}, .previous = {"a", "w"}, .press = {"space"}},
            bearRing({0.15f, 0.45f, 0.95f, 1}, 8, "focus_ring_l"),
            [](const engine::ControlView& c) { return sideLetterOf(c.tag) != 'r'; }),
      right_(app, {.next = {"right", "down"}, .previous = {"left", "up"}, .press = {"enter"}},
             bearRing({0.9f, 0.15f, 0.15f, 1}, 22, "focus_ring_r"),
             [](const engine::ControlView& c) { return sideLetterOf(c.tag) != 'l'; }) {}

}  // namespace game
