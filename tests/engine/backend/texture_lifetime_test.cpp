#include <gtest/gtest.h>

#include "engine/backend/headless_backend.h"

namespace engine {
namespace {

TEST(TextureLifetimeTest, APictureStaysWhileHeldAndIsFreedOnceNothingHoldsIt) {
    HeadlessBackend backend({960, 1280}, FRUITBEARS_TEST_DATA);
    TextureSource& source = backend.textures();
    Texture first = source.image("pic/red.png");
    ASSERT_TRUE(first.isValid());
    const int made = source.texturesCreated();
    Texture again = source.image("pic/red.png");
    EXPECT_EQ(again.id, first.id);  // read once while it is held
    EXPECT_EQ(source.texturesCreated(), made);

    const std::uint32_t id = first.id;
    first = again = Texture{};
    const Texture other = source.image("pic/halves.png");  // loading frees what nothing holds
    EXPECT_EQ(backend.sdlTextures().get(id), nullptr);
    EXPECT_NE(backend.sdlTextures().get(other.id), nullptr);
    const Texture back = source.image("pic/red.png");
    EXPECT_TRUE(back.isValid());
    EXPECT_NE(backend.sdlTextures().get(back.id), nullptr);
    EXPECT_EQ(source.texturesCreated(), made + 2);  // read again when asked for again
}

}  // namespace
}  // namespace engine
