#include "engine/backend/fit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr Size CONTENT{960, 1280};

struct WindowCase {
    const char* name;
    Size window;
    double scale;
    Bounds shown;  // where the content lands, in window pixels
};

// Every content corner lands inside the window, the content touches the
// window on two opposite sides and has even margins on the other two.
TEST(FitTest, ShowsTheWholeContentCentredInAnyWindow) {
    const WindowCase cases[] = {
        {"same shape", {480, 640}, 0.5, {0, 0, 480, 640}},
        {"tall phone", {1080, 2400}, 1.125, {0, (2400 - 1440) / 2.0, 1080, (2400 + 1440) / 2.0}},
        {"wide monitor", {1920, 1080}, 1080.0 / 1280, {(1920 - 810) / 2.0, 0, (1920 + 810) / 2.0, 1080}},
        {"square", {1000, 1000}, 1000.0 / 1280, {(1000 - 750) / 2.0, 0, (1000 + 750) / 2.0, 1000}},
        {"narrow strip",
         {200, 1300},
         200.0 / 960,
         {0, (1300 - 1280 * 200.0 / 960) / 2, 200, (1300 + 1280 * 200.0 / 960) / 2}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Fit fit = fitContent(CONTENT, c.window);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        const Point corners[] = {{0, 0}, {CONTENT.width, 0}, {0, CONTENT.height}, {CONTENT.width, CONTENT.height}};
        for (const Point corner : corners) {
            const Point at = fit.toWindow(corner);
            EXPECT_GE(at.x, -1e-9);
            EXPECT_GE(at.y, -1e-9);
            EXPECT_LE(at.x, c.window.width + 1e-9);
            EXPECT_LE(at.y, c.window.height + 1e-9);
        }
        const Bounds shown = fit.contentInWindow();
        EXPECT_NEAR(shown.xMin, c.shown.xMin, 1e-9);
        EXPECT_NEAR(shown.yMin, c.shown.yMin, 1e-9);
        EXPECT_NEAR(shown.xMin, c.window.width - shown.xMax, 1e-9);   // even margins
        EXPECT_NEAR(shown.yMin, c.window.height - shown.yMax, 1e-9);  // even margins
        const bool fillsWidth = std::abs(shown.xMax - shown.xMin - c.window.width) < 1e-9;
        const bool fillsHeight = std::abs(shown.yMax - shown.yMin - c.window.height) < 1e-9;
        EXPECT_TRUE(fillsWidth || fillsHeight);  // as large as fits
    }
}

TEST(FitTest, TouchesMapBackToTheContentPointUnderThem) {
    struct TouchCase {
        Size window;
        Point screen;
        Point content;
    };
    const TouchCase cases[] = {
        {{1920, 1080}, {960, 540}, {480, 640}},                    // the centre
        {{1920, 1080}, {555, 0}, {0, 0}},                          // the content's top-left corner
        {{1920, 1080}, {1365, 1080}, {960, 1280}},                 // its bottom-right corner
        {{1920, 1080}, {100, 540}, {(100 - 555) / 0.84375, 640}},  // in the left margin: off the content
        {{1080, 2400}, {540, 480 + 1.125 * 1000}, {480, 1000}},    // a tall phone, below the middle
        {{480, 640}, {48, 64}, {96, 128}},
    };
    for (const TouchCase& c : cases) {
        const Fit fit = fitContent(CONTENT, c.window);
        const Point got = fit.toContent(c.screen);
        EXPECT_NEAR(got.x, c.content.x, 1e-9);
        EXPECT_NEAR(got.y, c.content.y, 1e-9);
        // Drawing and touching use the same mapping both ways.
        const Point back = fit.toWindowTransform().apply(got);
        EXPECT_NEAR(back.x, c.screen.x, 1e-9);
        EXPECT_NEAR(back.y, c.screen.y, 1e-9);
    }
}

TEST(FitTest, AnEmptyWindowGivesAUsableIdentity) {
    // A minimised window reports 0 x 0: nothing may divide by zero.
    for (const Size window : {Size{0, 0}, Size{0, 700}, Size{-5, 10}}) {
        const Fit fit = fitContent(CONTENT, window);
        EXPECT_EQ(fit.scale, 1);
        EXPECT_EQ(fit.toContent({10, 20}).x, 10);
        EXPECT_EQ(fit.toContent({10, 20}).y, 20);
    }
}

}  // namespace
}  // namespace engine
