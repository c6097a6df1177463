/*
 * Renders a picture into a Cairo surface, encodes such surfaces as PNG or JPEG by file ending, and
 * lays scaled copies out on a labelled grid. The ending matters twice: it gives the picture a
 * white ground while rendering and picks the encoder while writing. A contact sheet owns one
 * surface and context for its lifetime, and a running index places each added picture in the next
 * cell. Failed drawing and failed writing surface as std::runtime_error.
 */
#include "output.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "text.h"

namespace {

// A thumbnail leaves 10 pixels free on each side of its cell (190 - 170 = 20), and the height left
// under it holds the label.
constexpr int CELL_W = 190, CELL_H = 214, THUMB_W = 170, THUMB_H = 150, COLUMNS = 10, HEADER = 70;

// The length test keeps size() - 4 from wrapping round on short paths. The match is
// case-sensitive, so "a.JPG" is written as PNG.
bool isJpeg(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0; }

void writeJpeg(cairo_surface_t* surface, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error manager has to be in place before jpeg_create_compress, which already reports
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = cairo_image_surface_get_width(surface);
    info.image_height = cairo_image_surface_get_height(surface);
    // jpeg_set_defaults reads the input colour space, so these fields come first; the quality
    // comes after it because the defaults would overwrite it.
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 88, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Flushing finishes pending drawing before the pixel memory is read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> row(info.image_width * 3);
    // jpeg_write_scanlines advances next_scanline, so the library's own counter both ends the loop
    // and selects the source row.
    while (info.next_scanline < info.image_height) {
        // Cairo keeps native-endian 0xAARRGGBB words; the pictures are opaque.
        const auto* pixels = reinterpret_cast<const uint32_t*>(data + info.next_scanline * stride);
        for (unsigned x = 0; x < info.image_width; ++x) {
            // Drops the alpha byte and reorders the rest: the word 0xff3366cc becomes the bytes
            // 33, 66, cc.
            row[x * 3] = (pixels[x] >> 16) & 0xff;
            row[x * 3 + 1] = (pixels[x] >> 8) & 0xff;
            row[x * 3 + 2] = pixels[x] & 0xff;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // fclose writes out what stdio still buffers, so a full disk may show up only here.
    if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path);
}

// Gives transparent pictures a visible ground. Tiles alternate by the parity of column plus row,
// and the last ones are cut to fit: a width of 25 gives tiles of 10, 10 and 5.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    const double tile = 10;
    for (int j = 0; j * tile < h; ++j) {
        for (int i = 0; i * tile < w; ++i) {
            double shade = (i + j) % 2 ? 0.86 : 0.96;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + i * tile, y + j * tile, std::min(tile, w - i * tile), std::min(tile, h - j * tile));
            cairo_fill(cr);
        }
    }
}

}  // namespace

// A new ARGB32 surface starts fully transparent, which PNG pictures keep. JPEG has no alpha, so
// those pictures get white underneath before they draw.
cairo_surface_t* renderPicture(const Picture& picture) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    cairo_t* cr = cairo_create(surface);
    if (isJpeg(picture.path)) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    picture.draw(cr, picture.width, picture.height);
    // A Cairo context keeps its first error and ignores later drawing, so one check after the
    // whole picture is enough. It must be read before the context is destroyed.
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        // The caller never receives the surface when this throws, so it is released here.
        cairo_surface_destroy(surface);
        throw std::runtime_error(picture.path + ": " + cairo_status_to_string(status));
    }
    return surface;
}

void writeImage(cairo_surface_t* surface, const std::string& path) {
    if (isJpeg(path)) {
        writeJpeg(surface, path);
        return;
    }
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

ContactSheet::ContactSheet(int count) {
    // Rounds up to whole rows: 21 pictures give (21 + 9) / 10 = 3 rows, 20 give 2, and 0 leaves
    // just the header.
    int rows = (count + COLUMNS - 1) / COLUMNS;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, COLUMNS * CELL_W, HEADER + rows * CELL_H);
    cr_ = cairo_create(surface_);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    TextStyle title;
    title.size = 34;
    title.fill = INK;
    title.strokeWidth = 0;
    drawText(cr_, "Fruit Bears: every picture (" + std::to_string(count) + ")", Lang::EN, COLUMNS * CELL_W / 2.0,
             HEADER / 2.0, title);
}

ContactSheet::~ContactSheet() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Fills the grid left to right, then down. With next_ at 12 the cell is column 2, row 1, so x =
// 380 and y = 70 + 214 = 284. Pictures beyond the rows reserved by the constructor would land
// below the surface and not show.
void ContactSheet::add(cairo_surface_t* picture, const std::string& label) {
    double x = (next_ % COLUMNS) * CELL_W, y = HEADER + (next_ / COLUMNS) * CELL_H;
    ++next_;
    double tx = x + (CELL_W - THUMB_W) / 2.0, ty = y + 6;
    checkerboard(cr_, tx, ty, THUMB_W, THUMB_H);
    double pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
    // One factor for both axes keeps the proportions, and the cap of 1 stops small pictures from
    // being enlarged. A 640x480 picture gets min(0.266, 0.3125, 1) = 0.266 and becomes 170 x
    // 127.5, centred in its box.
    double s = std::min({THUMB_W / pw, THUMB_H / ph, 1.0});
    cairo_save(cr_);
    cairo_translate(cr_, tx + (THUMB_W - pw * s) / 2, ty + (THUMB_H - ph * s) / 2);
    cairo_scale(cr_, s, s);
    cairo_set_source_surface(cr_, picture, 0, 0);
    // The filter belongs to the pattern that cairo_set_source_surface has just created, so it can
    // only be set after that call.
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_paint(cr_);
    cairo_restore(cr_);
    TextStyle text;
    text.size = 12;
    text.fill = INK;
    text.strokeWidth = 0;
    text.family = "DejaVu Sans Condensed";
    text.bold = false;
    text.wrap = true;
    text.maxWidth = CELL_W - 8;
    std::string size = std::to_string(static_cast<int>(pw)) + "x" + std::to_string(static_cast<int>(ph));
    // Cuts the first four characters off the label to save room; a label shorter than that makes
    // substr throw.
    drawText(cr_, label.substr(4) + "  " + size, Lang::EN, x + CELL_W / 2.0, ty + THUMB_H + 27, text);
}

void ContactSheet::write(const std::string& path) {
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}
