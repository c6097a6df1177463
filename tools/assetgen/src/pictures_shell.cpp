// Title screen, level menu, player selection and info screen.
#include <cmath>

#include "buttons.h"
#include "pictures.h"
#include "props.h"
#include "text.h"

namespace {

// Paints over the full area, so it has to come before anything else in a picture.
void skyGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillBlend(cr, 0, h, top, bottom);
}

// Traces a closed shape whose upper edge is sampled at 49 points from two added waves: one full
// period shifted by phase, and two and a half periods at 0.4 of the height that make it less
// regular. A crest can rise at most 1.4 * bulge above top, so 36.4 for a bulge of 26. Dividing by
// 48.0 keeps the steps fractional.
void hill(cairo_t* cr, double w, double top, double bottom, double bulge, double phase, Rgb colour) {
    cairo_move_to(cr, 0, bottom);
    cairo_line_to(cr, 0, top);
    for (int i = 0; i <= 48; ++i) {
        double x = w * i / 48.0;
        cairo_line_to(
            cr, x, top - bulge * std::sin(i / 48.0 * M_PI * 2 + phase) - bulge * 0.4 * std::sin(i / 48.0 * M_PI * 5));
    }
    cairo_line_to(cr, w, bottom);
    cairo_close_path(cr);
    fillBlend(cr, top - bulge, bottom, lighten(colour, 0.15), darken(colour, 0.1));
}

// Large steps wrapped with fmod scatter the flowers without random numbers, so the picture is the
// same on each run. With w = 400, flower 3 gets 412.5 mod 360 = 52.5, plus 20, so x = 72.5.
// Centres stay 20 away from the sides; w must be above 40 and y1 above y0 for the wrap to work.
void flowersAlong(cairo_t* cr, double w, double y0, double y1, int count) {
    const Rgb petals[] = {hex(0xff8fb1), hex(0xffffff), hex(0xffd54f), hex(0xb39ddb)};
    for (int i = 0; i < count; ++i) {
        double x = std::fmod(i * 137.5, w - 40) + 20;
        double y = y0 + std::fmod(i * 71.3, y1 - y0);
        drawFlower(cr, x, y, 9 + (i % 3) * 2, petals[i % 4]);
    }
}

void sun(cairo_t* cr, double cx, double cy, double r) {
    // Twelve rays, 30 degrees apart, are gathered into one path and stroked together. They start
    // at 1.2 r, which leaves a gap between them and the disc.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, cx + std::cos(a) * r * 1.2, cy + std::sin(a) * r * 1.2);
        cairo_line_to(cr, cx + std::cos(a) * r * 1.55, cy + std::sin(a) * r * 1.55);
    }
    setColour(cr, hex(0xffe27a));
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    circle(cr, cx, cy, r);
    shadeAndOutline(cr, hex(0xffd23f), 0);
}

// Shared look of the large headings. The outline grows with the letters, 24 for a size of 150, and
// callers add their own width limit.
TextStyle bigWords(double size) {
    TextStyle s;
    s.size = size;
    s.fill = hex(0xfff7c2);
    s.fill2 = hex(0xffc93c);
    s.gradient = true;
    s.stroke = INK;
    s.strokeWidth = size * 0.16;
    return s;
}

}  // namespace

void titleBackground(cairo_t* cr, double w, double h) {
    skyGradient(cr, w, h, hex(0x6cc7ff), hex(0xd9f3ff));
    // Rainbow behind everything.
    const Rgb bands[] = {hex(0xff6b6b), hex(0xffa94d), hex(0xffe066), hex(0x8ce99a), hex(0x74c0fc), hex(0xb197fc)};
    for (int i = 0; i < 6; ++i) {
        // Starting a new sub-path stops cairo from joining the arc to an earlier point with a
        // straight line.
        cairo_new_sub_path(cr);
        // Each radius is 26 smaller than the last, the same as the line width, so the bands touch
        // without overlapping. An overlap would show as a darker seam because the bands are
        // see-through. Change both numbers together.
        cairo_arc(cr, w * 0.5, h * 0.62, w * 0.62 - i * 26, M_PI, 2 * M_PI);
        setColour(cr, bands[i], 0.55);
        cairo_set_line_width(cr, 26);
        cairo_stroke(cr);
    }
    sun(cr, w * 0.86, h * 0.07, 52);
    drawCloud(cr, w * 0.15, h * 0.1, 160, 0.95);
    drawCloud(cr, w * 0.62, h * 0.05, 120, 0.85);
    drawCloud(cr, w * 0.8, h * 0.36, 130, 0.8);
    drawCloud(cr, w * 0.1, h * 0.42, 110, 0.8);
    // The far hill goes first and the nearer, lower one covers its foot. Flowers start at 0.8 h so
    // that they stand on the near hill.
    hill(cr, w, h * 0.66, h, 26, 0.5, hex(0x8fd36b));
    hill(cr, w, h * 0.74, h, 18, 2.0, hex(0x6cc24a));
    flowersAlong(cr, w, h * 0.8, h * 0.98, 26);
}

