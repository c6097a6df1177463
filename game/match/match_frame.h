#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "game/match/bear_keys.h"
#include "game/match/channels.h"
#include "game/match/match_level.h"
#include "game/match/side.h"
#include "game/match/spoken_words.h"
#include "game/progress/progress.h"
#include "game/settings/settings.h"

namespace game {

/// What the back key does now: open the pause popup, leave for the level
/// menu, or nothing.
enum class MatchPhase { None, Pause, Finish };

/// A change of the stop and sound buttons, applied at the next frame.
enum class ControlsRequest { None, Enable, Disable };

/// Where the stop button and the sound toggle stand: one of each in both
/// side columns, with the scoreboards (levels 1 and 2), or one in the
/// centre (level 3).
enum class FrameControls { SideColumns, CentreColumn };

/// How a game scene uses the frame.
struct MatchSettings {
    /// Sent with the analytics ping on every entry.
    std::string analyticsEvent;
    /// Whether the ping may go, asked on every entry; empty: always.
    std::function<bool()> analyticsOn;
    /// The music of the match, on the game music channel.
    SoundCue music = cue::GAME_MUSIC;
    bool multitouch = false;
    FrameControls controls = FrameControls::SideColumns;
    /// The one player's side against the computer; none for two players.
    std::optional<Side> human;
    /// From endMatch to the finish popup.
    double celebrationMs = 4000;
    /// False when the level calls celebrate() itself, later (level 3 at
    /// the end of its explosion).
    bool celebrateAtEnd = true;
    /// The ready and go pictures stand this far right of the centre.
    double introOffsetX = 10;
    /// The grown-up's choices: the spoken words' language (none: English),
    /// and whether a switch plays (two players get a set of keys each unless
    /// one does).
    const Settings* gameSettings = nullptr;
    /// The level's how-to-play sentences (howToSound), said before the first
    /// intro of the level in a run (as `howToSaid` records), which waits for
    /// their end; none when empty.
    std::string howTo;
    std::shared_ptr<bool> howToSaid;
    /// The level's number and where its matches, its players' answers and
    /// the time spent in it are recorded; none: nowhere.
    int level = 0;
    Progress* progress = nullptr;
};

/// The frame every game scene runs its match in: entry and exit, the
/// ready/go intro, the stop buttons and the pause popup, the celebration
/// and the finish popup, the in-match sound toggles and the back key.
class MatchFrame {
public:
    static constexpr int INTRO_TICKS = 21;
    static constexpr double INTRO_TICK_MS = 100;

    /// A frame for one game scene; `level` must outlive it. Nothing is
    /// built until enter().
    MatchFrame(engine::App& app, MatchLevel& level, MatchSettings settings);
    ~MatchFrame();
    MatchFrame(const MatchFrame&) = delete;
    MatchFrame& operator=(const MatchFrame&) = delete;

    /// Scene entry: builds the screen (the level's, then the columns),
    /// starts the intro (at the level's first visit in a run, the how-to
    /// sentences it waits for), the per-frame handler and the back key, sets
    /// multitouch and sends the analytics ping.
    void enter();
    /// Scene exit: stops the music and the level, cancels every timer of
    /// the frame, removes the screen and the popups, forgets the scores.
    void exit();

    /// How the scene uses the frame, as given at construction.
    const MatchSettings& settings() const { return settings_; }
    /// The words the questions are written and said in now.
    const WordTable& words() const;
    /// True for the computer's side in a scene against the computer.
    bool isComputer(Side side) const { return settings_.human && *settings_.human != side; }

    /// What the back key would do now; the level sets it as its questions
    /// go live ("pause") and are decided (none).
    MatchPhase matchPhase() const { return visit_ ? visit_->matchPhase : MatchPhase::None; }
    void setMatchPhase(MatchPhase phase) { visit_->matchPhase = phase; }
    /// Asks for the stop and sound buttons to go live or inert at the next frame.
    void requestControls(ControlsRequest request) { visit_->controlsRequest = request; }
    /// Whether the stop and sound buttons act now.
    bool controlsLive() const { return visit_ && visit_->controlsLive; }
    /// Ticks of the running intro, 0 to 21.
    int introTick() const { return visit_ ? visit_->introTick : 0; }
    /// The screen's controls while the scene is shown: the level adds its
    /// own (answers, fruit) beside the frame's stop and sound buttons.
    engine::ControlSet& controls() { return visit_->controls; }

