/*
 * Draws the scenery and objects that the pictures are put together from, as vector shapes on a
 * cairo context passed in by the caller. The usual path through a function is to trace an outline,
 * stroke it wide in ink, then stroke it narrower or fill it in colour over the top, so the order
 * of the strokes matters. Nothing is remembered between calls except what stays on the context,
 * such as line width and cap. Larger props are built from smaller ones: the fruit tree from trunk
 * and crown, the hanging sign from a plank. A basket takes two calls with its contents drawn in
 * between.
 */
#include "props.h"

#include <cmath>
#include <initializer_list>

#include "bear.h"

namespace {

const Rgb WOOD = hex(0xc98a4b);
// The branches in pictures_levels.cpp repeat this colour as a number, so change it there as well
// to keep branch and trunk alike.
const Rgb BARK = hex(0x8a5a32);

}  // namespace

// Lobe centres lie on an ellipse pulled in by 0.7 of the lobe radius, so the crown bulges 0.3 of
// that radius past rx and ry. With rx = 100 and ry = 50 a lobe's radius is 0.3 * 50 + 0.08 * 100 =
// 23, and the widest point is about 107 from the centre.
void drawCrown(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb leaves) {
    // Lobes around the rim plus a filled middle make one soft silhouette.
    const int lobes = 14;
    // The lobes are gathered with the middle into one path, so anything left over from before
    // would be painted too.
    cairo_new_path(cr);
    for (int i = 0; i < lobes; ++i) {
        double a = 2 * M_PI * i / lobes;
        double lr = 0.3 * std::min(rx, ry) + 0.08 * std::max(rx, ry);
        circle(cr, cx + std::cos(a) * (rx - lr * 0.7), cy + std::sin(a) * (ry - lr * 0.7), lr);
    }
    ellipse(cr, cx, cy, rx * 0.85, ry * 0.85);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The fill below uses up the path; this copy brings it back for the clip and must be destroyed
    // at the end.
    cairo_path_t* shape = cairo_copy_path(cr);
    setColour(cr, INK);
    // Stroked before the fill on purpose. The fill covers the lines where lobes cross inside the
    // crown and the inner half of the stroke, leaving a clean rim about 4.5 wide.
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    // The light centre sits up and to the left of the crown's middle, which makes the leaves look
    // round and lit from there.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - rx * 0.3, cy - ry * 0.4, 0, cx, cy, std::max(rx, ry));
    Rgb hi = lighten(leaves, 0.25), lo = darken(leaves, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Curly leaf marks for texture.
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    setColour(cr, lighten(leaves, 0.35), 0.55);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
        // Turning by 2.3 radians per mark while moving outwards spreads the nine marks in a loose
        // spiral: across, the distance grows from 0.25 to 0.81 of rx. The clip trims marks that
        // would cross the rim.
        double a = 2.3 * i;
        double px = cx + std::cos(a) * rx * (0.25 + 0.07 * i), py = cy + std::sin(a) * ry * (0.2 + 0.07 * i);
        cairo_new_sub_path(cr);
        cairo_arc(cr, px, py, 16, M_PI * 1.1, M_PI * 1.7);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_path_destroy(shape);
}

// width is half the spread of the foot: with 70 the trunk is 140 wide at the bottom and 49 at the
// top. The top is cut flat, so callers cover it with a crown.
void drawTrunk(cairo_t* cr, double cx, double top, double bottom, double width) {
    double h = bottom - top;
    cairo_move_to(cr, cx - width * 0.35, top);
    cairo_curve_to(cr, cx - width * 0.4, top + h * 0.5, cx - width * 0.45, top + h * 0.8, cx - width, bottom);
    cairo_line_to(cr, cx + width, bottom);
    cairo_curve_to(cr, cx + width * 0.45, top + h * 0.8, cx + width * 0.4, top + h * 0.5, cx + width * 0.35, top);
    cairo_close_path(cr);
    shadeAndOutline(cr, BARK, 8);
    setColour(cr, darken(BARK, 0.3), 0.7);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - width * 0.1, top + h * 0.2);
    cairo_curve_to(cr, cx - width * 0.05, top + h * 0.45, cx - width * 0.2, top + h * 0.6, cx - width * 0.15,
                   top + h * 0.8);
    cairo_move_to(cr, cx + width * 0.15, top + h * 0.35);
    cairo_line_to(cr, cx + width * 0.12, top + h * 0.6);
    cairo_stroke(cr);
}

