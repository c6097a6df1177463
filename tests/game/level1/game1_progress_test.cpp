// What fruit picking keeps in the children's progress: a basket that scores
// is right about the count and the fruit asked, an unasked fruit dropped in
// is wrong about that fruit.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/progress/progress.h"
#include "level1/level1_run.h"

namespace game {
namespace {

using testing::Level1Run;

std::string fruitSkill(const std::string& name) { return skillKey({SkillKind::Fruit, fruitNamed(name)}); }

TEST(Game1Progress, AWrongFruitAndAScoringBasketAreKeptUnderTheirSkills) {
    auto run = Level1Run::withOneTerm(1);
    ASSERT_TRUE(run);
    const int unasked = run->freeFruit(false).front();
    const std::string unaskedSkill = fruitSkill(run->slot(unasked).kind());
    const std::string askedSkill = fruitSkill(run->askedKind());
    run->dropInto(unasked, Side::Left);
    run->wait(600);  // shrunk and back on the tree
    run->dropInto(run->freeOfKind(run->askedKind()).front(), Side::Left);
    ASSERT_EQ(run->picture("img_l_score"), "Pic/Number/score_1.png");

    std::ifstream in(std::filesystem::path(run->documents) / Progress::FILE_NAME);
    const nlohmann::json kept = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_EQ(kept["days"].size(), 1u);
    nlohmann::json expected = nlohmann::json::object();
    expected[unaskedSkill] = {0, 1};
    expected[askedSkill] = {1, 0};
    expected["count:one"] = {1, 0};
    EXPECT_EQ(kept["days"].begin().value(), expected);
}

}  // namespace
}  // namespace game
