/*
 * Supplies colour arithmetic, path builders and painters that work on a shared Cairo context. The
 * shape functions only add to the current path; a fill or outline function then paints that path
 * and normally clears it, so the usual order is shape first, paint second. Painters leave their
 * source colour and line settings behind on the context, except where they save and restore it.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

Rgb hex(unsigned value) {
    return {((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}

// Each channel covers the fraction t of its distance to 1: 0.2 with t = 0.35 becomes 0.48.
Rgb lighten(Rgb c, double t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t}; }

Rgb darken(Rgb c, double t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t)}; }

Rgb desaturate(Rgb c, double t) {
    // The weights add up to 1, so greys and white come out unchanged. Pure red has a grey of 0.3,
    // and t = 0.5 turns it into (0.65, 0.15, 0.15).
    double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return {c.r + (grey - c.r) * t, c.g + (grey - c.g) * t, c.b + (grey - c.b) * t};
}

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap. Callers can pass
    // exactly half the height to get fully round ends.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path Cairo would draw a line from an earlier current point to the first
    // arc. The straight sides come from the lines Cairo adds between one arc and the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Path points are transformed as they are added, so after the restore the ellipse stays stretched
// while a later stroke has an even width. Both radii must be non-zero, since a zero scale puts the
// context into an error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate at steps of pi / points, 36 degrees for five points.
        // The -pi/2 puts the first tip straight up when turn is 0.
        double a = turn - M_PI / 2 + i * M_PI / points;
        double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void shadeAndOutline(cairo_t* cr, Rgb base, double outline) {
    double x1, y1, x2, y2;
    // The gradient is placed relative to the bounding box of the path, so the highlight follows
    // shapes of any size. For a 100 x 100 box it runs from a radius of 5 around (35, 30) to a
    // radius of 75 around (45, 45).
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    double w = x2 - x1, h = y2 - y1;
    double r = std::max(w, h);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(x1 + w * 0.35, y1 + h * 0.3, r * 0.05, x1 + w * 0.45, y1 + h * 0.45, r * 0.75);
    Rgb hi = lighten(base, 0.35), lo = darken(base, 0.18);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    if (outline > 0) {
        setColour(cr, INK);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // The preserving fill leaves the path in place when outline is 0, so it is cleared here for
    // both cases.
    cairo_new_path(cr);
}

void fillAndOutline(cairo_t* cr, Rgb fill, double outline) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    if (outline > 0) {
        setColour(cr, INK);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

void fillBlend(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool keepPath) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // A kept path stays current for the caller's stroke, and the caller's stroke or fill then has
    // to clear it.
    if (keepPath) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_pattern_destroy(p);
}

void fillFlat(cairo_t* cr, Rgb fill, double alpha) {
    setColour(cr, fill, alpha);
    cairo_fill(cr);
}

// Strokes one segment twice, wide ink below and the fill colour on top: width 10 with outline 3
// gives a 16 wide line under a 10 wide one. It expects an empty path, since leftovers would be
// stroked too, and it sets the line cap to butt at the end.
void capsule(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Rgb fill, double outline) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    setColour(cr, INK);
    cairo_set_line_width(cr, width + 2 * outline);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling turns the unit circle and its radial fade into an oval together, so the shadow
    // reaches zero alpha exactly at its edge.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void gleam(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    ellipse(cr, 0, 0, rx, ry);
    setColour(cr, WHITE, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A 300 x 200 canvas with a 200 x 200 design gets scale 1 and an offset of (50, 0). The offset is
// in canvas units, so it is applied before the scale. The transform stays on the context; callers
// that draw in canvas units afterwards must save and restore around it.
void fitDesign(cairo_t* cr, double w, double h, double dw, double dh) {
    double s = std::min(w / dw, h / dh);
    cairo_translate(cr, (w - dw * s) / 2, (h - dh * s) / 2);
    cairo_scale(cr, s, s);
}