void drawFruitTree(cairo_t* cr, double x, double y, double w, double h, Fruit a, Fruit b, bool mirrored) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (mirrored) {
        // Moving by w and then flipping maps x to w - x, so the tree stays within the same area. A
        // fruit at 0.3 w appears at 0.7 w, and the fruit themselves are flipped too.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    groundShadow(cr, w * 0.5, h * 0.95, w * 0.35, h * 0.04);
    drawTrunk(cr, w * 0.5, h * 0.5, h * 0.95, w * 0.1);
    drawCrown(cr, w * 0.5, h * 0.36, w * 0.44, h * 0.31, hex(0x5cbf4a));
    // Sized by the shorter side so that the fruit keep their proportions in a narrow tree.
    double fs = std::min(w, h) * 0.16;
    drawFruit(cr, a, w * 0.3, h * 0.3, fs);
    drawFruit(cr, b, w * 0.62, h * 0.22, fs);
    drawFruit(cr, a, w * 0.7, h * 0.45, fs);
    drawFruit(cr, b, w * 0.42, h * 0.5, fs);
    cairo_restore(cr);
}

namespace {

// Basket geometry shared by the back and the front so they line up exactly.
struct BasketShape {
    double rimY, rimRx, rimRy, bottomY, bottomRx, cx;
};

// The values are given by position, so their order must follow the fields above. For 180 x 140:
// rimY 56, rimRx 82.8, rimRy 14, bottomY 128.8, bottomRx 64.8, cx 90.
BasketShape basketShape(double w, double h) { return {h * 0.4, w * 0.46, h * 0.1, h * 0.92, w * 0.36, w * 0.5}; }

// Draws across the full width and relies on the caller's clip to cut the strands to the shape of
// the wall. In a basket 140 tall it runs from 70 to 135.8, which gives strands at 70, 88, 106 and
// 124.
void weave(cairo_t* cr, const BasketShape& s, double fromY, double toY) {
    setColour(cr, darken(WOOD, 0.28), 0.8);
    cairo_set_line_width(cr, 3);
    for (double y = fromY; y < toY; y += 18) {
        cairo_move_to(cr, s.cx - s.rimRx, y);
        cairo_curve_to(cr, s.cx - s.rimRx * 0.5, y + 8, s.cx + s.rimRx * 0.5, y + 8, s.cx + s.rimRx, y);
    }
    for (int i = -5; i <= 5; ++i) {
        // Runs from -1 to 1, so the eleven uprights lean inwards from rim to floor just as the
        // sides do.
        double t = i / 5.0;
        cairo_move_to(cr, s.cx + t * s.rimRx, fromY);
        cairo_line_to(cr, s.cx + t * s.bottomRx, toY);
    }
    cairo_stroke(cr);
}

}  // namespace

