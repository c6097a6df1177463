/*
 * Plays the level's rounds on one screen until the match ends. A flag in match_ asks for a round,
 * and the frame listener then sets the question and fills the tree; from there fingers, taps, the
 * thief and the wither timer change the slots, and baskets are judged by where the fruit lie. A
 * right basket closes judging through pointScored, and a timer then either clears the tree and
 * asks for the next round or ends the match. The thief works on the same slots and question, so
 * the flags in a slot are what keep these parties off each other's fruit.
 */
#include "game/scene/game1_visit.h"

#include <algorithm>
#include <cmath>

#include "game/config.h"
#include "game/match/channels.h"
#include "game/match/switch_grace.h"
#include "game/scene/game1_rules.h"
#include "game/scene/layout.h"
#include "game/scene/screen_kit.h"

namespace game {

namespace {

using game1::basketArea;

constexpr double PICKING_BEAR_X[2] = {0.13 * W, 0.87 * W};
constexpr double PICKING_BEAR_Y = 0.62 * H;
constexpr double BASKET_X[2] = {0.23 * W, 0.77 * W};
constexpr double BASKET_Y = 0.8 * H;

constexpr double FRUIT_MADE_SCALE = 0.4;
constexpr double PICKING_FRUIT_SCALE = 0.8;
constexpr double FRUIT_GROW_MS = 500;
constexpr double FRUIT_SHRUNK_SCALE = 0.1;
constexpr double FRUIT_SHRINK_MS = 500;
// Has to lie between the shrunk scale 0.1 and the made scale 0.4: any lower and a shrunk fruit is
// missed, any higher and one just made would be replaced again.
constexpr double SHRUNK_BELOW = 0.11;  // what the respawn watcher takes for shrunk
constexpr int WITHER_DRAWS = 100000;
// Fixed rotation keeps the fruit upright, and the damping slows one that has been pushed.
constexpr engine::CircleBodyOptions FRUIT_BODY{
    .radius = 25, .density = 10, .friction = 0.3, .bounce = 0.5, .fixedRotation = true, .linearDamping = 10};

constexpr double PICKED_SCALE = 1.0;
constexpr double GLOW_RADIUS = 48;
constexpr engine::Color GLOW_COLOUR{1, 0.95f, 0.45f, 0.7f};
constexpr int LEVEL1_SWITCH_STOPS = game1::SLOT_COUNT + 2;  // the fruit and the two baskets
constexpr int FRUIT_PLACE = -100;                           // the fruit come before the baskets, in the tree's order
constexpr double LANDING_STEP_X = 50;
constexpr double LANDING_STEP_Y = 36;

// 30 refreshes of 100 ms keep the screen this way for 3 seconds.
constexpr int CELEBRATION_REFRESHES = 30;
constexpr double CELEBRATION_REFRESH_MS = 100;
constexpr double RIBBON_X[2] = {0.13 * W, 0.87 * W};
constexpr double RIBBON_Y = 0.62 * H;

// Walls, then the two baskets' posts and floors: left, top, width, height.
struct WallRect {
    double left, top, width, height;
};
// The right basket's four pieces are the left one's moved by 0.54 * W (0.1 to 0.64, 0.334 to
// 0.874), so change both sets together. Whether a fruit counts as inside is decided by
// basketArea(), not by these walls.
constexpr WallRect WALLS[] = {
    {0, 0.1 * H, W, 10},
    {0, 0.9 * H, W, 10},
    {0, 0.1 * H, 10, 0.8 * H},
    {0.993 * W, 0.1 * H, 10, 0.8 * H},
    {0.1 * W, 0.75 * H, 29, 100},
    {0.334 * W, 0.75 * H, 29, 100},
    {0.1 * W, 0.8 * H, 0.256 * W, 10},
    {0.1 * W, 0.85 * H, 0.256 * W, 10},
    {0.64 * W, 0.75 * H, 29, 100},
    {0.874 * W, 0.75 * H, 29, 100},
    {0.64 * W, 0.8 * H, 0.256 * W, 10},
    {0.64 * W, 0.85 * H, 0.256 * W, 10},
};

}  // namespace

Game1Visit::Backdrop::Backdrop(engine::Display& display, engine::Group& group) {
    placeImage(display, &group, "Pic/Game1/level01_background.jpg", "img_bg", W / 2, H / 2);
    placeImage(display, &group, "Pic/Game1/level01_wood.jpg", "img_tree", W / 2, H / 2);
}

// The thief keeps references to slots_ and question_, so a new round must assign to them in place
// for him to see it. His hooks capture this, which ties them to the visit's address.
Game1Visit::Game1Visit(engine::App& app, MatchFrame& frame, engine::Group& group, const AgePace& pace)
    : app_(app),
      frame_(frame),
      group_(group),
      world_(app.frames()),
      timers_(app.timers()),
      speech_(app.timers(), app.mixer()),
      backdrop_(app.display(), group),
      board_(app, group, MenuLayout::forModel(app.system().deviceInfo().model)),
      slots_(game1::SLOT_COUNT),
      thief_(app, group, slots_, question_, pace.thiefStepMs,
             {.playing = [this] { return playing(); },
              .seize = [this](int slot) { seize(slot); },
              .judge = [this](Side basket) { judgeBasket(basket); },
              .respawn = [this](int slot) { respawnSlot(slot); }}),
      // A switch player's ring takes up to a whole scan to reach a fruit, and
      // as long again to bring it to a basket: the thief comes a whole scan
      // less often, so a fruit picked is seldom taken on its way.
      thiefRollMs_(THIEF_ROLL_MS + switchGraceMs(frame.settings().gameSettings, LEVEL1_SWITCH_STOPS)) {
    buildWalls();
    buildSide(Side::Left);
    buildSide(Side::Right);
    // Fruit go between the baskets and their masks, so one in a basket shows inside it.
    for (Side side : {Side::Left, Side::Right})
        at(side).basketMask = placeImage(app.display(), &group, "Pic/Game1/big_basket_mask.png",
                                         sideTag(side, "basket_mask"), BASKET_X[sideIndex(side)], BASKET_Y);
    // The board hangs in front of the tree: a fruit pushed up behind it
    // never hides the question.
    board_.toFront();
    // Behind every fruit (they go in just before the masks), above the tree.
    glow_ = engine::Circle::create(GLOW_RADIUS);
    glow_->fill = GLOW_COLOUR;
    glow_->isVisible = false;
    group.insert(std::size_t(group.indexOf(at(Side::Left).basketMask.get())), glow_);
}

// ---- the screen ----

void Game1Visit::buildWalls() {
    for (const WallRect& r : WALLS)
        world_.addStaticRect(r.left, r.top, r.width, r.height, {.friction = 0, .bounce = 0});
}

// The four bear pictures of a side lie on one spot and are swapped by visibility alone; at first
// only bear1 shows.
void Game1Visit::buildSide(Side side) {
    engine::Display& display = app_.display();
    const std::size_t i = sideIndex(side);
    const bool left = side == Side::Left;
    auto bear = [&](const char* leftPath, const char* rightPath, const char* thing) {
        return placeImage(display, &group_, left ? leftPath : rightPath, sideTag(side, thing), PICKING_BEAR_X[i],
                          PICKING_BEAR_Y);
    };
    BearSide& s = at(side);
    s.bear1 = bear("Pic/Game1/b_bear01.png", "Pic/Game1/r_bear01.png", "bear1");
    s.bear2 = bear("Pic/Game1/b_bear02.png", "Pic/Game1/r_bear02.png", "bear2");
    s.rightBear = bear("Pic/Game1/b_answer_bear_right.png", "Pic/Game1/r_answer_bear_right.png", "right_bear");
    s.wrongBear = bear("Pic/Game1/b_answer_bear_wrong.png", "Pic/Game1/r_answer_bear_wrong.png", "wrong_bear");
    s.bear2->isVisible = s.rightBear->isVisible = s.wrongBear->isVisible = false;
    baskets_[i] =
        placeImage(display, &group_, "Pic/Game1/big_basket.png", sideTag(side, "basket"), BASKET_X[i], BASKET_Y);
    // Comes after the basket image is stored, because the control is registered on baskets_[i].
    addBasketControl(side);
}

// Reads whether an answer bear is visible, so callers show or hide that one first and call this
// afterwards; the other way round the bear at rest would be set from the old state.
void Game1Visit::showBear(Side side, bool overBasket) {
    // A right or wrong bear stands in for the bear at rest, never beside it.
    BearSide& s = at(side);
    const bool answering = s.rightBear->isVisible || s.wrongBear->isVisible;
    s.bear1->isVisible = !answering && !overBasket;
    s.bear2->isVisible = !answering && overBasket;
}

void Game1Visit::showBearsAtRest() {
    for (BearSide& s : sides_) {
        s.bear1->isVisible = true;
        s.bear2->isVisible = s.rightBear->isVisible = s.wrongBear->isVisible = false;
    }
}

// ---- the frame's moments ----

void Game1Visit::startMatch() {
    for (Side side : {Side::Left, Side::Right}) frame_.setScore(side, 0);
    // The round itself starts from everyFrame(), once the listener set up next runs.
    match_ = {.roundPending = true};
    roundWatch_ = engine::FrameListener(app_.frames(), [this](double) { everyFrame(); });
    witherTimer_ = timers_.repeat(WITHER_MS, engine::FOREVER, [this](int) { witherOne(); });
    thiefTimer_ = timers_.repeat(thiefRollMs_, engine::FOREVER, [this](int) { thief_.roll(); });
}

// The frame listener and both round timers from startMatch() still exist at this point, so a
// restart only asks for a round and resumes them. Making them again would be a second setup of the
// same things.
void Game1Visit::restartPlay() {
    match_.roundPending = true;
    resumeRoundTimers();
}

// Holds the wither and thief-roll timers but not a thief sequence already begun. A fruit regrown
// meanwhile is made untouchable, since makeFruit() looks at frozen, and unfreeze() then hands it
// back.
void Game1Visit::freeze() {
    match_.frozen = true;
    speech_.pause();
    pauseRoundTimers();
    for (int i = 0; i < game1::SLOT_COUNT; ++i) setTouchable(i, false);
}

void Game1Visit::unfreeze() {
    match_.frozen = false;
    speech_.resume();
    resumeRoundTimers();
    // The thief's choice stays out of reach; a withering fruit is on its way out.
    for (int i = 0; i < game1::SLOT_COUNT; ++i) {
        const FruitSlot& s = slots_[std::size_t(i)];
        if (!s.isEmpty() && !s.stolen && !s.withering) setTouchable(i, true);
    }
}

void Game1Visit::resetForRestart() {
    // Stopped before the fruit go, so no later step of his works on an emptied slot.
    thief_.stop();
    speech_.stop();
    removeAllFruit();
    showBearsAtRest();
    board_.clear();
    match_ = {};  // the restart intro ends with the next round
}

// Empties the screen for the celebration but keeps the visit alive, since the frame still asks it
// for the layout and the score refresh below runs on its timers.
void Game1Visit::clearForEnd(Side winner) {
    pauseRoundTimers();
    speech_.stop();
    thief_.stop();
    board_.clear();
    removeAllFruit();
    for (BearSide& s : sides_)
        s.bear1->isVisible = s.bear2->isVisible = s.rightBear->isVisible = s.wrongBear->isVisible = false;
    // The bears stay away and the winner's score stays up while the celebration plays.
    timers_.repeat(CELEBRATION_REFRESH_MS, CELEBRATION_REFRESHES, [this, winner](int) {
        for (BearSide& s : sides_) s.rightBear->isVisible = s.bear1->isVisible = false;
        frame_.setScore(winner, frame_.score(winner));
    });
}

CelebrationLayout Game1Visit::celebrationLayout(Side winner) const {
    const std::size_t w = sideIndex(winner);
    const std::size_t l = sideIndex(other(winner));
    return {
        {PICKING_BEAR_X[w], PICKING_BEAR_Y}, {RIBBON_X[w], RIBBON_Y}, engine::Point{PICKING_BEAR_X[l], PICKING_BEAR_Y}};
}

// ---- the round ----

void Game1Visit::everyFrame() {
    // Starting a round only here gives startMatch(), restartPlay() and nextRound() one common way
    // in. The picked fruit is checked last, so the glow follows what the steps before it left in
    // the slots.
    if (match_.roundPending) startRound();
    watchRespawns();
    keepPickedInReach();
}

void Game1Visit::startRound() {
    match_.roundPending = false;
    match_.pointScored = false;
    frame_.requestControls(ControlsRequest::Enable);
    // Chosen before the board, the speech and the tree, which all read it.
    question_ = chooseFruitQuestion(app_.random(), game1::DRAWS_PER_TERM);
    board_.show(question_, frame_.words());
    speech_.speakQuestion(question_, frame_.words());
    fillTree();
    frame_.setMatchPhase(MatchPhase::Pause);
}

// Lists the 25 kinds first, random fillers and then the asked fruit, and deals them out to random
// places. With 5 asked fruit there are 20 fillers. A filler may happen to be an asked kind, so the
// tree starts with at least as many of each as the question needs.
void Game1Visit::fillTree() {
    std::vector<int> kinds;
    const int fillers = game1::SLOT_COUNT - question_.total();
    for (int i = 0; i < fillers; ++i) kinds.push_back(app_.random().range(1, FRUIT_KINDS));
    for (const FruitTerm& t : question_.terms) kinds.insert(kinds.end(), std::size_t(t.count), t.fruit);

    std::array<bool, game1::SLOT_COUNT> taken{};
    for (int slot = 0; slot < game1::SLOT_COUNT; ++slot) {
        int position = -1;
        for (int draw = 0; draw < game1::POSITION_DRAWS && position < 0; ++draw) {
            const int p = app_.random().range(1, game1::SLOT_COUNT) - 1;
            if (!taken[std::size_t(p)]) position = p;
        }
        // Past the bound the first free place is taken, so no fruit is lost.
        for (int p = 0; position < 0 && p < game1::SLOT_COUNT; ++p)
            if (!taken[std::size_t(p)]) position = p;
        taken[std::size_t(position)] = true;
        // Overwrites the slot without taking down an image or body, so the tree must be empty by
        // now; nextRound() and resetForRestart() see to that with removeAllFruit().
        slots_[std::size_t(slot)] = {};
        slots_[std::size_t(slot)].home = game1::TREE_POSITIONS[std::size_t(position)];
        makeFruit(slot, kinds[std::size_t(slot)], slots_[std::size_t(slot)].home);
    }
}

// Counts the fruit by their present position, not by inBasket, so one that was pushed in or out is
// judged where it lies. It can be called at any time and for either side; a basket that does not
// match simply changes nothing.
void Game1Visit::judgeBasket(Side side) {
    // Behind the pause popup only the thief can judge; a point there would
    // start the next round under the popup.
    if (match_.pointScored || match_.frozen) return;
    std::vector<std::string> kinds;
    for (const FruitSlot& s : slots_)
        if (!s.isEmpty() && basketArea(side).contains(s.position())) kinds.push_back(s.kind());
    if (game1::basketAnswers(question_, kinds)) scorePoint(side);
}

// Only an unasked kind is turned away. An asked fruit stays even when the basket already holds too
// many of it, and the player has to drag it out again.
void Game1Visit::rejectIfWrong(int slot, Side basket) {
    FruitSlot& s = slots_[std::size_t(slot)];
    if (s.isEmpty() || game1::isAsked(question_, s.kind())) return;
    // The fruit may still be shrinking from an earlier rejection, perhaps in the other basket;
    // that one's bear has to go before rejectedIn is overwritten.
    endRejection(slot);
    play(app_.mixer(), cue::WRONG);
    frame_.recordAnswer(basket, {SkillKind::Fruit, fruitNamed(s.kind())}, false);
    s.rejectedIn = basket;
    at(basket).wrongBear->isVisible = true;
    showBear(basket, false);
    // Ends a growing or moving tween first, which would otherwise pull against the shrinking.
    app_.tweens().cancelAll(*s.image);
    tweens_.to(s.image, {.xScale = FRUIT_SHRUNK_SCALE, .yScale = FRUIT_SHRUNK_SCALE},
               {.timeMs = FRUIT_SHRINK_MS, .onComplete = [this, slot, basket] {
                    endRejection(slot);
                    // Only a request: the fruit itself is replaced by watchRespawns(), which finds
                    // it by its scale.
                    match_.respawnRequests[sideIndex(basket)] = true;
                }});
}

void Game1Visit::endRejection(int slot) {
    // Also called when a new shrink cancels this one, whose completion would
    // otherwise never take the wrong bear away.
    FruitSlot& s = slots_[std::size_t(slot)];
    if (!s.rejectedIn) return;
    const Side basket = *s.rejectedIn;
    s.rejectedIn.reset();
    at(basket).wrongBear->isVisible = false;
    showBear(basket, false);
}

// Closes the round. pointScored is set first because judgeBasket(), release() and pick() all check
// it, so one round cannot give a second point; it stays set until startRound().
void Game1Visit::scorePoint(Side side) {
    match_.pointScored = true;
    frame_.setMatchPhase(MatchPhase::None);
    frame_.requestControls(ControlsRequest::Disable);
    const int score = frame_.score(side) + 1;
    frame_.setScore(side, score);
    frame_.recordAnswer(side, question_, true);
    at(side).rightBear->isVisible = true;
    // Called once the right bear is visible, so that it hides the resting one.
    showBear(side, false);
    play(app_.mixer(), cue::RIGHT);
    if (score >= game1::WINNING_SCORE) match_.over = true;

    pauseRoundTimers();
    // Comes before the clearing below, which also takes the fruit he had marked stolen.
    thief_.stop();
    // Only the scorer's basket stays filled; a fruit shrinking elsewhere goes
    // with its wrong bear.
    for (int i = 0; i < game1::SLOT_COUNT; ++i) {
        const FruitSlot& s = slots_[std::size_t(i)];
        if (s.isEmpty()) continue;
        if (s.stolen || !basketArea(side).contains(s.position())) removeFruit(i);
    }
    // Removing a fruit does not end its rejection, so the wrong bears are hidden here directly.
    for (Side s : {Side::Left, Side::Right}) {
        at(s).wrongBear->isVisible = false;
        showBear(s, false);
    }
    timers_.after(AFTER_POINT_MS, [this, side] { afterPoint(side); });
}

// With three points to win, 2 to 1 leads to another round and 3 to 1 ends the match for the side
// that just scored.
void Game1Visit::afterPoint(Side side) {
    if (frame_.score(Side::Left) < game1::WINNING_SCORE && frame_.score(Side::Right) < game1::WINNING_SCORE)
        nextRound();
    else
        frame_.endMatch(side);
}

void Game1Visit::nextRound() {
    speech_.stop();
    board_.clear();
    removeAllFruit();
    for (Side side : {Side::Left, Side::Right}) {
        // Hidden before showBear(), which would otherwise still take the bear for answering and
        // keep the resting one away.
        at(side).rightBear->isVisible = false;
        showBear(side, false);
    }
    resumeRoundTimers();
    // The tree is already empty here, as fillTree() needs; the new round follows from
    // everyFrame().
    match_.roundPending = true;
}

// Pauses these two by id instead of the whole timer set, because the set also carries the
// after-point and celebration timers, which have to run while these rest.
void Game1Visit::pauseRoundTimers() {
    app_.timers().pause(witherTimer_);
    app_.timers().pause(thiefTimer_);
}

void Game1Visit::resumeRoundTimers() {
    app_.timers().resume(witherTimer_);
    app_.timers().resume(thiefTimer_);
}

// ---- the fruit ----

void Game1Visit::makeFruit(int slot, int fruit, engine::Point where) {
    // The slot's home must be set and its old fruit removed before this. Kinds count from 1, so
    // fruit 1 reads entry 0 of both the image and the name list, and those lists have to keep the
    // same order.
    FruitSlot& s = slots_[std::size_t(slot)];
    const engine::Point home = s.home;
    s = {};
    s.home = home;
    s.image = app_.display().newImage(&group_, fruitImages().at(std::size_t(fruit - 1)));
    s.image->value = fruitNames().at(std::size_t(fruit - 1));
    s.image->x = where.x;
    s.image->y = where.y;
    s.image->xScale = s.image->yScale = FRUIT_MADE_SCALE;
    // Inserting at the left mask's index puts the fruit just under both masks and above the
    // basket, the glow and the fruit made earlier.
    group_.insert(std::size_t(group_.indexOf(at(Side::Left).basketMask.get())), s.image);
    s.body = world_.addCircle(s.image, FRUIT_BODY);
    // A fruit that regrows behind the pause popup stays out of reach until unfreeze().
    setTouchable(slot, !match_.frozen);
    tweens_.to(s.image, {.xScale = PICKING_FRUIT_SCALE, .yScale = PICKING_FRUIT_SCALE}, {.timeMs = FRUIT_GROW_MS});
}

// Does nothing on an empty slot, since the round may have been cleared while a shrink or the thief
// was still on its way. The new kind is drawn from all kinds, so a lost asked fruit is not sure to
// come back as the same one.
void Game1Visit::respawnSlot(int slot) {
    if (slots_[std::size_t(slot)].isEmpty()) return;
    removeFruit(slot);
    makeFruit(slot, app_.random().range(1, FRUIT_KINDS), slots_[std::size_t(slot)].home);
}

void Game1Visit::removeFruit(int slot) {
    FruitSlot& s = slots_[std::size_t(slot)];
    if (s.isEmpty()) return;
    world_.removeBody(s.body);  // ends a drag on it at once
    s.image->removeSelf();
    // The home outlives the fruit, so the next one in this slot hangs in the same place.
    const engine::Point home = s.home;
    s = {};
    s.home = home;
}

void Game1Visit::removeAllFruit() {
    for (int i = 0; i < game1::SLOT_COUNT; ++i) removeFruit(i);
    // Comes after the removal, so unpick() finds the slot empty and leaves its image alone.
    // Without it picked_ would point at whatever the next round puts in that slot.
    unpick();
}

// Adds or removes the fruit's control and, when removing, ends a drag in progress. Clearing finger
// matters as well: later events of that touch no longer match it and are dropped in
// onFruitTouch().
void Game1Visit::setTouchable(int slot, bool touchable) {
    FruitSlot& s = slots_[std::size_t(slot)];
    if (s.isEmpty()) return;
    if (!touchable) {
        // A finger on it lets go: its lifting would never reach the fruit now.
        if (s.held) world_.letGo(s.body, app_.touches());
        s.held = false;
        s.finger = -1;
        frame_.controls().remove(s.image.get());
        return;
    }
    // Switch and key order follows the place on the tree, not the slot number, which is dealt at
    // random. The first tree position gets -100 and the 25th gets -76.
    const auto home = std::find(game1::TREE_POSITIONS.begin(), game1::TREE_POSITIONS.end(), s.home);
    frame_.controls().add(s.image, {.tag = "img_c_fruit" + std::to_string(slot + 1),
                                    .style = engine::TouchStyle::Drag,
                                    .release = [this, slot] { pick(slot); },
                                    .drag = [this, slot](const engine::TouchEvent& e) { return onFruitTouch(slot, e); },
                                    .place = FRUIT_PLACE + int(home - game1::TREE_POSITIONS.begin())});
}

bool Game1Visit::onFruitTouch(int slot, const engine::TouchEvent& e) {
    FruitSlot& s = slots_[std::size_t(slot)];
    // One finger per fruit: another finger that lands on it changes nothing.
    if (e.phase != engine::TouchPhase::Began && e.id != s.finger) return true;
    world_.drag(s.body, e, app_.touches(), s.image);
    switch (e.phase) {
        case engine::TouchPhase::Began:
            // A finger coming down is passed on before it is known to hold anything; only the one
            // the physics world accepted becomes the fruit's finger.
            if (world_.isDraggedBy(s.body, e.id)) {
                s.held = true;
                s.finger = e.id;
            }
            break;
        case engine::TouchPhase::Moved: showHover(slot, s.position()); break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            // Cleared before release() and pick(), because a fruit still marked held would be
            // unpicked again at once by keepPickedInReach().
            s.held = false;
            s.finger = -1;
            release(slot, s.position());
            // A finger that came down and went up in place picked the fruit.
            if (e.phase == engine::TouchPhase::Ended &&
                std::hypot(e.x - e.xStart, e.y - e.yStart) <= engine::TouchRouter::TAP_SLOP)
                pick(slot);
            break;
    }
    return true;
}

// Runs on each move of a dragged fruit and sets both bears, so the one just left goes back to rest
// as the other reacts.
void Game1Visit::showHover(int slot, engine::Point p) {
    bool inside = false;
    for (Side side : {Side::Left, Side::Right}) {
        const bool over = basketArea(side).contains(p);
        showBear(side, over);
        inside = inside || over;
    }
    slots_[std::size_t(slot)].inBasket = inside;
}

void Game1Visit::release(int slot, engine::Point p) {
    FruitSlot& s = slots_[std::size_t(slot)];
    s.inBasket = basketArea(Side::Left).contains(p) || basketArea(Side::Right).contains(p);
    // Both baskets are judged, since taking a fruit away can make one right: if two lemons are
    // asked and three lie in the left basket, dragging one out completes it.
    for (Side side : {Side::Left, Side::Right}) {
        // The left basket may have scored in the pass before, and scorePoint() may then have
        // removed this very fruit.
        if (match_.pointScored) return;
        if (basketArea(side).contains(p)) {
            showBear(side, false);
            judgeBasket(side);
            // Judged first and rejected second, so a fruit is only turned away while the round is
            // still open.
            if (!match_.pointScored) rejectIfWrong(slot, side);
        } else {
            judgeBasket(side);
        }
    }
}

// Shrinks one unasked fruit that nobody is using and lets respawnSlot() replace it. The draws are
// bounded, so when every fruit is asked, held, in a basket or already going, this tick passes
// without effect.
void Game1Visit::witherOne() {
    for (int draw = 0; draw < WITHER_DRAWS; ++draw) {
        const int i = app_.random().range(1, game1::SLOT_COUNT) - 1;
        FruitSlot& s = slots_[std::size_t(i)];
        if (s.isEmpty() || s.held || s.inBasket || s.stolen || s.withering) continue;
        if (game1::isAsked(question_, s.kind())) continue;
        s.withering = true;
        // Out of reach before it starts to shrink, so no finger can take hold of a fruit about to
        // be replaced.
        setTouchable(i, false);
        endRejection(i);
        app_.tweens().cancelAll(*s.image);
        tweens_.to(s.image, {.xScale = FRUIT_SHRUNK_SCALE, .yScale = FRUIT_SHRUNK_SCALE},
                   {.timeMs = FRUIT_SHRINK_MS, .onComplete = [this, i] { respawnSlot(i); }});
        return;
    }
}

// The request only says that some rejected fruit has finished; the scan then covers all slots,
// whichever side asked. If both sides ask in one frame, the first pass replaces the shrunk fruit
// and the second finds the new ones at 0.4 or more and skips them.
void Game1Visit::watchRespawns() {
    for (std::size_t side = 0; side < 2; ++side) {
        if (!match_.respawnRequests[side]) continue;
        match_.respawnRequests[side] = false;
        for (int i = 0; i < game1::SLOT_COUNT; ++i) {
            const FruitSlot& s = slots_[std::size_t(i)];
            if (s.isEmpty() || s.image->xScale >= SHRUNK_BELOW) continue;
            // Removes the control and lets go of a finger while the old image and body still
            // exist.
            setTouchable(i, false);
            respawnSlot(i);
        }
    }
}

void Game1Visit::seize(int slot) {
    FruitSlot& s = slots_[std::size_t(slot)];
    // Has to come before the body is removed, since letting go of a held fruit needs that body.
    setTouchable(slot, false);
    world_.removeBody(s.body);
    // Emptied so that removeFruit() does not later hand over the id of a body already gone.
    s.body = {};
}

// ---- tap and tap ----

void Game1Visit::addBasketControl(Side side) {
    // The basket answers only while a fruit is picked; enabled is a function, so it follows
    // picked_ without registering the control again.
    frame_.controls().add(baskets_[sideIndex(side)], {.style = engine::TouchStyle::Lift,
                                                      .release = [this, side] { sendPicked(side); },
                                                      .enabled = [this] { return picked_.has_value(); }});
}

// There is one picked fruit for the whole screen, so a new pick replaces the last, whichever
// player made it.
void Game1Visit::pick(int slot) {
    FruitSlot& s = slots_[std::size_t(slot)];
    if (s.isEmpty() || !playing() || match_.pointScored) return;
    unpick();
    picked_ = slot;
    app_.tweens().cancelAll(*s.image);  // done growing: it stands out now
    s.image->xScale = s.image->yScale = PICKED_SCALE;
    glow_->isVisible = true;
    // Puts the glow on the fruit right away instead of a frame later, and drops the pick again if
    // the fruit is stolen or withering.
    keepPickedInReach();
}

void Game1Visit::unpick() {
    glow_->isVisible = false;
    if (!picked_) return;
    // Taken before picked_ is reset, as its value is the index.
    FruitSlot& s = slots_[std::size_t(*picked_)];
    picked_.reset();
    // A fruit that is shrinking keeps its scale, because resetting it to 0.8 would disturb the
    // tween that leads to its replacement.
    if (!s.isEmpty() && !s.withering && !s.rejectedIn) s.image->xScale = s.image->yScale = PICKING_FRUIT_SCALE;
}

// Runs every frame, because the picked fruit can be pushed about or taken while the player is
// choosing a basket.
void Game1Visit::keepPickedInReach() {
    if (!picked_) return;
    const FruitSlot& s = slots_[std::size_t(*picked_)];
    // Withered, stolen, held by a finger or behind the pause popup: no longer picked.
    if (s.isEmpty() || s.withering || s.stolen || s.held || match_.frozen || match_.pointScored) return unpick();
    glow_->x = s.image->x;
    glow_->y = s.image->y;
}

// Fills the basket in rows of three from the bottom up. With 4 fruit inside, 4 % 3 - 1 = 0 gives
// the middle column and 4 / 3 = 1 the second row, 36 higher.
engine::Point Game1Visit::landingIn(Side basket) const {
    int inside = 0;
    for (const FruitSlot& s : slots_)
        if (!s.isEmpty() && basketArea(basket).contains(s.position())) ++inside;
    const game1::BasketArea& area = basketArea(basket);
    const double middle = (area.left + area.right) / 2;
    return {middle + LANDING_STEP_X * (inside % 3 - 1), area.bottom - 0.03 * H - LANDING_STEP_Y * (inside / 3)};
}

void Game1Visit::sendPicked(Side basket) {
    if (!picked_) return;
    // Copied first, since unpick() empties picked_.
    const int slot = *picked_;
    unpick();
    FruitSlot& s = slots_[std::size_t(slot)];
    // In flight it is nobody's: no finger, no key, no withering.
    setTouchable(slot, false);
    // Set ahead of the landing, because both the wither timer and the thief pass over fruit in a
    // basket.
    s.inBasket = true;
    const engine::Point to = landingIn(basket);
    tweens_.to(s.image, {.x = to.x, .y = to.y},
               {.timeMs = FLIGHT_MS, .easing = engine::Easing::OutQuad, .onComplete = [this, slot, to] {
                    // Looked up again on landing, as the round may have ended and emptied the slot
                    // during the flight.
                    FruitSlot& f = slots_[std::size_t(slot)];
                    if (f.isEmpty() || f.stolen) return;
                    // Moves the body to the landing point too, so physics and picture agree before
                    // the fruit can be touched.
                    world_.setPosition(f.body, to);
                    setTouchable(slot, !match_.frozen);
                    // From here a sent fruit is treated like one dropped by a finger: both baskets
                    // are judged and a wrong kind is rejected.
                    release(slot, to);
                }});
}

}  // namespace game
