// The plain pictures of the widget library's demo screen: a push button, a
// switch, stepper arrows, a pointing finger, a list mask and a landscape to
// pan and pinch.
#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogue.h"
#include "paint.h"

namespace {

// Draws simple widget pictures and registers them by path, pixel size and drawing function.
// Registration paints nothing: the stored functions run later, when a picture is rendered with its
// own width and height. The button and switch entries share one rounded shape in different
// colours, and the arrow entries share one function that mirrors and recolours itself. Shapes are
// mostly sized as fractions of the canvas.
void pill(cairo_t* cr, double w, double h, Rgb colour) {
    // The 4 wide outline reaches 2 pixels beyond the path, so the inset of 3 keeps it inside the
    // canvas. The radius is half the height: a 180 x 70 picture gets round ends of radius 32.
    roundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
    fillBlend(cr, 0, h, lighten(colour, 0.2), darken(colour, 0.1), true);
    setColour(cr, darken(colour, 0.45));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void arrowButton(cairo_t* cr, double w, double h, bool right, bool pressed) {
    roundedRect(cr, 0, 0, w, h, 10);
    fillFlat(cr, pressed ? hex(0x2a5fb0) : hex(0x3d7be0));
    setColour(cr, hex(0xffffff));
    // The sign s mirrors the triangle about the centre. At 60 pixels wide, the right arrow runs
    // from x = 18 to its tip at 45, the left one from 42 to 15.
    const double s = right ? 1 : -1, cx = w / 2, cy = h / 2;
    cairo_move_to(cr, cx - s * w * 0.2, cy - h * 0.25);
    cairo_line_to(cr, cx + s * w * 0.25, cy);
    cairo_line_to(cr, cx - s * w * 0.2, cy + h * 0.25);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The finger reaches down to about 0.6 h and the fist starts at 0.42 h, so the two overlap in the
// same flat colour and no seam shows. The nail has to come last to stay visible.
void finger(cairo_t* cr, double w, double h) {
    const Rgb skin = hex(0xf6c9a8);
    roundedRect(cr, w * 0.3, 2, w * 0.36, h * 0.6, w * 0.18);  // the pointing finger
    fillFlat(cr, skin);
    roundedRect(cr, w * 0.1, h * 0.42, w * 0.8, h * 0.56, w * 0.3);  // the fist
    fillFlat(cr, skin);
    circle(cr, w * 0.48, h * 0.1, w * 0.09);  // the nail
    fillFlat(cr, hex(0xfbe3d2));
}

// Painted from back to front: sky, sun, far hill, trees, near hill. Changing the order would let a
// farther layer cover a nearer one.
void landscape(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillBlend(cr, 0, h, {0.45, 0.7, 1}, {0.8, 0.9, 1});
    circle(cr, w * 0.8, h * 0.2, h * 0.11);
    fillFlat(cr, hex(0xffd84a));
    // Traces a wave from the left edge to the right and closes it along the bottom of the canvas.
    // It captures by reference, which is fine because it is called only inside this function.
    auto hill = [&](double base, double height, double phase, Rgb colour) {
        cairo_move_to(cr, 0, h);
        for (int i = 0; i <= 64; ++i) {
            const double x = w * i / 64.0;
            // The sine is mapped to 0..1, so the crest stays between base - height and base, with
            // one and a half waves across the width. At h = 480 the far hill moves between 254.4
            // and 360.
            cairo_line_to(cr, x, base - height * (0.5 + 0.5 * std::sin(x / w * 6.283 * 1.5 + phase)));
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        fillFlat(cr, colour);
    };
    hill(h * 0.75, h * 0.22, 2.4, hex(0x5aad45));
    for (double x : {0.2, 0.45, 0.62, 0.88}) {
        cairo_rectangle(cr, w * x - 4, h * 0.5, 8, h * 0.12);
        fillFlat(cr, hex(0x7a4a22));
        ellipse(cr, w * x, h * 0.48, w * 0.04, h * 0.07);
        fillFlat(cr, hex(0x2e7d32));
    }
    hill(h * 0.95, h * 0.2, 0.3, hex(0x3d8a35));
}

}  // namespace

// Appends to the list and leaves existing entries alone.
void demoPictures(std::vector<Picture>& out) {
    out.push_back({"Demo/button.png", 180, 70, [](cairo_t* cr, double w, double h) { pill(cr, w, h, hex(0xf5a623)); }});
    out.push_back({"Demo/button_over.png", 180, 70,
                   [](cairo_t* cr, double w, double h) { pill(cr, w, h, darken(hex(0xf5a623), 0.3)); }});
    out.push_back(
        {"Demo/switch_off.png", 180, 70, [](cairo_t* cr, double w, double h) { pill(cr, w, h, hex(0x8a8d96)); }});
    out.push_back(
        {"Demo/switch_on.png", 180, 70, [](cairo_t* cr, double w, double h) { pill(cr, w, h, hex(0x4cbb55)); }});
    for (bool right : {true, false}) {
        const std::string base = right ? "Demo/next" : "Demo/prev";
        out.push_back(
            {base + ".png", 60, 60, [right](cairo_t* cr, double w, double h) { arrowButton(cr, w, h, right, false); }});
        out.push_back({base + "_over.png", 60, 60,
                       [right](cairo_t* cr, double w, double h) { arrowButton(cr, w, h, right, true); }});
    }
    out.push_back({"Demo/finger.png", 56, 86, finger});
    // Opaque where the list shows, clear where it hides.
    out.push_back({"Demo/mask.png", 440, 540, [](cairo_t* cr, double w, double h) {
                       // The surface starts transparent, so the area outside the rounded corners
                       // stays clear.
                       roundedRect(cr, 0, 0, w, h, 16);
                       fillFlat(cr, hex(0xffffff));
                   }});
    out.push_back({"Demo/picture.png", 640, 480, landscape});
}
