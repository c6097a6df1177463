// Turning drawn pictures into files: PNG, JPEG and the contact sheet.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "catalogue.h"

/// Draws the picture into a new image surface of its size (caller destroys it).
cairo_surface_t* renderPicture(const Picture& picture);
/// Writes the surface as PNG or, for a ".jpg" path, as JPEG; throws on failure.
void writeImage(cairo_surface_t* surface, const std::string& path);

/// Collects thumbnails with their paths into one review sheet.
class ContactSheet {
public:
    /// A sheet with room for `count` pictures.
    explicit ContactSheet(int count);
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;
    /// Adds the next thumbnail, labelled with its path.
    void add(cairo_surface_t* picture, const std::string& label);
    /// Writes the sheet as PNG; throws on failure.
    void write(const std::string& path);

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
    int next_ = 0;
};
