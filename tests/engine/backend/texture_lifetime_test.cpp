#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/headless_backend.h"
#include "engine/core/log.h"
#include "engine/display/display.h"

namespace engine {
namespace {

TEST(TextureLifetimeTest, APictureStaysWhileHeldAndIsFreedOnceNothingHoldsIt) {
    HeadlessBackend backend({960, 1280}, FRUITBEARS_TEST_DATA);
    SdlTextures& textures = backend.sdlTextures();
    Texture first = textures.image("pic/red.png");
    ASSERT_TRUE(first.isValid());
    ASSERT_NE(textures.get(first.id), nullptr);
    const int made = textures.texturesCreated();
    Texture again = textures.image("pic/red.png");
    EXPECT_EQ(again.id, first.id);  // read once while it is held
    EXPECT_EQ(textures.texturesCreated(), made);

    const std::uint32_t id = first.id;
    first = again = Texture{};
    const Texture other = textures.image("pic/halves.png");  // loading frees what nothing holds
    EXPECT_EQ(textures.liveBytes(), 0u);
    EXPECT_EQ(textures.get(id), nullptr);
    EXPECT_NE(textures.get(other.id), nullptr);
    const Texture back = textures.image("pic/red.png");
    EXPECT_NE(textures.get(back.id), nullptr);
    EXPECT_EQ(textures.texturesCreated(), made + 2);  // read again when asked for again
}

// Only what is drawn is decoded: a picture a full-screen opaque one covers,
// a hidden one or one never shown costs no texture.
TEST(TextureLifetimeTest, APictureIsMadeTheFirstTimeItIsDrawn) {
    HeadlessBackend backend({40, 20}, FRUITBEARS_TEST_DATA);
    SdlTextures& textures = backend.sdlTextures();
    Display display(textures, {40, 20});
    auto overlay = Group::create();
    auto covered = display.newImage(nullptr, "pic/halves.png");
    auto cover = display.newImage(nullptr, "pic/red.png");  // opaque, as big as the screen
    auto hidden = display.newImage(nullptr, "pic/button.png");
    hidden->isVisible = false;
    for (const ImagePtr& image : {covered, cover, hidden}) image->x = image->y = 0;
    cover->anchorX = cover->anchorY = covered->anchorX = covered->anchorY = 0;
    EXPECT_DOUBLE_EQ(covered->width(), 40);  // the size is known before any pixel is read
    EXPECT_EQ(textures.texturesCreated(), 0);

    backend.draw(display, *overlay);
    EXPECT_EQ(textures.texturesCreated(), 1);
    EXPECT_EQ(textures.liveBytes(), 40u * 20 * 4);
    backend.draw(display, *overlay);
    EXPECT_EQ(textures.texturesCreated(), 1);

    cover->isVisible = false;
    backend.draw(display, *overlay);
    EXPECT_EQ(textures.texturesCreated(), 2);
}

// A frame that brings a new screen (a megabyte of new pictures or more)
// takes the pixels of the pictures it does not show, though something
// still holds them (a scene left behind keeps its pictures); smaller news
// takes nothing, and a picture given back is read again when shown again.
TEST(TextureLifetimeTest, ANewScreenTakesThePixelsOfPicturesItDoesNotShow) {
    const std::filesystem::path folder = std::filesystem::path(FRUITBEARS_TEST_OUTPUT) / "screen_pictures";
    std::filesystem::create_directories(folder);
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 600, 500, 32, SDL_PIXELFORMAT_RGBA32);  // 1.2 MB drawn
    ASSERT_NE(big, nullptr);
    SDL_FillRect(big, nullptr, SDL_MapRGBA(big->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(big, (folder / "screen.png").string().c_str()), 0);
    SDL_FreeSurface(big);
    std::filesystem::copy_file(std::filesystem::path(FRUITBEARS_TEST_DATA) / "pic/red.png", folder / "red.png",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(std::filesystem::path(FRUITBEARS_TEST_DATA) / "pic/halves.png", folder / "halves.png",
                               std::filesystem::copy_options::overwrite_existing);

    HeadlessBackend backend({960, 1280}, folder.string());
    SdlTextures& textures = backend.sdlTextures();
    Display display(textures, {960, 1280});
    auto overlay = Group::create();
    auto red = display.newImage(nullptr, "red.png");
    auto halves = display.newImage(nullptr, "halves.png");
    auto screen = display.newImage(nullptr, "screen.png");
    screen->isVisible = false;
    backend.draw(display, *overlay);
    EXPECT_EQ(textures.texturesCreated(), 2);

    red->isVisible = false;  // nothing new: red keeps its pixels
    backend.draw(display, *overlay);
    screen->isVisible = true;  // a new screen: red gives its pixels back, halves is shown and keeps them
    backend.draw(display, *overlay);
    EXPECT_EQ(textures.texturesCreated(), 3);
    EXPECT_EQ(textures.liveBytes(), (600u * 500 + 40 * 20) * 4);

    red->isVisible = true;
    backend.draw(display, *overlay);
    EXPECT_EQ(textures.texturesCreated(), 4);  // read again
    EXPECT_EQ(textures.liveBytes(), (600u * 500 + 2 * 40 * 20) * 4);
}

// A PNG with an alpha channel is see-through by its file; reading its
// pixels shows whether it uses it, for every copy of the texture.
TEST(TextureLifetimeTest, APictureThatUsesNoAlphaIsFoundOpaqueWhenRead) {
    const std::filesystem::path folder = std::filesystem::path(FRUITBEARS_TEST_OUTPUT) / "alpha_pictures";
    std::filesystem::create_directories(folder);
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(rgba, nullptr);
    SDL_FillRect(rgba, nullptr, SDL_MapRGBA(rgba->format, 200, 100, 50, 255));
    ASSERT_EQ(IMG_SavePNG(rgba, (folder / "full.png").string().c_str()), 0);
    const SDL_Rect lastPixel{7, 7, 1, 1};
    SDL_FillRect(rgba, &lastPixel, SDL_MapRGBA(rgba->format, 200, 100, 50, 254));
    ASSERT_EQ(IMG_SavePNG(rgba, (folder / "corner.png").string().c_str()), 0);
    SDL_FreeSurface(rgba);

    HeadlessBackend backend({8, 8}, folder.string());
    SdlTextures& textures = backend.sdlTextures();
    const Texture full = textures.image("full.png"), corner = textures.image("corner.png");
    EXPECT_FALSE(full.isOpaque());
    ASSERT_NE(textures.get(full.id), nullptr);
    ASSERT_NE(textures.get(corner.id), nullptr);
    EXPECT_TRUE(full.isOpaque());
    EXPECT_TRUE(textures.image("full.png").isOpaque());
    EXPECT_FALSE(corner.isOpaque());
}

// A PNG declaring sides beyond the bound is refused from its header, with
// one line, before anything is decoded; a file whose pixels are broken is
// reported once, at its first draw, and draws nothing.
TEST(TextureLifetimeTest, PicturesThatCannotBeTakenAreReportedOnce) {
    const std::filesystem::path folder = std::filesystem::path(FRUITBEARS_TEST_OUTPUT) / "bad_pictures";
    std::filesystem::create_directories(folder);
    const unsigned char huge[] = {0x89, 'P', 'N', 'G',  '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D',
                                  'R',  0,   0,   0x40, 0,    0,    0,    0x40, 0, 8, 6, 0,  0,   0};  // 16384 x 16384
    std::ofstream(folder / "huge.png", std::ios::binary).write(reinterpret_cast<const char*>(huge), sizeof huge);
    std::filesystem::copy_file(std::filesystem::path(FRUITBEARS_TEST_DATA) / "pic/red.png", folder / "cut.png",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(folder / "cut.png", 40);  // the header, and none of the pixels

    HeadlessBackend backend({40, 20}, folder.string());
    SdlTextures& textures = backend.sdlTextures();
    log::Capture printed;
    EXPECT_FALSE(textures.image("huge.png").isValid());
    EXPECT_FALSE(textures.image("huge.png").isValid());
    const Texture cut = textures.image("cut.png");
    ASSERT_TRUE(cut.isValid());
    EXPECT_EQ(textures.get(cut.id), nullptr);
    EXPECT_EQ(textures.get(cut.id), nullptr);
    const std::vector<std::string> lines = printed.take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "IMAGE: cannot load 'huge.png': its header is broken, or its sides are not 1 to 8192 pixels");
    EXPECT_EQ(lines[1].rfind("IMAGE: cannot load 'cut.png': ", 0), 0u);
}

// A picture in a format the renderer does not take as it is (RGB, three
// bytes a pixel) is converted a band of rows at a time: every row lands.
TEST(TextureLifetimeTest, ConvertedPicturesKeepEveryRow) {
    const std::filesystem::path folder = std::filesystem::path(FRUITBEARS_TEST_OUTPUT) / "rgb_pictures";
    std::filesystem::create_directories(folder);
    constexpr int W = 7, H = 75;  // more rows than a band, and not a multiple of it
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, W, H, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Uint8* p = static_cast<Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
            p[0] = Uint8(y * 3), p[1] = Uint8(x * 30), p[2] = Uint8(255 - y);
        }
    ASSERT_EQ(IMG_SavePNG(rgb, (folder / "rows.png").string().c_str()), 0);

    HeadlessBackend backend({W, H}, folder.string());
    Display display(backend.textures(), {W, H});
    auto overlay = Group::create();
    auto image = display.newImage(nullptr, "rows.png");
    image->anchorX = image->anchorY = 0;
    image->x = image->y = 0;
    backend.draw(display, *overlay);
    const SDL_Surface& drawn = backend.picture();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Uint8* want = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, static_cast<const Uint8*>(drawn.pixels) + y * drawn.pitch + x * 4, 4);
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(pixel, drawn.format, &r, &g, &b);
            ASSERT_EQ(r, want[0]) << x << "," << y;
            ASSERT_EQ(g, want[1]) << x << "," << y;
            ASSERT_EQ(b, want[2]) << x << "," << y;
        }
    SDL_FreeSurface(rgb);
}

}  // namespace
}  // namespace engine
