// What every match shares: bears of levels 1 and 2, boards, digits, intro
// words, popups, the celebration and the hints.
#include <cmath>
#include <string>

#include "buttons.h"
#include "pictures.h"
#include "props.h"
#include "text.h"

// Composes bears, boards, text and popups by painting layers from back to front, so the order of
// calls decides what covers what. Bears are drawn in a design space 200 units wide: standing ones
// are fitted to the canvas, while the popup and win frames set their own scale and offset.
// Standing bears leave the fitted transform on the context, so they should be drawn last or inside
// a save and restore. Other drawings mix canvas fractions with fixed pixel margins.
void standingBear(cairo_t* cr, double w, double h, BearKind kind, Mood mood, const Pose& pose) {
    fitDesign(cr, w, h, 200, bearDesignHeight(pose));
    drawBear(cr, kind, mood, pose);
}

void scoreboard(cairo_t* cr, double w, double h) {
    // Little hook and rope, then the board.
    cairo_move_to(cr, w * 0.3, 26);
    cairo_line_to(cr, w * 0.5, 6);
    cairo_line_to(cr, w * 0.7, 26);
    setColour(cr, INK);
    cairo_set_line_width(cr, 9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is kept so the same rope can be stroked again in a lighter colour; 9 under 4 leaves
    // 2.5 pixels of ink on each side.
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xe8c690));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    circle(cr, w * 0.5, 8, 6);
    fillAndOutline(cr, hex(0xb0b7bf), 2.5);
    // The shadow is the board's own shape moved by (2, 4) and has to be painted before the board.
    roundedRect(cr, 6, 24, w - 12, h - 32, 22);
    fillFlat(cr, hex(0x000000), 0.2);
    roundedRect(cr, 4, 20, w - 12, h - 32, 22);
    shadeAndOutline(cr, hex(0xc98a4b), 6);
    // Inset by 12 pixels from the board on all four sides, which leaves an even wooden rim.
    roundedRect(cr, 16, 32, w - 36, h - 56, 14);
    fillAndOutline(cr, hex(0x7a4a26), 3);
}

