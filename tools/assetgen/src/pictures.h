// The compositions behind each picture of the game. Every function draws
// into a canvas of w x h pixels whose origin is the top left corner.
#pragma once

#include <cairo.h>

#include "bear.h"
#include "fruit.h"
#include "paint.h"
#include "words.h"

// Screens around the levels.
/// Sunny sky, rainbow and hills of the title screen.
void titleBackground(cairo_t* cr, double w, double h);
/// Calm meadow used behind menus and levels 2 and 3.
void meadowBackground(cairo_t* cr, double w, double h);
/// The game's name in big bubbly letters.
void titleArtwork(cairo_t* cr, double w, double h, Lang lang);
/// The blue and red bear holding a basket of fruit together.
void titleBears(cairo_t* cr, double w, double h);
/// A character peeking in from a screen edge: head, raised paws, body cut off below.
void peekingCharacter(cairo_t* cr, double w, double h, BearKind kind);
/// A headline in big outlined letters, to sit on the wooden board.
void headline(cairo_t* cr, double w, double h, const std::string& words, Lang lang);
/// One level card; game 1 picking, 2 quiz, 3 bomb.
void levelCard(cairo_t* cr, double w, double h, int game, Lang lang, bool pressed);
/// A player card of a bear, chosen or not.
void playerCard(cairo_t* cr, double w, double h, BearKind kind, bool chosen);
/// The speech bubble telling that the game needs two players.
void noticeBubble(cairo_t* cr, double w, double h, Lang lang);
/// The pair of bears waving, for the lower right corner of menu screens.
void cornerBears(cairo_t* cr, double w, double h);
/// The game's square icon: the two bears on sky and meadow in a rounded tile.
void appIcon(cairo_t* cr, double w, double h);
/// How-to-play panel.
void infoPanel(cairo_t* cr, double w, double h, Lang lang);

// The match frame.
/// A standing bear for levels 1 and 2, filling the canvas.
void standingBear(cairo_t* cr, double w, double h, BearKind kind, Mood mood, const Pose& pose);
/// Small wooden board under a score picture.
void scoreboard(cairo_t* cr, double w, double h);
/// Round board under the sound button.
void musicBoard(cairo_t* cr, double w, double h);
/// Score and clock digits ("0" .. "10").
void numberPicture(cairo_t* cr, double w, double h, int value);
/// "Ready?" or "Go!" of the intro.
void introWord(cairo_t* cr, double w, double h, bool go);
/// Pause popup panel.
void pausePopup(cairo_t* cr, double w, double h);
/// Finish popup: winner on top, loser below.
void finishPopup(cairo_t* cr, double w, double h, BearKind winner, BearKind loser);
/// Win sprite frame: the bear jumping with a crown.
void winFrame(cairo_t* cr, double w, double h, BearKind kind, int frame);
/// Crying loser of levels 1 and 2.
void loserBear(cairo_t* cr, double w, double h, BearKind kind);
/// Arrow hint frame: frame 0 stands furthest left.
void arrowFrame(cairo_t* cr, double w, double h, int frame);
/// The pointing finger of the robot.
void fingerPicture(cairo_t* cr, double w, double h);

// Levels.
/// A fruit filling the canvas.
void fruitPicture(cairo_t* cr, double w, double h, Fruit f);
/// Level 1 meadow without the tree.
void orchardBackground(cairo_t* cr, double w, double h);
/// Level 1 meadow with the big fruit tree.
void orchardWithTree(cairo_t* cr, double w, double h);
/// Level 1 bear after an answer: cheering (right) or sad (wrong).
void answerBear(cairo_t* cr, double w, double h, BearKind kind, bool right);
/// Thief frame: walk 0/1, or grab/run 0 (carrying) / 1 (reaching up).
void thiefFrame(cairo_t* cr, double w, double h, bool walking, int frame);
/// Level 2 board behind the nine fruit, with a plate under each place.
void quizBoard(cairo_t* cr, double w, double h);
/// Level 2 title without words: tick, question mark, cross.
void quizTitle(cairo_t* cr, double w, double h);
/// Gold star with a tick: this side scored the question.
void bingoMark(cairo_t* cr, double w, double h);
/// Level 2 answer buttons.
void yesNoButton(cairo_t* cr, double w, double h, bool yes, bool pressed);
/// A standing level 2 bear with its answer pose (0 normal, 1 yes, 2 no).
void quizBear(cairo_t* cr, double w, double h, BearKind kind, int pose);
/// Decorative fruit tree.
void sideTree(cairo_t* cr, double w, double h, Fruit a, Fruit b, bool mirrored);
/// Leafy branch with hanging fruit along the top of level 3.
void bombTreeTop(cairo_t* cr, double w, double h);
/// A bear's question board in level 3.
void bombBoard(cairo_t* cr, double w, double h);
/// Green paw badge over the board of the bear without the bomb.
void passMark(cairo_t* cr, double w, double h);
/// Bomb-shaped frame whose open window fits round the two clock digits.
void bombTimeFrame(cairo_t* cr, double w, double h);
/// Bomb sprite frame: the spark flickers between the two.
void bombFrame(cairo_t* cr, double w, double h, int frame);
/// Explosion sprite frame, growing from frame 0 to 3.
void bangFrame(cairo_t* cr, double w, double h, int frame);
/// Level 3 bear: hug (holding), pass, or lose; onLeft says which side it stands on.
void bombBear(cairo_t* cr, double w, double h, BearKind kind, int pose, bool onLeft);
/// Hand sprite frame (0 open high .. 3 gripping).
void handFrame(cairo_t* cr, double w, double h, BearKind kind, int frame);
/// Level 3 count button: the digit and as many dots.
void countButton(cairo_t* cr, double w, double h, int count, bool pressed);
/// A fruit button; a coloured face makes it double as that colour's button.
void fruitButton(cairo_t* cr, double w, double h, Fruit f, bool pressed, bool colouredFace);
