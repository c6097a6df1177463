#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/scheduler.h"
#include "game/match/spoken_words.h"

namespace game {

/// A question said aloud one word a second, in the order its language says
/// them: count, fruit, count, fruit... in English. The k-th word plays on
/// audio channel k (1 to 6), so a word never cuts off the one before it.
class SpokenQuestion {
public:
    SpokenQuestion(engine::Scheduler& timers, engine::Mixer& mixer) : timers_(timers), mixer_(mixer) {}
    ~SpokenQuestion() { stop(); }
    SpokenQuestion(const SpokenQuestion&) = delete;
    SpokenQuestion& operator=(const SpokenQuestion&) = delete;

    /// Stops any question still being said, then says `question` with the
    /// voices of `words`: the first word 1000 ms from now, one word a
    /// second. `onLastWord` runs as the last word starts.
    void speakQuestion(const FruitQuestion& question, const WordTable& words, std::function<void()> onLastWord = {});
    /// Holds the speech timer and the word being said where they are.
    void pause();
    /// Carries both on from where pause() left them.
    void resume();
    /// Stops the word being said and cancels the rest of the question.
    void stop();

    /// Words started so far for the current question (0 before the first).
    int step() const { return step_; }

private:
    void speechStep(int k);

    engine::Scheduler& timers_;
    engine::Mixer& mixer_;
    std::vector<std::string> sounds_;
    std::function<void()> onLastWord_;
    engine::TimerId speechTimer_;
    int speechSound_ = 0;  // the channel of the word last started, 0 for none
    int step_ = 0;
};

}  // namespace game
