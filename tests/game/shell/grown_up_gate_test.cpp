#include "game/grown_up_gate.h"

#include <gtest/gtest.h>

#include "engine/display/find.h"
#include "engine/display/text.h"
#include "game/settings/setting_list.h"
#include "game_fixture.h"
#include "lib/pemlo/net/pemlo_cgi_request.h"

namespace game {
namespace {

using testing::GameRun;

// A run with the gate in place, by default on the info screen of an Android
// device with the gate asking for the support mail.
struct GateRun {
    GameRun run;

    GateRun() : GateRun({.platform = "Android", .grownUpGate = true}) {
        EXPECT_SCRIPT_PASSES(
            run, {"tap img_info_btn", "tap img_mail_btn", "expect opened none", "expect lbl_c_gate_sum visible"});
    }
    // The settings are read when the run starts.
    static std::string mail() { return "mailto:" + lib::pemlo::PemloCGIRequest::settings().supportEmail; }
    // On the title, nothing asked yet.
    explicit GateRun(const testing::RunSetup& setup) : run(setup) { run.start(); }

    std::string textOf(const std::string& tag) {
        auto found = engine::findTopmostShown(run.app->overlay().shared_from_this(), tag);
        auto text = std::dynamic_pointer_cast<engine::Text>(found);
        return text ? text->text() : "";
    }
    // The button holding the sum's answer, read off the screen as a grown-up would.
    std::string button(bool right) {
        const std::string sum = textOf("lbl_c_gate_sum");  // "7 + 5 = ?"
        const int answer = std::stoi(sum) + std::stoi(sum.substr(sum.find('+') + 1));
        for (int i = 1; i <= 3; ++i) {
            const bool isRight = textOf("lbl_c_gate_answer" + std::to_string(i)) == std::to_string(answer);
            if (isRight == right) return "img_c_gate_answer" + std::to_string(i);
        }
        ADD_FAILURE() << "no such answer in " << sum;
        return "";
    }
};

TEST(GrownUpGateTest, AChildsQuickTapsNeverPassAndTheGrownUpsHeldAnswerOpensTheLink) {
    GateRun gate;
    const std::string right = gate.button(true);
    // Quick taps on every answer, and the right one let go too soon.
    EXPECT_SCRIPT_PASSES(gate.run, {"tap img_c_gate_answer1", "tap img_c_gate_answer2", "tap img_c_gate_answer3",
                                    "wait 500", "press " + right, "wait 1500", "release " + right, "wait 1000",
                                    "expect opened none", "expect lbl_c_gate_sum visible",
                                    // Nothing below the gate reacts meanwhile.
                                    "tap img_back_btn", "expect scene Scene.Info"});
    EXPECT_SCRIPT_PASSES(gate.run, {"press " + right, "wait 2100", "expect opened " + gate.mail(),
                                    "expect lbl_c_gate_sum absent", "touch ended 480 750", "expect scene Scene.Info"});
}

TEST(GrownUpGateTest, AWrongAnswerTheBackButtonOrTheBackKeyClosesItAndNothingOpens) {
    for (const std::vector<std::string>& way :
         {std::vector<std::string>{},  // a wrong answer, filled in below
          std::vector<std::string>{"tap img_c_gate_back"}, std::vector<std::string>{"key back"}}) {
        GateRun gate;
        std::vector<std::string> lines = way;
        if (lines.empty()) lines = {"press " + gate.button(false), "wait 2100", "touch ended 480 750"};
        lines.insert(lines.end(), {"wait 3000", "expect opened none", "expect lbl_c_gate_sum absent",
                                   "expect scene Scene.Info"});  // the back key closed the gate, not the screen
        EXPECT_SCRIPT_PASSES(gate.run, lines);
        // Asked again, it opens for the right answer.
        EXPECT_SCRIPT_PASSES(gate.run, {"tap img_mail_btn", "expect lbl_c_gate_sum visible"});
        EXPECT_SCRIPT_PASSES(gate.run, {"press " + gate.button(true), "wait 2100", "expect opened " + gate.mail()});
    }
}

TEST(GrownUpGateTest, StandsBeforeTheNoticesLinkToo) {
    GateRun gate(testing::RunSetup{.grownUpGate = true});
    gate.run.http->answer(gate.run.http->pendingUrls()[0], 200,
                          R"({"error":"","q":12,"uid":34,"notifyData":{"id":5,"message":"New fruit!",)"
                          R"("url":"https://example.org/news"}})");
    gate.run.app->runFrame();
    EXPECT_SCRIPT_PASSES(gate.run, {"tap img_start_btn", "expect alert System Message", "alert 2", "expect opened none",
                                    "expect lbl_c_gate_sum visible"});
    EXPECT_SCRIPT_PASSES(gate.run,
                         {"press " + gate.button(true), "wait 2100", "expect opened https://example.org/news"});
}

TEST(GrownUpGateTest, TheSettingIsReadWhenALinkIsAskedFor) {
    GateRun gate;  // asked with the gate on
    Settings& settings = gate.run.settings->settings();
    settings.set(setting::GROWN_UP_GATE, false);
    // The check already up stays until it is answered; the next link is no longer asked about.
    EXPECT_SCRIPT_PASSES(gate.run, {"expect lbl_c_gate_sum visible", "tap img_c_gate_back", "tap img_mail_btn",
                                    "expect lbl_c_gate_sum absent", "expect opened " + gate.mail()});
    settings.set(setting::GROWN_UP_GATE, true);
    EXPECT_SCRIPT_PASSES(gate.run, {"tap img_mail_btn", "expect lbl_c_gate_sum visible"});
}

TEST(GrownUpGateTest, SpeaksThePlayersLanguage) {
    const struct {
        const char* language;
        const char* title;
    } cases[] = {{"zh-Hant", "請家長來幫忙"},
                 {"zh-Hans", "请家长来帮忙"},
                 {"ja", "おうちの人をよんでね"},
                 {"en", "Ask a grown-up"}};
    for (const auto& c : cases) {
        GameRun run({.language = c.language, .grownUpGate = true});
        run.start();
        EXPECT_TRUE(run.app->system().openUrl("https://example.org/news"));
        EXPECT_SCRIPT_PASSES(run, {std::string("expect lbl_c_gate_title text ") + c.title, "expect opened none"});
    }
}

}  // namespace
}  // namespace game
