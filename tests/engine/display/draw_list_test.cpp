#include "engine/display/draw_list.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/display/display.h"

namespace engine {
namespace {

// Pictures by name: "wall" is opaque and as big as the 100 x 80 target,
// "glass" as big but see-through, "dot" a see-through 10 x 10.
class FakeTextures : public TextureSource {
public:
    Texture image(const std::string& path) override {
        static const std::map<std::string, Texture> known = {
            {"wall", {1, 100, 80, true}}, {"glass", {2, 100, 80, false}}, {"dot", {3, 10, 10, false}}};
        auto it = known.find(path);
        ++created_;
        return it == known.end() ? Texture{} : it->second;
    }
    Texture text(const TextStyle&, const std::string&) override { return {}; }
    int texturesCreated() const override { return created_; }

private:
    int created_ = 0;
};

std::vector<DrawCommand> pictures(const DrawList& list) {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : list.commands())
        if (c.kind == DrawCommand::Kind::Texture) out.push_back(c);
    return out;
}

struct DrawListTest : ::testing::Test {
    FakeTextures textures;
    Display display{textures, {100, 80}};
    GroupPtr overlay = Group::create();
    DrawList list;

    ImagePtr place(const std::string& path, double x, double y) {
        auto image = display.newImage(nullptr, path);
        image->x = x;
        image->y = y;
        return image;
    }
    void record(DrawMode mode = DrawMode::Fast) { list.record(display, *overlay, Affine{}, {0, 0, 100, 80}, mode); }
    std::vector<std::uint32_t> drawn() const {
        std::vector<std::uint32_t> ids;
        for (const DrawCommand& c : pictures(list)) ids.push_back(c.texture.id);
        return ids;
    }
};

TEST_F(DrawListTest, WhatAnOpaqueFullScreenPictureHidesIsLeftOut) {
    place("dot", 20, 20);
    place("wall", 50, 40);
    place("dot", 30, 30);
    record();
    EXPECT_EQ(drawn(), (std::vector<std::uint32_t>{1, 3}));
    EXPECT_TRUE(list.coversTarget());
    record(DrawMode::Reference);  // the reference draws everything
    EXPECT_EQ(drawn(), (std::vector<std::uint32_t>{3, 1, 3}));
}

TEST(DrawListCoverTest, OnlyAnOpaqueUprightUnclippedCoverAtFullAlphaHidesWhatIsBelow) {
    struct Case {
        const char* what;
        const char* picture;
        std::function<void(Image&, Group&)> change;
        bool hides;
    };
    const std::vector<Case> cases = {
        {"opaque cover", "wall", [](Image&, Group&) {}, true},
        {"mirrored cover", "wall", [](Image& wall, Group&) { wall.xScale = -1; }, true},
        {"see-through picture", "glass", [](Image&, Group&) {}, false},
        {"faded", "wall", [](Image& wall, Group&) { wall.alpha = 0.5; }, false},
        {"turned", "wall", [](Image& wall, Group&) { wall.rotation = 10; }, false},
        {"short of the edge", "wall", [](Image& wall, Group&) { wall.x = 51; }, false},
        {"inside a clip", "wall",
         [](Image&, Group& g) {
             g.clip = Bounds{-100, -100, 200, 200};
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeTextures textures;
        Display display{textures, {100, 80}};
        auto below = display.newImage(nullptr, "dot");
        below->x = below->y = 20;
        auto group = display.newGroup();
        auto cover = display.newImage(group.get(), c.picture);
        cover->x = 50;
        cover->y = 40;
        c.change(*cover, *group);
        DrawList list;
        list.record(display, *Group::create(), Affine{}, {0, 0, 100, 80}, DrawMode::Fast);
        const bool dotDrawn = pictures(list).front().texture.id == 3;
        EXPECT_EQ(dotDrawn, !c.hides);
        EXPECT_EQ(list.coversTarget(), c.hides);
    }
}

TEST_F(DrawListTest, PicturesAtTheirOwnSizeLandOnWholePixels) {
    auto half = place("dot", 20.3, 30.6);  // corners at 15.3, 25.6: drawn from 15, 26
    auto scaled = place("dot", 50.5, 50.5);
    scaled->xScale = scaled->yScale = 0.8;
    auto mirrored = place("dot", 70, 20);
    mirrored->xScale = -1;
    record();
    const auto drawn = pictures(list);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].quad[0], (Point{15, 26}));
    EXPECT_EQ(drawn[0].quad[2], (Point{25, 36}));
    EXPECT_NEAR(drawn[1].quad[0].x, 46.5, 1e-9);  // scaled: left where it falls
    const DrawCounts counts = list.counts();
    EXPECT_EQ(counts.drawCalls, 3);
    EXPECT_EQ(counts.offExactSize, 2);  // the scaled and the mirrored one
    EXPECT_NEAR(counts.pixelsCovered, 100 + 64 + 100, 1e-6);

    record(DrawMode::Reference);
    EXPECT_NEAR(pictures(list)[0].quad[0].x, 15.3, 1e-9);
    EXPECT_EQ(list.counts().offExactSize, 3);
}

TEST_F(DrawListTest, CountsCoverOnlyWhatFallsOnTheTargetAndShapesToo) {
    place("dot", 0, 0);      // a quarter of it on the target
    place("dot", -50, -50);  // wholly off: not drawn at all
    auto box = display.newRect(nullptr, 10, 4);
    box->x = 50;
    box->y = 40;
    record();
    const DrawCounts counts = list.counts();
    EXPECT_EQ(counts.drawCalls, 2);
    EXPECT_NEAR(counts.pixelsCovered, 25 + 40, 1e-6);
}

TEST_F(DrawListTest, TheSameSceneRecordsEqualAndAnyMoveDiffers) {
    auto dot = place("dot", 20, 20);
    record();
    DrawList before = list;
    record();
    EXPECT_TRUE(list == before);
    dot->x += 1;
    record();
    EXPECT_FALSE(list == before);
}

// Only what differs needs drawing again where the target keeps the last
// frame: the old and new places of what moved or changed, in whole pixels
// with one more round them; everything when the frames differ in kind.
TEST_F(DrawListTest, WhatChangedIsTheOldAndNewPlaceOfWhatChanged) {
    auto dot = place("dot", 20, 20);  // covers 15..25
    auto other = place("dot", 70, 50);
    record();
    DrawList before = list;
    EXPECT_EQ(list.changedSince(before), std::vector<Bounds>{});

    dot->x = 30.5;  // 25.5..35.5, drawn at 26..36 on whole pixels
    record();
    EXPECT_EQ(list.changedSince(before), (std::vector<Bounds>{{14, 14, 37, 26}}));

    before = list;
    other->alpha = 0.5;
    record();
    EXPECT_EQ(list.changedSince(before), (std::vector<Bounds>{{64, 44, 76, 56}}));

    before = list;
    dot->x = 97;  // cut to what is visible
    record();
    EXPECT_EQ(list.changedSince(before), (std::vector<Bounds>{{25, 14, 100, 26}}));

    before = list;
    place("dot", 50, 40);  // one more picture: another frame altogether
    record();
    EXPECT_EQ(list.changedSince(before), (std::vector<Bounds>{{0, 0, 100, 80}}));
}

// Changes far apart are redrawn each in its own box, changes close together
// in one, and never in more than a few boxes, which still hold every change.
TEST_F(DrawListTest, ChangesFarApartKeepBoxesOfTheirOwn) {
    auto corner = place("dot", 10, 10);  // 5..15
    auto far = place("dot", 90, 70);     // 85..95, 65..75
    auto near = place("dot", 40, 10);    // 35..45
    record();
    const DrawList before = list;
    corner->alpha = far->alpha = 0.5;
    record();
    EXPECT_EQ(list.changedSince(before), (std::vector<Bounds>{{4, 4, 16, 16}, {84, 64, 96, 76}}));
    near->alpha = 0.5;
    record();
    EXPECT_EQ(list.changedSince(before), (std::vector<Bounds>{{84, 64, 96, 76}, {4, 4, 46, 16}}));

    Display wide(textures, {500, 80});
    std::vector<ImagePtr> dots;
    for (double x : {20, 100, 200, 300, 460}) {
        dots.push_back(wide.newImage(nullptr, "dot"));
        dots.back()->x = x;
        dots.back()->y = 40;
    }
    const auto frame = [&] {
        DrawList l;
        l.record(wide, *overlay, Affine{}, {0, 0, 500, 80}, DrawMode::Fast);
        return l;
    };
    const DrawList still = frame();
    for (auto& d : dots) d->alpha = 0.5;
    const std::vector<Bounds> boxes = frame().changedSince(still);
    // The two closest share a box: the first two.
    EXPECT_EQ(boxes,
              (std::vector<Bounds>{{194, 34, 206, 46}, {294, 34, 306, 46}, {454, 34, 466, 46}, {14, 34, 106, 46}}));
}

}  // namespace
}  // namespace engine
