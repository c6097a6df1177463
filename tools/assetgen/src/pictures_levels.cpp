// Pictures of the three levels and of the robot that plays them.
#include <cmath>
#include <initializer_list>
#include <string>

#include "buttons.h"
#include "pictures.h"
#include "props.h"
#include "text.h"

namespace {

void badge(cairo_t* cr, double cx, double cy, double r, bool right) {
    circle(cr, cx, cy, r);
    shadeAndOutline(cr, right ? hex(0x5ccf4a) : hex(0xff5252), 4);
    if (right) {
        drawTick(cr, cx, cy + 2, r * 1.2, WHITE);
    } else {
        drawCross(cr, cx, cy, r * 1.3, WHITE);
    }
}

// Pad and toes are placed as fractions of s around (cx, cy), so the print keeps its shape at any
// size. It reaches 0.67 s above the centre (toe at 0.5 plus radius 0.17) and 0.54 s below it.
void pawPrint(cairo_t* cr, double cx, double cy, double s, Rgb fill) {
    ellipse(cr, cx, cy + s * 0.2, s * 0.42, s * 0.34);
    fillFlat(cr, fill);
    const double toes[][2] = {{-0.42, -0.28}, {-0.15, -0.5}, {0.15, -0.5}, {0.42, -0.28}};
    for (const auto& t : toes) {
        ellipse(cr, cx + t[0] * s, cy + t[1] * s, s * 0.14, s * 0.17);
        fillFlat(cr, fill);
    }
}

}  // namespace

// Sizing by the shorter side keeps the fruit inside a picture that isn't square.
void fruitPicture(cairo_t* cr, double w, double h, Fruit f) { drawFruit(cr, f, w / 2, h / 2, std::min(w, h)); }

void orchardBackground(cairo_t* cr, double w, double h) {
    meadowBackground(cr, w, h);
    // A low fence along the back of the field.
    for (double x = 20; x < w; x += 70) {
        // Posts go first so that the two rails cross in front of them. The rails sit at fractions
        // of h but the posts are a fixed 80 tall: at h = 1000 a post covers 550 to 630 and the
        // lower rail ends at 616. Above h = 1280 the lower rail would drop past the posts' feet.
        // The last post may run off the right edge, since the loop tests its left side.
        roundedRect(cr, x, h * 0.55, 22, 80, 8);
        fillAndOutline(cr, hex(0xf5e0bd), 3);
    }
    roundedRect(cr, 0, h * 0.57, w, 16, 6);
    fillAndOutline(cr, hex(0xf5e0bd), 3);
    roundedRect(cr, 0, h * 0.6, w, 16, 6);
    fillAndOutline(cr, hex(0xf5e0bd), 3);
}

void orchardWithTree(cairo_t* cr, double w, double h) {
    orchardBackground(cr, w, h);
    groundShadow(cr, w * 0.5, h * 0.69, w * 0.2, 22, 0.25);
    // The trunk starts at 0.45 h, well above the crown's lower edge near 0.555 h (0.38 + 0.175),
    // so the crown drawn last hides its cut top. Its foot shares 0.69 h with the ground shadow;
    // move the two together.
    drawTrunk(cr, w * 0.5, h * 0.45, h * 0.69, 70);
    // Two big branches and the crown that holds all 25 fruit.
    capsule(cr, w * 0.5, h * 0.52, w * 0.3, h * 0.42, 34, hex(0x8a5a32), 5);
    capsule(cr, w * 0.5, h * 0.5, w * 0.7, h * 0.41, 34, hex(0x8a5a32), 5);
    drawCrown(cr, w * 0.5, h * 0.38, w * 0.47, h * 0.175, hex(0x4fb043));
}

