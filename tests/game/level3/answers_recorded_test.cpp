// What level 3 keeps in the children's progress: each answer of the player
// under the skill of the button pressed, the robot's answers not at all,
// the match once it is decided and the time spent in the level.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/progress/progress.h"
#include "level3/level3_run.h"

namespace game {
namespace {

using testing::Level3Run;

// The skill the player's button of `category` is about, for the question on screen.
std::string skillOfButton(const level3::Question& q, level3::Category category) {
    switch (category) {
        case level3::Category::Number: return skillKey({SkillKind::Count, q.count});
        case level3::Category::Fruit: return skillKey({SkillKind::Fruit, q.fruit});
        case level3::Category::Colour: return skillKey({SkillKind::Colour, q.fruit});
    }
    return "";
}

level3::Category categoryOf(const level3::Question& q, bool right) {
    for (const auto category : {level3::Category::Number, level3::Category::Fruit, level3::Category::Colour})
        if (level3::isTrue(q, category) == right) return category;
    return level3::Category::Number;
}

TEST(Game3Progress, ThePlayersAnswersAreKeptUnderTheirButtonsSkillAndTheRobotsAreNot) {
    Level3Run run("SceneAI.Game3_L");
    run.skipIntro();
    const level3::Question first = run.scene().question();
    const std::string rightSkill = skillOfButton(first, categoryOf(first, true));
    ASSERT_TRUE(run.answer(Side::Left, true));
    // The robot answers and throws the bomb back.
    ASSERT_TRUE(run.waitFor([&] { return !run.isShown("img_l_number_btn"); }));
    ASSERT_TRUE(run.waitFor([&] { return run.isShown("img_l_number_btn"); }));
    const level3::Question second = run.scene().question();
    const std::string wrongSkill = skillOfButton(second, categoryOf(second, false));
    ASSERT_TRUE(run.answer(Side::Left, false));
    run.wait(1000);
    const double inTheLevelMs = run.now();
    run.app->scenes().gotoScene(scene::MENU);

    std::ifstream in(std::filesystem::path(run.documents) / Progress::FILE_NAME);
    const nlohmann::json kept = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_EQ(kept["days"].size(), 1u);
    const nlohmann::json& today = kept["days"].begin().value();
    nlohmann::json expected = nlohmann::json::object();
    expected[rightSkill] = {1, 0};
    expected[wrongSkill][0] = int(wrongSkill == rightSkill);
    expected[wrongSkill][1] = 1;
    EXPECT_EQ(today, expected);
    EXPECT_EQ(kept["matches"], nlohmann::json({{"3", 1}}));
    EXPECT_EQ(kept["playedSeconds"], std::lround(inTheLevelMs / 1000));
}

}  // namespace
}  // namespace game
