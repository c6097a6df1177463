// What the menu screens show: the music toggle carried from screen to
// screen, the pictures by language and device, the notice and the rating
// prompt.

#include <gtest/gtest.h>

#include "engine/display/find.h"
#include "game/pemlo_utils.h"
#include "game_fixture.h"
#include "lib/pemlo/appInfo/app_info.h"

namespace game {
namespace {

using testing::GameRun;

// The choice has to outlive scene changes in both directions. The tap pauses channel 7 and swaps
// the two buttons, and that must still hold two screens further on. Music is then turned on again
// at the deeper screen and must stay on after the back key, so a screen with its own copy of the
// state would fail here.
TEST(MenuMusicTest, TheToggleCarriesAcrossTheMenuScreens) {
    GameRun run;
    run.start();
    EXPECT_SCRIPT_PASSES(run, {
                                  "expect channel 7 playing",
                                  "expect channel 7 volume 0.5",
                                  "expect img_sound_btn visible",
                                  "tap img_sound_btn",
                                  "expect channel 7 paused",
                                  "expect img_sound_close_btn visible",
                                  "expect img_sound_btn hidden",
                                  "tap img_start_btn",
                                  "expect img_sound_close_btn visible",
                                  "tap img_l_card",
                                  "expect img_sound_close_btn visible",
                                  "expect channel 7 paused",
                                  "tap img_sound_close_btn",
                                  "expect channel 7 playing",
                                  "key back",
                                  "expect img_sound_btn visible",
                              });
}

// Silence has two causes that must be told apart. Volume 0 on a channel that still runs is raised
// to 0.5 on entering a menu screen; a paused channel means the music was turned off, and its
// volume stays 0.
TEST(MenuMusicTest, MenuScreensBringTheSilencedMusicBackUnlessItIsOff) {
    GameRun run;
    run.start();
    run.app->mixer().setVolume(7, 0);  // as Go leaves it
    run.app->scenes().gotoScene("Scene.Menu");
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(7), 0.5);
    // Paused and silenced together, so a screen that looked at the volume alone would bring it
    // back to 0.5 and fail.
    run.app->mixer().pause(7);
    run.app->mixer().setVolume(7, 0);
    run.app->scenes().gotoScene("Scene.Person", {{"data", 2}});
    EXPECT_DOUBLE_EQ(run.app->mixer().volume(7), 0);  // switched off: left alone
    EXPECT_TRUE(run.app->mixer().isPaused(7));
}

// Spanish has no artwork of its own here and takes the English set. Japanese has its own title,
// card and headlines but shares info_e.png, and it is the one row whose headline differs between
// data=1 and data=2.
TEST(ScreenPicturesTest, WordedArtworkFollowsTheLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* leftCardPressed;
        const char* headlineLevel1;
        const char* headlineLevel2;
        const char* info;
    };
    const Case cases[] = {
        {"zh-Hant", "Pic/Welcome/game_name_c.png", "Pic/Menu/ZH-Hant/level03_over.png",
         "Pic/Person/ZH-Hant/players_words.png", "Pic/Person/ZH-Hant/players_words.png", "Pic/Info/info.png"},
        {"zh-Hans", "Pic/Welcome/game_name_sc.png", "Pic/Menu/ZH-Hans/level03_sc_over.png",
         "Pic/Person/ZH-Hans/players_words_sc.png", "Pic/Person/ZH-Hans/players_words_sc.png", "Pic/Info/info_sc.png"},
        {"ja", "Pic/Welcome/game_name_ja.png", "Pic/Menu/JA/level03_ja_over.png",
         "Pic/Person/JA/players_words_2_ja.png", "Pic/Person/JA/players_words_ja.png", "Pic/Info/info_e.png"},
        {"es", "Pic/Welcome/game_name_e.png", "Pic/Menu/EN/level03_e_over.png", "Pic/Person/EN/players_words_e.png",
         "Pic/Person/EN/players_words_e.png", "Pic/Info/info_e.png"},
    };
    for (const Case& c : cases) {
        GameRun run({.language = c.language});
        run.start();
        EXPECT_SCRIPT_PASSES(run, {
                                      std::string("expect img_title image ") + c.title,
                                      "goto Scene.Menu",
                                      std::string("expect img_l_card_over image ") + c.leftCardPressed,
                                      "goto Scene.Person data=1",
                                      std::string("expect img_word image ") + c.headlineLevel1,
                                      "goto Scene.Person data=2",
                                      std::string("expect img_word image ") + c.headlineLevel2,
                                      "goto Scene.Info data1=2",
                                      std::string("expect img_word image ") + c.info,
                                  });
    }
}