// One flag picks the arms, the mood, the badge and the sparkles, so face and verdict can't
// disagree.
void answerBear(cairo_t* cr, double w, double h, BearKind kind, bool right) {
    Pose p;
    p.leftArm = right ? 160 : 6;
    p.rightArm = right ? 160 : 6;
    // The save and restore pair keeps any transform or line setting from standingBear away from
    // the badge and sparkles, which are placed in fractions of the caller's w and h.
    cairo_save(cr);
    standingBear(cr, w, h, kind, right ? Mood::JOYFUL : Mood::SAD, p);
    cairo_restore(cr);
    badge(cr, w * 0.82, h * 0.12, 28, right);
    if (right) {
        drawSparkle(cr, w * 0.12, h * 0.1, 16, hex(0xfff59d));
        drawSparkle(cr, w * 0.1, h * 0.45, 12, hex(0xfff59d));
    }
}

// Draws two pairs of frames in a 200 x 290 design space. Walking swaps arm angles and lifted foot
// between frame 0 and the other frame; otherwise frame 0 carries and a different frame leaps with
// both feet off the ground. Any non-zero frame counts as the second one.
void thiefFrame(cairo_t* cr, double w, double h, bool walking, int frame) {
    fitDesign(cr, w, h, 200, 290);
    Pose p;
    p.faceShift = -14;
    if (walking) {
        p.leftArm = frame == 0 ? 45 : -15;
        p.rightArm = frame == 0 ? -15 : 45;
        p.leftFootLift = frame == 0 ? 16 : 0;
        p.rightFootLift = frame == 0 ? 0 : 16;
        drawBear(cr, BearKind::THIEF, Mood::SLY, p);
        return;
    }
    if (frame == 0) {
        // Carrying: both paws out in front at the height the fruit travels.
        p.handsAt = true;
        p.leftHandX = 24;
        p.leftHandY = 150;
        p.rightHandX = 52;
        p.rightHandY = 166;
        p.leftFootLift = 12;
        drawBear(cr, BearKind::THIEF, Mood::SLY, p);
    } else {
        p.leftArm = 165;
        p.rightArm = 150;
        p.leftFootLift = 10;
        p.rightFootLift = 10;
        drawBear(cr, BearKind::THIEF, Mood::EXCITED, p);
    }
}

void quizBoard(cairo_t* cr, double w, double h) {
    // The panel stops short of the right and bottom edges to leave room for the drop shadow that
    // drawPanel shifts by 6 and 12. The shadow then ends at w - 6 (6 + 6 + w - 18) and h - 6.
    drawPanel(cr, 6, 6, w - 18, h - 24, hex(0xc98a4b));
    // Plates under the nine places where fruit appear.
    double cx = w / 2, cy = h / 2;
    // Row and column run from -1 to 1, so the middle plate belongs to the picture's centre and the
    // others lie 77 across and 141 down from it. The extra 26 puts the plate under the fruit's
    // place, not behind its middle. These are fixed distances that don't follow w or h.
    for (int row = -1; row <= 1; ++row) {
        for (int col = -1; col <= 1; ++col) {
            ellipse(cr, cx + col * 77, cy + row * 141 + 26, 32, 10);
            fillFlat(cr, hex(0xe8d5b0), 0.9);
        }
    }
}

void quizTitle(cairo_t* cr, double w, double h) {
    circle(cr, w * 0.2, h / 2, h * 0.4);
    shadeAndOutline(cr, hex(0x5ccf4a), 5);
    drawTick(cr, w * 0.2, h / 2 + 2, h * 0.5, WHITE);
    circle(cr, w * 0.8, h / 2, h * 0.4);
    shadeAndOutline(cr, hex(0xff5252), 5);
    drawCross(cr, w * 0.8, h / 2, h * 0.55, WHITE);
    TextStyle s;
    s.size = h * 0.9;
    s.fill = hex(0xfff3a0);
    s.fill2 = hex(0xffb02e);
    s.gradient = true;
    s.strokeWidth = 12;
    drawText(cr, "?", Lang::EN, w / 2, h / 2, s);
    // The fruit come after the question mark so that they lie over it wherever they touch.
    drawFruit(cr, Fruit::APPLE, w * 0.36, h * 0.3, 44);
    drawFruit(cr, Fruit::BANANA, w * 0.64, h * 0.7, 44);
}

