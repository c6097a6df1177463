/*
 * Builds the list of pictures, tying each asset path and pixel size to a closure that paints it.
 * allPictures hands one vector to a series of helpers, and each appends its share, so the order of
 * calls and pushes is the order of the result. Nothing is painted while the list is built: that
 * happens when someone runs an entry's draw, after the helpers have returned, which is why the
 * closures hold copies and not references to locals. addButton, sheet and icon cover the patterns
 * that recur: normal and pressed pairs, animation strips, and symbols on button faces.
 */
#include "catalogue.h"

#include <initializer_list>
#include <tuple>
#include <utility>

#include "bear.h"
#include "buttons.h"
#include "pictures.h"
#include "props.h"
#include "swatches.h"
#include "words.h"

namespace {

// Sprite sheets hold their frames side by side in one row, frame 1 leftmost.
Picture sheet(std::string path, int frameW, int frameH, int frames,
              std::function<void(cairo_t*, double, double, int)> frame) {
    // The entry is as wide as all frames together: 4 frames of 350 x 420 make a picture of 1400 x
    // 420. The closure ignores the size it is given, since that is the whole strip's, and uses the
    // captured frame size instead.
    return {std::move(path), frameW * frames, frameH, [=](cairo_t* cr, double, double) {
                for (int i = 0; i < frames; ++i) {
                    // Each frame gets its own origin and clip, undone before the next one. Without
                    // the restore the shifts would add up, putting the frame with i = 2 at 0 + 1 +
                    // 2 = 3 widths instead of 2, and the clips would shrink to nothing.
                    cairo_save(cr);
                    cairo_translate(cr, i * frameW, 0);
                    cairo_rectangle(cr, 0, 0, frameW, frameH);
                    cairo_clip(cr);
                    // The frame function counts from 0, so the leftmost frame gets i = 0.
                    frame(cr, frameW, frameH, i);
                    cairo_restore(cr);
                }
            }};
}

// A button and its pressed look: "name.png" and "name_over.png".
void addButton(std::vector<Picture>& out, const std::string& base, int w, int h,
               std::function<void(cairo_t*, double, double, bool)> draw) {
    // Both entries hold their own copy of draw and share one size, so the two looks differ only by
    // the flag passed on. The normal look comes first in the list, directly followed by the
    // pressed one.
    out.push_back({base + ".png", w, h, [=](cairo_t* cr, double cw, double ch) { draw(cr, cw, ch, false); }});
    out.push_back({base + "_over.png", w, h, [=](cairo_t* cr, double cw, double ch) { draw(cr, cw, ch, true); }});
}

// Turns a plain icon function into face content, sized by the height of the face and not its
// width. On an 88 px button the face is 68.96 high, so the icon's box is about 62. Only functions
// with exactly these four parameters fit.
FaceContent icon(void (*fn)(cairo_t*, double, double, double)) {
    return [fn](cairo_t* cr, double cx, double cy, double, double fh) { fn(cr, cx, cy, fh * 0.9); };
}

// Adds the pictures for the title, the app icon, the choice of level and players, and the
// information screen. Most texts vary by language, so several loops run over ALL_LANGS and put the
// language into the path.
void shellPictures(std::vector<Picture>& out) {
    // A function that already takes (cr, w, h) goes in as it is; the lambdas elsewhere exist to
    // supply extra arguments.
    out.push_back({"Pic/Welcome/index_background.jpg", 960, 1280, titleBackground});
    for (Lang lang : ALL_LANGS) {
        // The title has its own suffix function, titleSuffix, while the worded pictures further
        // down use langSuffix together with a folder per language.
        out.push_back({"Pic/Welcome/game_name" + titleSuffix(lang) + ".png", 880, 300,
                       [lang](cairo_t* cr, double w, double h) { titleArtwork(cr, w, h, lang); }});
    }
    out.push_back({"Pic/Welcome/index_bears.png", 520, 440, titleBears});
    addButton(out, "Pic/Welcome/start_btn", 320, 150, [](cairo_t* cr, double w, double h, bool pressed) {
        // No radius is given, so the button works out its own: the face is 308 x 126 here, and the
        // corners get 0.36 * 126, about 45.
        drawButton(cr, w, h, hex(0x5ccf4a), pressed, icon(iconPlay));
    });
    // The bears jump up from below the bottom edge, whole.
    for (const auto& [path, kind] : {std::pair{"Pic/Welcome/index_use_bbear.png", BearKind::BLUE},
                                     std::pair{"Pic/Welcome/index_use_rbear.png", BearKind::RED}}) {
        // The list being looped over is gone by the time the picture is drawn, so the closure
        // keeps the kind by value. The loops below do the same with their own values.
        BearKind k = kind;
        out.push_back({path, 300, 440, [k](cairo_t* cr, double w, double h) {
                           Pose p;
                           p.leftArm = 155;
                           p.rightArm = 155;
                           standingBear(cr, w, h, k, Mood::EXCITED, p);
                       }});
    }
    // Square enough that, turned on its side, it hides fully beyond the edge.
    out.push_back({"Pic/Welcome/index_use_thief.png", 300, 340,
                   [](cairo_t* cr, double w, double h) { peekingCharacter(cr, w, h, BearKind::THIEF); }});
    out.push_back({"Pic/Welcome/index_use_robot.png", 300, 340,
                   [](cairo_t* cr, double w, double h) { peekingCharacter(cr, w, h, BearKind::ROBOT); }});

    // The icon of the window, the desktop menus and the package, at the sizes desktops look for.
    for (int size : {48, 64, 128, 256, 512})
        out.push_back({"Pic/Icon/fruitbears_" + std::to_string(size) + ".png", size, size, appIcon});
    out.push_back({"Pic/AllUse/level_background.jpg", 960, 1280, meadowBackground});
    out.push_back({"Pic/AllUse/level_board.png", 600, 280,
                   [](cairo_t* cr, double w, double h) { drawHangingSign(cr, w, h, 70); }});
    addButton(out, "Pic/Info/game_info_btn", 88, 88, [](cairo_t* cr, double w, double h, bool pressed) {
        drawButton(cr, w, h, hex(0x9a6bff), pressed, icon(iconInfo));
    });
    // iconSpeaker has a fifth parameter and so does not fit icon(). This lambda fixes it to the
    // unmuted look and repeats the 0.9 of the face height; a change to that factor has to be made
    // in both places, and in the muted button below.
    auto speaker = [](cairo_t* c, double cx, double cy, double, double fh) { iconSpeaker(c, cx, cy, fh * 0.9, false); };
    addButton(out, "Pic/Music/game_sound_btn", 88, 88, [speaker](cairo_t* cr, double w, double h, bool pressed) {
        drawButton(cr, w, h, hex(0x4aa3ff), pressed, speaker);
    });
    // Says how to play, for a child who cannot read yet.
    addButton(out, "Pic/AllUse/how_to_btn", 88, 88, [speaker](cairo_t* cr, double w, double h, bool pressed) {
        // Same size and symbol as the sound button above, so the colour is the only thing that
        // tells the two apart.
        drawButton(cr, w, h, hex(0xffb300), pressed, speaker);
    });
    addButton(out, "Pic/Music/game_sound_close_btn", 88, 88, [](cairo_t* cr, double w, double h, bool pressed) {
        drawButton(cr, w, h, hex(0x9aa5b1), pressed, [](cairo_t* c, double cx, double cy, double, double fh) {
            // The muted symbol puts its cross 26 hundredths of the icon size to the right of
            // centre; moving it all 4 px to the left offsets part of that.
            iconSpeaker(c, cx - 4, cy, fh * 0.9, true);
        });
    });
    out.push_back({"Pic/Music/scoreboard_plus.png", 112, 112, musicBoard});

    for (Lang lang : ALL_LANGS) {
        // Folder and suffix both come from the language, and every worded picture in this loop
        // uses the same pair: one headline and three cards, each card in two looks.
        std::string dir = "Pic/Menu/" + langFolder(lang) + "/";
        std::string sfx = langSuffix(lang);
        out.push_back({dir + "levels_words" + sfx + ".png", 540, 110, [lang](cairo_t* cr, double w, double h) {
                           headline(cr, w, h, phrase(Phrase::CHOOSE_LEVEL, lang), lang);
                       }});
        // level01 starts the picking game, level03 the quiz, level02 the bomb.
        const std::pair<const char*, int> cards[] = {{"level01", 1}, {"level02", 3}, {"level03", 2}};
        for (const auto& [name, game] : cards) {
            // The number in the file name and the one passed to levelCard cross over: level02 is
            // drawn with g = 3 and level03 with g = 2. Lining them up would put the wrong card on
            // two of the files.
            int g = game;
            out.push_back({dir + name + sfx + ".png", 290, 400,
                           [lang, g](cairo_t* cr, double w, double h) { levelCard(cr, w, h, g, lang, false); }});
            out.push_back({dir + name + sfx + "_over.png", 290, 400,
                           [lang, g](cairo_t* cr, double w, double h) { levelCard(cr, w, h, g, lang, true); }});
        }
    }

    const std::pair<const char*, BearKind> players[] = {{"b", BearKind::BLUE}, {"r", BearKind::RED}};
    for (const auto& [letter, kind] : players) {
        BearKind k = kind;
        std::string base = std::string("Pic/Person/levels_players_") + letter;
        // Mind the flag: here the plain file gets true and the _over file false, the reverse of
        // levelCard and addButton.
        out.push_back(
            {base + ".png", 360, 460, [k](cairo_t* cr, double w, double h) { playerCard(cr, w, h, k, true); }});
        out.push_back(
            {base + "_over.png", 360, 460, [k](cairo_t* cr, double w, double h) { playerCard(cr, w, h, k, false); }});
    }
    addButton(out, "Pic/Person/go_btn", 200, 110, [](cairo_t* cr, double w, double h, bool pressed) {
        // Word and symbol share the face, so they are set off to either side of its centre. At 200
        // x 110 the face is 188 x 89.2: the word is centred 22.6 left, the triangle 52.6 right, in
        // a box of about 49.
        drawButton(cr, w, h, hex(0x5ccf4a), pressed, [](cairo_t* c, double cx, double cy, double fw, double fh) {
            TextStyle s;
            s.size = fh * 0.62;
            s.strokeWidth = 9;
            // The word is drawn as English whatever the language, which is why this button sits
            // outside the language loops and has one pair of files.
            drawText(c, "GO", Lang::EN, cx - fw * 0.12, cy, s);
            iconPlay(c, cx + fw * 0.28, cy, fh * 0.55);
        });
    });
    addButton(out, "Pic/Person/back_btn", 200, 110, [](cairo_t* cr, double w, double h, bool pressed) {
        drawButton(cr, w, h, hex(0xffa33d), pressed, icon(iconBack));
    });
    out.push_back({"Pic/Person/level_bear.png", 280, 300, cornerBears});
    for (Lang lang : ALL_LANGS) {
        std::string dir = "Pic/Person/" + langFolder(lang) + "/";
        std::string sfx = langSuffix(lang);
        out.push_back({dir + "players_words" + sfx + ".png", 540, 110, [lang](cairo_t* cr, double w, double h) {
                           headline(cr, w, h, phrase(Phrase::WHO_PLAYS, lang), lang);
                       }});
        // Only Japanese gets this second headline; for another language no players_words_2 file is
        // produced.
        if (lang == Lang::JA) {
            out.push_back({dir + "players_words_2" + sfx + ".png", 540, 110, [lang](cairo_t* cr, double w, double h) {
                               headline(cr, w, h, phrase(Phrase::TWO_PLAY, lang), lang);
                           }});
        }
        out.push_back({dir + "notice" + sfx + ".png", 600, 150,
                       [lang](cairo_t* cr, double w, double h) { noticeBubble(cr, w, h, lang); }});
    }

    // Japanese players read the English information picture.
    const std::pair<const char*, Lang> infos[] = {{"info", Lang::HANT}, {"info_sc", Lang::HANS}, {"info_e", Lang::EN}};
    // These names carry endings written out by hand in the table and all lie in one folder, unlike
    // the worded pictures above, which build their paths from langFolder and langSuffix.
    for (const auto& [name, lang] : infos) {
        Lang l = lang;
        out.push_back({std::string("Pic/Info/") + name + ".png", 860, 1000,
                       [l](cairo_t* cr, double w, double h) { infoPanel(cr, w, h, l); }});
    }
    addButton(out, "Pic/Info/mail_btn", 200, 110, [](cairo_t* cr, double w, double h, bool pressed) {
        drawButton(cr, w, h, hex(0x4aa3ff), pressed, icon(iconMail));
    });
}

// Adds what surrounds a round in any of the games: score, stop button, opening words, pause and
// result popups, and the animations and bears for winning and losing.
void framePictures(std::vector<Picture>& out) {
    out.push_back({"Pic/AllUse/scoreboard.png", 112, 150, scoreboard});
    // Runs to 10 inclusive, which makes eleven pictures. Ten is a picture of its own with two
    // digits, hence 84 px wide where the single digits take 48.
    for (int n = 0; n <= 10; ++n) {
        out.push_back({"Pic/Number/score_" + std::to_string(n) + ".png", n == 10 ? 84 : 48, 64,
                       [n](cairo_t* cr, double w, double h) { numberPicture(cr, w, h, n); }});
    }
    addButton(out, "Pic/Stop/game_stop_btn", 88, 88, [](cairo_t* cr, double w, double h, bool pressed) {
        drawButton(cr, w, h, hex(0xff8a3d), pressed, icon(iconPause));
    });
    out.push_back(
        {"Pic/Begin/ready.png", 620, 240, [](cairo_t* cr, double w, double h) { introWord(cr, w, h, false); }});
    out.push_back({"Pic/Begin/go.png", 500, 260, [](cairo_t* cr, double w, double h) { introWord(cr, w, h, true); }});

    out.push_back({"Pic/Pause/stop_ppout.png", 600, 760, pausePopup});
    addButton(out, "Pic/Pause/continue_btn", 320, 120, [](cairo_t* cr, double w, double h, bool pressed) {
        drawButton(cr, w, h, hex(0x5ccf4a), pressed, icon(iconPlay));
    });
    addButton(out, "Pic/Pause/restart_btn", 320, 120, [](cairo_t* cr, double w, double h, bool pressed) {
        drawButton(cr, w, h, hex(0xffa33d), pressed, icon(iconRestart));
    });
    addButton(out, "Pic/Pause/exit_btn", 320, 120, [](cairo_t* cr, double w, double h, bool pressed) {
        drawButton(cr, w, h, hex(0xff5f7a), pressed, icon(iconHome));
    });

    // One result popup: its file name without folder and ending, and the two bears on it. The
    // table holds every ordered pairing of blue, red and robot, 3 * 2 = 6 rows, so a new kind of
    // bear would need rows both as winner and as loser.
    struct Finish {
        const char* name;
        BearKind winner, loser;
    };
    const Finish finishes[] = {
        {"gameover_bwin_popout", BearKind::BLUE, BearKind::RED},
        {"gameover_rwin_popout", BearKind::RED, BearKind::BLUE},
        {"gameover_bwin_rolose_popout", BearKind::BLUE, BearKind::ROBOT},
        {"gameover_rowin_blose_popout", BearKind::ROBOT, BearKind::BLUE},
        {"gameover_rowin_rlose_popout", BearKind::ROBOT, BearKind::RED},
        {"gameover_rwin_rolose_popout", BearKind::RED, BearKind::ROBOT},
    };
    for (const Finish& f : finishes) {
        // The closure owns this copy, because the table is a local array and ends with the
        // function. The name inside it is a pointer to a string literal, which stays valid.
        Finish copy = f;
        out.push_back({std::string("Pic/Finish/") + f.name + ".png", 600, 820,
                       [copy](cairo_t* cr, double w, double h) { finishPopup(cr, w, h, copy.winner, copy.loser); }});
    }

    const std::pair<const char*, BearKind> winners[] = {{"Pic/AllUse/win_l_bear_animation.png", BearKind::BLUE},
                                                        {"Pic/AllUse/win_r_bear_animation.png", BearKind::RED},
                                                        {"Pic/AI/win_robot_bear_animation.png", BearKind::ROBOT}};
    for (const auto& [path, kind] : winners) {
        BearKind k = kind;
        out.push_back(
            sheet(path, 330, 255, 2, [k](cairo_t* cr, double w, double h, int i) { winFrame(cr, w, h, k, i); }));
    }
    out.push_back(sheet("Pic/AllUse/win_background_animation.png", 350, 420, 4,
                        [](cairo_t* cr, double w, double h, int i) { drawRibbon(cr, w, h, i); }));
    out.push_back({"Pic/AllUse/lose_b_bear01.png", 210, 290,
                   [](cairo_t* cr, double w, double h) { loserBear(cr, w, h, BearKind::BLUE); }});
    out.push_back({"Pic/AllUse/lose_r_bear01.png", 210, 290,
                   [](cairo_t* cr, double w, double h) { loserBear(cr, w, h, BearKind::RED); }});
    out.push_back({"Pic/AI/lose_robot_bear.png", 210, 290,
                   [](cairo_t* cr, double w, double h) { loserBear(cr, w, h, BearKind::ROBOT); }});
    // arrowFrame already takes a frame number and needs no lambda; three frames of 150 make the
    // strip 450 px wide.
    out.push_back(sheet("Pic/AllUse/arrow_animation.png", 150, 98, 3, arrowFrame));
    out.push_back({"Pic/AI/finger.png", 120, 120, fingerPicture});
}

void fruitPictures(std::vector<Picture>& out) {
    // 84 px: at the boards' scale of 0.9 neighbouring fruit 77 units apart just clear each other.
    for (Fruit f : ALL_FRUITS) {
        // The same stem also names the fruit's button in levelThreePictures. The size works out as
        // 84 * 0.9 = 75.6, which leaves 1.4 units between neighbours 77 apart; a larger canvas
        // uses that up quickly.
        out.push_back({std::string("Pic/Fruit/") + fruitStem(f) + ".png", 84, 84,
                       [f](cairo_t* cr, double w, double h) { fruitPicture(cr, w, h, f); }});
    }
}

// Adds the pictures of the picking game: two full-screen backgrounds, four bears for each side,
// the basket in two layers and the thief's animations.
void levelOnePictures(std::vector<Picture>& out) {
    out.push_back({"Pic/Game1/level01_background.jpg", 960, 1280, orchardBackground});
    // A photo-like picture without transparency: the whole screen, tree included.
    out.push_back({"Pic/Game1/level01_wood.jpg", 960, 1280, orchardWithTree});
    const std::pair<const char*, BearKind> sides[] = {{"b", BearKind::BLUE}, {"r", BearKind::RED}};
    for (const auto& [letter, kind] : sides) {
        BearKind k = kind;
        // Not a folder but the start of a file name: for blue it is "Pic/Game1/b", which becomes
        // "Pic/Game1/b_bear01.png".
        std::string dir = std::string("Pic/Game1/") + letter;
        out.push_back({dir + "_bear01.png", 210, 290, [k](cairo_t* cr, double w, double h) {
                           Pose p;
                           p.leftArm = 25;
                           p.rightArm = 25;
                           standingBear(cr, w, h, k, Mood::HAPPY, p);
                       }});
        out.push_back({dir + "_bear02.png", 210, 290, [k](cairo_t* cr, double w, double h) {
                           // Differs from the first picture in mood and in the arm values, 150
                           // instead of 25; the canvas is the same.
                           Pose p;
                           p.leftArm = 150;
                           p.rightArm = 150;
                           standingBear(cr, w, h, k, Mood::EXCITED, p);
                       }});
        out.push_back({dir + "_answer_bear_right.png", 210, 290,
                       [k](cairo_t* cr, double w, double h) { answerBear(cr, w, h, k, true); }});
        out.push_back({dir + "_answer_bear_wrong.png", 210, 290,
                       [k](cairo_t* cr, double w, double h) { answerBear(cr, w, h, k, false); }});
    }
    out.push_back(
        {"Pic/Game1/big_basket.png", 280, 210, [](cairo_t* cr, double w, double h) { drawBasketBack(cr, w, h); }});
    // The front layer uses the same canvas as the back layer. Change both sizes together, or the
    // two no longer match when placed at one position.
    out.push_back({"Pic/Game1/big_basket_mask.png", 280, 210,
                   [](cairo_t* cr, double w, double h) { drawBasketFront(cr, w, h); }});
    out.push_back(sheet("Pic/Game1/thief_bear_walk_animation.png", 210, 260, 2,
                        [](cairo_t* cr, double w, double h, int i) { thiefFrame(cr, w, h, true, i); }));
    // The flag is what separates this strip from the walking one: true there, false here.
    out.push_back(sheet("Pic/Game1/thief_bear_get_animation.png", 210, 260, 2,
                        [](cairo_t* cr, double w, double h, int i) { thiefFrame(cr, w, h, false, i); }));
}

// Adds the pictures of the quiz: board, title, mark, the two trees, the bears in three poses and
// the answer buttons.
void levelTwoPictures(std::vector<Picture>& out) {
    out.push_back({"Pic/Game2/level02_qboard.png", 300, 420, quizBoard});
    out.push_back({"Pic/Game2/level02_board_name.png", 520, 120, quizTitle});
    out.push_back({"Pic/Game2/bingo.png", 150, 130, bingoMark});
    out.push_back({"Pic/Game2/level02_l_tree.png", 380, 520,
                   [](cairo_t* cr, double w, double h) { sideTree(cr, w, h, Fruit::APPLE, Fruit::LEMON, false); }});
    // The last argument is true for the tree on the right and false for the left one; level
    // three's trees follow the same rule.
    out.push_back({"Pic/Game2/level02_r_tree.png", 380, 520,
                   [](cairo_t* cr, double w, double h) { sideTree(cr, w, h, Fruit::ORANGE, Fruit::TOMATO, true); }});
    // One bear picture of the quiz. The pose goes to quizBear as a number: 0 for the plain file, 1
    // for the one ending in yes, 2 for the one ending in no.
    struct QuizBear {
        const char* path;
        BearKind kind;
        int pose;
    };
    const QuizBear bears[] = {
        {"Pic/Game2/level02_l_bear.png", BearKind::BLUE, 0},    {"Pic/Game2/level02_l_bear_yes.png", BearKind::BLUE, 1},
        {"Pic/Game2/level02_l_bear_no.png", BearKind::BLUE, 2}, {"Pic/Game2/level02_r_bear.png", BearKind::RED, 0},
        {"Pic/Game2/level02_r_bear_yes.png", BearKind::RED, 1}, {"Pic/Game2/level02_r_bear_no.png", BearKind::RED, 2},
        {"Pic/AI/level02_robot_bear.png", BearKind::ROBOT, 0},  {"Pic/AI/level02_r_robot_yes.png", BearKind::ROBOT, 1},
        {"Pic/AI/level02_r_robot_no.png", BearKind::ROBOT, 2},
    };
    for (const QuizBear& b : bears) {
        // The path is read through b at once, while kind and pose are needed only when drawing and
        // so come from the captured copy.
        QuizBear copy = b;
        out.push_back(
            {b.path, 210, 290, [copy](cairo_t* cr, double w, double h) { quizBear(cr, w, h, copy.kind, copy.pose); }});
    }
    addButton(out, "Pic/Game2/yes_btn", 160, 110,
              [](cairo_t* cr, double w, double h, bool pressed) { yesNoButton(cr, w, h, true, pressed); });
    addButton(out, "Pic/Game2/no_btn", 160, 110,
              [](cairo_t* cr, double w, double h, bool pressed) { yesNoButton(cr, w, h, false, pressed); });
}

// Adds the pictures of the bomb game. Much of it is built from tables: sides times poses for the
// bears, then buttons for counts, fruits and colours.
void levelThreePictures(std::vector<Picture>& out) {
    out.push_back({"Pic/Game3/level03_tree.png", 720, 280, bombTreeTop});
    out.push_back({"Pic/Game3/level03_board.png", 280, 160, bombBoard});
    out.push_back({"Pic/Game3/level03_l_tree.png", 360, 420,
                   [](cairo_t* cr, double w, double h) { sideTree(cr, w, h, Fruit::BANANA, Fruit::APPLE, false); }});
    out.push_back({"Pic/Game3/level03_r_tree.png", 360, 420,
                   [](cairo_t* cr, double w, double h) { sideTree(cr, w, h, Fruit::LEMON, Fruit::ORANGE, true); }});
    out.push_back({"Pic/Game3/pass.png", 150, 150, passMark});
    out.push_back({"Pic/Game3/bomb_time.png", 240, 314, bombTimeFrame});
    out.push_back(sheet("Pic/Game3/bumb_animation.png", 184, 160, 2, bombFrame));
    out.push_back(sheet("Pic/Game3/bang_animation.png", 400, 400, 4, bangFrame));

    // Where a bear stands and how its files are named. Blue and red have one side each, but the
    // robot has a row for both, so kind alone does not tell the side and onLeft is stored with it.
    struct Side {
        const char* dir;
        const char* prefix;
        BearKind kind;
        bool onLeft;
    };
    const Side sides[] = {
        {"Pic/Game3/", "level03_l_", BearKind::BLUE, true},
        {"Pic/Game3/", "level03_r_", BearKind::RED, false},
        {"Pic/AI/", "level03_l_robot_", BearKind::ROBOT, true},
        {"Pic/AI/", "level03_r_robot_", BearKind::ROBOT, false},
    };
    const std::pair<const char*, int> poses[] = {{"hugbears", 0}, {"passbears", 1}, {"losebears", 2}};
    for (const Side& s : sides) {
        Side copy = s;
        std::string base = std::string(s.dir) + s.prefix;
        for (const auto& [name, pose] : poses) {
            int p = pose;
            // The path is put together from three parts, for example "Pic/AI/" +
            // "level03_l_robot_" + "hugbears". Four sides with three poses give twelve pictures.
            out.push_back({base + name + ".png", 200, 300, [copy, p](cairo_t* cr, double w, double h) {
                               bombBear(cr, w, h, copy.kind, p, copy.onLeft);
                           }});
        }
        out.push_back(
            sheet(base + "hugbears_hand_animation.png", 90, 70, 4, [copy](cairo_t* cr, double w, double h, int i) {
                if (!copy.onLeft) {
                    // Shifting by the frame width and then flipping maps x to w - x, so the hand
                    // for the right side is mirrored within its own 90 px cell. The flip needs no
                    // undoing here, since sheet restores the context after each frame.
                    cairo_translate(cr, w, 0);
                    cairo_scale(cr, -1, 1);
                }
                handFrame(cr, w, h, copy.kind, i);
            }));
    }

    const char* counts[] = {"one", "two", "three"};
    for (int n = 1; n <= 3; ++n) {
        // n counts from 1 and the array from 0, so n = 1 takes "one" and gives one_btn.png.
        addButton(out, std::string("Pic/Game3/") + counts[n - 1] + "_btn", 140, 110,
                  [n](cairo_t* cr, double w, double h, bool pressed) { countButton(cr, w, h, n, pressed); });
    }
    for (Fruit f : ALL_FRUITS) {
        // The orange button is also the colour orange's button.
        bool coloured = f == Fruit::ORANGE;
        addButton(out, std::string("Pic/Game3/") + fruitStem(f) + "_btn", 140, 110,
                  [f, coloured](cairo_t* cr, double w, double h, bool pressed) {
                      fruitButton(cr, w, h, f, pressed, coloured);
                  });
    }
    // The colour buttons are swatches with a pattern each, never a fruit's picture.
    const std::tuple<const char*, Rgb, SwatchPattern> colours[] = {
        {"red", hex(0xe8262e), SwatchPattern::STRIPES},
        {"yellow", fruitColour(Fruit::BANANA), SwatchPattern::DOTS},
        {"green", fruitColour(Fruit::LEMON), SwatchPattern::CHECKS},
        {"orange", fruitColour(Fruit::ORANGE), SwatchPattern::WAVES}};
    // Yellow, green and orange follow the fruits' own colours and change with them. Red is a
    // separate value, as apple and tomato each have a different red.
    for (const auto& [name, c, pattern] : colours) {
        // The colour_ prefix keeps these files apart from the fruit buttons: orange_btn is the
        // fruit's and colour_orange_btn the swatch.
        addButton(out, std::string("Pic/Game3/colour_") + name + "_btn", 140, 110,
                  [c, pattern](cairo_t* cr, double w, double h, bool pressed) {
                      colourSwatchButton(cr, w, h, c, pattern, pressed);
                  });
    }
}

}  // namespace

// Each call builds a new vector. Moving a line here moves a whole block of pictures in the contact
// sheet; the demo pictures come last.
std::vector<Picture> allPictures() {
    std::vector<Picture> out;
    shellPictures(out);
    framePictures(out);
    fruitPictures(out);
    levelOnePictures(out);
    levelTwoPictures(out);
    levelThreePictures(out);
    demoPictures(out);
    return out;
}
