/*
 * Looks up fonts for Latin, Chinese and Japanese text under one family name, and checks that text
 * the family cannot show comes from another font file.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl_textures.h"

namespace engine {
namespace {

TEST(FontTest, WordsAFamilyLacksComeFromAFaceThatHasThem) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner scope destroys the textures before the renderer they were built on.
        SdlTextures textures(renderer, FRUITBEARS_TEST_DATA);
        const auto latin = textures.fontFor("Helvetica", "Rate it now");
        const auto chinese = textures.fontFor("Helvetica", "你願意給我們一個好評嗎");
        const auto japanese = textures.fontFor("Helvetica", "あとで");
        // An empty name here would make the two inequality checks meaningless.
        ASSERT_FALSE(latin.file.empty());
        EXPECT_NE(chinese.file, latin.file);
        EXPECT_NE(japanese.file, latin.file);
        EXPECT_TRUE(textures.text({"Helvetica", 32}, "下次再說").isValid());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine
