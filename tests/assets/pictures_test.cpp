// The committed pictures: every one the game loads is there, in the format
// its name promises and at the size its screen layout was made for; and every
// picture or sound path written in the game's code names a real file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Both folders are macros that the build must define. Paths in the tables and in the game's code
// are relative to ASSETS.
const fs::path ASSETS = FRUITBEARS_ASSETS_DIR;
const fs::path SOURCES = FRUITBEARS_SOURCE_DIR;

// Width and height in pixels, as read from a picture's own header.
struct Size {
    int width;
    int height;
};

// One row of the table below. The path is also compared as text with the names found on disk, so
// it must be spelled with forward slashes and in the same case as the file.
struct ExpectedPicture {
    const char* path;
    int width;
    int height;
};

// Single pictures. Buttons and cards come in pairs with their "_over"
// (pressed) look at the same size, so the two swap in place.
const ExpectedPicture PICTURES[] = {
    {"Pic/AI/finger.png", 120, 120},
    {"Pic/AI/level02_r_robot_no.png", 210, 290},
    {"Pic/AI/level02_r_robot_yes.png", 210, 290},
    {"Pic/AI/level02_robot_bear.png", 210, 290},
    {"Pic/AI/level03_l_robot_hugbears.png", 200, 300},
    {"Pic/AI/level03_l_robot_losebears.png", 200, 300},
    {"Pic/AI/level03_l_robot_passbears.png", 200, 300},
    {"Pic/AI/level03_r_robot_hugbears.png", 200, 300},
    {"Pic/AI/level03_r_robot_losebears.png", 200, 300},
    {"Pic/AI/level03_r_robot_passbears.png", 200, 300},
    {"Pic/AI/lose_robot_bear.png", 210, 290},
    {"Pic/AllUse/level_background.jpg", 960, 1280},
    {"Pic/AllUse/level_board.png", 600, 280},
    {"Pic/AllUse/lose_b_bear01.png", 210, 290},
    {"Pic/AllUse/lose_r_bear01.png", 210, 290},
    {"Pic/AllUse/scoreboard.png", 112, 150},
    {"Pic/Begin/go.png", 500, 260},
    {"Pic/Begin/ready.png", 620, 240},
    {"Pic/Finish/gameover_bwin_popout.png", 600, 820},
    {"Pic/Finish/gameover_bwin_rolose_popout.png", 600, 820},
    {"Pic/Finish/gameover_rowin_blose_popout.png", 600, 820},
    {"Pic/Finish/gameover_rowin_rlose_popout.png", 600, 820},
    {"Pic/Finish/gameover_rwin_popout.png", 600, 820},
    {"Pic/Finish/gameover_rwin_rolose_popout.png", 600, 820},
    {"Pic/Fruit/apple.png", 84, 84},
    {"Pic/Fruit/banana.png", 84, 84},
    {"Pic/Fruit/lemon.png", 84, 84},
    {"Pic/Fruit/orange.png", 84, 84},
    {"Pic/Fruit/tomato.png", 84, 84},
    {"Pic/Game1/b_answer_bear_right.png", 210, 290},
    {"Pic/Game1/b_answer_bear_wrong.png", 210, 290},
    {"Pic/Game1/b_bear01.png", 210, 290},
    {"Pic/Game1/b_bear02.png", 210, 290},
    {"Pic/Game1/big_basket.png", 280, 210},
    {"Pic/Game1/big_basket_mask.png", 280, 210},
    {"Pic/Game1/level01_background.jpg", 960, 1280},
    {"Pic/Game1/level01_wood.jpg", 960, 1280},
    {"Pic/Game1/r_answer_bear_right.png", 210, 290},
    {"Pic/Game1/r_answer_bear_wrong.png", 210, 290},
    {"Pic/Game1/r_bear01.png", 210, 290},
    {"Pic/Game1/r_bear02.png", 210, 290},
    {"Pic/Game2/bingo.png", 150, 130},
    {"Pic/Game2/level02_board_name.png", 520, 120},
    {"Pic/Game2/level02_l_bear.png", 210, 290},
    {"Pic/Game2/level02_l_bear_no.png", 210, 290},
    {"Pic/Game2/level02_l_bear_yes.png", 210, 290},
    {"Pic/Game2/level02_l_tree.png", 380, 520},
    {"Pic/Game2/level02_qboard.png", 300, 420},
    {"Pic/Game2/level02_r_bear.png", 210, 290},
    {"Pic/Game2/level02_r_bear_no.png", 210, 290},
    {"Pic/Game2/level02_r_bear_yes.png", 210, 290},
    {"Pic/Game2/level02_r_tree.png", 380, 520},
    {"Pic/Game2/no_btn.png", 160, 110},
    {"Pic/Game2/no_btn_over.png", 160, 110},
    {"Pic/Game2/yes_btn.png", 160, 110},
    {"Pic/Game2/yes_btn_over.png", 160, 110},
    {"Pic/Game3/apple_btn.png", 140, 110},
    {"Pic/Game3/apple_btn_over.png", 140, 110},
    {"Pic/Game3/banana_btn.png", 140, 110},
    {"Pic/Game3/banana_btn_over.png", 140, 110},
    {"Pic/Game3/bomb_time.png", 240, 314},
    {"Pic/Game3/colour_green_btn.png", 140, 110},
    {"Pic/Game3/colour_green_btn_over.png", 140, 110},
    {"Pic/Game3/colour_orange_btn.png", 140, 110},
    {"Pic/Game3/colour_orange_btn_over.png", 140, 110},
    {"Pic/Game3/colour_red_btn.png", 140, 110},
    {"Pic/Game3/colour_red_btn_over.png", 140, 110},
    {"Pic/Game3/colour_yellow_btn.png", 140, 110},
    {"Pic/Game3/colour_yellow_btn_over.png", 140, 110},
    {"Pic/Game3/lemon_btn.png", 140, 110},
    {"Pic/Game3/lemon_btn_over.png", 140, 110},
    {"Pic/Game3/level03_board.png", 280, 160},
    {"Pic/Game3/level03_l_hugbears.png", 200, 300},
    {"Pic/Game3/level03_l_losebears.png", 200, 300},
    {"Pic/Game3/level03_l_passbears.png", 200, 300},
    {"Pic/Game3/level03_l_tree.png", 360, 420},
    {"Pic/Game3/level03_r_hugbears.png", 200, 300},
    {"Pic/Game3/level03_r_losebears.png", 200, 300},
    {"Pic/Game3/level03_r_passbears.png", 200, 300},
    {"Pic/Game3/level03_r_tree.png", 360, 420},
    {"Pic/Game3/level03_tree.png", 720, 280},
    {"Pic/Game3/one_btn.png", 140, 110},
    {"Pic/Game3/one_btn_over.png", 140, 110},
    {"Pic/Game3/orange_btn.png", 140, 110},
    {"Pic/Game3/orange_btn_over.png", 140, 110},
    {"Pic/Game3/pass.png", 150, 150},
    {"Pic/Game3/three_btn.png", 140, 110},
    {"Pic/Game3/three_btn_over.png", 140, 110},
    {"Pic/Game3/tomato_btn.png", 140, 110},
    {"Pic/Game3/tomato_btn_over.png", 140, 110},
    {"Pic/Game3/two_btn.png", 140, 110},
    {"Pic/Game3/two_btn_over.png", 140, 110},
    {"Pic/Icon/fruitbears_48.png", 48, 48},
    {"Pic/Icon/fruitbears_64.png", 64, 64},
    {"Pic/Icon/fruitbears_128.png", 128, 128},
    {"Pic/Icon/fruitbears_256.png", 256, 256},
    {"Pic/Icon/fruitbears_512.png", 512, 512},
    {"Pic/Info/game_info_btn.png", 88, 88},
    {"Pic/Info/game_info_btn_over.png", 88, 88},
    {"Pic/Info/info.png", 860, 1000},
    {"Pic/Info/info_e.png", 860, 1000},
    {"Pic/Info/info_sc.png", 860, 1000},
    {"Pic/Info/mail_btn.png", 200, 110},
    {"Pic/Info/mail_btn_over.png", 200, 110},
    {"Pic/Menu/EN/level01_e.png", 290, 400},
    {"Pic/Menu/EN/level01_e_over.png", 290, 400},
    {"Pic/Menu/EN/level02_e.png", 290, 400},
    {"Pic/Menu/EN/level02_e_over.png", 290, 400},
    {"Pic/Menu/EN/level03_e.png", 290, 400},
    {"Pic/Menu/EN/level03_e_over.png", 290, 400},
    {"Pic/Menu/EN/levels_words_e.png", 540, 110},
    {"Pic/Menu/JA/level01_ja.png", 290, 400},
    {"Pic/Menu/JA/level01_ja_over.png", 290, 400},
    {"Pic/Menu/JA/level02_ja.png", 290, 400},
    {"Pic/Menu/JA/level02_ja_over.png", 290, 400},
    {"Pic/Menu/JA/level03_ja.png", 290, 400},
    {"Pic/Menu/JA/level03_ja_over.png", 290, 400},
    {"Pic/Menu/JA/levels_words_ja.png", 540, 110},
    {"Pic/Menu/ZH-Hans/level01_sc.png", 290, 400},
    {"Pic/Menu/ZH-Hans/level01_sc_over.png", 290, 400},
    {"Pic/Menu/ZH-Hans/level02_sc.png", 290, 400},
    {"Pic/Menu/ZH-Hans/level02_sc_over.png", 290, 400},
    {"Pic/Menu/ZH-Hans/level03_sc.png", 290, 400},
    {"Pic/Menu/ZH-Hans/level03_sc_over.png", 290, 400},
    {"Pic/Menu/ZH-Hans/levels_words_sc.png", 540, 110},
    {"Pic/Menu/ZH-Hant/level01.png", 290, 400},
    {"Pic/Menu/ZH-Hant/level01_over.png", 290, 400},
    {"Pic/Menu/ZH-Hant/level02.png", 290, 400},
    {"Pic/Menu/ZH-Hant/level02_over.png", 290, 400},
    {"Pic/Menu/ZH-Hant/level03.png", 290, 400},
    {"Pic/Menu/ZH-Hant/level03_over.png", 290, 400},
    {"Pic/Menu/ZH-Hant/levels_words.png", 540, 110},
    {"Pic/Music/game_sound_btn.png", 88, 88},
    {"Pic/Music/game_sound_btn_over.png", 88, 88},
    {"Pic/AllUse/how_to_btn.png", 88, 88},
    {"Pic/AllUse/how_to_btn_over.png", 88, 88},
    {"Pic/Music/game_sound_close_btn.png", 88, 88},
    {"Pic/Music/game_sound_close_btn_over.png", 88, 88},
    {"Pic/Music/scoreboard_plus.png", 112, 112},
    {"Pic/Number/score_0.png", 48, 64},
    {"Pic/Number/score_1.png", 48, 64},
    {"Pic/Number/score_10.png", 84, 64},
    {"Pic/Number/score_2.png", 48, 64},
    {"Pic/Number/score_3.png", 48, 64},
    {"Pic/Number/score_4.png", 48, 64},
    {"Pic/Number/score_5.png", 48, 64},
    {"Pic/Number/score_6.png", 48, 64},
    {"Pic/Number/score_7.png", 48, 64},
    {"Pic/Number/score_8.png", 48, 64},
    {"Pic/Number/score_9.png", 48, 64},
    {"Pic/Pause/continue_btn.png", 320, 120},
    {"Pic/Pause/continue_btn_over.png", 320, 120},
    {"Pic/Pause/exit_btn.png", 320, 120},
    {"Pic/Pause/exit_btn_over.png", 320, 120},
    {"Pic/Pause/restart_btn.png", 320, 120},
    {"Pic/Pause/restart_btn_over.png", 320, 120},
    {"Pic/Pause/stop_ppout.png", 600, 760},
    {"Pic/Person/EN/notice_e.png", 600, 150},
    {"Pic/Person/EN/players_words_e.png", 540, 110},
    {"Pic/Person/JA/notice_ja.png", 600, 150},
    {"Pic/Person/JA/players_words_2_ja.png", 540, 110},
    {"Pic/Person/JA/players_words_ja.png", 540, 110},
    {"Pic/Person/ZH-Hans/notice_sc.png", 600, 150},
    {"Pic/Person/ZH-Hans/players_words_sc.png", 540, 110},
    {"Pic/Person/ZH-Hant/notice.png", 600, 150},
    {"Pic/Person/ZH-Hant/players_words.png", 540, 110},
    {"Pic/Person/back_btn.png", 200, 110},
    {"Pic/Person/back_btn_over.png", 200, 110},
    {"Pic/Person/go_btn.png", 200, 110},
    {"Pic/Person/go_btn_over.png", 200, 110},
    {"Pic/Person/level_bear.png", 280, 300},
    {"Pic/Person/levels_players_b.png", 360, 460},
    {"Pic/Person/levels_players_b_over.png", 360, 460},
    {"Pic/Person/levels_players_r.png", 360, 460},
    {"Pic/Person/levels_players_r_over.png", 360, 460},
    {"Pic/Stop/game_stop_btn.png", 88, 88},
    {"Pic/Stop/game_stop_btn_over.png", 88, 88},
    {"Pic/Welcome/game_name_c.png", 880, 300},
    {"Pic/Welcome/game_name_e.png", 880, 300},
    {"Pic/Welcome/game_name_ja.png", 880, 300},
    {"Pic/Welcome/game_name_sc.png", 880, 300},
    {"Pic/Welcome/index_background.jpg", 960, 1280},
    {"Pic/Welcome/index_bears.png", 520, 440},
    {"Pic/Welcome/index_use_bbear.png", 300, 440},
    {"Pic/Welcome/index_use_rbear.png", 300, 440},
    {"Pic/Welcome/index_use_robot.png", 300, 340},
    {"Pic/Welcome/index_use_thief.png", 300, 340},
    {"Pic/Welcome/start_btn.png", 320, 150},
    {"Pic/Welcome/start_btn_over.png", 320, 150},
};

