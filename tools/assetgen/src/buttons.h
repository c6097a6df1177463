// Pressable buttons: a raised face with a lip and a shadow, and the pressed
// look (darker, pushed down, no shadow) drawn from the same description.
#pragma once

#include <cairo.h>

#include <functional>

#include "paint.h"

/// Draws the content of a button face: (cx, cy) is its centre, fw x fh its size.
using FaceContent = std::function<void(cairo_t* cr, double cx, double cy, double fw, double fh)>;

/// Draws a button filling a w x h canvas; round when w == h unless a corner radius is given.
void drawButton(cairo_t* cr, double w, double h, Rgb colour, bool pressed, const FaceContent& content,
                double cornerRadius = -1);

// Icons for button faces, each drawn centred in a box of the given size.
/// Letter i: information.
void iconInfo(cairo_t* cr, double cx, double cy, double size);
/// Loudspeaker with sound waves, or crossed out when muted.
void iconSpeaker(cairo_t* cr, double cx, double cy, double size, bool muted);
/// Two bars: pause.
void iconPause(cairo_t* cr, double cx, double cy, double size);
/// Triangle: play, go on.
void iconPlay(cairo_t* cr, double cx, double cy, double size);
/// Round arrow: play again.
void iconRestart(cairo_t* cr, double cx, double cy, double size);
/// House: back to the menu.
void iconHome(cairo_t* cr, double cx, double cy, double size);
/// Envelope: write to us.
void iconMail(cairo_t* cr, double cx, double cy, double size);
/// Arrow to the left: back.
void iconBack(cairo_t* cr, double cx, double cy, double size);
