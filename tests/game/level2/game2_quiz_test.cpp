// Level 2 for two players: judging, the answer timeline, the arrow, the
// question text, and pause and continue.

#include <gtest/gtest.h>

#include "game/match/spoken_words.h"
#include "level2/level2_run.h"

namespace game {
namespace {

using testing::Level2Run;

TEST(Game2Answer, ARightAnswerScoresAtOnceAndTheNextQuestionComes700Later) {
    Level2Run run("Scene.Game2");
    run.skipIntro();
    const double at = run.now();  // before the first word: judged like any other
    const std::string button = run.answerTag(Side::Left, true);
    ASSERT_TRUE(run.tap(button));
    EXPECT_TRUE(run.isShown(button + "_over"));
    EXPECT_TRUE(run.isShown("img_l_bingo"));
    EXPECT_FALSE(run.isShown("img_l_bear"));
    EXPECT_TRUE(run.isShown(button == "img_l_yes_btn" ? "img_l_bear_yes" : "img_l_bear_no"));
    EXPECT_EQ(run.picture("img_l_score"), "Pic/Number/score_1.png");
    EXPECT_EQ(run.plays(channel::RIGHT), 1);
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::RIGHT), 0.7);
    EXPECT_FALSE(run.isShown("img_r_yes_btn")) << "the other side can no longer answer";
    EXPECT_FALSE(run.isShown("img_r_no_btn"));
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::None);

    // An answer runs in two steps: at 100 ms the answering side's buttons and the pressed look go
    // and the controls die, at 700 ms the next question is posed. Both steps are checked 10 ms
    // before and after.
    run.until(at + 90);
    EXPECT_TRUE(run.isShown(button + "_over"));
    EXPECT_TRUE(run.scene().frame().controlsLive());
    run.until(at + 110);
    EXPECT_FALSE(run.isShown("img_l_yes_btn"));
    EXPECT_FALSE(run.isShown(button + "_over"));
    EXPECT_FALSE(run.scene().frame().controlsLive());

    run.until(at + 690);
    EXPECT_TRUE(run.isShown("img_l_bingo"));
    run.until(at + 710);
    EXPECT_FALSE(run.isShown("img_l_bingo"));
    EXPECT_TRUE(run.isShown("img_l_bear"));
    for (const char* b : {"img_l_yes_btn", "img_l_no_btn", "img_r_yes_btn", "img_r_no_btn"})
        EXPECT_TRUE(run.isShown(b));
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::Pause);
    EXPECT_EQ(run.picture("img_l_score"), "Pic/Number/score_1.png");
}

TEST(Game2Answer, AWrongAnswerLeavesTheOtherSideItsChanceWithTheArrow) {
    for (Side wrong : {Side::Left, Side::Right}) {
        Level2Run run("Scene.Game2");
        run.skipIntro();
        const std::string button = run.answerTag(wrong, false);
        ASSERT_TRUE(run.tap(button));
        EXPECT_EQ(run.plays(channel::WRONG), 1);
        EXPECT_DOUBLE_EQ(run.app->mixer().volume(channel::WRONG), 0.7);
        EXPECT_TRUE(run.isShown(button + "_over"));
        EXPECT_FALSE(run.isShown(sideTag(wrong, "bingo")));
        EXPECT_TRUE(run.isShown(sideTag(other(wrong), "yes_btn")));
        // answerTag now gives the side's other button, the one that would score if it were judged,
        // so a score still at 0 shows that the second press was dropped.
        ASSERT_TRUE(run.tap(run.answerTag(wrong, true))) << "a second press of the same side";
        EXPECT_EQ(run.picture(sideTag(wrong, "score")), "Pic/Number/score_0.png") << "only the first press counts";

        run.wait(110);
        EXPECT_FALSE(run.isShown(sideTag(wrong, "yes_btn")));
        // The arrow comes 100 ms after the wrong answer. It stands in the half of the side that
        // may still answer, 0.61 W for the right and 0.39 W for the left, and the negative scale
        // mirrors the picture.
        auto arrow = run.shown("img_c_arrow");
        ASSERT_TRUE(arrow);
        EXPECT_DOUBLE_EQ(arrow->x, wrong == Side::Left ? 0.61 * W : 0.39 * W);
        EXPECT_DOUBLE_EQ(arrow->y, 0.73 * H);
        EXPECT_DOUBLE_EQ(arrow->xScale, wrong == Side::Left ? -1 : 1);
        EXPECT_TRUE(static_cast<engine::Sprite&>(*arrow).isPlaying());
        EXPECT_TRUE(run.isShown(sideTag(wrong, button == sideTag(wrong, "yes_btn") ? "bear_yes" : "bear_no")))
            << "the bear keeps the pose of its answer";

        // Unanswered, the question stays open with the arrow.
        run.wait(20000);
        EXPECT_TRUE(run.isShown("img_c_arrow"));
        EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::Pause);
        ASSERT_TRUE(run.answer(other(wrong), true));
        EXPECT_FALSE(run.exists("img_c_arrow"));
        EXPECT_EQ(run.picture(sideTag(other(wrong), "score")), "Pic/Number/score_1.png");
    }
}

