/*
 * Plays the grown-up who stands between a link and its opening: reads the number off the screen in
 * words, types its digits by tap or key, and checks whether the link was opened. GateRun does the
 * reading and turns digits into script lines, which the tests then run. The number changes after a
 * wrong try and each time the gate is passed, so it has to be read again before each new attempt,
 * while the gate is up.
 */
#include "game/gate/grown_up_gate.h"

#include <gtest/gtest.h>

#include "engine/display/find.h"
#include "engine/display/text.h"
#include "game/gate/gate_words.h"
#include "game/match/channels.h"
#include "game/settings/setting_list.h"
#include "game_fixture.h"
#include "lib/pemlo/appInfo/app_info.h"
#include "lib/pemlo/appInfo/notify_msg_box.h"
#include "lib/pemlo/net/pemlo_cgi_request.h"

namespace game {
namespace {

using testing::GameRun;

// A run with the gate in place, by default on the info screen of an Android
// device with the gate asking for the support mail.
struct GateRun {
    GameRun run;

    // The other constructor runs first and starts the game; only then can the script walk to the
    // info screen and ask for the mail. The gate is up when this ends.
    GateRun() : GateRun({.platform = "Android", .grownUpGate = true}) {
        EXPECT_SCRIPT_PASSES(
            run, {"tap img_info_btn", "tap img_mail_btn", "expect opened none", "expect lbl_c_gate_number visible"});
    }
    // The settings are read when the run starts.
    static std::string mail() { return "mailto:" + lib::pemlo::PemloCGIRequest::settings().supportEmail; }
    // On the title, nothing asked yet.
    explicit GateRun(const testing::RunSetup& setup) : run(setup) { run.start(); }

