// Script files for the scripted driver, run against a small screen with a
// picture, a label and a button. Lines that would write files (screenshot)
// are left out, and so is everything after the first 64 lines.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "engine/display/text.h"
#include "engine/script/script_runner.h"
#include "fuzz_app.h"

namespace {

class SmallScreen : public engine::Scene {
public:
    explicit SmallScreen(engine::App& app) : app_(app) {}
    void enter(const engine::SceneParams&) override {
        group_ = app_.display().newGroup();
        auto label = app_.display().newText(group_.get(), "Level");
        label->value = "lbl_title";
        auto go = app_.newButton(
            controls_, group_.get(),
            {"Pic/Person/go_btn.png", "Pic/Person/go_btn_over.png", {}, [this] { app_.scenes().gotoScene("Small"); }});
        go->setTag("img_go_btn");
        go->x = 480;
        go->y = 640;
        timers_.after(1000, [] {});
    }
    void exit() override {
        timers_.cancelAll();
        group_->removeSelf();
    }

private:
    engine::App& app_;
    engine::GroupPtr group_;
    engine::TimerSet timers_{app_.timers()};
    engine::ControlSet controls_{app_.controls(), app_.touches()};
};

constexpr std::size_t MAX_LINES = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fruitbears::fuzz::FuzzApp& fuzz = fruitbears::fuzz::fuzzApp();
    static const bool registered = [&] {
        fuzz.app->scenes().add("Small", [&] { return std::make_unique<SmallScreen>(*fuzz.app); });
        fuzz.app->scenes().gotoScene("Small");
        return true;
    }();
    (void)registered;
    engine::log::Capture quiet;
    std::istringstream in(fruitbears::fuzz::textOf(data, size));
    std::vector<std::string> lines;
    for (std::string line; lines.size() < MAX_LINES && std::getline(in, line);)
        if (line.find("screenshot") == std::string::npos) lines.push_back(line);
    engine::ScriptRunner(*fuzz.app).runLines(lines);
    return 0;
}
