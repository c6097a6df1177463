/*
 * Paints push buttons and the symbols that go on them. drawButton works from back to front: shadow
 * and lip when raised, then the face, then a gloss or an inner shadow, and last the caller's
 * content callback, which receives the centre and size of the face as it was placed. The icon
 * functions scale their shapes to a box around (cx, cy). They draw straight into the shared cairo
 * context, so a line setting changed there outlasts the call unless it is put back.
 */
#include "buttons.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "props.h"

void drawButton(cairo_t* cr, double w, double h, Rgb colour, bool pressed, const FaceContent& content,
                double cornerRadius) {
    const double margin = 6, lip = std::max(6.0, h * 0.08);
    // The lip is taken off the face height so that the face fits both raised and pushed down: at h
    // = 88 the lip is 7.04 and the face 88 - 12 - 7.04 = 68.96 high.
    double fw = w - 2 * margin, fh = h - 2 * margin - lip;
    // A negative radius asks for the default: half the shorter face side on a square canvas, 0.36
    // of it otherwise. Zero counts as a given radius.
    double r = cornerRadius >= 0 ? cornerRadius : std::min(fw, fh) * (w == h ? 0.5 : 0.36);
    double fy = margin + (pressed ? lip : 0);
    Rgb face = pressed ? darken(colour, 0.18) : colour;
    if (!pressed) {
        // Soft shadow and the darker lip under the face make it stand up.
        roundedRect(cr, margin + 2, margin + lip + 3, fw, fh, r);
        fillFlat(cr, hex(0x000000), 0.22);
        roundedRect(cr, margin, margin + lip, fw, fh, r);
        fillAndOutline(cr, darken(colour, 0.35), 4);
    }
    roundedRect(cr, margin, fy, fw, fh, r);
    fillBlend(cr, fy, fy + fh, lighten(face, pressed ? 0.1 : 0.3), darken(face, 0.08), true);
    // The stroke below needs the face path to be still current after the fill.
    setColour(cr, INK);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    if (pressed) {
        // A shadow inside the top edge: the face sits in a hollow.
        cairo_save(cr);
        roundedRect(cr, margin, fy, fw, fh, r);
        cairo_clip(cr);
        // Even-odd filling paints where just one of these two rectangles covers, so their overlap
        // stays clear while the strip from fy to fy + 4 darkens. The clip keeps the paint on the
        // face.
        roundedRect(cr, margin - 6, fy - 14, fw + 12, fh + 6, r);
        roundedRect(cr, margin + 2, fy + 4, fw - 4, fh + 20, r);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillFlat(cr, hex(0x000000), 0.25);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_restore(cr);
    } else {
        // Glossy band on the upper half.
        roundedRect(cr, margin + fw * 0.1, fy + fh * 0.08, fw * 0.8, fh * 0.3, fh * 0.15);
        fillFlat(cr, WHITE, 0.32);
    }
    // fy already includes the push, so the content sinks together with the face.
    content(cr, margin + fw / 2, fy + fh / 2, fw, fh);
}

void iconInfo(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 100;
    circle(cr, cx, cy - 30 * s, 11 * s);
    fillAndOutline(cr, WHITE, 4 * s);
    roundedRect(cr, cx - 10 * s, cy - 12 * s, 20 * s, 52 * s, 9 * s);
    fillAndOutline(cr, WHITE, 4 * s);
}

