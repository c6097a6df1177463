/*
 * Checks the life cycle of scenes by having each one write its callbacks into a shared list, which
 * is then compared as a whole. The manager makes a scene from its factory on the first visit,
 * keeps it across switches and destroys it at shutdown.
 */
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// Holds the list by reference, so the tests declare it before the manager that owns the scenes.
struct Recorder : Scene {
    Recorder(std::string name, std::vector<std::string>& log, std::function<void(const SceneParams&)> onEnter = {})
        : name(std::move(name)), log(log), onEnter(std::move(onEnter)) {}
    void create() override { log.push_back(name + ".create"); }
    void enter(const SceneParams& p) override {
        // A missing parameter tests as false, so {"data", 2} is logged as "B.enter(2)" and no data
        // as plain "A.enter".
        log.push_back(name + ".enter" + (p.get("data") ? "(" + std::to_string(*p.get("data")) + ")" : ""));
        // Calling an empty std::function would throw, and most recorders have none.
        if (onEnter) onEnter(p);
    }
    void exit() override { log.push_back(name + ".exit"); }
    void destroy() override { log.push_back(name + ".destroy"); }
    std::string name;
    std::vector<std::string>& log;
    std::function<void(const SceneParams&)> onEnter;
};

TEST(SceneManagerTest, CreatesOnceEntersAndExitsOnEverySwitch) {
    std::vector<std::string> calls;
    SceneManager scenes;
    int made = 0;
    scenes.add("A", [&] {
        ++made;
        return std::make_unique<Recorder>("A", calls);
    });
    scenes.add("B", [&] { return std::make_unique<Recorder>("B", calls); });
    scenes.gotoScene("A");
    scenes.gotoScene("B", {{"data", 2}});
    scenes.gotoScene("A");
    // The state belongs to the manager, not to a scene, and can still be read after shutdown.
    scenes.state()["config"] = {{"k", true}};
    // Exits the current scene A, then destroys both; B was already left and gets no second exit.
    scenes.shutdown();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.create", "A.enter", "A.exit", "B.create", "B.enter(2)", "B.exit",
                                               "A.enter", "A.exit", "A.destroy", "B.destroy"}));
    EXPECT_TRUE(scenes.state()["config"]["k"].get<bool>());
}

TEST(SceneManagerTest, UnknownNamePrintsALineAndStays) {
    std::vector<std::string> calls;
    SceneManager scenes;
    scenes.add("A", [&] { return std::make_unique<Recorder>("A", calls); });
    scenes.gotoScene("A");
    // Starts after the first switch, so it holds only what the failed one prints.
    log::Capture capture;
    EXPECT_FALSE(scenes.gotoScene("Nowhere"));
    EXPECT_EQ(scenes.current(), "A");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"SCENE: no scene named 'Nowhere'; staying in 'A'"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"A.create", "A.enter"}));
}

TEST(SceneManagerTest, ASwitchAskedForDuringEnterHappensRightAfterIt) {
    std::vector<std::string> calls;
    SceneManager scenes;
    scenes.add("Bounce", [&] {
        return std::make_unique<Recorder>("Bounce", calls, [&](const SceneParams&) { scenes.gotoScene("Home"); });
    });
    scenes.add("Home", [&] { return std::make_unique<Recorder>("Home", calls); });
    scenes.gotoScene("Bounce");
    // The nested request has been carried out by the time the outer gotoScene() returns.
    EXPECT_EQ(scenes.current(), "Home");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Bounce.create", "Bounce.enter", "Bounce.exit", "Home.create", "Home.enter"}));
}

}  // namespace
}  // namespace engine
