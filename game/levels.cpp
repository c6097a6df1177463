/*
 * Holds the table of built-in levels and the lookups on it: which scene a choice of sides starts,
 * which entry has a given number, and what a match takes over from its level. Each entry brings
 * its scene names, menu card, music and a function that makes its scene, so a level is described
 * in one place.
 */
#include "game/levels.h"

#include "game/config.h"
#include "game/scene/game1_scene.h"
#include "game/scene/game2_scene.h"
#include "game/scene/game3_scene.h"
#include "game/scene/scene_names.h"
#include "game/settings/setting_list.h"

namespace game {

namespace {

constexpr double CARDS_Y = 0.55 * H;

// The artwork names do not follow the card order: the left card shows
// "level03" and starts level 2, the right one "level02" and level 3.
LevelCard menuCard(const char* tag, const char* artwork, double x) {
    // The function keeps only the pointer to the artwork's name, so the name must outlive the
    // card; the string literals passed below do.
    return {tag, [artwork](Artwork a) { return worded("Pic/Menu/", artwork, a); }, x, CARDS_Y};
}

}  // namespace

// For level 2, both sides give GAME2, the left alone GAME2_L and the right alone GAME2_R. A level
// for two only gives nothing until both are chosen, and no choice never gives a scene.
std::optional<std::string> Level::sceneFor(bool leftChosen, bool rightChosen) const {
    if (leftChosen && rightChosen) return scene;
    if (isForTwoOnly()) return std::nullopt;
    if (leftChosen) return sceneLeft;
    if (rightChosen) return sceneRight;
    return std::nullopt;
}

// Listed as the cards stand from left to right, 2, 1, 3, at x 172.8, 480 and 787.2. A level's
// number is therefore not its index; findLevel() goes by the number. Level 1 names no one-sided
// scenes, and its make ignores the side.
LevelTable builtInLevels() {
    return {
        {.number = 2,
         .scene = scene::GAME2,
         .sceneLeft = scene::GAME2_L,
         .sceneRight = scene::GAME2_R,
         .card = menuCard("img_l_card", "level03", 0.18 * W),
         .analyticsEvent = "P_KT_GAME2",
         .music = cue::GAME_MUSIC,
         .pictureFolder = "Pic/Game2/",
         .make = [](engine::App& app, Settings& settings, const Level& level,
                    std::optional<Side> human) { return std::make_unique<Game2Scene>(app, settings, level, human); },
         .howTo = "level2"},
        {.number = 1,
         .scene = scene::GAME1,
         .card = menuCard("img_c_card", "level01", 0.5 * W),
         .analyticsEvent = "P_KT_GAME1",
         .music = cue::GAME_MUSIC,
         .pictureFolder = "Pic/Game1/",
         .make = [](engine::App& app, Settings& settings, const Level& level,
                    std::optional<Side>) { return std::make_unique<Game1Scene>(app, settings, level); },
         .howTo = "level1"},
        {.number = 3,
         .scene = scene::GAME3,
         .sceneLeft = scene::GAME3_L,
         .sceneRight = scene::GAME3_R,
         .card = menuCard("img_r_card", "level02", 0.82 * W),
         .analyticsEvent = "P_KT_GAME3",
         .music = cue::GAME_MUSIC,
         .pictureFolder = "Pic/Game3/",
         .make = [](engine::App& app, Settings& settings, const Level& level,
                    std::optional<Side> human) { return std::make_unique<Game3Scene>(app, settings, level, human); },
         .howTo = "level3"},
    };
}

// Fills in the level's part on a copy of the caller's settings; fields not set here stay as given.
// The result points to `settings` and to the level's progress without owning them, so both must
// outlive it. Whether analytics are on is read when asked, not now.
MatchSettings matchSettingsFor(const Level& level, const Settings& settings, MatchSettings own) {
    own.analyticsEvent = level.analyticsEvent;
    own.analyticsOn = [&settings] { return settings.get(setting::ANALYTICS); };
    own.music = level.music;
    own.gameSettings = &settings;
    own.howTo = level.howTo;
    own.howToSaid = level.howToSaid;
    own.level = level.number;
    own.progress = level.progress.get();
    return own;
}

// Returns the first match, or null for an unknown number. The pointer leads into `levels`, so it
// is good only while that table exists unchanged.
const Level* findLevel(const LevelTable& levels, int number) {
    for (const Level& level : levels)
        if (level.number == number) return &level;
    return nullptr;
}

}  // namespace game