// The star and tick are sized from h alone; w only sets the middle and the places of the sparkles.
void bingoMark(cairo_t* cr, double w, double h) {
    star(cr, w / 2, h / 2 + 4, h * 0.5, h * 0.25, 5, 0);
    shadeAndOutline(cr, hex(0xffc72c), 5);
    drawTick(cr, w / 2, h / 2 + 10, h * 0.38, hex(0x5ccf4a));
    drawSparkle(cr, w * 0.12, h * 0.2, 12, WHITE);
    drawSparkle(cr, w * 0.9, h * 0.75, 10, WHITE);
}

// The symbol is placed by the centre and face height that drawButton hands to the callback, not by
// w and h. The callback captures by reference, so it has to run before this function returns.
void yesNoButton(cairo_t* cr, double w, double h, bool yes, bool pressed) {
    drawButton(cr, w, h, yes ? hex(0x5ccf4a) : hex(0xff5252), pressed,
               [&](cairo_t* c, double cx, double cy, double, double fh) {
                   if (yes) {
                       drawTick(c, cx, cy + 2, fh * 0.75, WHITE);
                   } else {
                       drawCross(c, cx, cy, fh * 0.8, WHITE);
                   }
               });
}

// Pose 1 is the "yes" bear with one arm up, pose 2 the "no" bear, and any other value the plain
// happy bear without a badge.
void quizBear(cairo_t* cr, double w, double h, BearKind kind, int pose) {
    Pose p;
    Mood mood = Mood::HAPPY;
    if (pose == 1) {
        p.leftArm = 20;
        p.rightArm = 165;
        mood = Mood::JOYFUL;
    } else if (pose == 2) {
        // Arms crossed in front: "no!"
        p.handsAt = true;
        // The left hand goes to x = 136 and the right to x = 64, each 36 past the middle line at
        // 100, which is what crosses the arms.
        p.leftHandX = 136;
        p.leftHandY = 196;
        p.rightHandX = 64;
        p.rightHandY = 196;
        mood = Mood::WORRIED;
    }
    cairo_save(cr);
    standingBear(cr, w, h, kind, mood, p);
    cairo_restore(cr);
    // The badge sits on the right for "yes", the side of the raised arm, and on the left for "no".
    if (pose == 1) badge(cr, w * 0.85, h * 0.2, 26, true);
    if (pose == 2) badge(cr, w * 0.15, h * 0.2, 26, false);
}

void sideTree(cairo_t* cr, double w, double h, Fruit a, Fruit b, bool mirrored) {
    drawFruitTree(cr, 0, 0, w, h, a, b, mirrored);
}

void bombTreeTop(cairo_t* cr, double w, double h) {
    capsule(cr, 0, h * 0.2, w, h * 0.2, 30, hex(0x8a5a32), 5);
    drawCrown(cr, w * 0.25, h * 0.28, w * 0.24, h * 0.26, hex(0x4fb043));
    drawCrown(cr, w * 0.75, h * 0.28, w * 0.24, h * 0.26, hex(0x4fb043));
    // The middle crown is drawn last and in a lighter green, so it overlaps the two side crowns
    // and stands out from them.
    drawCrown(cr, w * 0.5, h * 0.18, w * 0.2, h * 0.18, hex(0x5cbf4a));
    const Fruit hanging[] = {Fruit::APPLE, Fruit::LEMON, Fruit::ORANGE, Fruit::BANANA, Fruit::TOMATO, Fruit::APPLE};
    for (int i = 0; i < 6; ++i) {
        // Six fruit spread evenly from 0.08 w to 0.92 w (0.08 + 5 * 0.168), odd ones hanging
        // lower. The stem stops 30 above the fruit's centre, just inside the top of a fruit of
        // size 64, and the fruit then covers its end. This needs h above 150, or the stem would
        // run upwards from 0.3 h.
        double x = w * (0.08 + i * 0.168), y = h * (i % 2 ? 0.62 : 0.5);
        cairo_move_to(cr, x, h * 0.3);
        cairo_line_to(cr, x, y - 30);
        setColour(cr, hex(0x2e7d32));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        drawFruit(cr, hanging[i], x, y, 64);
    }
}