TEST(Game2Answer, AFingerThatLandsBesideTheButtonAndSlidesOntoItAnswers) {
    Level2Run run("Scene.Game2");
    run.skipIntro();
    const std::string button = run.answerTag(Side::Left, true);
    const engine::Bounds box = run.shown(button)->contentBounds();
    const double y = box.centre().y;
    // Ten units left of the button, outside its box, so only the move that follows can answer. The
    // touch id stays 0 throughout, which makes all these phases one finger.
    run.app->touch(engine::TouchPhase::Began, 0, {box.xMin - 10, y});
    EXPECT_FALSE(run.isShown("img_l_bingo")) << "beside the button nothing is answered";
    run.app->touch(engine::TouchPhase::Moved, 0, box.centre());
    EXPECT_TRUE(run.isShown(button + "_over"));
    EXPECT_TRUE(run.isShown("img_l_bingo"));
    EXPECT_EQ(run.picture("img_l_score"), "Pic/Number/score_1.png");
    run.app->touch(engine::TouchPhase::Moved, 0, {box.centre().x + 1, y});
    run.app->touch(engine::TouchPhase::Ended, 0, box.centre());
    EXPECT_EQ(run.picture("img_l_score"), "Pic/Number/score_1.png") << "one answer for the whole touch";
}

TEST(Game2Answer, BothWrongScoresNobodyAndTheNextQuestionComes700AfterTheSecond) {
    Level2Run run("Scene.Game2");
    run.skipIntro();
    ASSERT_TRUE(run.answer(Side::Right, false));
    // Past the 100 ms step, so the arrow for the left side is already up and the second wrong
    // answer has to take it down.
    run.wait(300);
    const double second = run.now();
    ASSERT_TRUE(run.answer(Side::Left, false));
    EXPECT_TRUE(run.backKey());
    EXPECT_FALSE(run.exists("img_c_pause_popup")) << "the question is decided";
    // Times now count from the second answer. Counted from the first, the next question would come
    // 300 ms sooner and its buttons would show in the check at 690.
    run.until(second + 110);
    EXPECT_FALSE(run.exists("img_c_arrow"));
    EXPECT_FALSE(run.isShown("img_l_yes_btn"));
    EXPECT_FALSE(run.isShown("img_r_yes_btn"));
    EXPECT_FALSE(run.scene().frame().controlsLive());
    run.until(second + 690);
    EXPECT_FALSE(run.isShown("img_l_yes_btn"));
    run.until(second + 710);
    EXPECT_TRUE(run.isShown("img_l_yes_btn"));
    EXPECT_TRUE(run.isShown("img_r_bear"));
    EXPECT_EQ(run.picture("img_l_score"), "Pic/Number/score_0.png");
    EXPECT_EQ(run.picture("img_r_score"), "Pic/Number/score_0.png");
    EXPECT_EQ(run.plays(channel::RIGHT), 0);
}

TEST(Game2Answer, TheRightAnswerFollowsWhatTheBoardShows) {
    // Many questions: a wrong answer never scores, a right one always does.
    Level2Run run("Scene.Game2", {.seed = 21});
    run.skipIntro();
    int points = 0;
    for (int q = 0; q < 8; ++q) {
        // Counted from the fruit pictures, apart from the board's own kind, so the next check can
        // catch the two disagreeing.
        const bool shows = run.boardShowsQuestion();
        EXPECT_EQ(run.scene().board().kind == BoardKind::Matching, shows);
        ASSERT_TRUE(run.answer(Side::Left, false));
        EXPECT_FALSE(run.isShown("img_l_bingo"));
        run.wait(150);
        ASSERT_TRUE(run.tap(shows ? "img_r_yes_btn" : "img_r_no_btn"));
        EXPECT_TRUE(run.isShown("img_r_bingo"));
        ++points;
        // The fifth point ends the match and no further question comes, so going on would find
        // nothing to answer; the bound of 8 is never reached.
        if (points == 5) break;
        run.wait(720);
    }
    EXPECT_EQ(run.picture("img_r_score"), "Pic/Number/score_5.png");
}

TEST(Game2Question, TheTextAppearsAtTheLastWordAndGrowsEveryTime) {
    Level2Run run("Scene.Game2", {.seed = 4});
    run.skipIntro();
    for (int q = 0; q < 3; ++q) {
        const double posed = run.now();
        // A term is spoken as two words, number and fruit, one word a second, so two terms put the
        // last word 4 s after the question.
        const int words = 2 * int(run.scene().question().terms.size());
        auto text = run.shown("lbl_question");
        ASSERT_FALSE(text);
        // shown gives nothing for a hidden object, so the text is fetched by its tag and kept: the
        // same pointer is then watched as it appears, grows and is hidden again.
        text = engine::findObjects(run.app->display().stagePtr(), "lbl_question").back();
        EXPECT_EQ(static_cast<engine::Text&>(*text).text(),
                  questionText(run.scene().question(), englishWords(), Joiner::And));
        run.until(posed + 1000.0 * words - 20);
        EXPECT_FALSE(text->isVisible);
        run.until(posed + 1000.0 * words + 20);
        EXPECT_TRUE(text->isVisible);
        // Growth starts from a scale of 1 and is barely under way here; 540 ms later it has
        // reached its full 1.5.
        EXPECT_LT(text->xScale, 1.2);
        run.until(posed + 1000.0 * words + 560);
        EXPECT_NEAR(text->xScale, 1.5, 1e-9);
        EXPECT_NEAR(text->yScale, 1.5, 1e-9);
        run.scoreFor(Side::Left);
        // Deciding the question and moving on hides the text and puts its scale back to 1, so no
        // trace of the growth is left over.
        EXPECT_FALSE(text->isVisible);
        EXPECT_DOUBLE_EQ(text->xScale, 1);
    }
}