// Also the base of the orchard scenes, whose fence and trunk are placed to suit these hill
// heights.
void meadowBackground(cairo_t* cr, double w, double h) {
    skyGradient(cr, w, h, hex(0x9fdcff), hex(0xf2fbff));
    drawCloud(cr, w * 0.2, h * 0.34, 140, 0.9);
    drawCloud(cr, w * 0.78, h * 0.3, 120, 0.85);
    drawCloud(cr, w * 0.5, h * 0.44, 90, 0.7);
    hill(cr, w, h * 0.6, h, 22, 1.2, hex(0xa5dc7c));
    hill(cr, w, h * 0.7, h, 14, 3.0, hex(0x86cc5c));
    flowersAlong(cr, w, h * 0.74, h * 0.98, 22);
}

void titleArtwork(cairo_t* cr, double w, double h, Lang lang) {
    // English starts from a smaller size than the other languages. The width limit of 0.8 w leaves
    // a tenth of the picture on either side, where the fruit are centred.
    TextStyle s = bigWords(lang == Lang::EN ? 150 : 180);
    s.maxWidth = w * 0.8;
    s.outerStroke = 16;
    drawText(cr, phrase(Phrase::GAME_NAME, lang), lang, w / 2, h * 0.5, s);
    // Fruit dancing round the letters.
    drawFruit(cr, Fruit::APPLE, w * 0.06, h * 0.3, 90);
    drawFruit(cr, Fruit::BANANA, w * 0.94, h * 0.28, 90);
    drawFruit(cr, Fruit::ORANGE, w * 0.07, h * 0.78, 70);
    drawFruit(cr, Fruit::LEMON, w * 0.93, h * 0.78, 70);
    drawFruit(cr, Fruit::TOMATO, w * 0.5, h * 0.1, 50);
    drawSparkle(cr, w * 0.2, h * 0.1, 16, hex(0xfff59d));
    drawSparkle(cr, w * 0.8, h * 0.92, 14, hex(0xfff59d));
}

void titleBears(cairo_t* cr, double w, double h) {
    // Two bears, the basket between them; design space 520 x 440.
    fitDesign(cr, w, h, 520, 440);
    Pose left;
    left.leftArm = 150;
    left.rightArm = -40;
    left.handsAt = true;
    left.leftHandX = 20;
    left.leftHandY = 60;
    left.rightHandX = 170;
    left.rightHandY = 215;
    cairo_save(cr);
    // A bear is 200 wide in its own space, so at 1.22 it takes 244: the blue one spans 10 to 254
    // and the red one 266 to 510. That leaves equal margins of 10 in the 520 wide design.
    cairo_translate(cr, 10, 60);
    cairo_scale(cr, 1.22, 1.22);
    drawBear(cr, BearKind::BLUE, Mood::JOYFUL, left);
    cairo_restore(cr);
    // The copy keeps handsAt and the left hand's height. Raising the right hand to 60 as well
    // gives this bear both paws up, while the blue one's right paw goes down to the basket.
    Pose right = left;
    right.leftHandX = 30;
    right.rightHandX = 180;
    right.rightHandY = 60;
    cairo_save(cr);
    cairo_translate(cr, 266, 60);
    cairo_scale(cr, 1.22, 1.22);
    drawBear(cr, BearKind::RED, Mood::JOYFUL, right);
    cairo_restore(cr);
    cairo_save(cr);
    // The basket is 180 wide, so starting at 170 centres it on 260. It comes after the bears to
    // stand in front of them, and the fruit go between its back and front so that the front wall
    // hides their lower parts.
    cairo_translate(cr, 170, 230);
    const double bw = 180, bh = 140;
    drawBasketBack(cr, bw, bh);
    drawFruit(cr, Fruit::APPLE, 58, 26, 56);
    drawFruit(cr, Fruit::ORANGE, 104, 20, 56);
    drawFruit(cr, Fruit::BANANA, 84, 4, 60);
    drawFruit(cr, Fruit::LEMON, 132, 34, 46);
    drawBasketFront(cr, bw, bh);
    cairo_restore(cr);
}