void bombBoard(cairo_t* cr, double w, double h) { drawPanel(cr, 6, 6, w - 18, h - 22, hex(0xc98a4b)); }

void passMark(cairo_t* cr, double w, double h) {
    // The 8 held back leave room for the shadow disc: in a 100 x 100 picture r is 42 and the
    // shadow's lowest point is 50 + 5 + 42 = 97. The shorter side must be above 40, or the inner
    // ring's radius r - 12 would not be positive.
    double r = std::min(w, h) / 2 - 8;
    circle(cr, w / 2 + 2, h / 2 + 5, r);
    fillFlat(cr, hex(0x000000), 0.2);
    circle(cr, w / 2, h / 2, r);
    shadeAndOutline(cr, hex(0x5ccf4a), 6);
    circle(cr, w / 2, h / 2, r - 12);
    setColour(cr, WHITE, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    pawPrint(cr, w / 2, h / 2 + 4, r * 1.05, WHITE);
}

void bombTimeFrame(cairo_t* cr, double w, double h) {
    // A bomb standing over the match clock. The picture rests above the
    // digits and glides down onto them when time runs short, so its empty
    // face is tall: the digits sit in its lower part at rest and in its
    // middle, the picture's centre, after the glide.
    const double cx = w / 2, cy = h / 2;
    const double faceLeft = cx - 74, faceRight = cx + 74, faceTop = cy - 45, faceBottom = cy + 145;
    // The dome is as wide as the body, so the picture must be at least 46 taller than it is wide
    // for the dome's top, (h - w) / 2 - 23, to stay inside. The hole's lower edge needs h above
    // 302 to end above the body's bottom.
    const double left = 24, right = w - 24, domeY = faceTop - 2, domeR = (right - left) / 2, bottom = h - 6;
    cairo_new_path(cr);
    cairo_arc(cr, cx, domeY, domeR, M_PI, 2 * M_PI);
    cairo_line_to(cr, right, bottom - 30);
    cairo_arc(cr, right - 30, bottom - 30, 30, 0, M_PI / 2);
    cairo_line_to(cr, left + 30, bottom);
    cairo_arc(cr, left + 30, bottom - 30, 30, M_PI / 2, M_PI);
    cairo_close_path(cr);
    roundedRect(cr, faceLeft, faceTop, faceRight - faceLeft, faceBottom - faceTop, 20);
    // Body and face share one path, and the even-odd rule turns the inner rectangle into a hole
    // whatever direction it is traced in. The rule stays on the context, so it is set back before
    // the later shapes are filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shadeAndOutline(cr, hex(0x3b3f58), 5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    gleam(cr, cx - domeR * 0.45, domeY - domeR * 0.5, 14, 22, 0.7, 0.6);
    for (double sx : {left + 11, right - 11}) {
        circle(cr, sx, (faceTop + faceBottom) / 2, 6);
        fillFlat(cr, hex(0xff5252));
    }
    // Fuse cap, fuse and spark on the dome's right shoulder.
    const double capX = cx + domeR * 0.5, capY = domeY - domeR * 0.86;
    cairo_save(cr);
    cairo_translate(cr, capX, capY);
    cairo_rotate(cr, 0.52);
    roundedRect(cr, -16, -11, 32, 20, 4);
    shadeAndOutline(cr, hex(0x6b7290), 4);
    cairo_restore(cr);
    cairo_move_to(cr, capX + 6, capY - 8);
    cairo_curve_to(cr, capX + 16, capY - 20, capX + 26, capY - 6, capX + 34, capY - 14);
    setColour(cr, INK);
    cairo_set_line_width(cr, 8);
    // Keeping the path lets the narrower stroke follow the same curve, leaving 2 of ink on either
    // side (8 against 4).
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xd9b27c));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    star(cr, capX + 35, capY - 15, 11, 5, 8);
    fillAndOutline(cr, hex(0xffb300), 2);
}