// Call this before drawing the contents and drawBasketFront after them, with the same w and h and
// the same origin.
void drawBasketBack(cairo_t* cr, double w, double h) {
    BasketShape s = basketShape(w, h);
    // Inside of the basket, seen over the front rim: dark and woven.
    ellipse(cr, s.cx, s.rimY, s.rimRx, s.rimRy);
    // The ink stroke below outlines this same ellipse, so the path has to survive the fill.
    fillBlend(cr, s.rimY - s.rimRy, s.rimY + s.rimRy, darken(WOOD, 0.45), darken(WOOD, 0.15), true);
    setColour(cr, INK);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Back half of the rim.
    cairo_save(cr);
    // Clipping to the area above the rim's centre line leaves only the far half of the ellipse;
    // drawBasketFront adds the near half.
    cairo_rectangle(cr, 0, 0, w, s.rimY);
    cairo_clip(cr);
    ellipse(cr, s.cx, s.rimY, s.rimRx, s.rimRy);
    setColour(cr, hex(0xe0a866));
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    setColour(cr, INK);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The handle arcs over the back.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, s.cx, s.rimY);
    // A unit circle is stretched into the handle's arch. Its top comes out at y = 14 for any
    // basket, which leaves room for half of the 16 wide stroke; h must be above 35 so that the rim
    // lies lower than that.
    cairo_scale(cr, s.rimRx * 0.78, s.rimY - 14);
    cairo_arc(cr, 0, 0, 1, M_PI * 1.02, M_PI * 1.98);
    // Undoing the stretch before stroking keeps the pen round. The path is already fixed in place
    // and isn't lost by the restore.
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, INK);
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xe0a866));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // The cap setting would otherwise carry over to the next lines drawn on this context.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void drawBasketFront(cairo_t* cr, double w, double h) {
    BasketShape s = basketShape(w, h);
    // The front wall hangs from the front half of the rim: it hides the lower
    // part of whatever lies inside.
    cairo_move_to(cr, s.cx - s.rimRx, s.rimY);
    // Control points at 1.35 rimRy make the curve dip by three quarters of that, about 1.01 rimRy.
    // The wall's upper edge therefore follows the near half of the rim.
    cairo_curve_to(cr, s.cx - s.rimRx, s.rimY + s.rimRy * 1.35, s.cx + s.rimRx, s.rimY + s.rimRy * 1.35, s.cx + s.rimRx,
                   s.rimY);
    double mid = (s.rimY + s.bottomY) / 2;
    cairo_curve_to(cr, s.cx + s.rimRx * 0.98, mid, s.cx + s.bottomRx * 1.05, s.bottomY - 10, s.cx + s.bottomRx,
                   s.bottomY);
    cairo_curve_to(cr, s.cx + s.bottomRx * 0.5, s.bottomY + h * 0.05, s.cx - s.bottomRx * 0.5, s.bottomY + h * 0.05,
                   s.cx - s.bottomRx, s.bottomY);
    cairo_curve_to(cr, s.cx - s.bottomRx * 1.05, s.bottomY - 10, s.cx - s.rimRx * 0.98, mid, s.cx - s.rimRx, s.rimY);
    cairo_close_path(cr);
    // The wall's path is needed three times, for the shading, the clip and the outline, and the
    // first two use it up.
    cairo_path_t* wall = cairo_copy_path(cr);
    shadeAndOutline(cr, WOOD, 0);
    cairo_save(cr);
    cairo_append_path(cr, wall);
    cairo_clip(cr);
    weave(cr, s, s.rimY + s.rimRy, s.bottomY + h * 0.05);
    cairo_restore(cr);
    // The outline follows the weave so that it covers the cut ends of the strands.
    cairo_append_path(cr, wall);
    setColour(cr, INK);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_path_destroy(wall);
    // Front half of the rim, thick and light.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, s.cx, s.rimY);
    cairo_scale(cr, s.rimRx, s.rimRy);
    // Angles from 0 to pi trace the lower half, because y grows downwards. As with the handle, the
    // stretch is undone before the strokes.
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    setColour(cr, INK);
    cairo_set_line_width(cr, 18);
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xe9b877));
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    // A red bow so it looks like a present of fruit.
    double bx = s.cx, by = (s.rimY + s.rimRy + s.bottomY) / 2;
    // The sign mirrors the loop to either side, and the knot drawn afterwards hides the point
    // where they meet.
    for (double dir : {-1.0, 1.0}) {
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + dir * 30, by - 22, bx + dir * 38, by + 18, bx, by);
        fillAndOutline(cr, hex(0xff5f7a), 3);
    }
    circle(cr, bx, by, 7);
    fillAndOutline(cr, hex(0xff5f7a), 3);
}

void drawPlank(cairo_t* cr, double x, double y, double w, double h, Rgb wood) {
    // The shadow reaches 4 past the right side and 8 past the bottom, so callers have to leave
    // that much room.
    roundedRect(cr, x + 4, y + 8, w, h, 28);
    fillFlat(cr, hex(0x000000), 0.2);
    roundedRect(cr, x, y, w, h, 28);
    fillBlend(cr, y, y + h, lighten(wood, 0.2), darken(wood, 0.12), true);
    setColour(cr, INK);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // Grain lines and an inner bevel.
    roundedRect(cr, x + 12, y + 12, w - 24, h - 24, 18);
    setColour(cr, lighten(wood, 0.35), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    setColour(cr, darken(wood, 0.2), 0.35);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 1; i <= 3; ++i) {
        double gy = y + h * i / 4.0;
        cairo_move_to(cr, x + w * 0.12, gy);
        // Grain lines start at the same x but end at 0.62, 0.74 and 0.86 of the width, so they
        // don't look ruled.
        cairo_curve_to(cr, x + w * 0.4, gy - 6, x + w * 0.6, gy + 6, x + w * (0.5 + 0.12 * i), gy);
    }
    cairo_stroke(cr);
    for (double nx : {x + 24, x + w - 24}) {
        circle(cr, nx, y + 24, 6);
        fillAndOutline(cr, hex(0xb0b7bf), 2);
    }
}