// Scales by the width alone: w = 220 gives scale 1 and a margin of 10 on both sides of the 200
// wide bear. The transform is left on the context, so a caller that draws more afterwards needs
// its own save and restore.
void peekingCharacter(cairo_t* cr, double w, double, BearKind kind) {
    Pose p;
    p.peek = true;
    p.leftArm = 155;
    p.rightArm = 155;
    p.armLength = 62;
    double scale = w / 220;
    cairo_translate(cr, (w - 200 * scale) / 2, 28 * scale);
    cairo_scale(cr, scale, scale);
    Mood mood = kind == BearKind::THIEF ? Mood::SLY : Mood::EXCITED;
    drawBear(cr, kind, mood, p);
}

// The letter size follows the picture's height, and the width is passed along as the limit for
// long words.
void headline(cairo_t* cr, double w, double h, const std::string& words, Lang lang) {
    TextStyle s = bigWords(h * 0.78);
    s.maxWidth = w;
    drawText(cr, words, lang, w / 2, h / 2, s);
}

void levelCard(cairo_t* cr, double w, double h, int game, Lang lang, bool pressed) {
    const Rgb colours[] = {hex(0x5ccf4a), hex(0x4aa3ff), hex(0xff8a3d)};
    // The game number must be 1, 2 or 3, since it indexes the colours directly. The choices of
    // name and picture below follow the same numbering.
    Rgb colour = colours[game - 1];
    Phrase name = game == 1 ? Phrase::CARD_PICKING : game == 2 ? Phrase::CARD_QUIZ : Phrase::CARD_BOMB;
    drawButton(
        cr, w, h, colour, pressed,
        [&](cairo_t* c, double cx, double cy, double fw, double fh) {
            // The window is inset by 14 and ends 96 above the bottom of the face (fh - 110 + 14).
            // The name is centred 50 above that bottom, near the middle of the strip left free.
            double px = cx - fw / 2 + 14, py = cy - fh / 2 + 14, pw = fw - 28, ph = fh - 110;
            roundedRect(c, px, py, pw, ph, 22);
            fillAndOutline(c, hex(0xfff8e6), 4);
            cairo_save(c);
            // Filling used up the first rounded rectangle, so it is built again for the clip. Only
            // the restore further down lifts the clip, and it must come before the name, which
            // lies outside the window.
            roundedRect(c, px, py, pw, ph, 22);
            cairo_clip(c);
            double ix = cx, iy = py + ph / 2;
            if (game == 1) {
                drawTrunk(c, ix, iy + 10, py + ph, 16);
                drawCrown(c, ix, iy - 30, pw * 0.42, ph * 0.3, hex(0x5cbf4a));
                drawFruit(c, Fruit::APPLE, ix - 50, iy - 40, 44);
                drawFruit(c, Fruit::ORANGE, ix + 30, iy - 60, 44);
                drawFruit(c, Fruit::LEMON, ix + 56, iy - 14, 40);
                drawFruit(c, Fruit::BANANA, ix - 10, iy - 10, 44);
                cairo_save(c);
                cairo_translate(c, ix - 30, py + ph - 78);
                drawBasketBack(c, 110, 80);
                drawFruit(c, Fruit::TOMATO, 55, 18, 40);
                drawBasketFront(c, 110, 80);
                cairo_restore(c);
            } else if (game == 2) {
                const Fruit grid[] = {Fruit::APPLE, Fruit::BANANA, Fruit::APPLE,
                                      Fruit::LEMON, Fruit::APPLE,  Fruit::ORANGE};
                // The remainder gives the column and the whole-number division the row: i = 4
                // lands in the middle of the second row. A spacing of 62 leaves 8 between fruit of
                // size 54.
                for (int i = 0; i < 6; ++i) drawFruit(c, grid[i], ix - 62 + (i % 3) * 62, py + 48 + (i / 3) * 62, 54);
                drawTick(c, ix - 50, py + ph - 52, 70, hex(0x5ccf4a));
                drawCross(c, ix + 50, py + ph - 52, 64, hex(0xff5252));
            } else {
                drawBomb(c, ix - 6, iy + 10, 62, 0);
                drawSparkle(c, ix - 80, iy - 70, 16, hex(0xfff59d));
                drawSparkle(c, ix + 84, iy + 60, 12, hex(0xfff59d));
            }
            cairo_restore(c);
            TextStyle s;
            s.size = 46;
            s.strokeWidth = 9;
            s.maxWidth = fw - 20;
            drawText(c, phrase(name, lang), lang, cx, cy + fh / 2 - 50, s);
        },
        30);
}

