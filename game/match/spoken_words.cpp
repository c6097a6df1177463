/*
 * Turns a fruit question into written text and into a list of voice files, with everything that
 * differs between languages held in one table each. A caller picks a table with chosenWords() or
 * wordsFor() and passes it to questionText() and the sound functions. The order of the two holes
 * in a table's term sets both the written and the spoken order, so changing a term changes both.
 */
#include "game/match/spoken_words.h"

#include "game/settings/setting_list.h"
#include "game/settings/settings.h"

namespace game {

namespace {

// One table per language with voices. Chinese counts take the counter 個/个
// and Japanese the counter こ, written after the number as the voices say it.
const WordTable ENGLISH_WORDS{
    .language = "en",
    .soundFolder = "Audio/",
    .one = {"Apple", "Banana", "Lemon", "Orange", "Tomato"},
    .many = {"Apples", "Bananas", "Lemons", "Oranges", "Tomatoes"},
    .term = "{count} {fruit}",
    .andSeparator = " & ",
};
const WordTable TRADITIONAL_CHINESE_WORDS{
    .language = "zh-Hant",
    .soundFolder = "Audio/zh-Hant/",
    .one = {"蘋果", "香蕉", "檸檬", "柳橙", "番茄"},
    .many = {"蘋果", "香蕉", "檸檬", "柳橙", "番茄"},
    .term = "{count}個{fruit}",
    .andSeparator = "和",
};
const WordTable SIMPLIFIED_CHINESE_WORDS{
    .language = "zh-Hans",
    .soundFolder = "Audio/zh-Hans/",
    .one = {"苹果", "香蕉", "柠檬", "橙子", "番茄"},
    .many = {"苹果", "香蕉", "柠檬", "橙子", "番茄"},
    .term = "{count}个{fruit}",
    .andSeparator = "和",
};
const WordTable JAPANESE_WORDS{
    .language = "ja",
    .soundFolder = "Audio/ja/",
    .one = {"りんご", "バナナ", "レモン", "オレンジ", "トマト"},
    .many = {"りんご", "バナナ", "レモン", "オレンジ", "トマト"},
    .term = "{fruit}{count}こ",
    .andSeparator = "、",
};

const std::array<const WordTable*, 4> WORD_TABLES = {&ENGLISH_WORDS, &TRADITIONAL_CHINESE_WORDS,
                                                     &SIMPLIFIED_CHINESE_WORDS, &JAPANESE_WORDS};

// Fills only the first such hole, and leaves a text without one as it is.
void fillHole(std::string& text, std::string_view hole, std::string_view with) {
    const auto at = text.find(hole);
    if (at != std::string::npos) text.replace(at, hole.size(), with);
}

// The table's soundFolder ends in its own slash, while `folder` must come without one:
// "Audio/ja/", "Num" and "two" give "Audio/ja/Num/two.mp3".
std::string voicePath(const WordTable& words, std::string_view folder, std::string_view name) {
    return std::string(words.soundFolder) + std::string(folder) + "/" + std::string(name) + ".mp3";
}

}  // namespace

const WordTable& englishWords() { return ENGLISH_WORDS; }

// The code must match exactly: "zh" or "en-GB" finds no table and gets English.
const WordTable& wordsFor(std::string_view language) {
    for (const WordTable* table : WORD_TABLES)
        if (table->language == language) return *table;
    return ENGLISH_WORDS;
}

const WordTable& chosenWords(const Settings& settings, std::string_view screenLanguage) {
    // Any value of the setting other than "screen" means English, whatever language the screen is
    // in.
    return settings.get(setting::SPOKEN_WORDS) == "screen" ? wordsFor(screenLanguage) : ENGLISH_WORDS;
}

std::string questionText(const FruitQuestion& question, const WordTable& words, Joiner joiner) {
    std::string text;
    for (std::size_t i = 0; i < question.terms.size(); ++i) {
        const FruitTerm& t = question.terms[i];
        // Plus is the same in every language; only the other joiner comes from the table.
        if (i > 0) text += joiner == Joiner::Plus ? std::string_view(" + ") : words.andSeparator;
        std::string term(words.term);
        fillHole(term, "{count}", std::to_string(t.count));
        // The count picks the plural list from 2 up, and the 1-based fruit becomes an index: 2 of
        // fruit 5 reads many[4], "Tomatoes". A fruit outside 1 to 5 makes at() throw.
        fillHole(term, "{fruit}", (t.count > 1 ? words.many : words.one).at(std::size_t(t.fruit - 1)));
        text += term;
    }
    return text;
}

std::vector<std::string> questionSounds(const FruitQuestion& question, const WordTable& words) {
    std::vector<std::string> sounds;
    for (const FruitTerm& t : question.terms) {
        std::string count = countSound(words, t.count);
        std::string fruit = fruitSound(words, t.fruit);
        // Swapping the paths leaves one push order for all languages: three lemons in Japanese
        // push the lemon file, then the three file.
        if (words.fruitFirst()) std::swap(count, fruit);
        sounds.push_back(std::move(count));
        sounds.push_back(std::move(fruit));
    }
    return sounds;
}

std::string countSound(const WordTable& words, int count) { return voicePath(words, "Num", countStem(count)); }

std::string fruitSound(const WordTable& words, int fruit) { return voicePath(words, "Fruit", fruitStem(fruit)); }

std::string beginSound(const WordTable& words, std::string_view word) { return voicePath(words, "Begin", word); }

std::string howToSound(const WordTable& words, std::string_view name) { return voicePath(words, "HowTo", name); }

}  // namespace game
