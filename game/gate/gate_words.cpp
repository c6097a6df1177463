/*
 * Supplies the number check's text: a fixed set of phrases for each language, and a list of digits
 * spelled out as words. Both functions compare the language code exactly and fall back to English,
 * so the phrases and the digits always come out in the same language.
 */
#include "game/gate/gate_words.h"

#include <cassert>

namespace game {

GateWords gateWordsFor(const std::string& language) {
    if (language == "zh-Hant")
        return {"請家長來幫忙", "家長請用按鍵輸入這個數字：", "不對，換一個新數字。", "錯誤太多，請等一分鐘。", "返回"};
    if (language == "zh-Hans")
        return {"请家长来帮忙", "家长请用按键输入这个数字：", "不对，换一个新数字。", "错误太多，请等一分钟。", "返回"};
    if (language == "ja")
        return {"おうちの人をよんでね", "おうちの方へ：この数字をキーで入力してください。",
                "ちがいます。新しい数字です。", "まちがいが多すぎます。1分お待ちください。", "もどる"};
    return {"Ask a grown-up", "Grown-ups: type this number on the keys.", "Not quite. Here is a new number.",
            "Too many tries. Please wait a minute.", "Back"};
}

std::string digitsInWords(const std::vector<int>& digits, const std::string& language) {
    static const char* const ENGLISH[] = {"zero", "one", "two",   "three", "four",
                                          "five", "six", "seven", "eight", "nine"};
    // The same written numerals serve Japanese and both Chinese scripts.
    static const char* const CHARACTERS[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    const bool english = language != "zh-Hant" && language != "zh-Hans" && language != "ja";
    const char* const* names = english ? ENGLISH : CHARACTERS;
    const std::string between = english ? ", " : "、";
    std::string words;
    for (const int digit : digits) {
        // The digit indexes a table of ten names, so callers must keep to 0 to 9.
        assert(digit >= 0 && digit <= 9);
        // The separator goes in only once something is written: {4, 7} gives "four, seven", and no
        // digits give an empty string.
        words += (words.empty() ? "" : between) + names[digit];
    }
    return words;
}

}  // namespace game