void playerCard(cairo_t* cr, double w, double h, BearKind kind, bool chosen) {
    Rgb border = kind == BearKind::BLUE ? hex(0x3d8ff0) : hex(0xee4b4b);
    // An unchosen card gets a paler, greyer version of its own border, so it can still be told
    // which bear it belongs to.
    if (!chosen) border = desaturate(lighten(border, 0.3), 0.7);
    drawPanel(cr, 8, 8, w - 22, h - 28, border);
    if (chosen) {
        // Warm glow behind the chosen bear.
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.5, 10, w / 2, h * 0.5, w * 0.45);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.6, 0);
        cairo_set_source(cr, p);
        circle(cr, w / 2, h * 0.5, w * 0.45);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    Pose pose;
    pose.leftArm = chosen ? 150 : 15;
    pose.rightArm = chosen ? 150 : 15;
    cairo_save(cr);
    // The shift of 130 is half the bear's width after scaling, 200 * 1.3 / 2, which centres it.
    cairo_translate(cr, w / 2 - 130, 54);
    cairo_scale(cr, 1.3, 1.3);
    drawBear(cr, kind, chosen ? Mood::EXCITED : Mood::HAPPY, pose);
    cairo_restore(cr);
    if (chosen) {
        circle(cr, w - 62, 62, 40);
        shadeAndOutline(cr, hex(0x5ccf4a), 5);
        drawTick(cr, w - 62, 64, 50, WHITE);
        drawSparkle(cr, 54, 70, 18, hex(0xfff59d));
        drawSparkle(cr, 70, h - 110, 14, hex(0xfff59d));
    } else {
        // Faded: not playing (yet).
        roundedRect(cr, 26, 26, w - 58, h - 64, 28);
        fillFlat(cr, hex(0xf2f2f2), 0.45);
    }
}

void noticeBubble(cairo_t* cr, double w, double h, Lang lang) {
    roundedRect(cr, 10, 10, w - 20, h - 44, 36);
    // The tail starts at h - 36, just above the bubble's lower edge at h - 34, so the two shapes
    // meet without a gap.
    cairo_move_to(cr, w - 150, h - 36);
    cairo_line_to(cr, w - 60, h - 4);
    cairo_line_to(cr, w - 100, h - 36);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillAndOutline(cr, hex(0xfffdf3), 6);
    TextStyle s;
    s.size = 44;
    s.fill = hex(0xe8533f);
    s.stroke = WHITE;
    s.strokeWidth = 0;
    s.maxWidth = w - 70;
    // Centred on the bubble's body instead of the full height, because the lowest 34 belong to the
    // tail.
    drawText(cr, phrase(Phrase::TWO_PLAYER_NOTICE, lang), lang, w / 2, (h - 34) / 2 + 4, s);
}

// The bears overlap: blue covers 0 to 180 and red 100 to 276 in the design space, and red is in
// front because it is drawn second. The outer arms are the raised ones, so neither wave is hidden
// by the other bear.
void cornerBears(cairo_t* cr, double w, double h) {
    fitDesign(cr, w, h, 280, 300);
    Pose wave;
    wave.leftArm = 150;
    wave.rightArm = 20;
    cairo_save(cr);
    cairo_translate(cr, 0, 30);
    cairo_scale(cr, 0.9, 0.9);
    drawBear(cr, BearKind::BLUE, Mood::JOYFUL, wave);
    cairo_restore(cr);
    Pose wave2;
    wave2.leftArm = 20;
    wave2.rightArm = 150;
    cairo_save(cr);
    cairo_translate(cr, 100, 40);
    cairo_scale(cr, 0.88, 0.88);
    drawBear(cr, BearKind::RED, Mood::HAPPY, wave2);
    cairo_restore(cr);
}