TEST(Game2Question, AQuestionDecidedBeforeItsLastWordIsNeverWritten) {
    Level2Run run("Scene.Game2");
    run.skipIntro();
    run.wait(1500);
    ASSERT_TRUE(run.answer(Side::Right, true));
    run.wait(2000);  // the next question is posed 700 ms later
    auto text = engine::findObjects(run.app->display().stagePtr(), "lbl_question").back();
    EXPECT_FALSE(text->isVisible);
    // Counted from the first question, the answer falls at 1520 ms and the old second word still
    // plays at 2000. The next question is posed at 2220, and its own second word would come at
    // 4220, after this check at 3520, so the one play is the old question's.
    EXPECT_EQ(run.plays(2), 1) << "the old question's second word is cut by the new question";
}

TEST(Game2Question, AQuestionDecidedJustBeforeItsLastWordIsSaidToTheEndButNotWritten) {
    Level2Run run("Scene.Game2", {.seed = 7});
    auto live = [&] { return run.isShown("img_l_yes_btn"); };
    for (int q = 0; q < 4; ++q) {
        ASSERT_TRUE(run.waitFor(live));
        const double posed = run.now();
        const int words = 2 * int(run.scene().question().terms.size());
        const double lastWord = posed + 1000.0 * words;
        auto text = engine::findObjects(run.app->display().stagePtr(), "lbl_question").back();
        // Earlier questions may have spoken on this channel, so the check below compares with the
        // count so far, not with 1.
        const int lastWordPlays = run.plays(words);
        // Deciding 300 ms before the last word puts the next question 400 ms after it. The word is
        // therefore still said, and the checks at 20 and 200 ms both come before the next question
        // can touch the speech or the text.
        run.until(lastWord - 300);
        if (q % 2 == 0) {
            ASSERT_TRUE(run.answer(Side::Left, true));
        } else {  // both wrong decides it too
            ASSERT_TRUE(run.answer(Side::Left, false));
            ASSERT_TRUE(run.answer(Side::Right, false));
        }
        run.until(lastWord + 20);
        EXPECT_EQ(run.plays(words), lastWordPlays + 1) << "question " << q;
        EXPECT_FALSE(text->isVisible) << "question " << q;
        run.until(lastWord + 200);
        EXPECT_FALSE(text->isVisible) << "question " << q;
    }
}

TEST(Game2Pause, FreezesTheSpeechAndTheAnswersAndContinueCarriesOnWhereTheyStood) {
    Level2Run run("Scene.Game2");
    run.skipIntro();
    run.until(Level2Run::FIRST_QUESTION_MS + 1020);  // the first word has just begun
    ASSERT_TRUE(run.app->mixer().isPlaying(1));
    ASSERT_TRUE(run.tap("img_l_stop"));
    ASSERT_TRUE(run.isShown("img_c_pause_popup"));
    EXPECT_TRUE(run.app->mixer().isPaused(1));

    // The answer buttons still show but take no answer.
    ASSERT_TRUE(run.answer(Side::Left, true));
    ASSERT_TRUE(run.answer(Side::Right, false));
    EXPECT_EQ(run.plays(channel::RIGHT) + run.plays(channel::WRONG), 0);
    // Much longer than the 980 ms left in the word's second, so speech that was timed on through
    // the pause would have reached the second word.
    run.wait(5000);
    EXPECT_EQ(run.plays(2), 0);
    EXPECT_TRUE(run.app->mixer().isPaused(1));

    ASSERT_TRUE(run.tap("img_c_continue_btn"));
    const double continued = run.now();
    EXPECT_TRUE(run.app->mixer().isPlaying(1));
    EXPECT_EQ(run.scene().frame().matchPhase(), MatchPhase::Pause);
    run.until(continued + 950);  // about 980 ms of the second were left
    EXPECT_EQ(run.plays(2), 0);
    run.until(continued + 1000);
    EXPECT_EQ(run.plays(2), 1);
    // The left side's tap during the pause was not counted as its one answer, so it can still
    // answer now.
    ASSERT_TRUE(run.answer(Side::Left, true));
    EXPECT_EQ(run.plays(channel::RIGHT), 1);
}

}  // namespace
}  // namespace game
