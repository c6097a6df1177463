// assetgen ASSET_DIR CONTACT_SHEET: draws every picture of the game into
// ASSET_DIR/Pic/... and the review sheet of all of them.
#include <cairo.h>

#include <exception>
#include <filesystem>
#include <iostream>

#include "catalogue.h"
#include "output.h"

// Draws the whole picture list one by one: each picture is rendered in memory, saved under the
// asset directory, added to the contact sheet and released. The sheet is sized from the picture
// count up front and written only after the loop. Wrong arguments return 2; an exception returns 1
// and leaves the files already written in place.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: assetgen ASSET_DIR CONTACT_SHEET_PNG\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    try {
        std::vector<Picture> pictures = allPictures();
        ContactSheet sheet(static_cast<int>(pictures.size()));
        for (const Picture& picture : pictures) {
            std::filesystem::path file = assets / picture.path;
            std::filesystem::create_directories(file.parent_path());
            cairo_surface_t* surface = renderPicture(picture);
            writeImage(surface, file.string());
            sheet.add(surface, picture.path);
            // The sheet has already painted its scaled copy, so the surface can go here.
            cairo_surface_destroy(surface);
        }
        std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path());
        sheet.write(argv[2]);
        std::cout << "assetgen: " << pictures.size() << " pictures\n";
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