// The model has to match as a whole: "iPad Pro" expects the same figures as "PC", so a check for
// names beginning with iPad would raise it too. On the plain iPad the board and headline sit 30
// higher, the buttons 38.4 and the cards 15.
TEST(ScreenPicturesTest, OnlyAnIPadGetsTheRaisedTop) {
    struct Case {
        const char* model;
        double boardY, headlineY, buttonsY, cardsY;
    };
    for (const Case& c : {Case{"iPad", 140, 155, 204.8, 689}, Case{"iPad Pro", 170, 185, 243.2, 704},
                          Case{"PC", 170, 185, 243.2, 704}}) {
        GameRun run({.model = c.model});
        run.start();
        run.app->scenes().gotoScene("Scene.Menu");
        // Gives the content y of the object's own origin, so offsets of its parents are counted
        // in. Without a shown object of that tag it returns -1, which no row expects, so the check
        // fails instead of reading through a null pointer.
        const auto y = [&](const char* tag) {
            auto o = engine::findTopmostShown(run.app->display().stagePtr(), tag);
            return o ? o->localToContent({0, 0}).y : -1.0;
        };
        EXPECT_NEAR(y("img_board"), c.boardY, 1e-6) << c.model;
        EXPECT_NEAR(y("img_word"), c.headlineY, 1e-6) << c.model;
        EXPECT_NEAR(y("img_info_btn"), c.buttonsY, 1e-6) << c.model;
        EXPECT_NEAR(y("img_sound_btn"), c.buttonsY, 1e-6) << c.model;
        EXPECT_NEAR(y("img_c_card"), c.cardsY, 1e-6) << c.model;
    }
}

