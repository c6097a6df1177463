#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "game/match/channels.h"
#include "game/match/match_frame.h"
#include "game/match/side.h"
#include "game/progress/progress.h"
#include "game/scene/pictures.h"
#include "game/settings/settings.h"

namespace game {

struct Level;

/// A level's card on the level menu: its tag, its picture in each artwork
/// family and where it stands (content units; y before an iPad's lift).
struct LevelCard {
    std::string tag;
    std::function<std::string(Artwork)> picture;
    double x = 0;
    double y = 0;
};

/// Makes a level's scene: `human` is the one player's side against the
/// robot, none for two players. The settings outlive the scene.
using LevelMaker =
    std::function<std::unique_ptr<engine::Scene>(engine::App&, Settings&, const Level&, std::optional<Side>)>;

/// Everything the shell knows of one level: the scene registry, the menu,
/// the player selection and the analytics ping are made from it. A new
/// level is a folder of its own and one entry.
struct Level {
    /// What the menu hands the player selection (and the info screen).
    int number = 0;
    /// The scene for two players.
    std::string scene;
    /// The scenes against the robot with the player on the left and on the
    /// right; empty for a level that is for two players only.
    std::string sceneLeft, sceneRight;
    LevelCard card;
    /// Sent with the analytics ping on every entry.
    std::string analyticsEvent;
    /// The music that plays during the match.
    SoundCue music = cue::GAME_MUSIC;
    /// Where the level's own pictures are.
    std::string pictureFolder;
    LevelMaker make;
    /// The name of its how-to-play sentences ("level1", see howToSound); none when empty.
    std::string howTo;
    /// Whether they were said in this run, by any of the level's scenes.
    std::shared_ptr<bool> howToSaid = std::make_shared<bool>(false);
    /// Where its matches and answers are recorded (registerScenes sets it); none: nowhere.
    std::shared_ptr<Progress> progress;

    bool isForTwoOnly() const { return sceneLeft.empty(); }
    /// The scene for a choice of bears, or none when the choice starts no
    /// game (no bear, or one bear on a level for two).
    std::optional<std::string> sceneFor(bool leftChosen, bool rightChosen) const;
};

/// `own` (how a level's scene uses the frame) with what every match takes
/// from its level's entry and the run's settings: the event and whether it
/// may be sent, the music, the spoken words' language, the how-to sentences,
/// where the progress is recorded.
/// `settings` must outlive the frame.
MatchSettings matchSettingsFor(const Level& level, const Settings& settings, MatchSettings own = {});

/// The game's levels, in the order of their cards.
using LevelTable = std::vector<Level>;

/// The three levels every build has.
LevelTable builtInLevels();

/// The level numbered `number`, or null.
const Level* findLevel(const LevelTable& levels, int number);

}  // namespace game
