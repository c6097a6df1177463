/*
 * Draws five fruits from curves and gives out their file name stems and main colours. drawFruit is
 * the way in: it moves the origin to the fruit's centre and scales the context so that each fruit
 * function can work in a square of roughly -1 to 1, with y pointing down. Outline widths are in
 * those same units and therefore grow with the fruit. The colour constants feed both the drawing
 * and fruitColour, so the two agree.
 */
#include "fruit.h"

#include <cmath>

namespace {

// Colours: the apple a deep crimson, the tomato a bright scarlet, so both
// read as red yet never as each other.
const Rgb APPLE_RED = hex(0xd81b3c);
const Rgb TOMATO_RED = hex(0xf4361e);
const Rgb BANANA_YELLOW = hex(0xffd83a);
const Rgb LEMON_GREEN = hex(0x8ccf3a);
const Rgb ORANGE_ORANGE = hex(0xff9418);
const Rgb LEAF_GREEN = hex(0x43a047);
const Rgb STEM_BROWN = hex(0x7b4a26);

// Draws the leaf lying along the x axis from its base, then lets the rotation place it. With y
// pointing down a negative angle lifts the tip: the apple's leaf, 0.55 long at -0.45 radians, ends
// near (0.58, -1.06).
void leaf(cairo_t* cr, double x, double y, double len, double angle, double outline) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.45, len * 0.8, -len * 0.4, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.35, len * 0.3, len * 0.35, 0, 0);
    cairo_close_path(cr);
    shadeAndOutline(cr, LEAF_GREEN, outline);
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.8, 0);
    setColour(cr, darken(LEAF_GREEN, 0.35));
    cairo_set_line_width(cr, outline * 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The outline starts in the dip at the top and its left half mirrors the right, so a changed
// control point needs its twin changed too. Stem and leaf come last and lie over the body.
void apple(cairo_t* cr, double o) {
    cairo_move_to(cr, 0, -0.58);
    cairo_curve_to(cr, 0.3, -0.92, 0.95, -0.8, 0.92, -0.12);
    cairo_curve_to(cr, 0.9, 0.5, 0.55, 0.95, 0.28, 0.9);
    cairo_curve_to(cr, 0.12, 0.86, -0.12, 0.86, -0.28, 0.9);
    cairo_curve_to(cr, -0.55, 0.95, -0.9, 0.5, -0.92, -0.12);
    cairo_curve_to(cr, -0.95, -0.8, -0.3, -0.92, 0, -0.58);
    cairo_close_path(cr);
    shadeAndOutline(cr, APPLE_RED, o);
    gleam(cr, -0.48, -0.35, 0.16, 0.26, 0.5);
    // The stem begins at -0.56, just below the dip at -0.58, so no gap shows between them.
    capsule(cr, 0, -0.56, 0.1, -0.95, 0.1, STEM_BROWN, o * 0.7);
    leaf(cr, 0.08, -0.82, 0.55, -0.45, o * 0.8);
}

void tomato(cairo_t* cr, double o) {
    cairo_move_to(cr, 0, -0.62);
    cairo_curve_to(cr, 0.55, -0.72, 0.98, -0.45, 0.98, 0.08);
    cairo_curve_to(cr, 0.98, 0.6, 0.5, 0.85, 0, 0.85);
    cairo_curve_to(cr, -0.5, 0.85, -0.98, 0.6, -0.98, 0.08);
    cairo_curve_to(cr, -0.98, -0.45, -0.55, -0.72, 0, -0.62);
    cairo_close_path(cr);
    shadeAndOutline(cr, TOMATO_RED, o);
    // Faint lobes: the ribbed look of a ripe tomato.
    setColour(cr, darken(TOMATO_RED, 0.25), 0.6);
    cairo_set_line_width(cr, o * 0.6);
    // Both ribs go into one path and one stroke; the second move_to keeps them from being joined.
    cairo_move_to(cr, -0.35, -0.5);
    cairo_curve_to(cr, -0.62, -0.1, -0.55, 0.45, -0.3, 0.75);
    cairo_move_to(cr, 0.35, -0.5);
    cairo_curve_to(cr, 0.62, -0.1, 0.55, 0.45, 0.3, 0.75);
    cairo_stroke(cr);
    gleam(cr, -0.55, -0.15, 0.13, 0.24, 0.35);
    // The green star of the calyx sits on top.
    star(cr, 0, -0.6, 0.5, 0.14, 6, 0.25);
    shadeAndOutline(cr, hex(0x2e9e3a), o * 0.8);
    capsule(cr, 0, -0.62, 0.02, -0.85, 0.1, hex(0x2e7d32), o * 0.6);
}

void banana(cairo_t* cr, double o) {
    cairo_save(cr);
    // Tilts the whole fruit by about 20 degrees, lifting the stem end on the right. Ridge, stem,
    // tip and gleam are drawn before the restore and turn with it.
    cairo_rotate(cr, -0.35);
    cairo_move_to(cr, -0.95, -0.2);
    cairo_curve_to(cr, -0.65, 0.85, 0.6, 0.85, 0.9, -0.32);
    cairo_curve_to(cr, 0.86, -0.38, 0.8, -0.4, 0.76, -0.34);
    cairo_curve_to(cr, 0.42, 0.18, -0.48, 0.22, -0.82, -0.3);
    cairo_close_path(cr);
    shadeAndOutline(cr, BANANA_YELLOW, o);
    // Ridge along the skin.
    setColour(cr, darken(BANANA_YELLOW, 0.25), 0.8);
    cairo_set_line_width(cr, o * 0.6);
    cairo_move_to(cr, -0.8, -0.1);
    cairo_curve_to(cr, -0.5, 0.6, 0.5, 0.6, 0.8, -0.3);
    cairo_stroke(cr);
    // Stem and tip.
    capsule(cr, 0.83, -0.34, 0.96, -0.6, 0.13, hex(0x9c7a2e), o * 0.7);
    circle(cr, -0.9, -0.22, 0.07);
    fillAndOutline(cr, hex(0x5d4021), o * 0.5);
    gleam(cr, -0.3, 0.38, 0.22, 0.06, 0.25, 0.6);
    cairo_restore(cr);
}

void lemon(cairo_t* cr, double o) {
    cairo_save(cr);
    cairo_rotate(cr, -0.5);
    cairo_move_to(cr, -0.98, 0);
    // The side narrows to 0.2 at x = 0.76 before running out to 0.98, which forms the pointed nub;
    // the other end mirrors it.
    cairo_curve_to(cr, -0.9, -0.1, -0.82, -0.16, -0.76, -0.2);
    cairo_curve_to(cr, -0.6, -0.72, 0.6, -0.72, 0.76, -0.2);
    cairo_curve_to(cr, 0.82, -0.16, 0.9, -0.1, 0.98, 0);
    cairo_curve_to(cr, 0.9, 0.1, 0.82, 0.16, 0.76, 0.2);
    cairo_curve_to(cr, 0.6, 0.72, -0.6, 0.72, -0.76, 0.2);
    cairo_curve_to(cr, -0.82, 0.16, -0.9, 0.1, -0.98, 0);
    cairo_close_path(cr);
    shadeAndOutline(cr, LEMON_GREEN, o);
    // Pores of the peel.
    setColour(cr, darken(LEMON_GREEN, 0.2), 0.7);
    const double pores[][2] = {{-0.3, 0.25}, {0.1, 0.35}, {0.45, 0.15}, {0.2, -0.1}, {-0.1, 0.05}, {0.5, -0.25}};
    for (const auto& p : pores) {
        // cairo_fill clears the path, so each pore is painted by itself, in the colour set once
        // before the loop.
        circle(cr, p[0], p[1], 0.035);
        cairo_fill(cr);
    }
    gleam(cr, -0.3, -0.3, 0.25, 0.1, -0.1);
    cairo_restore(cr);
}

void orange(cairo_t* cr, double o) {
    // Centred a little low, from -0.8 to 0.92, which leaves room for the leaf above.
    circle(cr, 0, 0.06, 0.86);
    shadeAndOutline(cr, ORANGE_ORANGE, o);
    setColour(cr, darken(ORANGE_ORANGE, 0.2), 0.7);
    const double pores[][2] = {{0.3, 0.3},   {0.5, -0.05}, {0.1, 0.55}, {-0.2, 0.35},
                               {0.55, 0.45}, {-0.45, 0.5}, {0.0, 0.1}};
    for (const auto& p : pores) {
        circle(cr, p[0], p[1], 0.04);
        cairo_fill(cr);
    }
    gleam(cr, -0.38, -0.32, 0.14, 0.24, 0.6);
    circle(cr, 0, -0.76, 0.09);
    fillAndOutline(cr, hex(0x6d8b2a), o * 0.6);
    leaf(cr, 0.04, -0.8, 0.5, -0.35, o * 0.8);
}

}  // namespace

