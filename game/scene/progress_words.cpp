/*
 * Supplies the progress page's words for each language; the pieces around a number bring their own
 * spaces, so "the last ", 7 and " days" join into one phrase.
 */
#include "game/scene/progress_words.h"

namespace game {

// The values are matched to the fields of ProgressWords by order alone, so a new field needs its
// word at the same place in all four lists.
ProgressWords progressWordsFor(const std::string& language) {
    if (language == "zh-Hant")
        return {"學習進度", "答對", "答錯", "最近 ", " 天", "已玩對局", "關卡 ", "遊戲分鐘", "清除", "返回"};
    if (language == "zh-Hans")
        return {"学习进度", "答对", "答错", "最近 ", " 天", "已玩对局", "关卡 ", "游戏分钟", "清除", "返回"};
    if (language == "ja")
        return {"できたこと", "せいかい", "まちがい", "この ", " 日間",
                "遊んだ回数", "レベル ",  "遊んだ分", "消す",  "もどる"};
    return {"Progress",       "right",  "wrong",          "the last ", " days",
            "Matches played", "level ", "Minutes played", "Clear",     "Back"};
}

}  // namespace game