// Frame 0 gives spark phase 0 and the large spark; frame 1 gives 0.6, past drawBomb's threshold of
// 0.5, and the small one.
void bombFrame(cairo_t* cr, double, double h, int frame) { drawBomb(cr, 80, h * 0.62, 56, frame * 0.6); }

void bangFrame(cairo_t* cr, double w, double h, int frame) {
    // Dividing by 4.0 keeps the fraction: frames 0 to 3 give 0.25, 0.5, 0.75 and 1, so the first
    // frame already shows a burst and the last one is full size.
    drawBang(cr, w / 2, h / 2, std::min(w, h) / 2 - 6, (frame + 1) / 4.0);
}

void bombBear(cairo_t* cr, double w, double h, BearKind kind, int pose, bool onLeft) {
    fitDesign(cr, w, h, 200, 290);
    Pose p;
    if (pose == 0) {
        // Arms reach to where the hand sprites hold the bomb.
        p.handsAt = true;
        p.pawsHidden = true;
        // The hand points lean towards the partner: their midpoint is 114 for the left bear and
        // 85.5 for the right one, about 14 either side of the middle.
        p.leftHandX = onLeft ? 90 : 57;
        p.rightHandX = onLeft ? 138 : 114;
        p.leftHandY = 170;
        p.rightHandY = 170;
        drawBear(cr, kind, Mood::WORRIED, p);
    } else if (pose == 1) {
        // Just threw: both arms stretched towards the other bear.
        p.leftArm = onLeft ? 30 : 125;
        p.rightArm = onLeft ? 125 : 30;
        p.armLength = 42;
        drawBear(cr, kind, Mood::JOYFUL, p);
    } else {
        p.leftArm = 35;
        p.rightArm = 35;
        p.soot = true;
        drawBear(cr, kind, Mood::DIZZY, p);
        // Puffs of smoke over the singed head.
        for (int i = 0; i < 3; ++i) {
            circle(cr, 52 + i * 48, 22 + (i % 2) * 10, 15);
            fillAndOutline(cr, hex(0xb0b0b0), 3);
        }
    }
}

void handFrame(cairo_t* cr, double w, double h, BearKind kind, int frame) {
    // Frames 0 to 3 close the paw: open goes from 1 to 0, while the paw sinks 16, moves 6 to the
    // left and turns upright from -0.5 radians. Frame 3 rests exactly at (w / 2, 0.6 h); later
    // frames would make open negative.
    double open = 1 - frame / 3.0;
    double cx = w / 2 + (open * 6), cy = h * 0.6 - open * 16;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -open * 0.5);
    drawPaw(cr, kind, 0, 0, 22, open);
    cairo_restore(cr);
}

void countButton(cairo_t* cr, double w, double h, int count, bool pressed) {
    drawButton(cr, w, h, hex(0x9a6bff), pressed, [&](cairo_t* c, double cx, double cy, double fw, double fh) {
        TextStyle s;
        s.size = fh * 0.8;
        s.fill = WHITE;
        s.strokeWidth = 9;
        drawText(c, std::to_string(count), Lang::EN, cx - fw * 0.18, cy, s);
        // Dots to count as well as the digit to read.
        for (int i = 0; i < count; ++i) {
            // Dots fill from the top at -0.28, 0 and +0.28 of the face height, so the column is
            // centred for a count of three. A fourth at 0.56 would fall off the face, which ends
            // at 0.5.
            circle(c, cx + fw * 0.22, cy - fh * 0.28 + i * fh * 0.28, fh * 0.1);
            fillAndOutline(c, hex(0xffd23f), 3);
        }
    });
}

void fruitButton(cairo_t* cr, double w, double h, Fruit f, bool pressed, bool colouredFace) {
    Rgb face = colouredFace ? fruitColour(f) : hex(0x7fd0ff);
    drawButton(cr, w, h, face, pressed, [&](cairo_t* c, double cx, double cy, double, double fh) {
        if (colouredFace) {
            // A white halo keeps the orange fruit apart from the orange face.
            circle(c, cx, cy, fh * 0.46);
            fillFlat(c, WHITE, 0.85);
        }
        drawFruit(c, f, cx, cy, fh * 0.85);
    });
}
