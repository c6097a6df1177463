/*
 * Draws a button face holding an outlined colour swatch with one of four ink patterns over it. The
 * pattern helpers scale their spacing from the swatch height and paint with the current source.
 * Their shapes can run past the rectangle, so the colour and the clip must be set before one is
 * called.
 */
#include "swatches.h"

#include <cmath>

#include "buttons.h"

namespace {

// The pattern is drawn in ink over the colour: a dark on light contrast
// that stays whatever hues a viewer tells apart.
constexpr double PATTERN_ALPHA = 0.85;

// Each line moves right by h while rising h, so it slants at 45 degrees. Starting at -h puts the
// first line's upper end on the top-left corner, leaving no bare wedge.
void stripes(cairo_t* cr, double x, double y, double w, double h) {
    const double step = h / 3.2;
    cairo_set_line_width(cr, step * 0.38);
    for (double s = -h; s < w + h; s += step) {
        cairo_move_to(cr, x + s, y + h);
        cairo_line_to(cr, x + s + h, y);
    }
    cairo_stroke(cr);
}

void dots(cairo_t* cr, double x, double y, double w, double h) {
    const double step = h / 3;
    for (int row = 0; row < 4; ++row)
        for (double cx = x + (row % 2 ? step : step / 2); cx < x + w; cx += step) {
            // Without this, cairo would join each circle to the previous one with a straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, y + step / 2 + row * step * 0.9, step * 0.22, 0, 2 * M_PI);
        }
    cairo_fill(cr);
}

void checks(cairo_t* cr, double x, double y, double w, double h) {
    const double step = h / 3;
    for (int row = 0; row * step < h; ++row)
        for (int col = 0; col * step < w; ++col)
            if ((row + col) % 2 == 0) cairo_rectangle(cr, x + col * step, y + row * step, step, step);
    cairo_fill(cr);
}

void waves(cairo_t* cr, double x, double y, double w, double h) {
    const double step = h / 3;
    cairo_set_line_width(cr, step * 0.3);
    for (double wy = y + step / 2; wy < y + h; wy += step) {
        cairo_move_to(cr, x, wy);
        // Points 0, 1, 2 sit at +0.22, -0.22, +0.22 of step from wy. Rounding recovers the whole
        // point number from the accumulated wx.
        for (double wx = x; wx < x + w; wx += step / 2)
            cairo_line_to(cr, wx + step / 2, wy + (int(std::lround((wx - x) / (step / 2))) % 2 ? -1 : 1) * step * 0.22);
    }
    cairo_stroke(cr);
}

}  // namespace

void colourSwatchButton(cairo_t* cr, double w, double h, Rgb colour, SwatchPattern pattern, bool pressed) {
    drawButton(cr, w, h, hex(0xfff8e6), pressed, [&](cairo_t* c, double cx, double cy, double fw, double fh) {
        const double sw = fw * 0.78, sh = fh * 0.72;
        const double x = cx - sw / 2, y = cy - sh / 2;
        roundedRect(c, x, y, sw, sh, sh * 0.2);
        setColour(c, colour);
        cairo_fill_preserve(c);
        cairo_save(c);
        cairo_clip(c);  // the pattern stays on the swatch
        setColour(c, INK, PATTERN_ALPHA);
        switch (pattern) {
            case SwatchPattern::STRIPES: stripes(c, x, y, sw, sh); break;
            case SwatchPattern::DOTS: dots(c, x, y, sw, sh); break;
            case SwatchPattern::CHECKS: checks(c, x, y, sw, sh); break;
            case SwatchPattern::WAVES: waves(c, x, y, sw, sh); break;
        }
        cairo_restore(c);
        // Clipping consumed the path, so it is traced again, after the restore because the clip
        // would hide the outline's outer half.
        roundedRect(c, x, y, sw, sh, sh * 0.2);
        setColour(c, INK);
        cairo_set_line_width(c, 5);
        cairo_stroke(c);
    });
}