// The radius comes from the width alone, so the canvas should be about square for the disc to fit.
void musicBoard(cairo_t* cr, double w, double h) {
    circle(cr, w / 2 + 2, h / 2 + 4, w / 2 - 6);
    fillFlat(cr, hex(0x000000), 0.2);
    circle(cr, w / 2, h / 2, w / 2 - 6);
    shadeAndOutline(cr, hex(0xc98a4b), 6);
    // A thin light ring 10 pixels inside the edge of the board.
    circle(cr, w / 2, h / 2, w / 2 - 16);
    setColour(cr, lighten(hex(0xc98a4b), 0.35), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Tiny notes peeking round the button that sits on top.
    TextStyle s;
    s.size = 22;
    s.fill = hex(0xffe27a);
    s.strokeWidth = 4;
    drawText(cr, "\u266a", Lang::JA, w * 0.14, h * 0.14, s);
    drawText(cr, "\u266b", Lang::JA, w * 0.87, h * 0.87, s);
}

// Text size and stroke follow the height, while maxWidth passes on the canvas width as the limit
// for wider values such as "10".
void numberPicture(cairo_t* cr, double w, double h, int value) {
    TextStyle s;
    s.size = h * 1.0;
    s.fill = hex(0xfff3a0);
    s.fill2 = hex(0xffb02e);
    s.gradient = true;
    s.strokeWidth = h * 0.16;
    s.maxWidth = w;
    drawText(cr, std::to_string(value), Lang::EN, w / 2, h / 2, s);
}

void introWord(cairo_t* cr, double w, double h, bool go) {
    if (go) {
        star(cr, w / 2, h / 2, h * 0.5, h * 0.36, 14, 0.1);
        fillAndOutline(cr, hex(0xff8a3d), 7);
    } else {
        // The radius is half the box height (0.34 of 0.68), so the "Ready?" plate gets fully round
        // ends.
        roundedRect(cr, 14, h * 0.16, w - 28, h * 0.68, h * 0.34);
        fillAndOutline(cr, hex(0x4aa3ff), 7);
    }
    TextStyle s;
    s.size = h * (go ? 0.5 : 0.42);
    s.fill = WHITE;
    s.fill2 = hex(0xfff0a0);
    s.gradient = true;
    s.strokeWidth = 14;
    s.maxWidth = w - 60;
    drawText(cr, go ? "Go!" : "Ready?", Lang::EN, w / 2, h / 2, s);
    drawSparkle(cr, w * 0.08, h * 0.16, 18, hex(0xfff59d));
    drawSparkle(cr, w * 0.93, h * 0.84, 16, hex(0xfff59d));
}

void pausePopup(cairo_t* cr, double w, double h) {
    drawPanel(cr, 10, 10, w - 26, h - 32, hex(0x9a6bff));
    // Header: a sleepy bear resting its head on the pause sign.
    circle(cr, w / 2, 120, 72);
    shadeAndOutline(cr, hex(0xff8a3d), 6);
    iconPause(cr, w / 2, 120, 96);
    for (int i = 0; i < 3; ++i) {
        TextStyle z;
        z.size = 30 + i * 8;
        z.fill = hex(0x9a6bff);
        z.strokeWidth = 5;
        // Each letter is 8 larger than the one before and sits 30 further right and 30 higher:
        // sizes 30, 38 and 46 drifting away from the head.
        drawText(cr, "z", Lang::EN, w / 2 + 110 + i * 30, 100 - i * 30, z);
    }
    const Fruit row[] = {Fruit::APPLE, Fruit::BANANA, Fruit::LEMON, Fruit::ORANGE, Fruit::TOMATO};
    // Five fruits 90 apart starting at -180 end at +180, so the row is centred. Another number of
    // fruits needs a new starting offset.
    for (int i = 0; i < 5; ++i) drawFruit(cr, row[i], w / 2 - 180 + i * 90, h - 90, 60);
}

void finishPopup(cairo_t* cr, double w, double h, BearKind winner, BearKind loser) {
    // A winner that is neither BLUE nor RED gets the third border colour.
    Rgb border = winner == BearKind::BLUE ? hex(0x3d8ff0) : winner == BearKind::RED ? hex(0xee4b4b) : hex(0x7e8fa0);
    drawPanel(cr, 10, 10, w - 26, h - 32, border);
    // Sunburst behind the winner.
    cairo_save(cr);
    roundedRect(cr, 28, 28, w - 62, 262, 28);
    // Keeps the rays, whose radius of 460 overshoots, inside the upper part of the panel. The
    // restore below lifts the clip again; without it the trophies and the loser could be cut off.
    cairo_clip(cr);
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        cairo_move_to(cr, w / 2, 200);
        // Rays start every pi/8 and are pi/16 wide, so 16 of them cover half the circle with equal
        // gaps. Starting each at the centre makes Cairo join the arc to it as a wedge.
        cairo_arc(cr, w / 2, 200, 460, a, a + M_PI / 16);
        cairo_close_path(cr);
    }
    setColour(cr, hex(0xffe27a), 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    Pose cheer;
    cheer.leftArm = 155;
    cheer.rightArm = 155;
    cheer.crown = true;
    cairo_save(cr);
    // Half the scaled bear width, 200 * 0.86 / 2 = 86, centres the winner; the loser's offset of
    // 55 follows in the same way from 0.55.
    cairo_translate(cr, w / 2 - 86, 34);
    cairo_scale(cr, 0.86, 0.86);
    drawBear(cr, winner, Mood::JOYFUL, cheer);
    cairo_restore(cr);
    drawTrophy(cr, w * 0.2, 200, 110);
    drawTrophy(cr, w * 0.8, 200, 110);
    drawSparkle(cr, w * 0.14, 70, 20, hex(0xfff59d));
    drawSparkle(cr, w * 0.86, 64, 18, hex(0xfff59d));
    // The loser, a little sad, below the buttons.
    Pose sad;
    cairo_save(cr);
    cairo_translate(cr, w / 2 - 55, h - 222);
    cairo_scale(cr, 0.55, 0.55);
    drawBear(cr, loser, Mood::SAD, sad);
    cairo_restore(cr);
    drawFruit(cr, Fruit::APPLE, w * 0.22, h - 90, 64);
    drawFruit(cr, Fruit::ORANGE, w * 0.78, h - 90, 64);
}

void winFrame(cairo_t* cr, double w, double h, BearKind kind, int frame) {
    Pose p;
    p.crown = true;
    p.leftArm = frame == 0 ? 120 : 165;
    p.rightArm = frame == 0 ? 120 : 165;
    // Frame 0 stands with lower arms; the other frame raises them and shifts the bear up 14
    // pixels, so alternating the two reads as a jump.
    double lift = frame == 0 ? 0 : 14;
    cairo_save(cr);
    double s = (h - 20) / 300;
    // The bear is 200 design units wide, so moving left by 100 * s centres it. A height of 320
    // gives s = 1.
    cairo_translate(cr, w / 2 - 100 * s, 16 - lift);
    cairo_scale(cr, s, s);
    drawBear(cr, kind, Mood::JOYFUL, p);
    cairo_restore(cr);
    const double spots[][2] = {{0.12, 0.25}, {0.86, 0.2}, {0.18, 0.7}, {0.84, 0.66}, {0.5, 0.08}};
    for (int i = 0; i < 5; ++i) {
        // Adding the frame to the index swaps large and small sparkles between the two frames,
        // which makes them twinkle.
        double r = ((i + frame) % 2 == 0) ? 18 : 10;
        drawSparkle(cr, w * spots[i][0], h * spots[i][1], r, i % 2 ? hex(0xfff59d) : hex(0xffffff));
    }
}

// Lowers both arms and leaves the scaling to standingBear.
void loserBear(cairo_t* cr, double w, double h, BearKind kind) {
    Pose p;
    p.leftArm = 8;
    p.rightArm = 8;
    standingBear(cr, w, h, kind, Mood::CRY, p);
}

void arrowFrame(cairo_t* cr, double w, double h, int frame) {
    // Drawn pointing left, towards the side whose turn it is; frame 0 is
    // furthest left, so playing 3, 2, 1 nudges it that way.
    cairo_save(cr);
    double shift = (2 - frame) * 12;
    // With the mirroring below, a drawing coordinate x lands at w - shift - x. Frame 0 has a shift
    // of 24 and puts x = 14 at w - 38; frame 2 has no shift and puts it at w - 14.
    cairo_translate(cr, w - shift, 0);
    cairo_scale(cr, -1, 1);
    Rgb fill = frame == 0 ? hex(0xffb300) : frame == 1 ? hex(0xffc93c) : hex(0xffd966);
    drawArrow(cr, 14, 8, w - 40, h - 16, fill);
    cairo_restore(cr);
}

void fingerPicture(cairo_t* cr, double w, double h) {
    // Points up and a little left, so it can press a button from below right.
    drawFinger(cr, w / 2, h / 2 + 4, std::min(w, h) * 0.9, -M_PI * 0.62);
}
