/*
 * Builds a push button whose release picks the word table from the settings and the app language
 * and plays the how-to sound for the given name.
 */
#include "game/scene/how_to_button.h"

#include "game/match/channels.h"
#include "game/match/spoken_words.h"
#include "lib/pemlo/appInfo/app_info.h"

namespace game {

engine::ButtonPtr placeHowToButton(engine::App& app, engine::ControlSet& controls, engine::Group* group,
                                   const Settings& settings, const std::string& name, double x, double y, int place) {
    auto button = app.newButton(controls, group,
                                {.defaultFile = "Pic/AllUse/how_to_btn.png",
                                 .overFile = "Pic/AllUse/how_to_btn_over.png",
                                 .onRelease =
                                     [&app, &settings, name] {
                                         // Chosen at each release, not when the button is built.
                                         // The callback holds `app` and `settings` by reference,
                                         // so both must outlive the button; `name` is its own
                                         // copy.
                                         const WordTable& words =
                                             chosenWords(settings, lib::pemlo::AppInfo::language());
                                         play(app.mixer(), cue::HOW_TO, howToSound(words, name));
                                     },
                                 .place = place});
    button->setTag("img_how_to_btn");
    button->x = x;
    button->y = y;
    return button;
}

}  // namespace game