void drawHangingSign(cairo_t* cr, double w, double h, double plankTop) {
    for (double rx : {w * 0.22, w * 0.78}) {
        cairo_move_to(cr, rx, 0);
        // The ropes run 20 down behind the plank, which is drawn afterwards and hides their ends.
        cairo_line_to(cr, rx, plankTop + 20);
        setColour(cr, INK);
        cairo_set_line_width(cr, 12);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xe8c690));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    // The 14 held back leave room for the plank's shadow, which then ends 6 above the picture's
    // bottom edge.
    const double plankH = h - plankTop - 14;
    drawPlank(cr, 8, plankTop, w - 16, plankH, WOOD);
    // A pale face inside the wooden frame, so brown words on it read clearly.
    roundedRect(cr, 30, plankTop + 20, w - 60, plankH - 40, 16);
    fillAndOutline(cr, hex(0xf7e6c4), 3);
}

// x, y, w and h describe the border; the shadow goes 6 further right and 12 further down. The
// cream face is inset by 18, so w and h must be above 36. playerCard repeats that inset for its
// veil.
void drawPanel(cairo_t* cr, double x, double y, double w, double h, Rgb border) {
    roundedRect(cr, x + 6, y + 12, w, h, 40);
    fillFlat(cr, hex(0x000000), 0.22);
    roundedRect(cr, x, y, w, h, 40);
    fillAndOutline(cr, border, 7);
    roundedRect(cr, x + 18, y + 18, w - 36, h - 36, 28);
    fillAndOutline(cr, hex(0xfff8e6), 4);
}

// Sizes are fractions of r, so the bomb scales as a whole. The large spark reaches 1.74 r above
// the centre and 1.57 r to the right: with r = 56 that is about 97 and 88, which the caller must
// leave free.
void drawBomb(cairo_t* cr, double cx, double cy, double r, double sparkPhase) {
    // Fuse cap and fuse.
    cairo_move_to(cr, cx + r * 0.55, cy - r * 0.85);
    cairo_curve_to(cr, cx + r * 0.8, cy - r * 1.3, cx + r * 1.1, cy - r * 1.0, cx + r * 1.15, cy - r * 1.32);
    setColour(cr, INK);
    cairo_set_line_width(cr, r * 0.16);
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xd9b27c));
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    // The ball is drawn over the fuse, and the cap over both, so the fuse seems to come out of the
    // cap.
    circle(cr, cx, cy, r);
    shadeAndOutline(cr, hex(0x3b3f58), r * 0.07);
    gleam(cr, cx - r * 0.4, cy - r * 0.42, r * 0.2, r * 0.32, 0.7, 0.6);
    cairo_save(cr);
    cairo_translate(cr, cx + r * 0.48, cy - r * 0.82);
    cairo_rotate(cr, 0.6);
    roundedRect(cr, -r * 0.22, -r * 0.16, r * 0.44, r * 0.3, r * 0.06);
    shadeAndOutline(cr, hex(0x6b7290), r * 0.05);
    cairo_restore(cr);
    // The spark flickers between two shapes.
    double sx = cx + r * 1.15, sy = cy - r * 1.32;
    // Phases below 0.5 give the full spark, others one at 0.72 of the size. The phase also turns
    // both stars, so the spark changes shape as well as size.
    double big = sparkPhase < 0.5 ? 1.0 : 0.72;
    star(cr, sx, sy, r * 0.42 * big, r * 0.17 * big, 8, sparkPhase * 0.4);
    fillAndOutline(cr, hex(0xffb300), r * 0.03);
    star(cr, sx, sy, r * 0.24 * big, r * 0.1 * big, 6, 0.3 + sparkPhase);
    fillFlat(cr, hex(0xfff59d));
}

void drawBang(cairo_t* cr, double cx, double cy, double r, double t) {
    // t runs from 0 to 1 and grows the burst from 0.45 to full size; t = 0.25 gives 0.5875. At
    // full size smoke and outer star both reach 0.92 r (0.62 + 0.3 for the smoke), which leaves a
    // margin for the outline.
    double grow = 0.45 + 0.55 * t;
    // Grey smoke puffs behind the burst.
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4 + 0.3;
        circle(cr, cx + std::cos(a) * r * 0.62 * grow, cy + std::sin(a) * r * 0.62 * grow, r * 0.3 * grow);
        fillAndOutline(cr, lighten(hex(0x9e9e9e), 0.2 * t), 4);
    }
    // Three stars, from large to small, are turned by different amounts so that their points don't
    // line up.
    star(cr, cx, cy, r * 0.92 * grow, r * 0.55 * grow, 12, t);
    fillAndOutline(cr, hex(0xff5722), 6);
    star(cr, cx, cy, r * 0.68 * grow, r * 0.42 * grow, 10, t + 0.2);
    fillAndOutline(cr, hex(0xffb300), 4);
    star(cr, cx, cy, r * 0.42 * grow, r * 0.26 * grow, 8, t + 0.5);
    fillFlat(cr, hex(0xfff59d));
}

