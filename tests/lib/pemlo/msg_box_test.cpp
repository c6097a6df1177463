/*
 * Checks the notice box and the rating box as the user sees them: which texts appear, when a box
 * is shown, and what each button does. A test first completes an update, since that is what gives
 * AppInfo its boxes, then shows a box and answers the alert by button number, counting from 1.
 * Effects are read from the opened links, the pending requests, the log and the saved rated value.
 */
#include <gtest/gtest.h>

#include "lib/pemlo/appInfo/notify_msg_box.h"
#include "lib/pemlo/appInfo/rate_msg_box.h"
#include "service_client_fixture.h"

namespace lib::pemlo::testing {
namespace {

// Adds a run that has already been updated, and access to the most recent alert, to the service
// client fixture.
class MsgBoxTest : public ServiceClientTest {
protected:
    /// A run whose update brought `extra` on top of a rating URL.
    void startUpdated(const nlohmann::json& extra = nlohmann::json::object()) {
        startAndInit();
        answerUpdate(answerWith(extra));
    }
    // Null when no alert has been shown yet. The pointer leads into the alert history itself, so
    // call this again after each new alert and don't keep the result.
    const engine::AlertRecord* lastAlert() const {
        const auto& history = app->alerts().history();
        return history.empty() ? nullptr : &history.back();
    }
};

TEST_F(MsgBoxTest, NoticeTextsPerLanguage) {
    struct Case {
        std::string language;
        engine::AlertRecord expected;
    };
    // Only the two Chinese variants have texts of their own; Japanese falls back to the English
    // ones. The message comes from the service and is not translated.
    const Case cases[] = {
        {"zh-Hant", {"系統通知", "Hi", {"不用，謝謝", "告訴我去哪找"}}},
        {"zh-Hans", {"系统通知", "Hi", {"不用，谢谢", "告诉我去哪找"}}},
        {"ja", {"System Message", "Hi", {"No, Thanks.", "Tell me more..."}}},
        {"en", {"System Message", "Hi", {"No, Thanks.", "Tell me more..."}}},
    };
    startUpdated({{"notifyData", {{"id", 7}, {"message", "Hi"}, {"url", "https://n.example/7"}}}});
    for (const Case& c : cases) {
        AppInfo::languageTest(c.language);
        AppInfo::notifyMsgBox()->show();
        ASSERT_TRUE(app->alerts().isOpen());
        const engine::AlertRecord& shown = app->alerts().current();
        EXPECT_EQ(shown.title, c.expected.title) << c.language;
        EXPECT_EQ(shown.message, c.expected.message);
        EXPECT_EQ(shown.buttons, c.expected.buttons);
        // The first button only closes the box, so after all four rounds no link is open and no
        // request is waiting.
        app->alerts().answer(1);
    }
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(http->pendingUrls().empty());
}

TEST_F(MsgBoxTest, NoticeWithIdZeroShowsNothing) {
    startUpdated({{"notifyData", {{"id", 0}, {"message", "Hi"}, {"url", "https://n.example"}}}});
    // The box exists, as the id 0 is a valid number, but show() treats it as nothing to show.
    AppInfo::notifyMsgBox()->show();
    EXPECT_FALSE(app->alerts().isOpen());
}

TEST_F(MsgBoxTest, SecondNoticeButtonTellsTheServiceAndOpensTheLinkAtOnce) {
    startUpdated({{"notifyData", {{"id", 7}, {"message", "Hi"}, {"url", "https://n.example/7"}}}});
    for (int round = 0; round < 2; ++round) {
        AppInfo::notifyMsgBox()->show();
        app->alerts().answer(2);
        // The link is open before the service has replied to the click, so a slow or failing
        // service can't hold it up.
        EXPECT_EQ(opened().size(), std::size_t(round + 1));
        EXPECT_EQ(opened().back(), "https://n.example/7");
    }
    // Each round left its own request at the same address. One is answered and the other fails,
    // which covers both log lines.
    ASSERT_TRUE(http->answer("http://svc.test/api/adclick?q=17&notifyid=7", 200, R"({"error": ""})"));
    ASSERT_TRUE(http->fail("http://svc.test/api/adclick?q=17&notifyid=7"));
    app->runFrame();
    EXPECT_TRUE(capture.contains(
        R"((INFORM): NotifyMsgBox sending notify-message-clicked Request success. RESPONSE: {"error": ""})"));
    EXPECT_TRUE(capture.contains("WARNING: NotifyMsgBox sending notify-message-clicked Request faild. Network Error."));
}

TEST_F(MsgBoxTest, OnlyWebLinksFromTheServiceAreOpened) {
    startUpdated({{"ratingURL", "file:///etc/passwd"},
                  {"notifyData", {{"id", 7}, {"message", "Hi"}, {"url", "javascript:alert(1)"}}}});
    AppInfo::notifyMsgBox()->show();
    app->alerts().answer(2);
    AppInfo::rateMsgBox()->show(true);
    app->alerts().answer(3);
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(capture.contains("WARNING: Opening link failed. Not a web address: javascript:alert(1)"));
    EXPECT_TRUE(capture.contains("WARNING: Opening link failed. Not a web address: file:///etc/passwd"));
    // The answer is recorded by the button alone, even though the link was refused.
    EXPECT_EQ(AppInfo::rated(), "yes");
}

TEST_F(MsgBoxTest, RatingTextsPerSystemAndLanguage) {
    struct Case {
        std::string os, language, message;
        std::vector<std::string> buttons;
    };
    const std::vector<std::string> english = {"No, Thanks.", "Don't remind me again.", "Yes, Show me."};
    // The system decides the wording, with five stars on Android and a good rating on iPhone OS;
    // the language decides the script. Japanese again gets the English texts.
    const Case cases[] = {
        {"iPhone OS", "en", "Would you please give us a good rating?", english},
        {"Android", "en", "Would you please give us a five star rating?", english},
        {"Android", "ja", "Would you please give us a five star rating?", english},
        {"iPhone OS", "zh-Hant", "你願意給我們一個好評嗎？", {"不用，謝謝", "永不再提示", "告訴我去哪評"}},
        {"Android", "zh-Hant", "你願意給我們一個五顆星好評嗎？", {"不用，謝謝", "永不再提示", "告訴我去哪評"}},
        {"iPhone OS", "zh-Hans", "你愿意给我们一个好评吗？", {"不用，谢谢", "永不再提示", "告诉我去哪评"}},
        {"Android", "zh-Hans", "你愿意给我们一个五颗星好评吗？", {"不用，谢谢", "永不再提示", "告诉我去哪评"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os + " " + c.language);
        system.platformName = c.os;
        startUpdated();
        AppInfo::languageTest(c.language);
        // Passing true shows the box whatever the launch count, here still far from the schedule.
        EXPECT_TRUE(AppInfo::rateMsgBox()->show(true));
        ASSERT_NE(lastAlert(), nullptr);
        EXPECT_EQ(lastAlert()->title, "PEMLO Company");
        EXPECT_EQ(lastAlert()->message, c.message);
        EXPECT_EQ(lastAlert()->buttons, c.buttons);
    }
}

TEST_F(MsgBoxTest, RatingScheduleAndAnswers) {
    startUpdated();
    const std::shared_ptr<RateMsgBox> box = AppInfo::rateMsgBox();
    // By default the box is due on launch counts divisible by three, so 3, 6 and 9 show it while 7
    // and 8 do not.
    const std::pair<int, bool> launches[] = {{3, true}, {6, true}, {7, false}, {8, false}, {9, true}};
    for (const auto& [times, due] : launches) {
        AppInfo::setLaunchTimes(times);
        EXPECT_EQ(box->show(), due) << times;
        // Closing with the first button keeps rated at "no", so the box comes back on schedule.
        if (app->alerts().isOpen()) app->alerts().answer(1);
    }
    EXPECT_EQ(AppInfo::rated(), "no");
    AppInfo::setLaunchTimes(4);
    // The second argument replaces the interval of three: launch 4 is divisible by 2 and so is
    // due.
    EXPECT_TRUE(box->show(std::nullopt, 2));
    EXPECT_TRUE(capture.contains("showMsg"));
    app->alerts().answer(2);
    EXPECT_EQ(AppInfo::rated(), "ignored");
    EXPECT_EQ(settingsOnDisk()["rated"], "ignored");
    // Launch 6 would be due, but "ignored" stops the schedule.
    AppInfo::setLaunchTimes(6);
    EXPECT_FALSE(box->show());
    EXPECT_FALSE(app->alerts().isOpen());

    // Passing true overrides even "ignored". Choosing the third button then opens the link and
    // sets "yes", which stops the schedule as well.
    EXPECT_TRUE(box->show(true));
    app->alerts().answer(3);
    EXPECT_EQ(opened(), std::vector<std::string>{"https://rate.example/app"});
    EXPECT_EQ(AppInfo::rated(), "yes");
    EXPECT_FALSE(box->show());
}

TEST_F(MsgBoxTest, DueWithoutARatingUrlShowsNothingAndSaysTrue) {
    startUpdated({{"ratingURL", nullptr}});
    AppInfo::setLaunchTimes(3);
    // The result tells whether the box was due, not whether an alert appeared, so it is true here
    // with nothing on screen.
    EXPECT_TRUE(AppInfo::rateMsgBox()->show());
    EXPECT_FALSE(app->alerts().isOpen());
}

TEST_F(MsgBoxTest, RatingBoxBeforeInitIsMadeWithAnError) {
    start();
    // The error is only logged; create() still returns a box.
    EXPECT_NE(RateMsgBox::create(), nullptr);
    EXPECT_TRUE(capture.contains(
        "ERROR: Initializing object 'RateMsgBox' faild. Class 'AppInfo' should be initialized first."));
}

TEST_F(MsgBoxTest, AnAnswerAfterUnloadChangesNothing) {
    startUpdated();
    AppInfo::rateMsgBox()->show(true);
    unloadServiceClient();
    // The alert stays open across the unload, so its answer still arrives but must not open the
    // rating link.
    app->alerts().answer(3);
    EXPECT_TRUE(opened().empty());
}

}  // namespace
}  // namespace lib::pemlo::testing