void iconSpeaker(cairo_t* cr, double cx, double cy, double size, bool muted) {
    double s = size / 100;
    cairo_move_to(cr, cx - 40 * s, cy - 14 * s);
    cairo_line_to(cr, cx - 22 * s, cy - 14 * s);
    cairo_line_to(cr, cx + 2 * s, cy - 36 * s);
    cairo_line_to(cr, cx + 2 * s, cy + 36 * s);
    cairo_line_to(cr, cx - 22 * s, cy + 14 * s);
    cairo_line_to(cr, cx - 40 * s, cy + 14 * s);
    cairo_close_path(cr);
    fillAndOutline(cr, WHITE, 5 * s);
    if (muted) {
        drawCross(cr, cx + 26 * s, cy, 44 * s, hex(0xff5252));
        return;
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double r : {18.0, 32.0}) {
        // Without a fresh subpath cairo_arc would draw a straight line from any current point to
        // the start of the arc.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 6 * s, cy, r * s, -0.8, 0.8);
        setColour(cr, INK);
        // Dark at 12 wide, then white at 6 on the same path, leaves a dark edge of 3 on each side.
        cairo_set_line_width(cr, 12 * s);
        cairo_stroke_preserve(cr);
        setColour(cr, WHITE);
        cairo_set_line_width(cr, 6 * s);
        cairo_stroke(cr);
    }
    // Puts back cairo's default cap, or later strokes on this context would get round ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void iconPause(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 100;
    for (double dx : {-16.0, 16.0}) {
        roundedRect(cr, cx + dx * s - 10 * s, cy - 32 * s, 20 * s, 64 * s, 7 * s);
        fillAndOutline(cr, WHITE, 5 * s);
    }
}

void iconPlay(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 100;
    cairo_move_to(cr, cx - 24 * s, cy - 36 * s);
    cairo_line_to(cr, cx + 36 * s, cy);
    cairo_line_to(cr, cx - 24 * s, cy + 36 * s);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, INK);
    // Half of the 14 lies outside the triangle; the white fill hides the inner half and leaves an
    // edge of 7 with rounded corners.
    cairo_set_line_width(cr, 14 * s);
    cairo_stroke_preserve(cr);
    setColour(cr, WHITE);
    cairo_fill(cr);
}

void iconRestart(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 100;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 30 * s, -0.3, M_PI * 1.55);
    setColour(cr, INK);
    cairo_set_line_width(cr, 22 * s);
    cairo_stroke_preserve(cr);
    setColour(cr, WHITE);
    cairo_set_line_width(cr, 12 * s);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The arrowhead belongs to the arc's start at angle -0.3, about 28.7 right of and 8.9 above
    // the centre.
    double ax = cx + 30 * s * std::cos(-0.3), ay = cy + 30 * s * std::sin(-0.3);
    cairo_move_to(cr, ax - 20 * s, ay - 6 * s);
    cairo_line_to(cr, ax + 18 * s, ay - 12 * s);
    cairo_line_to(cr, ax + 6 * s, ay + 24 * s);
    cairo_close_path(cr);
    fillAndOutline(cr, WHITE, 5 * s);
}

void iconHome(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 100;
    cairo_move_to(cr, cx, cy - 40 * s);
    cairo_line_to(cr, cx + 42 * s, cy - 2 * s);
    cairo_line_to(cr, cx + 30 * s, cy - 2 * s);
    cairo_line_to(cr, cx + 30 * s, cy + 36 * s);
    cairo_line_to(cr, cx - 30 * s, cy + 36 * s);
    cairo_line_to(cr, cx - 30 * s, cy - 2 * s);
    cairo_line_to(cr, cx - 42 * s, cy - 2 * s);
    cairo_close_path(cr);
    fillAndOutline(cr, WHITE, 5 * s);
    roundedRect(cr, cx - 10 * s, cy + 10 * s, 20 * s, 26 * s, 4 * s);
    fillAndOutline(cr, hex(0xffb74d), 4 * s);
}

void iconMail(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 100;
    roundedRect(cr, cx - 42 * s, cy - 28 * s, 84 * s, 56 * s, 8 * s);
    fillAndOutline(cr, WHITE, 5 * s);
    cairo_move_to(cr, cx - 40 * s, cy - 24 * s);
    cairo_line_to(cr, cx, cy + 6 * s);
    cairo_line_to(cr, cx + 40 * s, cy - 24 * s);
    setColour(cr, INK);
    cairo_set_line_width(cr, 5 * s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    circle(cr, cx + 36 * s, cy - 26 * s, 12 * s);
    fillAndOutline(cr, hex(0xff5f7a), 3 * s);
}

void iconBack(cairo_t* cr, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The box runs evenly from -0.45 to 0.45 of size, so flipping about its centre turns the arrow
    // round without moving it.
    cairo_scale(cr, -1, 1);
    drawArrow(cr, -size * 0.45, -size * 0.38, size * 0.9, size * 0.76, WHITE);
    cairo_restore(cr);
}