// The answer arrives while the title is showing. The notice must be held back there, open on the
// first visit to the menu and, once answered, stay away on the second.
TEST(NoticeTest, ANoticeHeldAtTheFirstMenuVisitIsShownOnceARun) {
    GameRun run;
    run.start();
    // The background update asks the service; it answers with a notice.
    ASSERT_EQ(run.http->pendingUrls().size(), 1u);
    run.http->answer(run.http->pendingUrls()[0], 200,
                     R"({"error":"","q":12,"uid":34,"is_register":"N","ratingURL":"https://example.org/rate",)"
                     R"("notifyData":{"id":5,"message":"New fruit!","url":"https://example.org/news"}})");
    run.app->runFrame();
    EXPECT_SCRIPT_PASSES(run, {"expect alert none", "tap img_start_btn", "expect alert System Message", "alert 1",
                               "key back", "tap img_start_btn", "expect alert none"});
}

// Here the first menu visit is over before the answer comes. The second visit must stay quiet, so
// the first one uses up the chance to show a notice even when there was nothing to show.
TEST(NoticeTest, ANoticeThatArrivesAfterTheFirstVisitWaitsForTheNextRun) {
    GameRun run;
    run.start();
    run.script({"tap img_start_btn"});
    run.http->answer(
        run.http->pendingUrls()[0], 200,
        R"({"error":"","q":12,"uid":34,"notifyData":{"id":5,"message":"Late","url":"https://example.org"}})");
    run.app->runFrame();
    EXPECT_SCRIPT_PASSES(run, {"key back", "tap img_start_btn", "expect alert none"});
}

// A run on Android whose installation has been launched `launches` times.
std::unique_ptr<GameRun> androidRun(const std::string& documents, int launches) {
    // Each round builds a new run on the same documents folder, which carries the launch count on.
    // The last run is handed back still open. A folder used before adds up: two launches, then one
    // more, make the third. With 0 launches the result is null.
    std::unique_ptr<GameRun> run;
    for (int i = 0; i < launches; ++i) {
        run = std::make_unique<GameRun>(testing::RunSetup{.platform = "Android", .documents = documents});
        run->start();
        // The earlier run must be finished here, because the next round builds its successor
        // before the assignment destroys the old one.
        if (i + 1 < launches) run->app->finish();
    }
    return run;
}

TEST(RatingPromptTest, AsksFromTheThirdLaunchOnAndKeepsTheAnswer) {
    const std::string documents = engine::testing::freshDocumentsFolder();
    auto second = androidRun(documents, 2);
    EXPECT_FALSE(second->app->alerts().isOpen());
    second->app->finish();

    auto third = androidRun(documents, 1);
    EXPECT_EQ(lib::pemlo::AppInfo::launchTimes(), 3);
    // Buttons count from 1, so "alert 1" is "Not now". That closes the prompt for the moment, and
    // returning to the title within the same run brings it up again.
    EXPECT_SCRIPT_PASSES(*third, {"expect alert PEMLO Company", "alert 1", "expect alert none", "tap img_start_btn",
                                  "key back", "expect alert PEMLO Company"});
    // This refers to the alert that is open now, so it is read before the next script answers it.
    const auto& asked = third->app->alerts().current();
    EXPECT_EQ(asked.message, "Do you like this game? Would you please give us a five-star rating?");
    EXPECT_EQ(asked.buttons, (std::vector<std::string>{"Not now", "Rate it now", "Don't remind me again"}));
    // "Rate it now" without a rating link stores the answer and opens nothing.
    EXPECT_SCRIPT_PASSES(*third, {"alert 2", "expect opened none"});
    // The stored false is what keeps the fourth launch quiet. The document is compared whole, so a
    // further key in it would fail here.
    EXPECT_EQ(third->app->system().readDocument("config.txt").value_or(""), R"({"is_rating_popout":false})");
    third->app->finish();

    auto fourth = androidRun(documents, 1);
    EXPECT_FALSE(fourth->app->alerts().isOpen());
}

// The prompt is open as soon as the third launch has started, before the service has answered. The
// link therefore has to be looked up when the button is pressed, not when the prompt opens.
TEST(RatingPromptTest, RateNowOpensTheServiceRatingLinkAndNeverAsksAgain) {
    const std::string documents = engine::testing::freshDocumentsFolder();
    auto run = androidRun(documents, 3);
    run->http->answer(run->http->pendingUrls()[0], 200,
                      R"({"error":"","q":1,"uid":2,"ratingURL":"https://example.org/rate"})");
    run->app->runFrame();
    EXPECT_SCRIPT_PASSES(*run, {"alert 2", "expect opened https://example.org/rate", "tap img_start_btn", "key back",
                                "expect alert none"});
}

// While the prompt is open the back key belongs to it: it counts as the first button, leaves the
// scene alone and requests no exit.
TEST(RatingPromptTest, TheBackKeyAnswersNotNowInsteadOfClosingTheGame) {
    auto run = androidRun(engine::testing::freshDocumentsFolder(), 3);
    EXPECT_SCRIPT_PASSES(*run,
                         {"expect alert PEMLO Company", "key back", "expect alert none", "expect scene Scene.Welcome"});
    EXPECT_FALSE(run->app->exitRequested());
    EXPECT_EQ(run->app->system().readDocument("config.txt").value_or(""), R"({"is_rating_popout":true})")
        << "not now: the prompt comes again";
    run->app->key({"back", "down"});
    EXPECT_TRUE(run->app->exitRequested()) << "with the prompt answered, back closes the game from the title";
}

TEST(RatingPromptTest, OtherPlatformsNeverAsk) {
    const std::string documents = engine::testing::freshDocumentsFolder();
    std::unique_ptr<GameRun> run;
    // Four launches go one past the third, where Android asks, and they share a folder so that the
    // count can build up.
    for (int i = 0; i < 4; ++i) {
        run = std::make_unique<GameRun>(testing::RunSetup{.platform = "iPhone OS", .documents = documents});
        run->start();
        EXPECT_FALSE(run->app->alerts().isOpen());
        run->app->finish();
    }
}

}  // namespace
}  // namespace game
