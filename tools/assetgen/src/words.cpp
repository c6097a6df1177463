/*
 * Holds the artwork's wording in four languages, along with the folder and file name endings for
 * each language. The wording sits in one table with a row per phrase and a column per language;
 * phrase() finds the row first, then picks the column. The naming functions are plain switches
 * whose final return catches values outside the enum, falling back to English.
 */
#include "words.h"

std::string langFolder(Lang lang) {
    switch (lang) {
        case Lang::HANT: return "ZH-Hant";
        case Lang::HANS: return "ZH-Hans";
        case Lang::JA: return "JA";
        case Lang::EN: return "EN";
    }
    return "EN";
}

std::string langSuffix(Lang lang) {
    switch (lang) {
        case Lang::HANT: return "";
        case Lang::HANS: return "_sc";
        case Lang::JA: return "_ja";
        case Lang::EN: return "_e";
    }
    return "_e";
}

// Only Traditional Chinese differs: its ordinary ending is empty, while its title gets "_c".
std::string titleSuffix(Lang lang) { return lang == Lang::HANT ? "_c" : langSuffix(lang); }

namespace {

// Rows are filled by position, so two swapped languages would still compile. All four strings must
// be present, because phrase() builds a std::string from the pointer and a null one is undefined
// behaviour.
struct Row {
    Phrase phrase;
    const char* hant;
    const char* hans;
    const char* ja;
    const char* en;
};

// Lookup goes by the phrase value, not by position, so row order is free, but a new Phrase needs a
// row here. Neighbouring literals without a comma join into one string, so the space at the end of
// a piece matters. Some Japanese entries hold the English text.
const Row ROWS[] = {
    {Phrase::GAME_NAME, "水果小熊", "水果小熊", "フルーツベアーズ", "Fruit Bears"},
    {Phrase::CHOOSE_LEVEL, "選擇遊戲", "选择游戏", "ゲームをえらんでね", "Pick a Game"},
    {Phrase::CARD_PICKING, "摘水果", "摘水果", "くだものとり", "Fruit Picking"},
    {Phrase::CARD_QUIZ, "對不對?", "对不对?", "あってるかな?", "Yes or No?"},
    {Phrase::CARD_BOMB, "傳炸彈", "传炸弹", "ばくだんリレー", "Pass the Bomb"},
    {Phrase::WHO_PLAYS, "誰來玩?", "谁来玩?", "だれがあそぶ?", "Who Will Play?"},
    {Phrase::TWO_PLAY, "誰來玩?", "谁来玩?", "ふたりであそぼう!", "Who Will Play?"},
    {Phrase::TWO_PLAYER_NOTICE, "這個遊戲要兩個人一起玩!", "这个游戏要两个人一起玩!", "このゲームはふたりであそぶよ!",
     "This game is for two players!"},
    {Phrase::HOW_TO_PLAY, "遊戲說明", "游戏说明", "How to Play", "How to Play"},
    {Phrase::HELP_PICKING, "摘水果(兩人):把題目要的水果從樹上拖進自己的籃子。小心小偷熊!先得 3 分的人獲勝。",
     "摘水果(两人):把题目要的水果从树上拖进自己的篮子。小心小偷熊!先得 3 分的人获胜。",
     "Fruit Picking (2 players): drag the fruit the question asks for into your basket. Watch out for the thief bear! "
     "3 points win.",
     "Fruit Picking (2 players): drag the fruit the question asks for into your basket. Watch out for the thief bear! "
     "3 points win."},
    {Phrase::HELP_QUIZ,
     "對不對?:看看板子上的水果,和題目說的一樣嗎?是就按綠色的勾,不是就按紅色的叉。先得 5 分的人獲勝。",
     "对不对?:看看板子上的水果,和题目说的一样吗?是就按绿色的勾,不是就按红色的叉。先得 5 分的人获胜。",
     "Yes or No?: is the board exactly what the question says? Press the green tick for yes, the red cross for no. 5 "
     "points win.",
     "Yes or No?: is the board exactly what the question says? Press the green tick for yes, the red cross for no. 5 "
     "points win."},
    {Phrase::HELP_BOMB, "傳炸彈:炸彈爆炸前,按下正確的答案(數量、水果或顏色),把炸彈丟給另一隻熊!",
     "传炸弹:炸弹爆炸前,按下正确的答案(数量、水果或颜色),把炸弹丢给另一只熊!",
     "Pass the Bomb: press the true answer (number, fruit or colour) to throw the bomb to the other bear before it "
     "goes bang!",
     "Pass the Bomb: press the true answer (number, fruit or colour) to throw the bomb to the other bear before it "
     "goes bang!"},
    {Phrase::HELP_FRIENDS, "可以和朋友一起玩,也可以和機器熊比賽。", "可以和朋友一起玩,也可以和机器熊比赛。",
     "Play with a friend, or against the robot bear.", "Play with a friend, or against the robot bear."},
};

}  // namespace

std::string phrase(Phrase p, Lang lang) {
    for (const Row& row : ROWS) {
        if (row.phrase != p) continue;
        switch (lang) {
            case Lang::HANT: return row.hant;
            case Lang::HANS: return row.hans;
            case Lang::JA: return row.ja;
            case Lang::EN: return row.en;
        }
    }
    // A phrase without a row gives an empty string rather than an error, so a forgotten row shows
    // up only as missing words.
    return "";
}
