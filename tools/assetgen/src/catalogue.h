// The one table of every picture the game loads: its path under the asset
// folder, its size in pixels and what draws it.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

using DrawFn = std::function<void(cairo_t* cr, double w, double h)>;

struct Picture {
    std::string path;  // relative to the asset folder, e.g. "Pic/Fruit/apple.png"
    int width;
    int height;
    DrawFn draw;
};

/// The pictures of the widget library's demo screen, under "Demo/".
void demoPictures(std::vector<Picture>& out);

/// Every picture, in a fixed order (the order of the contact sheet).
std::vector<Picture> allPictures();