    // Gives an empty string when nothing shown has the tag or when it is not a text, so a test
    // fails on the wording instead of on a null pointer.
    std::string textOf(const std::string& tag) {
        auto found = engine::findTopmostShown(run.app->overlay().shared_from_this(), tag);
        auto text = std::dynamic_pointer_cast<engine::Text>(found);
        return text ? text->text() : "";
    }
    // The number as a grown-up reads it off the screen: "four, seven, two, nine" -> {4, 7, 2, 9}.
    std::vector<int> number() {
        const std::string words = textOf("lbl_c_gate_number");
        std::vector<int> digits;
        // Reads one word per round and then skips the comma and space: in "four, seven" it matches
        // "four" at 0, moves to 4, skips to 6 and goes on with "seven".
        for (std::size_t at = 0; at < words.size();) {
            int found = -1;
            // The first match can be taken, since no English digit word begins another.
            for (int d = 0; d <= 9 && found < 0; ++d) {
                // A list of one digit gives the bare word with no comma, so the test uses the
                // game's own spelling.
                const std::string word = digitsInWords({d}, "en");
                if (words.compare(at, word.size(), word) == 0) found = d, at += word.size();
            }
            if (found < 0) return digits;  // not English words: the test fails on the count below
            digits.push_back(found);
            while (at < words.size() && (words[at] == ',' || words[at] == ' ')) ++at;
        }
        return digits;
    }
    // The taps that type `digits` on the keypad.
    static std::vector<std::string> taps(const std::vector<int>& digits) {
        std::vector<std::string> lines;
        for (int d : digits) lines.push_back("tap img_c_gate_key" + std::to_string(d));
        return lines;
    }
    // Only reads the number and prepares the taps; nothing is typed until the script runs. A wrong
    // count of digits is reported here with the text that was on the screen.
    std::vector<std::string> rightNumber() {
        const std::vector<int> digits = number();
        EXPECT_EQ(digits.size(), std::size_t(GrownUpGate::DIGITS)) << textOf("lbl_c_gate_number");
        return taps(digits);
    }
    // `typing` followed by the checks that it had its effect.
    static std::vector<std::string> then(std::vector<std::string> typing, const std::vector<std::string>& checks) {
        // The list is a copy, so a caller can use its own again afterwards.
        typing.insert(typing.end(), checks.begin(), checks.end());
        return typing;
    }
    std::vector<std::string> wrongNumber() {
        std::vector<int> digits = number();
        // One changed digit makes the number wrong while it keeps its full length, so the gate
        // judges it. The remainder keeps it a single digit: 9 becomes 0, 4 becomes 5.
        if (!digits.empty()) digits[0] = (digits[0] + 1) % 10;
        return taps(digits);
    }
};

TEST(GrownUpGateTest, TheGrownUpTypesTheNumberInWordsAndTheLinkOpens) {
    GateRun gate;
    // Its keys are the top screen's controls; nothing below reacts meanwhile.
    EXPECT_SCRIPT_PASSES(gate.run,
                         {"expect controls img_c_gate_key0 img_c_gate_key1 img_c_gate_key2 img_c_gate_key3 "
                          "img_c_gate_key4 img_c_gate_key5 img_c_gate_key6 img_c_gate_key7 img_c_gate_key8 "
                          "img_c_gate_key9 img_c_gate_erase img_c_gate_back",
                          "tap img_back_btn", "expect scene Scene.Info", "expect lbl_c_gate_entry text _ _ _ _"});
    // A slip of the finger taken back with the erase key.
    const std::vector<std::string> right = gate.rightNumber();
    // After two right digits comes a slip, a 9 or, if the second digit was itself a 9, a 0. The
    // last character of a tap line is its digit, which is how the second one is known. Once the
    // slip is erased, three digits open nothing and the fourth opens the link with no further key.
    std::vector<std::string> lines = {right[0],
                                      right[1],
                                      "tap img_c_gate_key" + std::string(1, right[1].back() == '9' ? '0' : '9'),
                                      "tap img_c_gate_erase",
                                      right[2],
                                      "expect opened none",
                                      right[3],
                                      "expect opened " + gate.mail(),
                                      "expect lbl_c_gate_number absent"};
    // Measured on the game's own clock, which the script moves on: the whole entry, slip included,
    // has to take less than ten seconds.
    const double started = gate.run.app->clock().now();
    EXPECT_SCRIPT_PASSES(gate.run, lines);
    EXPECT_LT(gate.run.app->clock().now() - started, 10000);
    // Each time a new number.
    EXPECT_SCRIPT_PASSES(gate.run, {"tap img_mail_btn", "expect lbl_c_gate_number visible"});
    const std::vector<std::string> next = gate.rightNumber();
    // Passing the gate must not leave the old number in use for the next link.
    EXPECT_NE(next, right);
    EXPECT_SCRIPT_PASSES(gate.run, GateRun::then(next, {"expect opened " + gate.mail()}));
}

TEST(GrownUpGateTest, ThreeWrongNumbersInARowCloseTheKeysForAMinuteEvenIfAskedAgain) {
    GateRun gate;
    const std::vector<int> first = gate.number();
    // The wrong taps are worked out from the number on screen before the script starts, so each of
    // the three tries has to read it anew.
    EXPECT_SCRIPT_PASSES(
        gate.run, GateRun::then(gate.wrongNumber(), {"expect lbl_c_gate_message text Not quite. Here is a new number.",
                                                     "expect lbl_c_gate_entry text _ _ _ _", "expect opened none"}));
    EXPECT_NE(gate.number(), first);
    EXPECT_SCRIPT_PASSES(gate.run, GateRun::then(gate.wrongNumber(), {"expect opened none"}));
    EXPECT_SCRIPT_PASSES(
        gate.run,
        GateRun::then(gate.wrongNumber(), {"expect lbl_c_gate_message text Too many tries. Please wait a minute.",
                                           "expect controls img_c_gate_back"}));
    // Neither the keypad nor the keyboard types now, and going away and back does not undo it.
    const std::vector<int> locked = gate.number();
    std::vector<std::string> typing = gate.rightNumber();
    for (int d : locked) typing.push_back("key " + std::to_string(d));
    // Half of the minute passes with the gate closed. The same message on return shows that the
    // wait belongs to more than one showing of the gate.
    typing.insert(typing.end(), {"expect opened none", "tap img_c_gate_back", "wait 30000", "tap img_mail_btn",
                                 "expect lbl_c_gate_message text Too many tries. Please wait a minute.",
                                 "expect controls img_c_gate_back"});
    EXPECT_SCRIPT_PASSES(gate.run, typing);
    // The right number is refused once more, then the second wait brings the total to at least
    // 30000 + 30100 = 60100 ms, just past the minute. The message empties and the keys come back
    // without the gate being opened again.
    EXPECT_SCRIPT_PASSES(
        gate.run, GateRun::then(gate.rightNumber(),
                                {"expect opened none", "wait 30100", "expect lbl_c_gate_message text ",
                                 "expect controls img_c_gate_key0 img_c_gate_key1 img_c_gate_key2 img_c_gate_key3 "
                                 "img_c_gate_key4 img_c_gate_key5 img_c_gate_key6 img_c_gate_key7 img_c_gate_key8 "
                                 "img_c_gate_key9 img_c_gate_erase img_c_gate_back"}));
    // The keyboard's digits type too.
    std::vector<std::string> keys;
    // Read after the wait, so it is the number that counts now; typed as key presses it must pass
    // just as taps do.
    for (int d : gate.number()) keys.push_back("key " + std::to_string(d));
    EXPECT_SCRIPT_PASSES(gate.run, GateRun::then(keys, {"expect opened " + gate.mail()}));
}

TEST(GrownUpGateTest, TheBackButtonOrTheBackKeyClosesItAndNothingOpens) {
    // Each way gets a run of its own, so that both start from a gate just asked for.
    for (const char* way : {"tap img_c_gate_back", "key back"}) {
        GateRun gate;
        EXPECT_SCRIPT_PASSES(gate.run, {way, "wait 3000", "expect opened none", "expect lbl_c_gate_number absent",
                                        "expect scene Scene.Info"});  // the back key closed the gate, not the screen
        // Closing the gate is no wrong answer: the link can be asked for again at once and passed
        // with the number then shown.
        EXPECT_SCRIPT_PASSES(gate.run, {"tap img_mail_btn", "expect lbl_c_gate_number visible"});
        EXPECT_SCRIPT_PASSES(gate.run, GateRun::then(gate.rightNumber(), {"expect opened " + gate.mail()}));
    }
}

TEST(GrownUpGateTest, TheNoticesClickIsReportedOnlyOnceTheGateIsPassed) {
    // Uses the setup that stays on the title, because the notice comes up on the way from there to
    // the menu.
    GateRun gate(testing::RunSetup{.grownUpGate = true});
    gate.run.http->answer(gate.run.http->pendingUrls()[0], 200,
                          R"({"error":"","q":12,"uid":34,"notifyData":{"id":5,"message":"New fruit!",)"
                          R"("url":"https://example.org/news"}})");
    gate.run.app->runFrame();
    // Counts the click reports still waiting for an answer. The test answers none of them, so one
    // that was sent stays in the count.
    const auto clicks = [&] {
        int count = 0;
        for (const std::string& url : gate.run.http->pendingUrls())
            count += url.find("/api/adclick") != std::string::npos;
        return count;
    };
    // Choosing the link in the notice brings up the gate; neither that nor going back may report a
    // click.
    EXPECT_SCRIPT_PASSES(gate.run, {"tap img_start_btn", "expect alert System Message", "alert 2", "expect opened none",
                                    "expect lbl_c_gate_number visible"});
    EXPECT_EQ(clicks(), 0);
    EXPECT_SCRIPT_PASSES(gate.run, {"tap img_c_gate_back", "expect opened none"});
    EXPECT_EQ(clicks(), 0);
    // Asks for the link directly, with a callback for when it opens. Closing the gate must drop
    // the callback, or the test fails here.
    gate.run.app->system().openUrl("https://example.org/news", [&] { ADD_FAILURE() << "not opened yet"; });
    EXPECT_SCRIPT_PASSES(gate.run, {"key back", "expect opened none"});
    // The notice is brought up again by hand, as it was already answered once.
    lib::pemlo::AppInfo::notifyMsgBox()->show();
    EXPECT_SCRIPT_PASSES(gate.run, {"alert 2", "expect lbl_c_gate_number visible"});
    EXPECT_SCRIPT_PASSES(gate.run, GateRun::then(gate.rightNumber(), {"expect opened https://example.org/news"}));
    // Exactly one: the attempts given up earlier must not be reported late, together with the one
    // that passed.
    EXPECT_EQ(clicks(), 1);
}

// The setting counts at the moment of asking. Turned off, it leaves the gate already on screen in
// place but lets the next link straight through; turned on again, it holds from the next link.
TEST(GrownUpGateTest, TheSettingIsReadWhenALinkIsAskedFor) {
    GateRun gate;  // asked with the gate on
    Settings& settings = gate.run.settings->settings();
    settings.set(setting::GROWN_UP_GATE, false);
    // The check already up stays until it is answered; the next link is no longer asked about.
    EXPECT_SCRIPT_PASSES(gate.run, {"expect lbl_c_gate_number visible", "tap img_c_gate_back", "tap img_mail_btn",
                                    "expect lbl_c_gate_number absent", "expect opened " + gate.mail()});
    settings.set(setting::GROWN_UP_GATE, true);
    EXPECT_SCRIPT_PASSES(gate.run, {"tap img_mail_btn", "expect lbl_c_gate_number visible"});
}

TEST(GrownUpGateTest, WritesTheNumberAndSaysAskAGrownUpInThePlayersLanguage) {
    // The comma is listed per language because the number is checked by its separators, not by its
    // words.
    const struct {
        const char* language;
        const char* title;
        const char* comma;
    } cases[] = {{"zh-Hant", "請家長來幫忙", "、"},
                 {"zh-Hans", "请家长来帮忙", "、"},
                 {"ja", "おうちの人をよんでね", "、"},
                 {"en", "Ask a grown-up", ", "}};
    for (const auto& c : cases) {
        GateRun gate({.language = c.language, .grownUpGate = true});
        // Drops what the mixer played on the title, so the calls looked at below come from the
        // gate.
        gate.run.app->mixer().clearCalls();
        // Reports success although nothing has opened yet: the gate has taken the request and is
        // asking.
        EXPECT_TRUE(gate.run.app->system().openUrl("https://example.org/news"));
        EXPECT_SCRIPT_PASSES(gate.run, {std::string("expect lbl_c_gate_title text ") + c.title, "expect opened none",
                                        "expect channel 23 playing"});
        const auto played = gate.run.app->mixer().callsOn(channel::GATE_PROMPT);
        // Stops the test here if nothing was played, since taking the last entry of an empty list
        // is undefined.
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.back().path, std::string("Audio/Gate/ask_") + c.language + ".mp3");
        // Four number words between three commas of the language.
        const std::string number = gate.textOf("lbl_c_gate_number");
        int commas = 0;
        for (std::size_t at = number.find(c.comma); at != std::string::npos; at = number.find(c.comma, at + 1))
            ++commas;
        // Four words have three commas between them, so a missing or an extra word shows in the
        // count.
        EXPECT_EQ(commas, GrownUpGate::DIGITS - 1) << number;
    }
    // Fixed digits, because the gate's own number changes and could not be compared word for word.
    // The zero is written out too.
    EXPECT_EQ(digitsInWords({4, 7, 2, 0}, "en"), "four, seven, two, zero");
    EXPECT_EQ(digitsInWords({4, 7, 2, 0}, "ja"), "四、七、二、零");
}

}  // namespace
}  // namespace game