void drawRibbon(cairo_t* cr, double w, double h, int phase) {
    const Rgb colours[] = {hex(0xff5f7a), hex(0xffc93c), hex(0x4dc3ff), hex(0x7ed957), hex(0xb77dff)};
    // Phases 0 to 3 give 0, 14, 0 and -14, which makes the streamers swing 18, 26.4, 18 and 9.6
    // wide.
    double sway = std::sin(phase * M_PI / 2) * 14;
    // Streamers curling down from the top.
    for (int i = 0; i < 5; ++i) {
        double x = w * (0.12 + 0.19 * i);
        cairo_move_to(cr, x, 0);
        for (int k = 1; k <= 12; ++k) {
            double y = h * k / 12.0;
            // Adding i sets the streamers out of step with each other. The phase shifts the wave
            // by about a quarter turn, so it comes round again after four phases.
            cairo_line_to(cr, x + std::sin(k * 0.9 + phase * 1.57 + i) * (18 + sway * 0.6), y);
        }
        setColour(cr, INK);
        cairo_set_line_width(cr, 17);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        setColour(cr, colours[i]);
        cairo_set_line_width(cr, 11);
        cairo_stroke(cr);
    }
    // Confetti that falls a little further each frame.
    for (int i = 0; i < 36; ++i) {
        // Fixed steps wrapped with fmod scatter the pieces the same way in each frame. Centres
        // stay 10 away from the edges, so w and h must be above 20.
        double x = std::fmod(i * 97.3, w - 20) + 10;
        // A piece that falls past the bottom comes back at the top. With h = 400, piece 2 moves
        // from 117.4 to 217.4 between phases 0 and 1. The phase shouldn't be negative, because
        // fmod would then give places above the picture.
        double y = std::fmod(i * 53.7 + phase * h / 4, h - 20) + 10;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i + phase * 0.8);
        if (i % 3 == 0) {
            star(cr, 0, 0, 10, 4);
        } else {
            cairo_rectangle(cr, -8, -4, 16, 8);
        }
        fillAndOutline(cr, colours[i % 5], 2);
        cairo_restore(cr);
    }
}

// Points right and fills the box from x to x + w, with the head taking the last 0.45 of the
// length. For another direction the caller turns the context.
void drawArrow(cairo_t* cr, double x, double y, double w, double h, Rgb fill) {
    cairo_move_to(cr, x, y + h * 0.32);
    cairo_line_to(cr, x + w * 0.55, y + h * 0.32);
    cairo_line_to(cr, x + w * 0.55, y + h * 0.05);
    cairo_line_to(cr, x + w, y + h * 0.5);
    cairo_line_to(cr, x + w * 0.55, y + h * 0.95);
    cairo_line_to(cr, x + w * 0.55, y + h * 0.68);
    cairo_line_to(cr, x, y + h * 0.68);
    cairo_close_path(cr);
    shadeAndOutline(cr, fill, 5);
}

void drawFinger(cairo_t* cr, double cx, double cy, double size, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Drawn pointing up; turned to the requested direction.
    cairo_rotate(cr, angle + M_PI / 2);
    double s = size / 100;
    cairo_scale(cr, s, s);
    Rgb glove = hex(0xfff4d6);
    roundedRect(cr, -10, -48, 20, 52, 10);
    shadeAndOutline(cr, glove, 4);
    // The palm goes over the finger's lower end, then knuckles, thumb and cuff over the palm; this
    // order hides the joins.
    roundedRect(cr, -26, -6, 52, 46, 18);
    shadeAndOutline(cr, glove, 4);
    for (int i = 0; i < 3; ++i) {
        circle(cr, -16 + i * 12, -4, 8);
        shadeAndOutline(cr, glove, 3);
    }
    roundedRect(cr, -30, 6, 16, 24, 8);
    shadeAndOutline(cr, glove, 3.5);
    roundedRect(cr, -20, 36, 40, 12, 5);
    shadeAndOutline(cr, hex(0x4dc3ff), 3.5);
    cairo_restore(cr);
}

