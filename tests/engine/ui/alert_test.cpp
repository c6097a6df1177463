/*
 * Puts alert text of varying length through the cut that makes it fit, and answers alerts the way
 * a player does. The shortening function is checked alone against a table. The fixture tests then
 * build a headless app, show alerts on it, look up the drawn pieces by tag in the overlay, and
 * feed touches or keys back through the app. Answers come back through each alert's callback,
 * which the tests record and compare.
 */
#include <gtest/gtest.h>

#include "engine/display/find.h"
#include "engine/display/text.h"
#include "engine/ui/alert_text.h"
#include "test_app.h"

namespace engine {
namespace {

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx: E6 B0 B4
// counts once, for E6.
std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Adds whole pieces only, so no multi-byte character is split and the result may run past `bytes`:
// 26-byte pieces for 3000 give 116 pieces, 3016 bytes. `piece` must not be empty, or the loop
// never ends.
std::string repeated(const std::string& piece, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += piece;
    return text;
}

TEST(AlertTextTest, CutsAtAWordWithAnEllipsisAndKeepsWhatFits) {
    // The ellipsis is not counted in maxChars: a limit of 4 gives "abcd" plus the ellipsis. Line
    // breaks beyond maxLines become spaces, and that alone adds no ellipsis.
    const struct {
        std::string text;
        std::size_t maxChars, maxLines;
        std::string expected;
    } cases[] = {
        {"short enough", 20, 3, "short enough"},
        {"one two three four", 10, 3, "one two\xE2\x80\xA6"},
        {"abcdefghij", 4, 3, "abcd\xE2\x80\xA6"},       // no space to cut at
        {"\xE6\xB0\xB4\xE6\x9E\x9C\xE5\xB0\x8F", 2, 3,  // never half a character
         "\xE6\xB0\xB4\xE6\x9E\x9C\xE2\x80\xA6"},
        {"a\nb\nc\nd", 20, 2, "a\nb c d"},
        {"word   \n", 5, 3, "word\xE2\x80\xA6"},
    };
    for (const auto& c : cases) EXPECT_EQ(shortenedAlertText(c.text, c.maxChars, c.maxLines), c.expected) << c.text;
}

struct AlertTest : ::testing::Test {
    std::unique_ptr<App> app = testing::makeTestApp();
    DisplayObjectPtr overlay = app->overlay().shared_from_this();

    // A missing tag fails the test but yields empty bounds, so the remaining checks still run.
    Bounds boundsOf(const std::string& tag) {
        const DisplayObjectPtr found = findTopmostShown(overlay, tag);
        EXPECT_TRUE(found) << tag;
        return found ? found->contentBounds() : Bounds{};
    }
};

// A notice from the service may be as long as its answer: it is cut, wrapped
// once and laid out so the whole box, buttons and all, stays on the screen.
TEST_F(AlertTest, AMessageOfAnyLengthFitsTheScreenWithItsButtons) {
    const std::string cases[] = {
        repeated("a notice from the service ", 3'000),
        repeated("a notice from the service ", 30'000),
        repeated("word ", 900'000),
        repeated("\xE6\xB0\xB4\xE6\x9E\x9C", 900'000),  // CJK: no spaces, wide characters
        repeated("x", 900'000),
        repeated("line\n", 900'000),
    };
    const Size content = app->display().contentSize();
    for (const std::string& message : cases) {
        int answered = 0;
        app->alerts().show("System Message", message, {"No, Thanks.", "Tell me more..."}, [&](int i) { answered = i; });
        const std::string& shown = app->alerts().current().message;
        EXPECT_LE(characters(shown), 2001u);
        // The ellipsis is three bytes in UTF-8, hence the last three bytes.
        EXPECT_EQ(shown.substr(shown.size() - 3), "\xE2\x80\xA6");
        const auto body = std::dynamic_pointer_cast<Text>(findTopmostShown(overlay, "alert_message"));
        ASSERT_TRUE(body);
        EXPECT_GT(body->height(), 0) << "the message is drawn, not dropped as too large a picture";
        for (const std::string tag : {"alert_box", "alert_message", "alert_button1", "alert_button2"}) {
            const Bounds b = boundsOf(tag);
            EXPECT_GE(b.yMin, 0) << tag;
            EXPECT_LE(b.yMax, content.height) << tag;
        }
        const Bounds box = boundsOf("alert_box");
        const Bounds text = boundsOf("alert_message");
        // y grows downwards, so the text's yMax must not pass the button's yMin.
        EXPECT_LE(text.yMax, boundsOf("alert_button1").yMin) << "the message stays above its buttons";
        EXPECT_GE(text.yMin, box.yMin);
        const Point button = boundsOf("alert_button2").centre();
        app->touch(TouchPhase::Began, 1, button);
        app->touch(TouchPhase::Ended, 1, button);
        // Answers count from 1 in label order; 0 would mean the tap reached no button.
        EXPECT_EQ(answered, 2);
        EXPECT_FALSE(app->alerts().isOpen());
    }
}

TEST_F(AlertTest, TheBackKeyAnswersWithTheCancelButtonAndGoesNoFurther) {
    std::vector<std::string> keys;
    KeyListener listener(app->keys(), [&](const KeyEvent& e) {
        keys.push_back(e.keyName + ":" + e.phase);
        return true;
    });
    std::vector<int> answers;
    app->alerts().show("Rate us", "Do you like it?", {"Not now", "Rate it"}, [&](int i) { answers.push_back(i); });
    // The 10 tells the two callbacks apart: the second alert's first button records 11.
    app->alerts().show("Second", "queued", {"OK"}, [&](int i) { answers.push_back(10 + i); });
    app->key({"m", "down"});
    app->key({"back", "down"});
    // The release belongs to the press that closed the first alert, so it must not answer the
    // second, which is open by now.
    app->key({"back", "up"});
    EXPECT_EQ(answers, (std::vector<int>{1}));
    EXPECT_EQ(app->alerts().current().title, "Second");
    app->key({"back", "down"});
    EXPECT_EQ(answers, (std::vector<int>{1, 11}));
    EXPECT_FALSE(app->alerts().isOpen());
    EXPECT_EQ(keys, (std::vector<std::string>{"m:down"})) << "the screen beneath never saw the back key";
    // With no alert left the same key reaches the listener, which shows it was listening all
    // along.
    app->key({"back", "down"});
    EXPECT_EQ(keys, (std::vector<std::string>{"m:down", "back:down"}));
}

}  // namespace
}  // namespace engine
