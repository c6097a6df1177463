// Level 3's colour buttons are told by their pattern as well as their
// colour: through simulated colour-vision deficiencies they stay apart from
// each other and from the fruit buttons, and no question shows two
// identical pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/match/vocabulary.h"
#include "game/scene/game3_rules.h"
#include "picture_pixels.h"

namespace game {
namespace {

using testing::PicturePixels;
using testing::Rgba;

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
const Matrix PROTANOPIA{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix DEUTERANOPIA{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix TRITANOPIA{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
const Matrix TYPICAL{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// The mean CIELAB difference (CIE76) two buttons' faces must keep, pixel
// by pixel. 2.3 is the smallest difference a viewer notices side by side;
// two buttons a child must tell apart at a glance, across a tablet, get
// ten times that. Patterned swatches keep 30 or more through every
// simulated vision; plain swatches of red and green, the pair a child with
// deuteranopia mixes up, fall to about 21 and stay under it, as the check
// of colour alone below shows.
constexpr double DISTINGUISHABLE_DELTA_E = 25;

// Inside the face of every answer button (140 x 110): where a colour
// button's swatch lies, and a fruit button's picture. The frame around it
// is the same on every button and says nothing.
struct FaceBox {
    int xMin, yMin, xMax, yMax;
};
constexpr FaceBox FACE{30, 28, 110, 72};

struct Lab {
    double l, a, b;
};

double linear(std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

// A pixel as it is seen over the button's light page, through `vision`.
Lab seen(Rgba p, const Matrix& vision) {
    const double alpha = p.a / 255.0;
    const std::array<double, 3> rgb{linear(p.r) * alpha + (1 - alpha), linear(p.g) * alpha + (1 - alpha),
                                    linear(p.b) * alpha + (1 - alpha)};
    std::array<double, 3> s{};
    for (int i = 0; i < 3; ++i)
        s[i] = std::clamp(vision[i][0] * rgb[0] + vision[i][1] * rgb[1] + vision[i][2] * rgb[2], 0.0, 1.0);
    const double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
    const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
    const double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double meanDeltaE(const std::string& a, const std::string& b, const Matrix& vision) {
    const PicturePixels pa(a), pb(b);
    EXPECT_EQ(pa.width(), pb.width());
    EXPECT_EQ(pa.height(), pb.height());
    double sum = 0;
    int n = 0;
    for (int y = FACE.yMin; y < FACE.yMax; ++y)
        for (int x = FACE.xMin; x < FACE.xMax; ++x) {
            const Lab p = seen(pa.at(x, y), vision), q = seen(pb.at(x, y), vision);
            sum += std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
            ++n;
        }
    return n ? sum / n : 0;
}

std::vector<std::string> colourButtons() {
    std::set<std::string> distinct;
    for (int fruit = 1; fruit <= FRUIT_KINDS; ++fruit) distinct.insert(colourButtonImage(fruit));
    return {distinct.begin(), distinct.end()};
}

TEST(ColourButtons, StayApartThroughEveryColourVision) {
    const std::pair<const char*, const Matrix*> visions[] = {{"typical", &TYPICAL},
                                                             {"protanopia", &PROTANOPIA},
                                                             {"deuteranopia", &DEUTERANOPIA},
                                                             {"tritanopia", &TRITANOPIA}};
    const auto colours = colourButtons();
    ASSERT_EQ(colours.size(), 4u);  // red, yellow, green, orange
    std::vector<std::string> fruits;
    for (int fruit = 1; fruit <= FRUIT_KINDS; ++fruit) fruits.push_back(fruitButtonImage(fruit));
    for (const auto& [name, vision] : visions) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            for (std::size_t j = i + 1; j < colours.size(); ++j)
                EXPECT_GE(meanDeltaE(colours[i], colours[j], *vision), DISTINGUISHABLE_DELTA_E)
                    << colours[i] << " and " << colours[j] << " through " << name;
            for (const std::string& fruit : fruits)
                EXPECT_GE(meanDeltaE(colours[i], fruit, *vision), DISTINGUISHABLE_DELTA_E)
                    << colours[i] << " and " << fruit << " through " << name;
        }
    }
}

TEST(ColourButtons, ColourAloneWouldNotPassTheCheck) {
    const Rgba red{0xe8, 0x26, 0x2e, 255}, green{0x8c, 0xcf, 0x3a, 255};
    auto deltaE = [](Rgba a, Rgba b, const Matrix& vision) {
        const Lab p = seen(a, vision), q = seen(b, vision);
        return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
    };
    EXPECT_GT(deltaE(red, green, TYPICAL), DISTINGUISHABLE_DELTA_E);
    EXPECT_LT(deltaE(red, green, DEUTERANOPIA), DISTINGUISHABLE_DELTA_E);
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(std::string(FRUITBEARS_ASSETS_DIR) + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ColourButtons, NoQuestionShowsTwoIdenticalPictures) {
    engine::Random random(2025);
    std::set<std::string> used;
    for (int i = 0; i < 10000; ++i) {
        const level3::Question q = level3::chooseQuestion(random);
        const std::string shown[] = {numberButtonImage(q.shownNumber), fruitButtonImage(q.shownFruit),
                                     colourButtonImage(q.shownColour)};
        ASSERT_EQ(std::set<std::string>(std::begin(shown), std::end(shown)).size(), 3u) << "question " << i;
        used.insert(std::begin(shown), std::end(shown));
    }
    // Different names could still be the same picture: every file differs.
    std::set<std::string> contents;
    for (const std::string& path : used) contents.insert(bytesOf(path));
    EXPECT_EQ(contents.size(), used.size());
}

}  // namespace
}  // namespace game
