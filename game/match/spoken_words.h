#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/match/vocabulary.h"

namespace game {

class Settings;

/// How a question is written and said in one language: the fruit names,
/// the way a term puts a count and a fruit together, and the folder its
/// voices are in. One table per language (spoken_words.cpp).
struct WordTable {
    /// The language's code: "en", "zh-Hans", "zh-Hant", "ja".
    std::string_view language;
    /// Where its voices are, before "Num/one.mp3": "Audio/" for English.
    std::string_view soundFolder;
    /// The fruit's name for one of it, in fruit order.
    std::array<std::string_view, FRUIT_KINDS> one;
    /// The fruit's name for two or three ("Tomatoes"); the same where the
    /// language has no plural.
    std::array<std::string_view, FRUIT_KINDS> many;
    /// A written term: "{count}" is the number, "{fruit}" the name. The
    /// voices say the count and the fruit in the order they stand here.
    std::string_view term;
    /// Between the terms of level 2's question (level 1 writes " + ").
    std::string_view andSeparator;

    /// True when a term says its fruit before its count (Japanese).
    bool fruitFirst() const { return term.find("{fruit}") < term.find("{count}"); }
};

/// Between the terms of a question: level 1's board, level 2's question.
enum class Joiner { Plus, And };

/// The English table, as the game was designed.
const WordTable& englishWords();
/// The table of `language`; English for a language that has no voices.
const WordTable& wordsFor(std::string_view language);
/// The table the grown-up's choice of spoken words asks for: English, or
/// the screen's language `screenLanguage`.
const WordTable& chosenWords(const Settings& settings, std::string_view screenLanguage);

/// The written question in `words`: "2 Bananas & 1 Lemon", "3個檸檬 + 1個蘋果",
/// "レモン3こ + りんご1こ".
std::string questionText(const FruitQuestion& question, const WordTable& words, Joiner joiner);
/// The voices of the question in the order they are said, one file per word.
std::vector<std::string> questionSounds(const FruitQuestion& question, const WordTable& words);

/// The voice of a count 1 to 3 ("Audio/Num/two.mp3") and of a fruit 1 to 5
/// ("Audio/ja/Fruit/lemon.mp3") in `words`.
std::string countSound(const WordTable& words, int count);
std::string fruitSound(const WordTable& words, int fruit);
/// The voice of one of the design's begin words ("ready", "go") in `words`.
std::string beginSound(const WordTable& words, std::string_view word);
/// The how-to-play sentences `name` ("level1", "choose", "game") in `words`.
std::string howToSound(const WordTable& words, std::string_view name);

}  // namespace game
