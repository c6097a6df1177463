/*
 * Paints a bear with cairo in layers, back to front, in a fixed design space 200 units wide with y
 * growing downwards. drawBear() sets the order, and later layers cover earlier ones: legs, body,
 * arms, ears, head, then the face and the extras. The kind picks the palette and the shapes, the
 * mood picks eyes, mouth and brows, and the pose moves limbs and face. The helpers share the cairo
 * context, including its current path and line settings, and drawBear() saves and restores that
 * state around them all. drawPaw() serves both the arms and callers that want a paw alone.
 */
#include "bear.h"

#include <cmath>
#include <initializer_list>

namespace {

// Line width in design units, shared by the large shapes so that they look like one drawing; small
// details pass thinner widths of their own.
constexpr double OUTLINE = 4.5;
constexpr double DEG = M_PI / 180;

struct Palette {
    Rgb fur, muzzle, belly;
};

Palette paletteOf(BearKind kind) {
    switch (kind) {
        case BearKind::BLUE: return {hex(0x3d8ff0), hex(0xd3e9ff), hex(0xa9d4ff)};
        case BearKind::RED: return {hex(0xee4b4b), hex(0xffe3da), hex(0xffb4a6)};
        case BearKind::ROBOT: return {hex(0xaab8c6), hex(0xe4ebf2), hex(0x7e8fa0)};
        case BearKind::THIEF: return {hex(0x9a7a60), hex(0xeed9c0), hex(0xd9bd9c)};
    }
    // Reached only by a value outside the four enumerators; it gives an all-white bear instead of
    // running off the end of the function.
    return {WHITE, WHITE, WHITE};
}

const Rgb LED = hex(0x4ff0ff);
const Rgb CHEEK = hex(0xff8fa0);

bool isRobot(BearKind k) { return k == BearKind::ROBOT; }

// Finds where the hand goes, from the shoulder (sx, sy). With handsAt the pose's points win, and
// both the angle and armLength are ignored. Otherwise the angle is measured from straight down,
// and dir mirrors it so that positive angles point outwards on both sides. The default 18 degrees
// and length 56 put the left hand, from shoulder (56, 168), at about (38.7, 221.3).
void armEnd(const Pose& p, bool left, double sx, double sy, double* ex, double* ey) {
    if (p.handsAt) {
        *ex = left ? p.leftHandX : p.rightHandX;
        *ey = left ? p.leftHandY : p.rightHandY;
        return;
    }
    double a = (left ? p.leftArm : p.rightArm) * DEG;
    double dir = left ? -1 : 1;
    *ex = sx + dir * std::sin(a) * p.armLength;
    *ey = sy + std::cos(a) * p.armLength;
}

void drawArm(cairo_t* cr, BearKind kind, const Palette& pal, const Pose& p, bool left) {
    double sx = left ? 56 : 144, sy = 168;
    double ex, ey;
    armEnd(p, left, sx, sy, &ex, &ey);
    capsule(cr, sx, sy, ex, ey, 30, pal.fur, OUTLINE);
    if (isRobot(kind)) {
        // Joint ring halfway along the arm.
        circle(cr, (sx + ex) / 2, (sy + ey) / 2, 9);
        fillAndOutline(cr, darken(pal.fur, 0.25), 2.5);
    }
    // The arm itself is drawn even when the paw is left to another sprite. The paw comes last so
    // that it covers the end of the arm.
    if (!p.pawsHidden) drawPaw(cr, kind, ex, ey, 17, 0);
}

void drawLeg(cairo_t* cr, BearKind kind, const Palette& pal, double cx, double lift) {
    // Lifting subtracts because y grows downwards: a lift of 10 moves the foot's centre from 262
    // to 252. The ground shadow does not follow it.
    double cy = 262 - lift;
    if (isRobot(kind)) {
        roundedRect(cr, cx - 27, cy - 20, 54, 40, 12);
        shadeAndOutline(cr, pal.fur, OUTLINE);
        roundedRect(cr, cx - 20, cy + 4, 40, 10, 5);
        fillFlat(cr, darken(pal.fur, 0.3));
        return;
    }
    ellipse(cr, cx, cy, 28, 20);
    shadeAndOutline(cr, pal.fur, OUTLINE);
    ellipse(cr, cx, cy + 3, 13, 9);
    fillFlat(cr, pal.muzzle);
}

void drawBody(cairo_t* cr, BearKind kind, const Palette& pal, const Pose& p) {
    // Tested before the kind, so a peeking robot gets this tall shape too. It reaches down to y =
    // 440, past the design height of 386, which keeps its rounded lower edge out of the picture.
    if (p.peek) {
        roundedRect(cr, 38, 140, 124, 300, 56);
    } else if (isRobot(kind)) {
        roundedRect(cr, 42, 140, 116, 124, 34);
    } else {
        ellipse(cr, 100, 202, 60, 62);
    }
    if (kind == BearKind::THIEF) {
        // Striped shirt, the classic burglar look.
        cairo_save(cr);
        // The outline is needed three times, for the shirt, the clip and the final stroke, and
        // cairo_clip() and cairo_stroke() use up the current path. The copy is owned here and has
        // to be freed with cairo_path_destroy().
        cairo_path_t* body = cairo_copy_path(cr);
        shadeAndOutline(cr, hex(0xf4f1ea), OUTLINE);
        cairo_append_path(cr, body);
        cairo_clip(cr);
        setColour(cr, hex(0x2d3047));
        // Stripes 12 high every 26 units, from y = 150 to the last at 436, so they also fill the
        // tall peeking body. They span the full width and rely on the clip to give them the body's
        // shape.
        for (double y = 150; y < 440; y += 26) cairo_rectangle(cr, 0, y, 200, 12);
        cairo_fill(cr);
        // The clip has to go before the outline, or the outer half of the stroke would be cut off.
        // The outline is drawn again because the stripes have painted over its inner half.
        cairo_reset_clip(cr);
        cairo_append_path(cr, body);
        setColour(cr, INK);
        cairo_set_line_width(cr, OUTLINE);
        cairo_stroke(cr);
        cairo_path_destroy(body);
        cairo_restore(cr);
        return;
    }
    shadeAndOutline(cr, pal.fur, OUTLINE);
    if (isRobot(kind)) {
        // Chest panel with three lights.
        roundedRect(cr, 66, 170, 68, 60, 12);
        fillAndOutline(cr, hex(0x3b4756), 3);
        const Rgb lights[] = {hex(0xff5b5b), hex(0xffd54a), hex(0x5be37a)};
        for (int i = 0; i < 3; ++i) {
            circle(cr, 82 + i * 18, 188, 6);
            fillFlat(cr, lights[i]);
        }
        roundedRect(cr, 76, 204, 48, 14, 5);
        fillFlat(cr, LED, 0.85);
    } else {
        // A peeking body is longer, so its belly patch sits lower and reaches further: y from 170
        // to 290 instead of 168 to 252.
        ellipse(cr, 100, p.peek ? 230 : 210, 38, p.peek ? 60 : 42);
        fillFlat(cr, pal.belly);
    }
}

void drawEars(cairo_t* cr, BearKind kind, const Palette& pal) {
    // The ears mirror each other about x = 100, the middle of the design space. drawBear() paints
    // them before the head, which then hides their inner parts.
    for (double x : {44.0, 156.0}) {
        if (isRobot(kind)) {
            circle(cr, x, 44, 22);
            shadeAndOutline(cr, pal.fur, OUTLINE);
            circle(cr, x, 44, 10);
            fillAndOutline(cr, darken(pal.fur, 0.3), 2.5);
        } else {
            circle(cr, x, 42, 25);
            shadeAndOutline(cr, pal.fur, OUTLINE);
            circle(cr, x, 44, 13);
            fillFlat(cr, pal.muzzle);
        }
    }
}

void drawHeadShape(cairo_t* cr, BearKind kind, const Palette& pal) {
    if (isRobot(kind)) {
        // Antenna first so the head covers its foot.
        capsule(cr, 100, 30, 100, 6, 6, darken(pal.fur, 0.3), 2.5);
        circle(cr, 100, 6, 9);
        shadeAndOutline(cr, hex(0xff4d4d), 3);
        roundedRect(cr, 32, 26, 136, 120, 38);
    } else {
        ellipse(cr, 100, 88, 67, 61);
    }
    // Fills whichever head path was left current above, the robot's box or the oval.
    shadeAndOutline(cr, pal.fur, OUTLINE);
}

void eyeOval(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipse(cr, x, y, rx, ry);
    fillFlat(cr, INK);
    circle(cr, x - rx * 0.3, y - ry * 0.4, rx * 0.45);
    fillFlat(cr, WHITE);
}

void arc(cairo_t* cr, double x, double y, double r, double a1, double a2, double width, Rgb c) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, a1, a2);
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void spiral(cairo_t* cr, double x, double y, Rgb c) {
    cairo_move_to(cr, x, y);
    // Forty steps cover two full turns, t from 0 to 4 pi, while the radius grows from 1 to about
    // 11. Short straight pieces stand in for the curve.
    for (int i = 0; i <= 40; ++i) {
        double t = i / 40.0 * 4 * M_PI;
        double r = 1 + t * 0.8;
        cairo_line_to(cr, x + r * std::cos(t), y + r * std::sin(t));
    }
    setColour(cr, c);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawEyes(cairo_t* cr, BearKind kind, Mood mood, double fs) {
    // The face shift is added to every x of the eyes, visor and mask, so they move together while
    // the head and ears stay put.
    double lx = 74 + fs, rx = 126 + fs, y = 82;
    Rgb eyeInk = isRobot(kind) ? LED : INK;
    if (isRobot(kind)) {
        // Visor behind the LED eyes.
        roundedRect(cr, 48 + fs, 62, 104, 42, 18);
        fillAndOutline(cr, hex(0x243040), 3);
    }
    if (kind == BearKind::THIEF) {
        // The burglar's mask.
        roundedRect(cr, 34 + fs, 64, 132, 36, 18);
        fillAndOutline(cr, hex(0x1d1d26), 3);
        cairo_move_to(cr, 34 + fs, 82);
        cairo_line_to(cr, 14 + fs, 70);
        cairo_move_to(cr, 34 + fs, 86);
        cairo_line_to(cr, 16 + fs, 96);
        setColour(cr, hex(0x1d1d26));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        // Only the arcs and spirals use eyeInk; white makes those thin lines stand out from the
        // dark mask. The ovals keep INK and show by their glint.
        eyeInk = WHITE;
    }
    switch (mood) {
        case Mood::HAPPY:
        case Mood::THINKING:
        case Mood::WORRIED:
            if (isRobot(kind)) {
                roundedRect(cr, lx - 9, y - 10, 18, 20, 6);
                fillFlat(cr, LED);
                roundedRect(cr, rx - 9, y - 10, 18, 20, 6);
                fillFlat(cr, LED);
            } else if (kind == BearKind::THIEF) {
                eyeOval(cr, lx, y, 8, 9);
                eyeOval(cr, rx, y, 8, 9);
            } else {
                eyeOval(cr, lx, y, 8, 11);
                eyeOval(cr, rx, y, 8, 11);
            }
            break;
        case Mood::EXCITED:
            if (isRobot(kind)) {
                star(cr, lx, y, 13, 5);
                fillFlat(cr, LED);
                star(cr, rx, y, 13, 5);
                fillFlat(cr, LED);
            } else {
                eyeOval(cr, lx, y, 10, 13);
                eyeOval(cr, rx, y, 10, 13);
            }
            break;
        case Mood::JOYFUL:
            arc(cr, lx, y + 6, 10, M_PI * 1.1, M_PI * 1.9, 5, eyeInk);
            arc(cr, rx, y + 6, 10, M_PI * 1.1, M_PI * 1.9, 5, eyeInk);
            break;
        case Mood::SLY:
            arc(cr, lx, y - 4, 9, M_PI * 0.15, M_PI * 0.85, 5, eyeInk);
            arc(cr, rx, y - 4, 9, M_PI * 0.15, M_PI * 0.85, 5, eyeInk);
            break;
        case Mood::SAD:
        case Mood::CRY:
            if (mood == Mood::CRY) {
                arc(cr, lx, y - 2, 9, M_PI * 0.1, M_PI * 0.9, 5, eyeInk);
                arc(cr, rx, y - 2, 9, M_PI * 0.1, M_PI * 0.9, 5, eyeInk);
            } else if (isRobot(kind)) {
                roundedRect(cr, lx - 9, y - 4, 18, 12, 5);
                fillFlat(cr, LED);
                roundedRect(cr, rx - 9, y - 4, 18, 12, 5);
                fillFlat(cr, LED);
            } else {
                eyeOval(cr, lx, y + 2, 7, 9);
                eyeOval(cr, rx, y + 2, 7, 9);
            }
            // Brows turned up in the middle.
            cairo_move_to(cr, lx - 12, y - 14);
            // Each brow rises by 8 towards the middle of the face. Without a shift the left one
            // runs from (62, 68) to (82, 60), and the right one mirrors it.
            cairo_line_to(cr, lx + 8, y - 22);
            cairo_move_to(cr, rx + 12, y - 14);
            cairo_line_to(cr, rx - 8, y - 22);
            setColour(cr, isRobot(kind) ? LED : INK);
            cairo_set_line_width(cr, 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            break;
        case Mood::DIZZY:
            spiral(cr, lx, y, eyeInk);
            spiral(cr, rx, y, eyeInk);
            break;
    }
    // Worried shares the happy eyes in the switch above, so these brows are what sets the two
    // apart here. The robot gets none.
    if (mood == Mood::WORRIED && !isRobot(kind)) {
        cairo_move_to(cr, lx - 12, y - 16);
        cairo_line_to(cr, lx + 8, y - 22);
        cairo_move_to(cr, rx + 12, y - 16);
        cairo_line_to(cr, rx - 8, y - 22);
        setColour(cr, INK);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void drawMouth(cairo_t* cr, BearKind kind, const Palette& pal, Mood mood, double fs) {
    double mx = 100 + fs, my = 118;
    if (isRobot(kind)) {
        // A little grille that still smiles or frowns.
        roundedRect(cr, mx - 24, my - 6, 48, 20, 8);
        fillAndOutline(cr, hex(0x243040), 3);
        bool sad = mood == Mood::SAD || mood == Mood::CRY || mood == Mood::DIZZY;
        cairo_move_to(cr, mx - 15, my + (sad ? 9 : 1));
        // Swapping the heights of ends and control points turns the curve over. Sad has its ends
        // at my + 9 and controls at my - 1, which bends the middle up into a frown; otherwise the
        // ends are at my + 1 and the controls at my + 11, a smile.
        cairo_curve_to(cr, mx - 5, my + (sad ? -1 : 11), mx + 5, my + (sad ? -1 : 11), mx + 15, my + (sad ? 9 : 1));
        setColour(cr, LED);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
    ellipse(cr, mx, my - 4, 31, 23);
    fillFlat(cr, pal.muzzle);
    ellipse(cr, mx, my - 13, 12, 8);
    fillFlat(cr, INK);
    circle(cr, mx - 4, my - 16, 3);
    fillFlat(cr, WHITE);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (mood) {
        case Mood::HAPPY:
        case Mood::SLY:
        case Mood::THINKING:
            cairo_move_to(cr, mx - 14, my + 2);
            // Two curves meet at (mx, my + 2) below the nose, giving the double-curved mouth of an
            // animal rather than a single smile line.
            cairo_curve_to(cr, mx - 8, my + 10, mx - 2, my + 8, mx, my + 2);
            cairo_curve_to(cr, mx + 2, my + 8, mx + 8, my + 10, mx + 14, my + 2);
            setColour(cr, INK);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
            break;
        case Mood::EXCITED:
        case Mood::JOYFUL:
            cairo_move_to(cr, mx - 15, my);
            // The controls at my + 22 pull the curve down to three quarters of that, my + 16.5, so
            // the tongue, whose lowest point is my + 14, stays inside the open mouth.
            cairo_curve_to(cr, mx - 12, my + 22, mx + 12, my + 22, mx + 15, my);
            cairo_close_path(cr);
            fillAndOutline(cr, hex(0xb3303c), 3);
            ellipse(cr, mx, my + 10, 7, 4);
            fillFlat(cr, hex(0xff8a95));
            break;
        case Mood::SAD:
        case Mood::WORRIED:
        case Mood::DIZZY:
            cairo_move_to(cr, mx - 11, my + 10);
            cairo_curve_to(cr, mx - 5, my + 2, mx + 5, my + 2, mx + 11, my + 10);
            setColour(cr, INK);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
            break;
        case Mood::CRY:
            cairo_move_to(cr, mx - 14, my + 14);
            cairo_curve_to(cr, mx - 10, my - 2, mx + 10, my - 2, mx + 14, my + 14);
            cairo_close_path(cr);
            fillAndOutline(cr, hex(0xb3303c), 3);
            break;
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void drawCheeks(cairo_t* cr, BearKind kind, Mood mood, double fs) {
    if (kind == BearKind::THIEF) return;
    // The cheeks pale to half strength for the unhappy moods listed here; worried keeps the full
    // 0.6.
    double alpha = (mood == Mood::SAD || mood == Mood::CRY || mood == Mood::DIZZY) ? 0.3 : 0.6;
    ellipse(cr, 56 + fs, 108, 11, 7);
    fillFlat(cr, isRobot(kind) ? hex(0xff9db0) : CHEEK, alpha);
    ellipse(cr, 144 + fs, 108, 11, 7);
    fillFlat(cr, isRobot(kind) ? hex(0xff9db0) : CHEEK, alpha);
}

void drawTears(cairo_t* cr, double fs) {
    for (double x : {70.0 + fs, 130.0 + fs}) {
        cairo_move_to(cr, x, 92);
        // Both curves meet at (x, 92), which makes the pointed top, and at (x, 118), the round
        // bottom. The drop starts just below the eye line at y = 82.
        cairo_curve_to(cr, x - 9, 108, x - 7, 118, x, 118);
        cairo_curve_to(cr, x + 7, 118, x + 9, 108, x, 92);
        cairo_close_path(cr);
        fillAndOutline(cr, hex(0x7fd3ff), 2);
    }
}

void drawCrown(cairo_t* cr) {
    cairo_move_to(cr, 66, 34);
    cairo_line_to(cr, 62, 0);
    cairo_line_to(cr, 82, 16);
    cairo_line_to(cr, 100, -6);
    cairo_line_to(cr, 118, 16);
    cairo_line_to(cr, 138, 0);
    cairo_line_to(cr, 134, 34);
    cairo_close_path(cr);
    shadeAndOutline(cr, hex(0xffcd2e), 3.5);
    for (double x : {72.0, 100.0, 128.0}) {
        // The exact comparison below holds because x comes straight from the literal 100.0 in the
        // list; a computed position would need another way to pick the middle gem.
        circle(cr, x, 24, 5);
        fillAndOutline(cr, x == 100.0 ? hex(0xff4d6d) : hex(0x4dc3ff), 2);
    }
}

void drawSoot(cairo_t* cr) {
    // Each entry is x, y and radius in design space. The blots are half transparent so the bear
    // shows through, and they stay in place whatever the pose or face shift.
    const double blots[][3] = {{62, 60, 16}, {140, 110, 13}, {84, 190, 18}, {128, 226, 14}, {112, 46, 10}};
    for (const auto& b : blots) {
        circle(cr, b[0], b[1], b[2]);
        fillFlat(cr, hex(0x2a2a2a), 0.45);
    }
    // Singed tuft of fur on top.
    cairo_move_to(cr, 88, 30);
    cairo_line_to(cr, 92, 10);
    cairo_line_to(cr, 98, 26);
    cairo_line_to(cr, 104, 6);
    cairo_line_to(cr, 110, 28);
    setColour(cr, INK);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

}  // namespace

Rgb furColour(BearKind kind) { return paletteOf(kind).fur; }

// Has to agree with what drawBear() paints: 290 leaves room for the feet, whose outline ends near
// y = 284, and 386 cuts through the tall peeking body.
double bearDesignHeight(const Pose& pose) { return pose.peek ? 386 : 290; }

void drawBear(cairo_t* cr, BearKind kind, Mood mood, const Pose& p) {
    Palette pal = paletteOf(kind);
    cairo_save(cr);
    if (!p.peek) {
        groundShadow(cr, 100, 278, 78, 12);
        drawLeg(cr, kind, pal, 70, p.leftFootLift);
        drawLeg(cr, kind, pal, 130, p.rightFootLift);
    }
    drawBody(cr, kind, pal, p);
    // Arms go over the body, so a paw can rest on the belly, but under the ears and head, so a
    // raised arm passes behind them.
    drawArm(cr, kind, pal, p, true);
    drawArm(cr, kind, pal, p, false);
    drawEars(cr, kind, pal);
    drawHeadShape(cr, kind, pal);
    // Has to follow the head, which would otherwise cover the cap. Its top comes to y = 16, and
    // the bobble centred at 14 sits over that point.
    if (kind == BearKind::THIEF) {
        // Knitted cap.
        cairo_move_to(cr, 40, 52);
        cairo_curve_to(cr, 44, 4, 156, 4, 160, 52);
        cairo_close_path(cr);
        shadeAndOutline(cr, hex(0x3a3d5c), OUTLINE);
        circle(cr, 100, 14, 11);
        shadeAndOutline(cr, hex(0xe24c4c), 3);
    }
    drawCheeks(cr, kind, mood, p.faceShift);
    drawMouth(cr, kind, pal, mood, p.faceShift);
    // The eyes follow the mouth because the thief's mask reaches down to y = 100 while the muzzle
    // begins at 91; the mask has to lie on top.
    drawEyes(cr, kind, mood, p.faceShift);
    if (p.tears || mood == Mood::CRY) drawTears(cr, p.faceShift);
    if (mood == Mood::WORRIED) {
        // A drop of sweat.
        cairo_move_to(cr, 160, 56);
        cairo_curve_to(cr, 150, 72, 152, 82, 160, 82);
        cairo_curve_to(cr, 168, 82, 170, 72, 160, 56);
        fillAndOutline(cr, hex(0x9fe0ff), 2.5);
    }
    // Soot goes over the finished face and body, and the crown comes after it so that no blot
    // darkens the gold.
    if (p.soot) drawSoot(cr);
    if (p.crown) drawCrown(cr);
    cairo_restore(cr);
}

void drawPaw(cairo_t* cr, BearKind kind, double cx, double cy, double r, double open) {
    Palette pal = paletteOf(kind);
    Rgb fill = isRobot(kind) ? pal.fur : lighten(pal.fur, 0.08);
    if (kind == BearKind::THIEF) fill = pal.fur;
    // Opening widens the paw by up to 10 percent and flattens it by up to 5: radius 17 fully open
    // gives 18.7 by 16.15.
    ellipse(cr, cx, cy, r * (1 + 0.1 * open), r * (1 - 0.05 * open));
    // The outline scales with the paw, so a large sprite keeps the same look: 3.6 at the bear's
    // own radius of 17, and 7.2 at 34.
    shadeAndOutline(cr, fill, OUTLINE * r / 17 * 0.8);
    if (isRobot(kind)) {
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx + i * r * 0.4, cy - r * 0.55);
            cairo_line_to(cr, cx + i * r * 0.4, cy - r * 0.15);
        }
        setColour(cr, darken(pal.fur, 0.4));
        cairo_set_line_width(cr, r * 0.12);
        cairo_stroke(cr);
        return;
    }
    // Little toe pads.
    for (int i = -1; i <= 1; ++i) {
        // The outer two pads sit 0.42 r to either side of the middle one, and opening lifts all
        // three by up to a tenth of r, or 1.7 at radius 17.
        circle(cr, cx + i * r * 0.42, cy - r * 0.42 - open * r * 0.1, r * 0.18);
        fillFlat(cr, pal.muzzle);
    }
    ellipse(cr, cx, cy + r * 0.2, r * 0.38, r * 0.28);
    fillFlat(cr, pal.muzzle);
}