    /// Records a player's answer about `skill` in the progress; the robot's
    /// answers are not the children's and are not kept.
    void recordAnswer(Side side, const Skill& skill, bool right);
    /// As recordAnswer, for each count and fruit a fruit question asks for.
    void recordAnswer(Side side, const FruitQuestion& question, bool right);

    /// A side's points (levels 1 and 2).
    int score(Side side) const { return visit_ ? visit_->scores[sideIndex(side)] : 0; }
    /// Sets a side's points and shows them on its scoreboard.
    void setScore(Side side, int points);

    /// The stop button or the back key in live play: the level freezes,
    /// the controls go inert and the pause popup opens; also while the
    /// how-to sentences are said, which it holds. Does nothing unless play
    /// is live (matchPhase "pause").
    void pauseMatch();
    /// The continue button: the level lets go and play is live again.
    void continueMatch();
    /// The restart button of `popup`: the level resets, scores go to 0 and
    /// the restart intro plays.
    void restartMatch(MatchPopup popup);
    /// The exit button of `popup`: to the level menu.
    void exitMatch(MatchPopup popup);
    /// The match is decided for `winner`: music ducked, the level clears,
    /// the celebration (unless the level brings it later), and the finish
    /// popup after the celebration time.
    void endMatch(Side winner);
    /// Shows the winner's win sprite, the ribbon (unless the computer won),
    /// the loser's picture and plays the win or lose sound.
    void celebrate(Side winner);
    /// Takes the celebration away and opens the finish popup for `winner`.
    void showFinish(Side winner);
    /// The sound toggles: every toggle switches, channel 8 pauses or resumes.
    void soundOff();
    void soundOn();
    /// The back key going down: by matchPhase, pause, leave or nothing.
    void onBackKey();

    /// The finish popup's picture for a scene and winner.
    static std::string finishPicture(std::optional<Side> human, Side winner);

private:
    struct SoundToggle {
        engine::ButtonPtr on;
        engine::ButtonPtr off;
    };

    void buildSideColumn(Side side);
    void buildCentreColumn();
    SoundToggle makeSoundToggle(const std::string& prefix, double x, double y);
    void showToggles(bool off);
    void applyControlsRequest();
    void setControlsLive(bool live);
    void playIntro();
    void playRestartIntro();
    void introAfterHowTo();
    void runIntro(bool restart);
    void introStep(bool restart);
    engine::ButtonPtr popupButton(engine::Group* popup, const char* name, double y, std::function<void()> action);
    void closePopup(engine::GroupPtr& popup);
    void clearCelebration();
    void recordPlayTime();

    // Everything one visit makes, from enter() to exit(), dropped whole.
    struct Visit {
        explicit Visit(engine::App& app);
        ~Visit();
        engine::TimerSet timers;
        engine::TweenSet tweens;
        engine::ControlSet controls;       // the screen's
        engine::ControlSet popupControls;  // the open popup's, above the screen's
        engine::FrameListener frameHandler;
        engine::KeyListener backKey;
        std::unique_ptr<BearKeys> bearKeys;
        engine::GroupPtr group;
        engine::GroupPtr pausePopup;
        engine::GroupPtr finishPopup;
        MatchPhase matchPhase = MatchPhase::None;
        ControlsRequest controlsRequest = ControlsRequest::None;
        bool controlsLive = false;
        bool howToPending = false;  // the first intro waits while the how-to sentences are said
        bool musicOff = false;      // the sound toggles show the music switched off
        int introTick = 0;
        double playCountedFrom = 0;  // the clock when the time in the level was last recorded
        std::array<int, 2> scores{};
        std::array<engine::ImagePtr, 2> scoreImages;
        std::vector<SoundToggle> toggles;
        std::vector<engine::ButtonPtr> centreStops;  // shown only while live
        engine::ImagePtr readyPicture, goPicture;
        std::vector<engine::DisplayObjectPtr> celebration;
    };

    engine::App& app_;
    MatchLevel& level_;
    MatchSettings settings_;
    std::unique_ptr<Visit> visit_;
};

}  // namespace game