// The stems become parts of file names, such as "Pic/Fruit/apple.png", so changing one renames
// pictures. The result points to a literal and must not be freed.
const char* fruitStem(Fruit f) {
    switch (f) {
        case Fruit::APPLE: return "apple";
        case Fruit::BANANA: return "banana";
        case Fruit::LEMON: return "lemon";
        case Fruit::ORANGE: return "orange";
        case Fruit::TOMATO: return "tomato";
    }
    // Reached only by a value that is none of the five fruits.
    return "";
}

Rgb fruitColour(Fruit f) {
    switch (f) {
        case Fruit::APPLE: return APPLE_RED;
        case Fruit::BANANA: return BANANA_YELLOW;
        case Fruit::LEMON: return LEMON_GREEN;
        case Fruit::ORANGE: return ORANGE_ORANGE;
        case Fruit::TOMATO: return TOMATO_RED;
    }
    return WHITE;
}

// The size must not be zero: cairo rejects a zero scale and leaves the context in an error state,
// where further drawing does nothing.
void drawFruit(cairo_t* cr, Fruit f, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The 0.94 pulls in parts that reach beyond 1: the apple's leaf tip at -1.06 lands at about
    // 0.995 of half the size. For 84 px one unit is 39.48 px, and an outline of 0.095 comes to
    // 3.75 px.
    double half = size / 2 * 0.94;
    cairo_scale(cr, half, half);
    // Outline about 4 px on an 84 px fruit: still a clear edge at scale 0.4.
    double o = 0.095;
    switch (f) {
        case Fruit::APPLE: apple(cr, o); break;
        case Fruit::BANANA: banana(cr, o); break;
        case Fruit::LEMON: lemon(cr, o); break;
        case Fruit::ORANGE: orange(cr, o); break;
        case Fruit::TOMATO: tomato(cr, o); break;
    }
    cairo_restore(cr);
}
