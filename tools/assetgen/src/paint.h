// Small drawing vocabulary shared by every picture: colours, shapes and the
// outlined, softly shaded look that gives the whole set one style.
#pragma once

#include <cairo.h>

struct Rgb {
    double r, g, b;
};

/// Colour from a 0xRRGGBB literal.
Rgb hex(unsigned value);
/// The colour moved towards white by t (0..1).
Rgb lighten(Rgb c, double t);
/// The colour moved towards black by t (0..1).
Rgb darken(Rgb c, double t);
/// The colour with its saturation scaled towards grey by t (0 keeps it, 1 grey).
Rgb desaturate(Rgb c, double t);

/// The dark brown used for every outline.
inline const Rgb INK = {0.29, 0.18, 0.16};
inline const Rgb WHITE = {1, 1, 1};

/// Sets the source colour with an alpha.
void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);

/// Adds a rounded rectangle to the path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
/// Adds an ellipse to the path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
/// Adds a circle to the path.
void circle(cairo_t* cr, double cx, double cy, double r);
/// Adds a five-pointed star to the path.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5, double turn = 0);

/// Fills the current path with a soft top-left highlight over base, then
/// strokes it with the ink outline; clears the path.
void shadeAndOutline(cairo_t* cr, Rgb base, double outline);
/// Fills the current path flat and strokes it with the ink outline; clears the path.
void fillAndOutline(cairo_t* cr, Rgb fill, double outline);
/// Fills the current path with a vertical blend from `top` at y0 to
/// `bottom` at y1; clears the path unless `keepPath` (for an outline after).
void fillBlend(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool keepPath = false);
/// Fills the current path flat; clears the path.
void fillFlat(cairo_t* cr, Rgb fill, double alpha = 1.0);
/// Draws a capsule (thick line with round ends) with an outline.
void capsule(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Rgb fill, double outline);
/// Draws a soft oval shadow on the ground.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.22);
/// Draws a small white gleam, the spot that makes shapes look glossy.
void gleam(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = -0.6, double alpha = 0.75);

/// Scales and centres a design space of dw x dh units into a w x h canvas.
void fitDesign(cairo_t* cr, double w, double h, double dw, double dh);
