#pragma once

#include <string>

#include "engine/app/app.h"

namespace game {

/// The look the grown-ups' check and corner share: a cream panel, brown
/// ink, round honey keys with a darker rim, as the game's own buttons.
namespace grown_up_look {
inline const engine::Color DIM{0.05f, 0.08f, 0.15f, 0.8f};
inline const engine::Color PANEL{1.0f, 0.98f, 0.92f, 1};
inline const engine::Color INK{0.25f, 0.17f, 0.1f, 1};
inline const engine::Color KEY{1.0f, 0.84f, 0.35f, 1};
inline const engine::Color BACK{0.55f, 0.75f, 0.95f, 1};
inline const engine::Color WARNING{0.75f, 0.2f, 0.15f, 1};
inline constexpr const char* FONT = "Helvetica";
}  // namespace grown_up_look

/// The panel colour over the whole screen on `group`, tagged: a grown-up's page.
engine::RectPtr grownUpPage(engine::App& app, engine::Group* group, const std::string& tag);

/// A line of words in the ink colour on `group`, centred on (x, y) and tagged.
engine::TextPtr grownUpLabel(engine::App& app, engine::Group* group, const std::string& words, double size, double x,
                             double y, const std::string& tag, double wrap = 0);

/// A round key of `size` with `caption` on it at (x, y); returns its face,
/// tagged `tag`, which takes the touches (its group, the face's parent,
/// holds rim, face and caption).
engine::DisplayObjectPtr grownUpKey(engine::App& app, engine::Group* group, double x, double y, double size,
                                    const engine::Color& fill, const std::string& tag, const std::string& caption);

}  // namespace game
