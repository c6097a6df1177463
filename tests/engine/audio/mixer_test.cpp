/*
 * Drives a Mixer whose output is a spy, and checks one sequence of calls from several sides: the
 * state the mixer answers with, the strings the spy received, the recorded calls and the lines
 * printed to the log. The fixture writes short silent WAV files into a temporary folder, so each
 * sound's length is known exactly. Tests move time by passing absolute milliseconds to update(),
 * so nothing waits in real time. The spy is owned by the mixer but writes into a vector outside
 * it, which is how a test can still read what arrived.
 */
#include "engine/audio/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "../system/temp_folder.h"
#include "engine/audio/silent_audio_output.h"
#include "engine/core/log.h"
#include "wav_bytes.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Writes down what reaches the speakers.
class SpyOutput final : public AudioOutput {
public:
    // With decodes false, load() still records the call but refuses the sound, which imitates an
    // output that cannot decode a file.
    explicit SpyOutput(std::vector<std::string>& seen, bool decodes = true) : seen_(seen), decodes_(decodes) {}
    bool load(int id, std::string_view) override {
        seen_.push_back("load " + std::to_string(id));
        return decodes_;
    }
    void play(int id, int channel, Loop loop) override {
        seen_.push_back("play " + std::to_string(id) + " on " + std::to_string(channel) +
                        (loop == Loop::Forever ? " forever" : " once"));
    }
    void setVolume(int channel, double volume) override {
        // Rounded to whole percents so that the strings compare exactly: a heard volume of 0.5 *
        // 0.5 is written as "25%".
        seen_.push_back("volume " + std::to_string(channel) + " " + std::to_string(std::lround(volume * 100)) + "%");
    }
    void pause(int channel) override { seen_.push_back("pause " + std::to_string(channel)); }
    void resume(int channel) override { seen_.push_back("resume " + std::to_string(channel)); }
    void stop(int channel) override { seen_.push_back("stop " + std::to_string(channel)); }

private:
    std::vector<std::string>& seen_;
    bool decodes_;
};

class MixerTest : public ::testing::Test {
protected:
    MixerTest() {
        // The fields are sample rate, channels, bits and length, so beep lasts 500 ms and music,
        // below, 300 ms. The end times in the tests are worked out from these two numbers.
        folder.write("Audio/beep.wav", testing::wavBytes({22050, 1, 16, 500, "", false}));
        folder.write("Audio/music.wav", testing::wavBytes({22050, 1, 16, 300, "", false}));
        // Readable but not a sound, so it fails for another reason than a missing file does.
        folder.write("Audio/notes.txt", "not a sound");
        // Gives the mixer a clock reading of 0 before anything plays, so the tests can count end
        // times from there.
        mixer.update(0);
    }

    testing::TempFolder folder;
    std::vector<std::string> seen;
    // Must stay declared after folder and seen: members are built in order of declaration, and
    // this initializer uses both.
    Mixer mixer{std::make_unique<SpyOutput>(seen), folder.path()};
};

