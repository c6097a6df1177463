// What level 1's busiest moment (a full tree, two fingers dragging fruit,
// the thief walking in) costs to draw, in counts that come out the same on
// every machine.

#include "engine/display/draw_list.h"
#include "level1_run.h"

namespace game::testing {
namespace {

engine::DrawList recordFrame(engine::App& app, engine::DrawMode mode) {
    engine::DrawList list;
    list.record(app.display(), app.overlay(), engine::Affine{}, {0, 0, W, H}, mode);
    return list;
}

int fullScreenPictures(const engine::DrawList& list) {
    int n = 0;
    for (const engine::DrawCommand& c : list.commands())
        n += c.kind == engine::DrawCommand::Kind::Texture && c.quad[0].x <= 0 && c.quad[0].y <= 0 && c.quad[2].x >= W &&
             c.quad[2].y >= H;
    return n;
}

// Drawn at another size than its own: only these may miss the plain copy.
int resized(const engine::DrawList& list) {
    int n = 0;
    for (const engine::DrawCommand& c : list.commands()) {
        if (c.kind != engine::DrawCommand::Kind::Texture) continue;
        const double w = std::hypot(c.quad[1].x - c.quad[0].x, c.quad[1].y - c.quad[0].y);
        const double h = std::hypot(c.quad[3].x - c.quad[0].x, c.quad[3].y - c.quad[0].y);
        n += std::abs(w - (c.src.xMax - c.src.xMin)) > 1e-6 || std::abs(h - (c.src.yMax - c.src.yMin)) > 1e-6 ||
             !engine::isUpright(c.quad);
    }
    return n;
}

TEST(Game1DrawCountsTest, TheBusiestSecondDrawsOneScreenOfBackgroundAndMakesNoTextures) {
    Level1Run run;
    run.skipIntro();
    ASSERT_TRUE(run.waitFor([&] { return run.scene().thief().target() >= 0; }));
    int finger = 1;
    for (const FruitSlot& s : run.scene().slots()) {
        if (finger > 2) break;
        if (!s.isEmpty() && !s.stolen && !s.withering)
            run.app->touch(engine::TouchPhase::Began, finger++, s.position());
    }

    // Pictures are made the first time they are drawn: once this frame is, no busy frame makes more.
    run.backend->draw(run.app->display(), run.app->overlay());
    const int texturesBefore = run.app->display().textures().texturesCreated();
    for (int frame = 0; frame < 60; ++frame) {
        const double t = frame / 60.0;
        run.app->touch(engine::TouchPhase::Moved, 1, {300 + 200 * std::sin(t * 6.28), 500 + 150 * t});
        run.app->touch(engine::TouchPhase::Moved, 2, {660 - 200 * std::sin(t * 6.28), 500 + 150 * t});
        run.app->runFrame();
        run.backend->draw(run.app->display(), run.app->overlay());

        const engine::DrawList fast = recordFrame(*run.app, engine::DrawMode::Fast);
        const engine::DrawList reference = recordFrame(*run.app, engine::DrawMode::Reference);
        // The meadow lies under the opaque tree picture: only the tree is drawn.
        EXPECT_EQ(fullScreenPictures(reference), 2);
        EXPECT_EQ(fullScreenPictures(fast), 1);
        EXPECT_TRUE(fast.coversTarget());
        const engine::DrawCounts counts = fast.counts();
        EXPECT_EQ(counts.drawCalls, reference.counts().drawCalls - 1);
        EXPECT_NEAR(counts.pixelsCovered, reference.counts().pixelsCovered - W * H, 0.001 * W * H);  // edges snapped
        // Every picture at its own size is a plain copy; fruit at 0.8 and the mirrored thief are not.
        EXPECT_EQ(counts.offExactSize, resized(fast));
        EXPECT_GT(counts.offExactSize, 0);
        EXPECT_LT(counts.offExactSize, reference.counts().offExactSize);
        if (HasFailure()) break;
    }
    EXPECT_EQ(run.app->display().textures().texturesCreated(), texturesBefore);
}

}  // namespace
}  // namespace game::testing
