/*
 * Checks that a spoken question plays one word a second, each on its own channel, by running the
 * game's frames to chosen times and reading what the mixer was asked to play. Each test drives one
 * SpokenQuestion on the timers and mixer of a fresh run, and looks shortly before and after a word
 * is due, so that early and late words both fail.
 */
#include "game/match/speech.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace game {
namespace {

using engine::MixerOperation;

// The plays on channels 1 to 6, in order, as "channel path".
std::vector<std::string> wordsPlayed(const engine::Mixer& mixer) {
    std::vector<std::string> out;
    for (const auto& c : mixer.calls())
        if (c.operation == MixerOperation::Play && c.channel <= 6)
            out.push_back(std::to_string(c.channel) + " " + c.path);
    return out;
}

class SpeechTest : public ::testing::Test {
protected:
    // Runs the frames up to `ms` after the start, none past it.
    void waitUntil(double ms) {
        while (app().clock().now() + engine::FRAME_MS <= start + ms) app().runFrame();
    }
    engine::App& app() { return *run.app; }
    // Built before speech and start, whose initialisers read run.app: members are built in the
    // order they are declared.
    testing::GameRun run;
    SpokenQuestion speech{run.app->timers(), run.app->mixer()};
    double start = run.app->clock().now();
};

TEST_F(SpeechTest, OneWordASecondEachOnItsOwnChannelAndTheLastWordIsReported) {
    int lastWordAt = 0;
    // Three terms of two words make six steps, so the callback finds step() at 6.
    speech.speakQuestion({{{2, 2}, {1, 3}, {3, 5}}}, englishWords(), [&] { lastWordAt = speech.step(); });
    waitUntil(990);
    EXPECT_TRUE(wordsPlayed(app().mixer()).empty());
    waitUntil(1010);
    EXPECT_EQ(wordsPlayed(app().mixer()), (std::vector<std::string>{"1 Audio/Num/two.mp3"}));
    waitUntil(5990);
    EXPECT_EQ(lastWordAt, 0);
    waitUntil(6010);
    EXPECT_EQ(lastWordAt, 6);
    EXPECT_EQ(
        wordsPlayed(app().mixer()),
        (std::vector<std::string>{"1 Audio/Num/two.mp3", "2 Audio/Fruit/banana.mp3", "3 Audio/Num/one.mp3",
                                  "4 Audio/Fruit/lemon.mp3", "5 Audio/Num/three.mp3", "6 Audio/Fruit/tomato.mp3"}));
    waitUntil(9000);
    EXPECT_EQ(wordsPlayed(app().mixer()).size(), 6u);
}

TEST_F(SpeechTest, PauseHoldsTheWordAndTheRestOfTheSecond) {
    speech.speakQuestion({{{1, 1}}}, englishWords());
    waitUntil(1010);
    speech.pause();
    EXPECT_TRUE(app().mixer().isPaused(1));
    waitUntil(8000);
    EXPECT_EQ(wordsPlayed(app().mixer()).size(), 1u);
    speech.resume();
    EXPECT_TRUE(app().mixer().isPlaying(1));
    // About 990 ms of the second were left when it was paused.
    waitUntil(8000 + 950);
    EXPECT_EQ(wordsPlayed(app().mixer()).size(), 1u);
    // Word 2 was due at 2000, 990 ms after the pause, so resuming at 8000 brings it at about 8990.
    waitUntil(8000 + 1010);
    EXPECT_EQ(wordsPlayed(app().mixer()).back(), "2 Audio/Fruit/apple.mp3");
}

TEST_F(SpeechTest, StopCutsTheWordAndANewQuestionStartsAfresh) {
    speech.speakQuestion({{{3, 4}, {1, 2}}}, englishWords());
    waitUntil(2010);
    speech.speakQuestion({{{1, 5}}}, englishWords());
    EXPECT_EQ(app().mixer().report(2).state, engine::ChannelState::Stopped);
    waitUntil(3010);
    // Word 1 of the new question, not word 3 of the old one.
    EXPECT_EQ(wordsPlayed(app().mixer()).back(), "1 Audio/Num/one.mp3");
    speech.stop();
    waitUntil(9000);
    // Two words of the old question and one of the new; stop() holds back the new one's second
    // word, due at about 4010.
    EXPECT_EQ(wordsPlayed(app().mixer()).size(), 3u);
}

}  // namespace
}  // namespace game