void appIcon(cairo_t* cr, double w, double h) {
    fitDesign(cr, w, h, 512, 512);
    // A rounded tile of sky and meadow with the two bears waving in it.
    roundedRect(cr, 20, 20, 472, 472, 104);
    // Saving the state doesn't touch the path, so the tile built above is still there for the
    // clip.
    cairo_save(cr);
    cairo_clip(cr);
    skyGradient(cr, 512, 512, hex(0x6cc7ff), hex(0xd9f3ff));
    drawCloud(cr, 130, 110, 120, 0.9);
    hill(cr, 512, 350, 512, 20, 0.8, hex(0x8fd36b));
    hill(cr, 512, 400, 512, 14, 2.2, hex(0x6cc24a));
    // cornerBears fits its own design space on top of this one; the inner pair undoes that.
    cairo_save(cr);
    cairo_translate(cr, 36, 86);
    cornerBears(cr, 440, 440);
    cairo_restore(cr);
    cairo_restore(cr);
    // Drawn after the clip is lifted. Half of the 14 wide border lies outside the tile's edge and
    // would otherwise be cut off.
    roundedRect(cr, 20, 20, 472, 472, 104);
    setColour(cr, hex(0x4a3222));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
}

void infoPanel(cairo_t* cr, double w, double h, Lang lang) {
    drawPanel(cr, 10, 10, w - 26, h - 32, hex(0x4aa3ff));
    TextStyle title = bigWords(76);
    title.maxWidth = w - 120;
    drawText(cr, phrase(Phrase::HOW_TO_PLAY, lang), lang, w / 2, 100, title);
    // This order has to match the row colours and the pictures chosen by i below.
    const Phrase help[] = {Phrase::HELP_PICKING, Phrase::HELP_QUIZ, Phrase::HELP_BOMB};
    // Rows start at 170, 375 and 580, with boxes 185 tall and gaps of 20; the footer is centred at
    // 170 + 615 + 22 = 807. These come from the top while the cast is placed from the bottom, so a
    // picture much under 1000 tall would push them into each other.
    double rowTop = 170, rowH = 205;
    for (int i = 0; i < 3; ++i) {
        double y = rowTop + i * rowH;
        roundedRect(cr, 50, y, w - 116, rowH - 20, 26);
        fillAndOutline(cr, i == 0 ? hex(0xe6f8df) : i == 1 ? hex(0xe1efff) : hex(0xffeadb), 3);
        double ix = 130, iy = y + (rowH - 20) / 2;
        if (i == 0) {
            drawFruit(cr, Fruit::APPLE, ix - 28, iy - 26, 60);
            drawFruit(cr, Fruit::BANANA, ix + 28, iy - 20, 60);
            cairo_save(cr);
            cairo_translate(cr, ix - 55, iy);
            drawBasketBack(cr, 110, 80);
            drawFruit(cr, Fruit::LEMON, 55, 14, 44);
            drawBasketFront(cr, 110, 80);
            cairo_restore(cr);
        } else if (i == 1) {
            drawTick(cr, ix - 36, iy, 70, hex(0x5ccf4a));
            drawCross(cr, ix + 40, iy, 64, hex(0xff5252));
        } else {
            drawBomb(cr, ix - 6, iy + 10, 52, 0);
        }
        TextStyle body;
        body.size = lang == Lang::EN ? 30 : 33;
        body.fill = hex(0x4a2c2a);
        body.strokeWidth = 0;
        body.wrap = true;
        body.leftAligned = true;
        body.maxWidth = w - 330;
        body.lineSpacing = 1.15;
        // drawText is given the middle of the text area, hence 230 plus half the width. The words
        // start at 230, clear of the picture at 130, and end by w - 100, inside the box that ends
        // at w - 66.
        drawText(cr, phrase(help[i], lang), lang, 230 + body.maxWidth / 2, iy, body);
    }
    TextStyle foot;
    foot.size = 36;
    foot.fill = hex(0xe8533f);
    foot.stroke = WHITE;
    foot.strokeWidth = 0;
    foot.maxWidth = w - 140;
    drawText(cr, phrase(Phrase::HELP_FRIENDS, lang), lang, w / 2, rowTop + 3 * rowH + 22, foot);
    // The cast waving goodbye at the bottom.
    const BearKind cast[] = {BearKind::BLUE, BearKind::RED, BearKind::ROBOT};
    for (int i = 0; i < 3; ++i) {
        Pose p;
        p.leftArm = i == 1 ? 20 : 150;
        p.rightArm = i == 1 ? 150 : 20;
        cairo_save(cr);
        // At 0.46 a bear is 92 wide, so the step of 124 leaves 32 between neighbours for the
        // raised arms. The middle bear waves with the other arm.
        cairo_translate(cr, w / 2 - 180 + i * 124, h - 168);
        cairo_scale(cr, 0.46, 0.46);
        drawBear(cr, cast[i], Mood::HAPPY, p);
        cairo_restore(cr);
    }
}