// Sprite sheets keep their frames side by side in one row, frame 1 leftmost,
// so a sheet is (frame width x frame count) by the frame height.
struct ExpectedSheet {
    // Relative to ASSETS and compared as text, as in ExpectedPicture.
    const char* path;
    // The width of one frame, not of the sheet.
    int frameWidth;
    int frameHeight;
    int frames;
};

// The first row stands for a picture of 330 x 2 = 660 by 255 pixels. Only that product is compared
// with the file, so a change of frame width and frame count that keeps the product goes unnoticed.
const ExpectedSheet SHEETS[] = {
    {"Pic/AllUse/win_l_bear_animation.png", 330, 255, 2},
    {"Pic/AllUse/win_r_bear_animation.png", 330, 255, 2},
    {"Pic/AI/win_robot_bear_animation.png", 330, 255, 2},
    {"Pic/AllUse/win_background_animation.png", 350, 420, 4},
    {"Pic/Game1/thief_bear_walk_animation.png", 210, 260, 2},
    {"Pic/Game1/thief_bear_get_animation.png", 210, 260, 2},
    {"Pic/AllUse/arrow_animation.png", 150, 98, 3},
    {"Pic/Game3/bumb_animation.png", 184, 160, 2},
    {"Pic/Game3/level03_l_hugbears_hand_animation.png", 90, 70, 4},
    {"Pic/Game3/level03_r_hugbears_hand_animation.png", 90, 70, 4},
    {"Pic/AI/level03_l_robot_hugbears_hand_animation.png", 90, 70, 4},
    {"Pic/AI/level03_r_robot_hugbears_hand_animation.png", 90, 70, 4},
    {"Pic/Game3/bang_animation.png", 400, 400, 4},
};

