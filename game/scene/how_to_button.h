#pragma once

#include <string>

#include "engine/app/app.h"

namespace game {

class Settings;

/// The speaker button of a screen for a child who cannot read yet
/// (`img_how_to_btn`, a control of `controls` at `place` in its order):
/// tapped, it says the how-to-play sentences `name` (see howToSound) in the
/// language the grown-up chose for the spoken words, on the how-to channel.
/// The screen stops them when it is left (channel::HOW_TO).
engine::ButtonPtr placeHowToButton(engine::App& app, engine::ControlSet& controls, engine::Group* group,
                                   const Settings& settings, const std::string& name, double x, double y, int place);

}  // namespace game
