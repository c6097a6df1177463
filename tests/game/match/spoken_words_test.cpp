/*
 * Checks the text and the sound files that a fruit question turns into in each language. Both come
 * from a word set picked by language code and follow its order: count before fruit in English and
 * Chinese, fruit before count in Japanese. Whole strings and lists are compared, so a changed
 * space, counter or path shows.
 */
#include "game/match/spoken_words.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Each term is a count and then a fruit number from 1: three of fruit 3, lemon, then one of fruit
// 1, apple.
const FruitQuestion THREE_LEMONS_ONE_APPLE{{{3, 3}, {1, 1}}};

TEST(QuestionText, EachLanguageWritesItsTermsInItsOwnOrderWithItsCounters) {
    struct Case {
        const char* language;
        FruitQuestion question;
        Joiner joiner;
        const char* text;
    };
    // And is written differently by language, as & in English, 和 in Chinese and 、 in Japanese,
    // while Plus stays a spaced + in the cases here.
    const Case cases[] = {
        {"en", {{{1, 1}}}, Joiner::And, "1 Apple"},
        {"en", {{{2, 2}, {1, 3}}}, Joiner::And, "2 Bananas & 1 Lemon"},
        {"en", {{{3, 5}, {1, 4}, {2, 1}}}, Joiner::Plus, "3 Tomatoes + 1 Orange + 2 Apples"},
        {"en", {{{2, 1}, {1, 1}}}, Joiner::And, "2 Apples & 1 Apple"},  // the rare repeat names the fruit twice
        {"zh-Hant", THREE_LEMONS_ONE_APPLE, Joiner::Plus, "3個檸檬 + 1個蘋果"},
        {"zh-Hans", THREE_LEMONS_ONE_APPLE, Joiner::Plus, "3个柠檬 + 1个苹果"},
        {"ja", THREE_LEMONS_ONE_APPLE, Joiner::Plus, "レモン3こ + りんご1こ"},
        {"zh-Hant", {{{2, 4}, {1, 5}}}, Joiner::And, "2個柳橙和1個番茄"},
        {"zh-Hans", {{{2, 4}, {1, 5}}}, Joiner::And, "2个橙子和1个番茄"},
        {"ja", {{{2, 4}, {1, 5}}}, Joiner::And, "オレンジ2こ、トマト1こ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(questionText(c.question, wordsFor(c.language), c.joiner), c.text) << c.language;
}

TEST(QuestionSounds, SaidInTheOrderTheLanguageWritesThem) {
    EXPECT_EQ(questionSounds(THREE_LEMONS_ONE_APPLE, englishWords()),
              (std::vector<std::string>{"Audio/Num/three.mp3", "Audio/Fruit/lemon.mp3", "Audio/Num/one.mp3",
                                        "Audio/Fruit/apple.mp3"}));
    EXPECT_EQ(questionSounds(THREE_LEMONS_ONE_APPLE, wordsFor("zh-Hant")),
              (std::vector<std::string>{"Audio/zh-Hant/Num/three.mp3", "Audio/zh-Hant/Fruit/lemon.mp3",
                                        "Audio/zh-Hant/Num/one.mp3", "Audio/zh-Hant/Fruit/apple.mp3"}));
    EXPECT_EQ(questionSounds(THREE_LEMONS_ONE_APPLE, wordsFor("ja")),
              (std::vector<std::string>{"Audio/ja/Fruit/lemon.mp3", "Audio/ja/Num/three.mp3",
                                        "Audio/ja/Fruit/apple.mp3", "Audio/ja/Num/one.mp3"}));
}

TEST(WordsFor, ALanguageWithoutVoicesFallsBackToEnglish) {
    // Comparing addresses checks that the English set itself comes back, not a copy. The match is
    // exact: a bare zh or an upper-case JA finds no voices.
    for (const char* language : {"", "fr", "de", "zh", "JA"}) EXPECT_EQ(&wordsFor(language), &englishWords());
    EXPECT_EQ(wordsFor("zh-Hans").language, "zh-Hans");
    EXPECT_EQ(beginSound(wordsFor("ja"), "go"), "Audio/ja/Begin/go.mp3");
    EXPECT_EQ(howToSound(englishWords(), "level1"), "Audio/HowTo/level1.mp3");
}

}  // namespace
}  // namespace game
