// Words on pictures: Pango layouts in the game's friendly fonts, with a thick
// outline so they stay readable on any background.
#pragma once

#include <cairo.h>

#include <string>

#include "paint.h"

/// The four languages that artwork with words exists in.
enum class Lang { HANT, HANS, JA, EN };

struct TextStyle {
    double size = 48;        // font size in pixels
    Rgb fill = WHITE;        // letter colour
    Rgb stroke = INK;        // outline colour
    double strokeWidth = 8;  // 0 for none
    double maxWidth = 0;     // shrink (single line) or wrap width (multi-line); 0 = free
    bool wrap = false;       // wrap at maxWidth instead of shrinking
    bool leftAligned = false;
    double lineSpacing = 1.0;
    bool gradient = false;  // fill from `fill` at the top to `fill2` at the bottom
    Rgb fill2 = WHITE;
    double outerStroke = 0;  // extra halo drawn around the outline
    Rgb outerColour = WHITE;
    std::string family;  // font family; empty picks the language's font
    bool bold = true;
};

/// Draws utf8 text centred on (cx, cy) in the font that suits the language.
void drawText(cairo_t* cr, const std::string& utf8, Lang lang, double cx, double cy, const TextStyle& style);
/// Width and height the text would take with the style (after shrinking).
void measureText(cairo_t* cr, const std::string& utf8, Lang lang, const TextStyle& style, double* w, double* h);
