// Things the cast uses and stands among: trees, baskets, boards, the bomb,
// bursts, ribbons, signs and icons.
#pragma once

#include <cairo.h>

#include "fruit.h"
#include "paint.h"

/// Fluffy tree crown: a cluster of leafy lobes inside the given ellipse.
void drawCrown(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb leaves);
/// Tree trunk from (cx, top) down to (cx, bottom), widening at the root.
void drawTrunk(cairo_t* cr, double cx, double top, double bottom, double width);
/// A small decorative tree with a few fruit, filling a w x h box at (x, y).
void drawFruitTree(cairo_t* cr, double x, double y, double w, double h, Fruit a, Fruit b, bool mirrored);

/// Woven basket: back wall and inside, drawn behind the fruit (w x h canvas).
void drawBasketBack(cairo_t* cr, double w, double h);
/// Front wall of the same basket, drawn over the fruit (same canvas).
void drawBasketFront(cairo_t* cr, double w, double h);

/// Hanging wooden sign: two ropes from the top, a plank below (w x h canvas).
void drawHangingSign(cairo_t* cr, double w, double h, double plankTop);
/// Rounded wooden plank filling the rectangle.
void drawPlank(cairo_t* cr, double x, double y, double w, double h, Rgb wood);
/// Cream paper panel with a coloured border.
void drawPanel(cairo_t* cr, double x, double y, double w, double h, Rgb border);

/// Round cartoon bomb centred on (cx, cy) with radius r and a burning fuse.
void drawBomb(cairo_t* cr, double cx, double cy, double r, double sparkPhase);
/// Spiky burst with smoke, grown by t (0..1).
void drawBang(cairo_t* cr, double cx, double cy, double r, double t);
/// Ribbons and confetti behind a winner, phase 0..3.
void drawRibbon(cairo_t* cr, double w, double h, int phase);
/// Fat arrow pointing right, inside a w x h box at (x, y).
void drawArrow(cairo_t* cr, double x, double y, double w, double h, Rgb fill);
/// Pointing hand, index finger towards the given angle (radians, screen coords).
void drawFinger(cairo_t* cr, double cx, double cy, double size, double angle);

/// Tick mark centred on (cx, cy) of the given size.
void drawTick(cairo_t* cr, double cx, double cy, double size, Rgb fill);
/// Cross mark centred on (cx, cy) of the given size.
void drawCross(cairo_t* cr, double cx, double cy, double size, Rgb fill);
/// Sparkle (four-pointed star).
void drawSparkle(cairo_t* cr, double cx, double cy, double r, Rgb fill);
/// Golden cup.
void drawTrophy(cairo_t* cr, double cx, double cy, double size);
/// Small fluffy cloud.
void drawCloud(cairo_t* cr, double cx, double cy, double size, double alpha);
/// Little flower.
void drawFlower(cairo_t* cr, double cx, double cy, double r, Rgb petals);