// The whole file, or an empty vector when it cannot be opened, which both size readers turn down
// as too short. The iterators cannot become single bytes, so the braces pick the vector's range
// constructor.
std::vector<unsigned char> readBytes(const fs::path& file) {
    // Binary mode keeps the bytes as they are; text mode may change line ends on some platforms
    // and shift every offset.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads `bytes` bytes from `at`, highest first: 03 c0 gives 3 * 256 + 192 = 960. There is no range
// check, so the caller must know that the bytes exist, and more than four would not fit the
// result.
unsigned bigEndian(const std::vector<unsigned char>& b, size_t at, int bytes) {
    unsigned v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | b[at + i];
    return v;
}

// Width and height from the IHDR chunk, which a valid PNG has first.
std::optional<Size> pngSize(const std::vector<unsigned char>& b) {
    static const unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the signature (8), the chunk's length and type (4 each), then width and
    // height (4 each), so this one check covers all the reads below. It must come first, or the
    // comparison could run past the end of a short file.
    if (b.size() < 24 || !std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), b.begin())) return std::nullopt;
    // The type stands at 12 because the chunk's length takes the four bytes after the signature.
    if (std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return std::nullopt;
    return Size{static_cast<int>(bigEndian(b, 16, 4)), static_cast<int>(bigEndian(b, 20, 4))};
}

