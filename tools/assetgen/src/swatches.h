// Level 3's colour buttons: a swatch of the colour with a pattern of its
// own, so a colour is told by its pattern too, never by its hue alone.
#pragma once

#include <cairo.h>

#include "paint.h"

/// One pattern per colour.
enum class SwatchPattern { STRIPES, DOTS, CHECKS, WAVES };

/// A button whose face is a rounded swatch of `colour` under `pattern`, in
/// ink dark enough to show through any colour-vision deficiency.
void colourSwatchButton(cairo_t* cr, double w, double h, Rgb colour, SwatchPattern pattern, bool pressed);