TEST_F(MixerTest, OneShotEndsWhenItsLengthHasPassedOnTheClockNotCountingPauses) {
    mixer.play(mixer.load("Audio/beep.wav"), 3);
    // 200 of the 500 ms are played before the pause, so 300 are left. Resumed at 60,000, the sound
    // has to end at 60,300; the checks at 60,299 and 60,301 sit on either side of that.
    mixer.update(200);
    mixer.pause(3);
    mixer.update(60'000);
    EXPECT_TRUE(mixer.isPaused(3));
    mixer.resume(3);
    mixer.update(60'299);
    EXPECT_TRUE(mixer.isPlaying(3));
    mixer.update(60'301);
    EXPECT_EQ(mixer.state(3), ChannelState::Stopped);
    // The channel still names its last sound after it has ended.
    EXPECT_EQ(mixer.report(3).path, "Audio/beep.wav");
    // The speakers are told too, so they never outlast the clock.
    EXPECT_EQ(seen.back(), "stop 3");
}

TEST_F(MixerTest, AnOutputAttachedLaterIsBroughtUpToWhatTheChannelsHold) {
    const Sound music = mixer.load("Audio/music.wav");
    const Sound beep = mixer.load("Audio/beep.wav");
    mixer.setVolume(7, 0.5);
    mixer.play(music, 7, Loop::Forever);
    mixer.play(beep, 3);
    mixer.pause(3);
    mixer.play(beep, 4);
    mixer.stop(4);
    mixer.setVolume(9, 0.2);  // a volume set on a channel that never played holds too
    std::vector<std::string> late;
    mixer.attach(std::make_unique<SpyOutput>(late));
    // Loads come first, because the plays refer to their ids, and channels follow in ascending
    // order. Each channel gets its volume before its play, so it starts at the right level, and a
    // paused one is played and then paused. Channel 4 was stopped and 9 never played, so only
    // their volumes are passed on.
    EXPECT_EQ(late, (std::vector<std::string>{"load 1", "load 2", "volume 3 100%", "play 2 on 3 once", "pause 3",
                                              "volume 4 100%", "volume 7 50%", "play 1 on 7 forever", "volume 9 20%"}));
}

TEST_F(MixerTest, SuspendingHoldsTheSpeakersButNotTheChannelStates) {
    const Sound music = mixer.load("Audio/music.wav");
    mixer.play(music, 7, Loop::Forever);
    mixer.play(music, 8, Loop::Forever);
    mixer.pause(8);  // the player's own pause
    seen.clear();
    mixer.setSuspended(true);
    // Channel 8 is already paused, so only 7 needs holding.
    EXPECT_EQ(seen, (std::vector<std::string>{"pause 7"}));
    EXPECT_TRUE(mixer.isPlaying(7));
    mixer.play(music, 9);  // nothing sounds until the app is back
    EXPECT_EQ(seen.back(), "pause 9");
    seen.clear();
    mixer.setSuspended(false);
    // Only what the suspension held is resumed. Resuming 8 as well would undo the player's own
    // pause.
    EXPECT_EQ(seen, (std::vector<std::string>{"resume 7", "resume 9"}));
    EXPECT_TRUE(mixer.isPaused(8));
}

TEST_F(MixerTest, LoopingSoundPlaysUntilStoppedAndPlayRestartsAPausedChannel) {
    const Sound music = mixer.load("Audio/music.wav");
    mixer.play(music, 8, Loop::Forever);
    // One hour, 12,000 times the length of the 300 ms sound.
    mixer.update(3'600'000);
    EXPECT_TRUE(mixer.isPlaying(8));

    mixer.pause(8);
    mixer.play(music, 8, Loop::Forever);
    EXPECT_TRUE(mixer.isPlaying(8));

    mixer.stop(8);
    EXPECT_EQ(mixer.state(8), ChannelState::Stopped);
    mixer.pause(8);  // pausing a stopped channel leaves it stopped
    mixer.resume(8);
    EXPECT_EQ(mixer.state(8), ChannelState::Stopped);

    // A one-shot replacing a loop ends on its own again.
    mixer.play(music, 8);
    // The one-shot began at 3,600,000 and lasts 300 ms, so this is 1 ms past its end.
    mixer.update(3'600'301);
    EXPECT_EQ(mixer.state(8), ChannelState::Stopped);
}

TEST_F(MixerTest, VolumeBelongsToTheChannelUntilSetAgain) {
    const Sound beep = mixer.load("Audio/beep.wav");
    EXPECT_EQ(mixer.volume(7), 1.0);
    mixer.setVolume(7, 0.5);
    mixer.play(beep, 7);
    mixer.stop(7);
    // Neither stopping nor playing again may put the volume back to 1.
    mixer.play(beep, 7);
    EXPECT_EQ(mixer.volume(7), 0.5);
    EXPECT_EQ(mixer.volume(6), 1.0);

    log::Capture printed;
    const struct {
        double asked;
        double kept;
    } outside[] = {{1.5, 1.0}, {-0.2, 0.0}, {std::nan(""), 0.0}};
    for (const auto& c : outside) {
        mixer.setVolume(7, c.asked);
        EXPECT_EQ(mixer.volume(7), c.kept) << c.asked;
    }
    EXPECT_EQ(printed.lines().size(), 3u);
    EXPECT_EQ(printed.lines()[0], "AUDIO: volume for channel 7 is outside 0 to 1, set to 1");
}

TEST_F(MixerTest, GroupsAndTheMuteAreHeardAtOnceOnTopOfEachChannelsOwnVolume) {
    const Sound music = mixer.load("Audio/music.wav");
    mixer.setGroup(7, 2);
    mixer.setGroup(8, 2);
    mixer.setVolume(7, 0.5);
    mixer.play(music, 7, Loop::Forever);
    seen.clear();
    mixer.setGroupVolume(2, 0.5);
    // Heard volume is the channel's own times its group's: 0.5 * 0.5 gives 25% on 7, and 1 * 0.5
    // gives 50% on 8, which was never set.
    EXPECT_THAT(seen, ElementsAre("volume 7 25%", "volume 8 50%"));  // playing or not, only the group's channels
    EXPECT_DOUBLE_EQ(mixer.heardVolume(7), 0.25);
    EXPECT_DOUBLE_EQ(mixer.volume(7), 0.5);  // the channel's own volume is the game's, untouched
    mixer.setVolume(7, 1);
    EXPECT_EQ(seen.back(), "volume 7 50%");

    seen.clear();
    mixer.setMuted(true);
    EXPECT_EQ(mixer.heardVolume(7), 0.0);
    EXPECT_EQ(mixer.heardVolume(3), 0.0);
    mixer.play(music, 3);  // a channel first played while muted is silent from its start
    mixer.setVolume(3, 0.8);
    EXPECT_THAT(seen, ::testing::Contains("volume 3 0%"));
    // While muted, the 0.8 is kept but the output is told 0%. Unmuting below brings it out as 80%.
    EXPECT_EQ(seen.back(), "volume 3 0%");
    EXPECT_TRUE(mixer.isPlaying(7));
    seen.clear();
    mixer.setMuted(false);
    // Compared as a superset, so the order does not matter and other channels may be told their
    // volume too.
    EXPECT_THAT(seen, ::testing::IsSupersetOf({"volume 3 80%", "volume 7 50%", "volume 8 50%"}));

    // A later output hears the groups as well.
    std::vector<std::string> late;
    mixer.attach(std::make_unique<SpyOutput>(late));
    EXPECT_THAT(late, ::testing::Contains("volume 7 50%"));

    log::Capture printed;
    // Groups count from 0, so GROUP_COUNT is the first number past the end. The refused call must
    // leave channel 7 in group 2, which the last check of this test relies on.
    mixer.setGroup(7, Mixer::GROUP_COUNT);
    mixer.setGroupVolume(-1, 0.5);
    mixer.setGroupVolume(2, 3);
    EXPECT_THAT(printed.lines(),
                ElementsAre("AUDIO: no group 8 (groups are 0 to 7)", "AUDIO: no group -1 (groups are 0 to 7)",
                            "AUDIO: volume for group 2 is outside 0 to 1, set to 1"));
    EXPECT_DOUBLE_EQ(mixer.heardVolume(7), 1.0);  // still in group 2, now at full volume
}

TEST_F(MixerTest, LoadsEachPathOnceAndReportsFailuresOnce) {
    log::Capture printed;
    const Sound first = mixer.load("Audio/beep.wav");
    const Sound again = mixer.load("Audio/beep.wav");
    EXPECT_TRUE(first.isValid());
    EXPECT_EQ(first.id, again.id);

    const Sound missing = mixer.load("Audio/missing.wav");
    // The second failure adds no line: the list below has one entry for the missing file, although
    // it was asked for twice.
    mixer.load("Audio/missing.wav");
    const Sound text = mixer.load("Audio/notes.txt");
    EXPECT_FALSE(missing.isValid());
    EXPECT_FALSE(text.isValid());
    // take() also empties the capture, so the check after play() sees just the line that play()
    // printed.
    EXPECT_THAT(printed.take(), ElementsAre("AUDIO: cannot load Audio/missing.wav: cannot read " +
                                                (folder.path() / "Audio/missing.wav").string(),
                                            "AUDIO: cannot load Audio/notes.txt: not a WAV, MP3 or FLAC file"));

    mixer.play(missing, 2);
    EXPECT_THAT(printed.lines(), ElementsAre("AUDIO: no sound to play on channel 2"));
    EXPECT_EQ(mixer.state(2), ChannelState::Stopped);
    EXPECT_THAT(seen, ElementsAre("load 1"));  // the output only ever saw the good file
}

TEST_F(MixerTest, SoundTheOutputCannotDecodeIsInvalid) {
    std::vector<std::string> refused;
    // The file is a good WAV, so the refusal can only come from the output.
    Mixer picky(std::make_unique<SpyOutput>(refused, false), folder.path());
    log::Capture printed;
    EXPECT_FALSE(picky.load("Audio/beep.wav").isValid());
    EXPECT_THAT(printed.lines(), ElementsAre("AUDIO: cannot load Audio/beep.wav: cannot decode it"));
}

TEST_F(MixerTest, ChannelsOutsideOneToThirtyTwoAreRefusedWithALine) {
    const Sound beep = mixer.load("Audio/beep.wav");
    // Drops the load from the record, so that the emptiness check below is about the refused calls
    // alone.
    mixer.clearCalls();
    // The numbers just outside each end of the range, and a negative one.
    for (int channel : {0, 33, -1}) {
        log::Capture printed;
        mixer.play(beep, channel);
        mixer.setVolume(channel, 0.5);
        mixer.pause(channel);
        EXPECT_FALSE(mixer.isPlaying(channel));
        const std::string line = "AUDIO: no channel " + std::to_string(channel) + " (channels are 1 to 32)";
        // One line each for play, setVolume, pause and the isPlaying query: asking about a bad
        // channel is reported as well.
        EXPECT_THAT(printed.lines(), ElementsAre(line, line, line, line));
    }
    EXPECT_TRUE(mixer.calls().empty());
    mixer.play(beep, 32);
    EXPECT_TRUE(mixer.isPlaying(32));
}

TEST_F(MixerTest, RecordsEveryCallAndReportsEachChannel) {
    const Sound music = mixer.load("Audio/music.wav");
    mixer.play(music, 7, Loop::Forever);
    mixer.setVolume(7, 0.5);
    mixer.pause(7);
    mixer.resume(7);
    mixer.setVolume(7, 0);
    mixer.play(mixer.load("Audio/beep.wav"), 10);
    mixer.stop(10);

    std::vector<std::string> texts;
    for (const MixerCall& call : mixer.calls()) texts.push_back(call.text());
    // The record names sounds by path, while the output below gets the same calls with ids.
    EXPECT_THAT(texts,
                ElementsAre("load Audio/music.wav", "play 7 Audio/music.wav forever", "volume 7 0.5", "pause 7",
                            "resume 7", "volume 7 0", "load Audio/beep.wav", "play 10 Audio/beep.wav once", "stop 10"));
    // Play, two volumes, pause and resume. The load belongs to no channel and is not counted.
    EXPECT_EQ(mixer.callsOn(7).size(), 5u);
    EXPECT_EQ(mixer.reportText(),
              "channel 7 playing Audio/music.wav forever volume 0\n"
              "channel 10 stopped Audio/beep.wav once volume 1\n");
    // The output got the same story, in channel terms.
    EXPECT_THAT(seen, ElementsAre("load 1", "play 1 on 7 forever", "volume 7 50%", "pause 7", "resume 7", "volume 7 0%",
                                  "load 2", "play 2 on 10 once", "stop 10"));
}

}  // namespace
}  // namespace engine