// Width and height from the first start-of-frame segment of a JPEG.
std::optional<Size> jpegSize(const std::vector<unsigned char>& b) {
    // A JPEG starts with the marker ff d8, which has no length of its own, so the first segment
    // begins at 2.
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return std::nullopt;
    size_t at = 2;
    // `at` stays on the ff that opens a segment. The furthest byte read in a round is at + 8, the
    // low byte of the width, so the bound covers it. Anything but ff here means the walk has lost
    // the segments, and no size is given.
    while (at + 9 < b.size() && b[at] == 0xff) {
        unsigned marker = b[at + 1];
        // The start-of-frame markers lie between c0 and cf, but c4 (Huffman tables), c8 (reserved)
        // and cc (arithmetic coding settings) share that range and carry no size.
        bool startOfFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // After the marker come two bytes of length and one of sample precision, then the height
        // and only then the width, the other way round from a PNG.
        if (startOfFrame)
            return Size{static_cast<int>(bigEndian(b, at + 7, 2)), static_cast<int>(bigEndian(b, at + 5, 2))};
        // The length counts its own two bytes but not the two of the marker. A segment at 2 with
        // length 16 puts the next one at 2 + 2 + 16 = 20. Even a length of 0 moves on by two, so
        // the loop ends.
        at += 2 + bigEndian(b, at + 2, 2);
    }
    return std::nullopt;
}