// (cx, cy) is close to the middle of the mark, which spans 0.8 s to the left and 0.85 s to the
// right. The ink is 0.5 s wide and the colour 0.3 s, so a rim of 0.1 s shows.
void drawTick(cairo_t* cr, double cx, double cy, double size, Rgb fill) {
    double s = size / 2;
    cairo_move_to(cr, cx - s * 0.8, cy);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.6);
    cairo_line_to(cr, cx + s * 0.85, cy - s * 0.65);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, INK);
    cairo_set_line_width(cr, s * 0.5);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_set_line_width(cr, s * 0.3);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void drawCross(cairo_t* cr, double cx, double cy, double size, Rgb fill) {
    // The 0.7 makes room for the thick round ends: the strokes reach 0.35 + 0.125 = 0.475 of size
    // from the centre, so the cross fits its size.
    double s = size / 2 * 0.7;
    cairo_move_to(cr, cx - s, cy - s);
    cairo_line_to(cr, cx + s, cy + s);
    cairo_move_to(cr, cx + s, cy - s);
    cairo_line_to(cr, cx - s, cy + s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, INK);
    cairo_set_line_width(cr, size * 0.25);
    // Both bars are inked before either is coloured, so no ink line cuts through the crossing.
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_set_line_width(cr, size * 0.15);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void drawSparkle(cairo_t* cr, double cx, double cy, double r, Rgb fill) {
    cairo_move_to(cr, cx, cy - r);
    // Both control points sit close to the centre, at 0.12 r, which pulls the sides inwards and
    // leaves four sharp points.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    // The lower limit keeps the outline visible on small sparkles: r = 10 would give 1.2 and gets
    // 1.5, while r = 16 gets 1.92.
    fillAndOutline(cr, fill, std::max(1.5, r * 0.12));
}

void drawTrophy(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 100;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    Rgb gold = hex(0xffc72c);
    // The handles are full rings drawn before the cup, which covers their inner parts. With their
    // outline they reach 56 either side at size 100, so the trophy is slightly wider than size.
    for (double dir : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, dir * 34, -22, 16, 0, 2 * M_PI);
        setColour(cr, INK);
        cairo_set_line_width(cr, 12);
        cairo_stroke_preserve(cr);
        setColour(cr, gold);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, -38, -44);
    cairo_line_to(cr, 38, -44);
    cairo_curve_to(cr, 38, 0, 20, 12, 8, 16);
    cairo_line_to(cr, 8, 28);
    cairo_line_to(cr, -8, 28);
    cairo_line_to(cr, -8, 16);
    cairo_curve_to(cr, -20, 12, -38, 0, -38, -44);
    cairo_close_path(cr);
    shadeAndOutline(cr, gold, 5);
    roundedRect(cr, -28, 28, 56, 18, 5);
    shadeAndOutline(cr, hex(0xb5651d), 5);
    star(cr, 0, -18, 14, 6);
    fillFlat(cr, hex(0xfff3b0));
    cairo_restore(cr);
}

void drawCloud(cairo_t* cr, double cx, double cy, double size, double alpha) {
    double s = size / 100;
    // The parts are gathered in one path and filled once. Separate see-through fills would look
    // denser where they overlap, and a leftover path would be filled along with them.
    cairo_new_path(cr);
    circle(cr, cx - 30 * s, cy + 6 * s, 24 * s);
    circle(cr, cx, cy - 8 * s, 32 * s);
    circle(cr, cx + 32 * s, cy + 4 * s, 26 * s);
    roundedRect(cr, cx - 52 * s, cy + 4 * s, 108 * s, 26 * s, 13 * s);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColour(cr, WHITE, alpha);
    cairo_fill(cr);
}

void drawFlower(cairo_t* cr, double cx, double cy, double r, Rgb petals) {
    for (int i = 0; i < 5; ++i) {
        // Petals are 72 degrees apart and reach 1.05 r from the middle (0.6 + 0.45). The yellow
        // centre goes last to cover their inner ends.
        double a = i * 2 * M_PI / 5;
        circle(cr, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, r * 0.45);
        fillAndOutline(cr, petals, 2);
    }
    circle(cr, cx, cy, r * 0.38);
    fillAndOutline(cr, hex(0xffd23f), 2);
}
