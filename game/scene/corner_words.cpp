/*
 * Holds the corner's words as one list per language and picks a list by its language tag. The
 * words are matched to fields by position alone, so each list must keep the field order of
 * CornerWords. They are string literals, so the pointers stay valid after the struct is copied.
 */
#include "game/scene/corner_words.h"

namespace game {

// All fields have one type, so swapped words still compile. A word left out shifts those after it
// and leaves the last field null.
CornerWords cornerWordsFor(const std::string& language) {
    // Tags are compared whole: "ja-JP" would get the English words.
    if (language == "zh-Hant")
        return {"家長專區", "音樂",     "語音與音效", "全部靜音", "年齡", "遊戲時間", "課堂鎖定",
                "展示模式", "通知",     "使用統計",   "開",       "關",   " 分鐘",    "關卡 ",
                "返回",     "減少動態", "單鍵操作",   "掃描間隔", " 秒",  "介面語言", "自動",
                "語音語言", "英語",     "與畫面相同", "學習進度"};
    if (language == "zh-Hans")
        return {"家长专区", "音乐",     "语音与音效", "全部静音", "年龄", "游戏时间", "课堂锁定",
                "展示模式", "通知",     "使用统计",   "开",       "关",   " 分钟",    "关卡 ",
                "返回",     "减少动态", "单键操作",   "扫描间隔", " 秒",  "界面语言", "自动",
                "语音语言", "英语",     "与界面相同", "学习进度"};
    if (language == "ja")
        return {"おうちの方へ", "音楽",         "声と効果音",   "すべて消音",   "年齢", "遊ぶ時間",   "授業で固定",
                "展示モード",   "お知らせ",     "利用統計",     "オン",         "オフ", " 分",        "レベル ",
                "もどる",       "動きを減らす", "スイッチ操作", "スキャン間隔", " 秒",  "画面の言葉", "自動",
                "話す言葉",     "英語",         "画面と同じ",   "できたこと"};
    // Units carry their own space, as in "10" + " min" and "level " + "3".
    return {"Grown-ups' corner",
            "Music",
            "Voices and effects",
            "All sound off",
            "Age",
            "Play time",
            "Classroom lock",
            "Kiosk",
            "Notices",
            "Analytics",
            "on",
            "off",
            " min",
            "level ",
            "Back",
            "Less motion",
            "One switch",
            "Switch scan",
            " s",
            "Screen language",
            "automatic",
            "Spoken words",
            "English",
            "as the screen",
            "Progress"};
}

}  // namespace game