// The size is compared first because the subtraction is unsigned and would wrap for a text shorter
// than `end`. Case counts: ".PNG" does not end with ".png".
bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The size of a picture file, read by the format its extension names.
std::optional<Size> pictureSize(const std::string& path) {
    // No error for a missing file here: it reads as empty and yields no size, which is why
    // expectSize looks for the file first.
    std::vector<unsigned char> bytes = readBytes(ASSETS / path);
    // Every name without ".jpg" is read as a PNG. A JPEG saved under a ".png" name therefore fails
    // the signature check and gives nothing, even though its size might be right.
    return endsWith(path, ".jpg") ? jpegSize(bytes) : pngSize(bytes);
}

// The ASSERT macros need a function that returns void, and they leave only this function. The
// loops in the tests go on to the next picture, so one run reports all the bad ones.
void expectSize(const std::string& path, int width, int height) {
    ASSERT_TRUE(fs::is_regular_file(ASSETS / path)) << path << " is missing";
    std::optional<Size> size = pictureSize(path);
    // Must stop here on failure, as the lines below read through `size`.
    ASSERT_TRUE(size) << path << " is not the image format its name says";
    EXPECT_EQ(size->width, width) << path;
    EXPECT_EQ(size->height, height) << path;
}

// All regular files at any depth, with `root` still in front of each path, so callers that compare
// with asset paths must make them relative. The order is whatever the file system gives.
std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> files;
    // The iterator's constructor would throw for a folder that does not exist; such a root gives
    // an empty list instead.
    if (!fs::is_directory(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(entry.path().generic_string());
    }
    return files;
}

// An asset path as the code writes it: a whole file name, a folder ending
// in "/", a printf-style pattern, or the fixed start of a name that the code
// completes (such as "Pic/Number/score_").
bool namesAnAsset(const std::string& literal, const std::vector<std::string>& assetFiles) {
    // A folder has to be there, but nothing is asked about what it holds.
    if (endsWith(literal, "/")) return fs::is_directory(ASSETS / literal);
    // A complete file name is looked up on disk and not in assetFiles. One with a '%' stands for
    // several files and goes on to the pattern below.
    for (const char* ext : {".png", ".jpg", ".mp3", ".wav"}) {
        if (endsWith(literal, ext) && literal.find('%') == std::string::npos)
            return fs::is_regular_file(ASSETS / literal);
    }
    // Builds a regular expression from the literal: "Pic/Number/score_%d.png" is escaped to
    // "Pic/Number/score_%d\.png" and then becomes "Pic/Number/score_.+\.png", which matches
    // score_10.png.
    std::string pattern;
    for (char c : literal) {
        // Without the backslash, the dot in ".png" would match any character. '%' is not in the
        // list because the next step has to find it.
        if (std::string(".^$|()[]{}*+?\\").find(c) != std::string::npos) pattern += '\\';
        pattern += c;
    }
    pattern = std::regex_replace(pattern, std::regex("%[-0-9.]*[a-z]+"), ".+");
    // regex_match wants the whole name, so a fixed start such as "Pic/Number/score_" needs ".*"
    // for the part the code adds. A literal with a '%' already describes the name to its end and
    // gets nothing added.
    std::regex nameRe(pattern + (literal.find('%') == std::string::npos ? ".*" : ""));
    // One matching file is enough. That every number the code may put in has its file is not
    // checked here; the picture table names those files one by one.
    for (const std::string& file : assetFiles) {
        if (std::regex_match(file, nameRe)) return true;
    }
    return false;
}

