#include "game/match/speech.h"

namespace game {

namespace {
constexpr double WORD_MS = 1000;
}  // namespace

void SpokenQuestion::speakQuestion(const FruitQuestion& question, std::function<void()> onLastWord) {
    stop();
    question_ = question;
    onLastWord_ = std::move(onLastWord);
    step_ = 0;
    const int words = 2 * int(question.terms.size());
    speechTimer_ = timers_.repeat(WORD_MS, words, [this](int k) { speechStep(k); });
}

void SpokenQuestion::speechStep(int k) {
    step_ = k;
    const FruitTerm& term = question_.terms.at(std::size_t((k - 1) / 2));
    const std::string& path = k % 2 == 1 ? numberSounds().at(term.count - 1) : fruitSounds().at(term.fruit - 1);
    mixer_.play(mixer_.load(path), k);
    speechSound_ = k;
    if (k == 2 * int(question_.terms.size()) && onLastWord_) onLastWord_();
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
    speechSound_ = 0;
}

}  // namespace game
