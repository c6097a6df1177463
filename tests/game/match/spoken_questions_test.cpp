// The questions of levels 1 and 2 through the real screens, in each language
// the spoken words may take: the text on the board and the voices on the word
// channels, in the order they are said.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace game {
namespace {

using testing::GameRun;
using testing::RunSetup;

struct LanguageCase {
    const char* screen;       // the screen's language
    const char* spokenWords;  // the setting
    const char* level1Text;
    std::vector<std::string> level1Words;
    const char* level2Text;
    std::vector<std::string> level2Words;
};

// The seed's first questions: two bananas in level 1, one apple and one
// tomato in level 2.
std::vector<LanguageCase> cases() {
    auto voices = [](const std::string& folder, std::vector<std::string> names) {
        for (std::string& name : names) name = "Audio/" + folder + name + ".mp3";
        return names;
    };
    const std::vector<std::string> countFirst1 = {"Num/two", "Fruit/banana"};
    const std::vector<std::string> countFirst2 = {"Num/one", "Fruit/apple", "Num/one", "Fruit/tomato"};
    return {
        {"en", "screen", "2 Bananas", voices("", countFirst1), "1 Apple & 1 Tomato", voices("", countFirst2)},
        {"zh-Hant", "screen", "2個香蕉", voices("zh-Hant/", countFirst1), "1個蘋果和1個番茄",
         voices("zh-Hant/", countFirst2)},
        {"zh-Hans", "screen", "2个香蕉", voices("zh-Hans/", countFirst1), "1个苹果和1个番茄",
         voices("zh-Hans/", countFirst2)},
        {"ja", "screen", "バナナ2こ", voices("ja/", {"Fruit/banana", "Num/two"}), "りんご1こ、トマト1こ",
         voices("ja/", {"Fruit/apple", "Num/one", "Fruit/tomato", "Num/one"})},
        // English as designed, whatever the screen shows.
        {"ja", "en", "2 Bananas", voices("", countFirst1), "1 Apple & 1 Tomato", voices("", countFirst2)},
        {"zh-Hant", "", "2 Bananas", voices("", countFirst1), "1 Apple & 1 Tomato", voices("", countFirst2)},
    };
}

std::vector<std::string> wordChecks(const std::vector<std::string>& words, int firstWordMs) {
    std::vector<std::string> lines = {"wait " + std::to_string(firstWordMs)};
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (k > 0) lines.push_back("wait 1000");
        lines.push_back("expect channel " + std::to_string(k + 1) + " file " + words[k]);
    }
    return lines;
}

TEST(SpokenQuestions, EachLanguageWritesAndSaysLevel1And2sQuestionsInItsOwnOrder) {
    for (const LanguageCase& c : cases()) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.spokenWords);
        GameRun run(RunSetup{.language = c.screen, .seed = 7, .spokenWords = c.spokenWords});
        run.start();
        std::vector<std::string> level1 = {"goto Scene.Game1", "wait 2150",
                                           std::string("expect lbl_question text ") + c.level1Text};
        for (const std::string& line : wordChecks(c.level1Words, 1000)) level1.push_back(line);
        EXPECT_SCRIPT_PASSES(run, level1);
        std::vector<std::string> level2 = {"goto Scene.Game2"};
        for (const std::string& line : wordChecks(c.level2Words, 3150)) level2.push_back(line);
        // Level 2 writes its question once the last word is said.
        level2.push_back(std::string("expect lbl_question text ") + c.level2Text);
        level2.push_back("expect lbl_question visible");
        EXPECT_SCRIPT_PASSES(run, level2);
    }
}

}  // namespace
}  // namespace game