// Goes from the table to the disk; FolderHoldsNoPictureOutsideTheTables goes the other way, so the
// two together keep table and folder the same.
TEST(Pictures, EveryPictureIsThereInItsFormatAndSize) {
    for (const ExpectedPicture& p : PICTURES) expectSize(p.path, p.width, p.height);
}

TEST(Pictures, SpriteSheetsHoldTheirFramesInOneRow) {
    // A sheet with a frame too few or too many shows up as a wrong width.
    for (const ExpectedSheet& s : SHEETS) expectSize(s.path, s.frameWidth * s.frames, s.frameHeight);
}

// Any regular file under Pic counts, whatever its extension, so a stray note or a system file
// fails the test as well. A new picture needs its row in one of the tables.
TEST(Pictures, FolderHoldsNoPictureOutsideTheTables) {
    std::set<std::string> known;
    for (const ExpectedPicture& p : PICTURES) known.insert(p.path);
    for (const ExpectedSheet& s : SHEETS) known.insert(s.path);
    for (const std::string& file : filesUnder(ASSETS / "Pic")) {
        // Takes the ASSETS prefix off and puts in forward slashes, the form in which the tables
        // write their paths.
        std::string relative = fs::relative(file, ASSETS).generic_string();
        EXPECT_TRUE(known.count(relative)) << relative << " is not a picture the game knows";
    }
}

// Reads the sources as plain text, without parsing C++, so a quoted path inside a comment is
// checked like one in the code.
TEST(Pictures, EveryAssetPathInTheCodeExists) {
    std::vector<std::string> assetFiles;
    // Relative names, because the patterns in namesAnAsset start at "Pic/" or "Audio/" and must
    // match a name from its first character.
    for (const std::string& file : filesUnder(ASSETS))
        assetFiles.push_back(fs::relative(file, ASSETS).generic_string());
    // Takes a quoted text that begins with Pic/ or Audio/ and runs to the next quote; group 1 is
    // the path without the quotes. A literal with a backslash in it is not matched. The pattern
    // itself holds a bracket followed by a quote, which would end a plain raw string, hence the
    // "re" delimiter.
    const std::regex literalRe(R"re("((?:Pic|Audio)/[^"\\]*)")re");
    // Only these two trees are searched, so the deliberately wrong paths in the test below are not
    // picked up.
    for (const char* dir : {"game", "lib"}) {
        for (const std::string& file : filesUnder(SOURCES / dir)) {
            if (!endsWith(file, ".cpp") && !endsWith(file, ".h")) continue;
            std::vector<unsigned char> bytes = readBytes(file);
            // A named string, since the regex iterators point into it and it has to outlive the
            // loop.
            std::string text(bytes.begin(), bytes.end());
            // A default-made iterator marks the end of the matches.
            for (std::sregex_iterator m(text.begin(), text.end(), literalRe), end; m != end; ++m) {
                std::string literal = (*m)[1];
                // EXPECT and not ASSERT, so that one run lists every wrong path along with the
                // file that holds it.
                EXPECT_TRUE(namesAnAsset(literal, assetFiles))
                    << file << " names \"" << literal << "\", which is not in assets/";
            }
        }
    }
}

// Tries each way namesAnAsset can decide: folder, complete file name, printf pattern and fixed
// start.
TEST(Pictures, AssetPathRulesAcceptRealNamesAndRejectTypos) {
    // Only patterns and fixed starts are matched against this list. Complete names and folders are
    // looked up in the real assets, so "Pic/Number/score_0.png" and "Pic/Number/" must exist there
    // for their cases to hold.
    std::vector<std::string> files = {"Pic/Number/score_0.png", "Pic/Number/score_10.png"};
    struct Case {
        const char* literal;
        bool accepted;
    };
    // The wrong names fail for different reasons: "scor_0.png" and "Pic/Numbers/" are not on disk,
    // "score%d.jpg" turns into a pattern ending in ".jpg" that neither listed file meets, and
    // nothing listed starts with "points_".
    const Case cases[] = {
        {"Pic/Number/score_0.png", true},  {"Pic/Number/score_", true},
        {"Pic/Number/score_%d.png", true}, {"Pic/Number/", true},
        {"Pic/Number/scor_0.png", false},  {"Pic/Number/score%d.jpg", false},
        {"Pic/Numbers/", false},           {"Pic/Number/points_", false},
    };
    for (const Case& c : cases) EXPECT_EQ(namesAnAsset(c.literal, files), c.accepted) << c.literal;
}

}  // namespace
