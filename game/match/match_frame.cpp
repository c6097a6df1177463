/*
 * Runs the parts of a match that levels share: side or centre controls, how-to sentences, intro,
 * pause and finish popups, celebration and progress records. Everything belonging to one stay on
 * the screen lives in a Visit, made by enter() and dropped by exit(). The level is called back in
 * turn to build its screen, start, freeze, reset and clear. matchPhase decides what the stop
 * button and the back key may do, while requests to switch the controls wait for the next frame.
 */
#include "game/match/match_frame.h"

#include "game/config.h"
#include "game/match/channels.h"
#include "game/match/vocabulary.h"
#include "game/scene/pictures.h"
#include "game/scene/scene_names.h"
#include "game/scene/screen_kit.h"
#include "game/settings/setting_list.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/net/pemlo_cgi_request.h"

namespace game {

namespace {

// The side columns stand at the outer edges: scoreboard, stop button,
// music board with its toggle, top to bottom.
constexpr double LEFT_COLUMN_X = 0.06 * W;
constexpr double RIGHT_COLUMN_X = 0.94 * W;
constexpr double SCOREBOARD_Y = 0.13 * H;
constexpr double SCORE_DROP = 12;  // the number sits a little low on its board
constexpr double SIDE_STOP_Y = 0.27 * H;
constexpr double SIDE_MUSIC_Y = 0.37 * H;
// Level 3's single column, between the two bears' boards.
constexpr double CENTRE_STOP_Y = 0.36 * H;
constexpr double CENTRE_MUSIC_Y = 0.46 * H;

// The stop and sound buttons come after the level's own controls.
constexpr int COLUMN_PLACE = 100;

constexpr double INTRO_SCALE = 0.1;
constexpr double INTRO_GROW_MS = 600;
constexpr double RESTART_GROW_MS = 500;

// Popup buttons stand 0.11 H apart; the finish popup has no continue button, so its two rows start
// lower.
constexpr double PAUSE_CONTINUE_Y = 0.42 * H;
constexpr double PAUSE_RESTART_Y = 0.53 * H;
constexpr double PAUSE_EXIT_Y = 0.64 * H;
constexpr double FINISH_RESTART_Y = 0.46 * H;
constexpr double FINISH_EXIT_Y = 0.57 * H;

const char* STOP_PICTURE = "Pic/Stop/game_stop_btn.png";
const char* SOUND_ON_PICTURE = "Pic/Music/game_sound_btn.png";
const char* SOUND_OFF_PICTURE = "Pic/Music/game_sound_close_btn.png";
const char* MUSIC_BOARD_PICTURE = "Pic/Music/scoreboard_plus.png";

// The three winner animations share these measures; celebrate() copies them and puts in the path
// of the picture it needs.
const engine::SpriteSheet WIN_SHEET_SIZE{"", 330, 255, 2};
const engine::SpriteSheet RIBBON_SHEET{"Pic/AllUse/win_background_animation.png", 350, 420, 4};
constexpr double CELEBRATION_CYCLE_MS = 1000;

// The time is for one whole cycle whatever the number of frames: the ribbon's 4 frames get 250 ms
// each, the winner's 2 get 500 ms each.
engine::SpriteSequence looping(const char* name, int frames) {
    engine::SpriteSequence s;
    s.name = name;
    s.start = 1;
    s.count = frames;
    s.timeMs = CELEBRATION_CYCLE_MS;
    s.loopCount = 0;
    return s;
}

}  // namespace

// Makes the scene's group at once; the popup groups stay null until pauseMatch() or showFinish()
// opens them.
MatchFrame::Visit::Visit(engine::App& app)
    : timers(app.timers()),
      tweens(app.tweens()),
      controls(app.controls(), app.touches()),
      popupControls(app.controls(), app.touches(), true),
      group(app.display().newGroup()) {}

// Takes whatever is still on the display off it, including a popup left open by exitMatch().
// Groups that were never opened or are already closed are null and skipped.
MatchFrame::Visit::~Visit() {
    for (engine::GroupPtr* g : {&pausePopup, &finishPopup, &group})
        if (*g) (*g)->removeSelf();
}

MatchFrame::MatchFrame(engine::App& app, MatchLevel& level, MatchSettings settings)
    : app_(app), level_(level), settings_(std::move(settings)) {}

MatchFrame::~MatchFrame() = default;

// Looked up on each call and not kept, so the spoken words follow the settings as they are when a
// sound starts. A frame without game settings speaks English.
const WordTable& MatchFrame::words() const {
    if (!settings_.gameSettings) return englishWords();
    return chosenWords(*settings_.gameSettings, lib::pemlo::AppInfo::language());
}

// Builds a fresh Visit and starts the how-to or the intro. The columns must exist before the
// controls are switched off and the toggles set, since both of those work through the buttons the
// columns have made.
void MatchFrame::enter() {
    visit_ = std::make_unique<Visit>(app_);
    visit_->playCountedFrom = app_.clock().now();
    level_.buildScreen(*visit_->group);
    if (settings_.controls == FrameControls::SideColumns) {
        buildSideColumn(Side::Left);
        buildSideColumn(Side::Right);
    } else {
        buildCentreColumn();
    }
    setControlsLive(false);
    showToggles(false);  // every visit starts with its music on

    playIntro();
    // The waiting request goes first: playIntro() asks for live controls, and if the sentences end
    // in the same frame, introAfterHowTo() must have the last word and switch them off again.
    visit_->frameHandler = engine::FrameListener(app_.frames(), [this](double) {
        applyControlsRequest();
        // Stopped, not paused: the sentences have been said to the end. A
        // pause opened just as they ended holds the intro until continue.
        if (visit_->howToPending && !visit_->pausePopup &&
            app_.mixer().state(channel::HOW_TO) == engine::ChannelState::Stopped)
            introAfterHowTo();
    });
    app_.touches().setMultitouch(settings_.multitouch);
    visit_->backKey = backKeyListener(app_, [this] { onBackKey(); });
    // Keys for two bears need two players, so a robot match has none. They are also left out while
    // switch mode is on, or when there are no settings to ask.
    if (!settings_.human && settings_.gameSettings && !settings_.gameSettings->get(setting::SWITCH_MODE))
        visit_->bearKeys = std::make_unique<BearKeys>(app_);
    // Without an analyticsOn function the ping is sent; with one, the answer is asked anew at each
    // entry.
    if (!settings_.analyticsOn || settings_.analyticsOn())
        lib::pemlo::PemloCGIRequest::analyticsPing(settings_.analyticsEvent, lib::pemlo::AppInfo::uid());
}

// Leaves in a fixed order: the level's leave() runs while the Visit still exists, and
// recordPlayTime() reads its starting mark from the Visit, so the reset has to come after both.
void MatchFrame::exit() {
    app_.mixer().stop(channel::GAME_MUSIC);
    app_.mixer().stop(channel::HOW_TO);
    level_.leave();
    recordPlayTime();
    visit_.reset();
    app_.touches().setMultitouch(false);  // the menus take one finger at a time
}

void MatchFrame::buildSideColumn(Side side) {
    engine::Display& display = app_.display();
    const double x = side == Side::Left ? LEFT_COLUMN_X : RIGHT_COLUMN_X;
    placeImage(display, visit_->group.get(), "Pic/AllUse/scoreboard.png", sideTag(side, "scoreboard"), x, SCOREBOARD_Y);
    // Kept so that setScore() can swap it. The centre column fills no such slot, and an empty slot
    // is how setScore() and restartMatch() know that the level shows no score.
    visit_->scoreImages[sideIndex(side)] =
        placeImage(display, visit_->group.get(), numberImage(0), sideTag(side, "score"), x, SCOREBOARD_Y + SCORE_DROP);

    // Acts on a tap, and only while play is live.
    auto stop = app_.newButton(visit_->controls, visit_->group.get(),
                               {.defaultFile = STOP_PICTURE,
                                .overFile = pressed(STOP_PICTURE),
                                .onRelease = [this] { pauseMatch(); },
                                .style = engine::TouchStyle::PushTap,
                                .enabled = [this] { return controlsLive(); },
                                .place = COLUMN_PLACE});
    stop->setTag(sideTag(side, "stop"));
    stop->x = x;
    stop->y = SIDE_STOP_Y;

    // Against the computer only the player's column has music.
    if (isComputer(side)) return;
    placeImage(display, visit_->group.get(), MUSIC_BOARD_PICTURE, sideTag(side, "music_board"), x, SIDE_MUSIC_Y);
    // In a match for two both columns get a toggle for the same music; showToggles() keeps the
    // pair alike.
    visit_->toggles.push_back(makeSoundToggle(sideTag(side, ""), x, SIDE_MUSIC_Y));
}

void MatchFrame::buildCentreColumn() {
    engine::Display& display = app_.display();
    // The inert copy keeps the button's look while the live one is hidden.
    placeImage(display, visit_->group.get(), STOP_PICTURE, "img_c_temp_stop", W / 2, CENTRE_STOP_Y);
    auto stop = app_.newButton(visit_->controls, visit_->group.get(),
                               {.defaultFile = STOP_PICTURE,
                                .overFile = pressed(STOP_PICTURE),
                                .onRelease = [this] { pauseMatch(); },
                                .place = COLUMN_PLACE});
    stop->setTag("img_c_stop");
    stop->x = W / 2;
    stop->y = CENTRE_STOP_Y;
    // This button has no enabled test like the side columns' ones. It is switched by being shown
    // and hidden, so it must be in the list setControlsLive() goes through.
    visit_->centreStops.push_back(stop);
    placeImage(display, visit_->group.get(), MUSIC_BOARD_PICTURE, "img_c_music_board", W / 2, CENTRE_MUSIC_Y);
    visit_->toggles.push_back(makeSoundToggle("img_c_", W / 2, CENTRE_MUSIC_Y));
}

// Puts two buttons on the same spot, of which showToggles() shows one at a time. The prefix ends
// in an underscore in the centre column, giving tags such as "img_c_music_btn".
MatchFrame::SoundToggle MatchFrame::makeSoundToggle(const std::string& prefix, double x, double y) {
    SoundToggle toggle;
    // Both act on a tap, and only while play is live.
    auto button = [this](const char* picture, std::function<void()> action) {
        return app_.newButton(visit_->controls, visit_->group.get(),
                              {.defaultFile = picture,
                               .overFile = pressed(picture),
                               .onRelease = std::move(action),
                               .style = engine::TouchStyle::PushTap,
                               .enabled = [this] { return controlsLive(); },
                               .place = COLUMN_PLACE});
    };
    // The button shown while the music is on is the one that turns it off, and the other way
    // round.
    toggle.on = button(SOUND_ON_PICTURE, [this] { soundOff(); });
    toggle.off = button(SOUND_OFF_PICTURE, [this] { soundOn(); });
    toggle.on->setTag(prefix + "music_btn");
    toggle.off->setTag(prefix + "music_close_btn");
    for (auto* b : {&toggle.on, &toggle.off}) {
        (*b)->x = x;
        (*b)->y = y;
    }
    return toggle;
}

// Changes the buttons and the remembered state but not the mixer; soundOff() and soundOn() do
// that. The last intro step reads musicOff to decide whether the music may be heard.
void MatchFrame::showToggles(bool off) {
    visit_->musicOff = off;
    for (SoundToggle& t : visit_->toggles) {
        t.on->isVisible = !off;
        t.off->isVisible = off;
    }
}

void MatchFrame::applyControlsRequest() {
    if (visit_->controlsRequest == ControlsRequest::None) return;
    setControlsLive(visit_->controlsRequest == ControlsRequest::Enable);
    visit_->controlsRequest = ControlsRequest::None;
}

// Takes effect at once, unlike a request, which waits for the frame handler. Side buttons ask
// controlsLive() when tapped, so nothing about them needs changing here.
void MatchFrame::setControlsLive(bool live) {
    visit_->controlsLive = live;
    for (auto& stop : visit_->centreStops) stop->isVisible = live;  // acts on release; shown only while live
}

// Shows a score by replacing its number picture. With the old one at index 5, the new one joins at
// the end of the group, the old one leaves, and the insert puts the new one at 5, so the drawing
// order stays as it was.
void MatchFrame::setScore(Side side, int points) {
    visit_->scores[sideIndex(side)] = points;
    engine::ImagePtr& shown = visit_->scoreImages[sideIndex(side)];
    if (!shown) return;  // this level keeps no score
    const int at = visit_->group->indexOf(shown.get());
    auto fresh = placeImage(app_.display(), visit_->group.get(), numberImage(points), shown->value, shown->x, shown->y);
    shown->removeSelf();
    visit_->group->insert(std::size_t(at), fresh);
    shown = fresh;
}

void MatchFrame::playIntro() {
    // Goes straight to the intro when the level has no sentences, no flag to remember them by, or
    // has said them already. The flag is set as they start, so leaving halfway does not bring them
    // back on the next visit.
    if (settings_.howTo.empty() || !settings_.howToSaid || *settings_.howToSaid) return runIntro(false);
    // The level's first visit in a run says how to play it before anything
    // else is said; the intro waits for the end of it. Meanwhile the stop
    // button and the back key hold the sentences as they hold live play.
    *settings_.howToSaid = true;
    play(app_.mixer(), cue::HOW_TO, howToSound(words(), settings_.howTo));
    visit_->howToPending = true;
    // Phase Pause means that the match may be paused, not that it is: pauseMatch() and the back
    // key act in this phase alone.
    visit_->matchPhase = MatchPhase::Pause;
    requestControls(ControlsRequest::Enable);
}

// Undoes what playIntro() set up for the sentences, then starts the first intro. Clearing
// howToPending keeps the frame handler from starting it a second time.
void MatchFrame::introAfterHowTo() {
    visit_->howToPending = false;
    visit_->matchPhase = MatchPhase::None;
    setControlsLive(false);
    runIntro(false);
}

void MatchFrame::playRestartIntro() { runIntro(true); }

// Counts its own ticks from zero, so a restart runs through the same steps as the first intro.
void MatchFrame::runIntro(bool restart) {
    visit_->introTick = 0;
    visit_->timers.repeat(INTRO_TICK_MS, INTRO_TICKS, [this, restart](int) { introStep(restart); });
}

// One tick of the intro: "ready" shows from tick 1 to 10, "go" from 11 to 20, and the last tick
// hands over to the level. A restart differs in its growing time, its handling of the music and
// the level method it ends with.
void MatchFrame::introStep(bool restart) {
    ++visit_->introTick;
    engine::Mixer& mixer = app_.mixer();
    const double growMs = restart ? RESTART_GROW_MS : INTRO_GROW_MS;
    auto grow = [&](const engine::ImagePtr& picture) {
        picture->isVisible = true;
        visit_->tweens.to(picture, {.xScale = 1, .yScale = 1}, {.timeMs = growMs});
    };
    switch (visit_->introTick) {
        case 1: {
            auto make = [&](const char* path, const char* tag) {
                auto p =
                    placeImage(app_.display(), visit_->group.get(), path, tag, W / 2 + settings_.introOffsetX, H / 2);
                // Both start at a tenth of their size and hidden; grow() shows one and brings it
                // to full size.
                p->xScale = p->yScale = INTRO_SCALE;
                p->isVisible = false;
                return p;
            };
            visit_->readyPicture = make("Pic/Begin/ready.png", "img_c_ready");
            visit_->goPicture = make("Pic/Begin/go.png", "img_c_go");
            // On a restart the music channel is still in use from the match before, so it is
            // hushed under the words and raised again on the last tick. Before a first match no
            // music has started.
            if (restart) setVolumeUnlessPaused(mixer, channel::GAME_MUSIC, volume::SILENT);
            play(mixer, cue::READY, beginSound(words(), "ready"));
            grow(visit_->readyPicture);
            break;
        }
        case 10: visit_->readyPicture->isVisible = false; break;
        case 11:
            play(mixer, cue::GO, beginSound(words(), "go"));
            grow(visit_->goPicture);
            break;
        case 20: visit_->goPicture->isVisible = false; break;
        // Removes both pictures and drops the handles before the level takes over, so the next
        // intro makes its own.
        case INTRO_TICKS:
            visit_->readyPicture->removeSelf();
            visit_->goPicture->removeSelf();
            visit_->readyPicture.reset();
            visit_->goPicture.reset();
            if (restart) {
                setVolumeUnlessPaused(mixer, channel::GAME_MUSIC, volume::GAME_MUSIC);
                level_.restartPlay();
            } else {
                level_.startMatch();
                play(mixer, settings_.music);
                if (visit_->musicOff) mixer.pause(channel::GAME_MUSIC);  // switched off while the how-to was said
            }
            break;
        default: break;
    }
}

// One name gives both file and tag: "exit_btn" becomes "Pic/Pause/exit_btn.png" and
// "img_c_exit_btn". Both popups take their buttons from the same folder.
engine::ButtonPtr MatchFrame::popupButton(engine::Group* popup, const char* name, double y,
                                          std::function<void()> action) {
    const std::string picture = std::string("Pic/Pause/") + name + ".png";
    auto button =
        app_.newButton(visit_->popupControls, popup,
                       {.defaultFile = picture, .overFile = pressed(picture), .onRelease = std::move(action)});
    button->setTag(std::string("img_c_") + name);
    button->x = W / 2;
    button->y = y;
    return button;
}

// Clears the popup's controls along with its picture. The handle must end up null, because the
// frame handler takes a non-null pausePopup as a pause still open. Does nothing when the popup is
// not open.
void MatchFrame::closePopup(engine::GroupPtr& popup) {
    if (!popup) return;
    visit_->popupControls.clear();
    popup->removeSelf();
    popup.reset();
}

void MatchFrame::pauseMatch() {
    // Only live play pauses: a stop tap in the frame after a decided
    // question would otherwise open a popup over the pending next question.
    if (visit_->matchPhase != MatchPhase::Pause) return;
    if (!visit_->howToPending) level_.freeze();  // before the intro the level has nothing going
    // Held and not stopped, so that continueMatch() can pick the sentences up where they were.
    app_.mixer().pause(channel::HOW_TO);
    requestControls(ControlsRequest::Disable);
    visit_->pausePopup = app_.display().newGroup();  // above the scene's group
    placeImage(app_.display(), visit_->pausePopup.get(), "Pic/Pause/stop_ppout.png", "img_c_pause_popup", W / 2, H / 2);
    popupButton(visit_->pausePopup.get(), "continue_btn", PAUSE_CONTINUE_Y, [this] { continueMatch(); });
    popupButton(visit_->pausePopup.get(), "restart_btn", PAUSE_RESTART_Y, [this] { restartMatch(MatchPopup::Pause); });
    popupButton(visit_->pausePopup.get(), "exit_btn", PAUSE_EXIT_Y, [this] { exitMatch(MatchPopup::Pause); });
    // With the popup open, another stop tap or the back key finds no live play and does nothing.
    visit_->matchPhase = MatchPhase::None;
}

// Reverses pauseMatch() step by step. The level is unfrozen under the same condition as it was
// frozen, so a pause during the how-to never reaches it.
void MatchFrame::continueMatch() {
    play(app_.mixer(), cue::CLICK);
    if (!visit_->howToPending) level_.unfreeze();
    app_.mixer().resume(channel::HOW_TO);
    requestControls(ControlsRequest::Enable);
    closePopup(visit_->pausePopup);
    visit_->matchPhase = MatchPhase::Pause;
}

// Restarts from either popup. During the how-to there is no match to reset, so the first intro
// plays and ends in startMatch(); otherwise the level is reset, the scores return to 0 and the
// restart intro ends in restartPlay().
void MatchFrame::restartMatch(MatchPopup popup) {
    if (popup == MatchPopup::Finish) app_.mixer().stop(channel::FINISH);
    play(app_.mixer(), cue::CLICK);
    app_.mixer().stop(channel::HOW_TO);
    if (visit_->howToPending) {  // no match has begun yet: its intro plays now
        closePopup(visit_->pausePopup);
        return introAfterHowTo();
    }
    level_.resetForRestart(popup);
    if (visit_->scoreImages[0]) {
        setScore(Side::Left, 0);
        setScore(Side::Right, 0);
    }
    closePopup(popup == MatchPopup::Pause ? visit_->pausePopup : visit_->finishPopup);
    visit_->matchPhase = MatchPhase::None;
    playRestartIntro();
}

// Leaves the popup open; the Visit's destructor takes it off the display.
void MatchFrame::exitMatch(MatchPopup popup) {
    if (popup == MatchPopup::Finish) app_.mixer().stop(channel::FINISH);
    play(app_.mixer(), cue::CLICK);
    app_.scenes().gotoScene(scene::MENU);
}

// Closes a decided match. The phase changes first, so the back key does nothing until the finish
// popup is up. The level clears its things before the celebration is placed, and the popup waits
// for celebrationMs even when nothing is celebrated.
void MatchFrame::endMatch(Side winner) {
    visit_->matchPhase = MatchPhase::None;
    setVolumeUnlessPaused(app_.mixer(), channel::GAME_MUSIC, volume::SILENT);
    level_.clearForEnd(winner);
    requestControls(ControlsRequest::Disable);
    if (settings_.progress) settings_.progress->recordMatch(settings_.level);
    recordPlayTime();
    if (settings_.celebrateAtEnd) celebrate(winner);
    visit_->timers.after(settings_.celebrationMs, [this, winner] { showFinish(winner); });
}

// The robot's answers are left out, so the progress tells of children alone. In a match for two,
// both sides go into the same record.
void MatchFrame::recordAnswer(Side side, const Skill& skill, bool right) {
    if (settings_.progress && !isComputer(side)) settings_.progress->recordAnswer(skill, right);
}

void MatchFrame::recordAnswer(Side side, const FruitQuestion& question, bool right) {
    if (settings_.progress && !isComputer(side)) settings_.progress->recordQuestion(question, right);
}

// Adds the time since the last mark and moves the mark, so endMatch() and exit() count nothing
// twice. Entered at 0, decided at 60 and left at 75, a visit adds 60 and then 15. Intro and pauses
// count too.
void MatchFrame::recordPlayTime() {
    const double now = app_.clock().now();
    if (settings_.progress) settings_.progress->addPlayTime(now - visit_->playCountedFrom);
    visit_->playCountedFrom = now;
}

// Shows the winner, a ribbon unless the robot won, and the loser if the level's layout has a place
// for one. Each goes into the celebration list, from which clearCelebration() removes it.
void MatchFrame::celebrate(Side winner) {
    engine::Display& display = app_.display();
    const CelebrationLayout layout = level_.celebrationLayout(winner);
    const bool computerWon = isComputer(winner);
    if (!computerWon) {
        auto ribbon = display.newSprite(visit_->group.get(), RIBBON_SHEET, {looping("color_ribbon_animation", 4)});
        ribbon->value = "color_ribbon_animation";
        ribbon->x = layout.ribbon.x;
        ribbon->y = layout.ribbon.y;
        ribbon->play();
        visit_->celebration.push_back(ribbon);
    }
    engine::SpriteSheet winSheet = WIN_SHEET_SIZE;
    winSheet.path = computerWon            ? "Pic/AI/win_robot_bear_animation.png"
                    : winner == Side::Left ? "Pic/AllUse/win_l_bear_animation.png"
                                           : "Pic/AllUse/win_r_bear_animation.png";
    auto win = display.newSprite(visit_->group.get(), winSheet, {looping("win_animation", 2)});
    win->value = sideTag(winner, "win_bear");
    win->x = layout.winner.x;
    win->y = layout.winner.y;
    win->play();
    visit_->celebration.push_back(win);
    if (layout.loser) {
        const Side loser = other(winner);
        const char* picture = isComputer(loser)     ? "Pic/AI/lose_robot_bear.png"
                              : loser == Side::Left ? "Pic/AllUse/lose_b_bear01.png"
                                                    : "Pic/AllUse/lose_r_bear01.png";
        visit_->celebration.push_back(placeImage(display, visit_->group.get(), picture, sideTag(loser, "lose_bear"),
                                                 layout.loser->x, layout.loser->y));
    }
    // Chosen by whether the robot won, so a match between two children ends with the winning sound
    // whichever side wins.
    play(app_.mixer(), computerWon ? cue::LOSE : cue::WIN);
}

void MatchFrame::clearCelebration() {
    for (auto& o : visit_->celebration) o->removeSelf();
    visit_->celebration.clear();
}

// Picks the popup by winner and by the player's side. With the player on the right and the left
// side winning, the robot has won, which gives "gameover_rowin_rlose_popout.png".
std::string MatchFrame::finishPicture(std::optional<Side> human, Side winner) {
    const bool left = winner == Side::Left;
    if (!human) return left ? "Pic/Finish/gameover_bwin_popout.png" : "Pic/Finish/gameover_rwin_popout.png";
    if (*human == Side::Left)
        return left ? "Pic/Finish/gameover_bwin_rolose_popout.png" : "Pic/Finish/gameover_rowin_blose_popout.png";
    return left ? "Pic/Finish/gameover_rowin_rlose_popout.png" : "Pic/Finish/gameover_rwin_rolose_popout.png";
}

// Replaces the celebration with the finish popup; with none shown, the list is empty and clearing
// it does nothing. Phase Finish then lets the back key lead to the menu.
void MatchFrame::showFinish(Side winner) {
    play(app_.mixer(), cue::FINISH);
    clearCelebration();
    level_.clearForFinish();
    visit_->finishPopup = app_.display().newGroup();
    placeImage(app_.display(), visit_->finishPopup.get(), finishPicture(settings_.human, winner), "img_c_finish_popup",
               W / 2, H / 2);
    popupButton(visit_->finishPopup.get(), "restart_btn", FINISH_RESTART_Y,
                [this] { restartMatch(MatchPopup::Finish); });
    popupButton(visit_->finishPopup.get(), "exit_btn", FINISH_EXIT_Y, [this] { exitMatch(MatchPopup::Finish); });
    visit_->matchPhase = MatchPhase::Finish;
}

// Pauses the channel, which also shields it from setVolumeUnlessPaused(): music switched off in
// play keeps its volume through the end and a restart, and soundOn() brings it back at that level.
void MatchFrame::soundOff() {
    app_.mixer().pause(channel::GAME_MUSIC);
    showToggles(true);
}

void MatchFrame::soundOn() {
    app_.mixer().resume(channel::GAME_MUSIC);
    showToggles(false);
}

// Pauses live play or the how-to, and leaves from the finish popup. During the intro, an open
// pause popup or the celebration the phase is None and the key does nothing.
void MatchFrame::onBackKey() {
    if (visit_->matchPhase == MatchPhase::Pause)
        pauseMatch();
    else if (visit_->matchPhase == MatchPhase::Finish)
        app_.scenes().gotoScene(scene::MENU);
}

}  // namespace game
