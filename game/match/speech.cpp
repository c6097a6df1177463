/*
 * Says a question aloud from a repeating timer: each tick plays one file of the list on the
 * channel with the tick's number.
 */
#include "game/match/speech.h"

namespace game {

namespace {
constexpr double WORD_MS = 1000;
}  // namespace

void SpokenQuestion::speakQuestion(const FruitQuestion& question, const WordTable& words,
                                   std::function<void()> onLastWord) {
    // Comes first so that no tick of the old timer can index the new list.
    stop();
    sounds_ = questionSounds(question, words);
    onLastWord_ = std::move(onLastWord);
    step_ = 0;
    speechTimer_ = timers_.repeat(WORD_MS, int(sounds_.size()), [this](int k) { speechStep(k); });
}

void SpokenQuestion::speechStep(int k) {
    step_ = k;
    // Ticks count from 1: tick 3 plays sounds_[2] on channel 3.
    mixer_.play(mixer_.load(sounds_.at(std::size_t(k - 1))), k);
    speechSound_ = k;
    if (k == int(sounds_.size()) && onLastWord_) onLastWord_();
}

void SpokenQuestion::pause() {
    timers_.pause(speechTimer_);
    if (speechSound_) mixer_.pause(speechSound_);
}

void SpokenQuestion::resume() {
    timers_.resume(speechTimer_);
    if (speechSound_) mixer_.resume(speechSound_);
}

void SpokenQuestion::stop() {
    timers_.cancel(speechTimer_);
    speechTimer_ = {};
    if (speechSound_) mixer_.stop(speechSound_);
    // Zero keeps a later pause() or resume() away from the channel.
    speechSound_ = 0;
}

}  // namespace game
