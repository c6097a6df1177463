// A choice setting takes only its own words: anything else read from the
// file (another word, another kind of value) falls back to its default.

#include "game/settings/setting_kinds.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace game {
namespace {

constexpr ChoiceSetting AGE{"ageBand", "5-6", {"3-4", "5-6", "7+"}};

TEST(SettingKinds, AChoiceTakesOnlyItsOwnWords) {
    const std::pair<nlohmann::json, std::optional<std::string>> cases[] = {
        {"7+", "7+"},       {"3-4", "3-4"},    {"8+", std::nullopt},
        {"", std::nullopt}, {7, std::nullopt}, {nullptr, std::nullopt},
    };
    for (const auto& [stored, taken] : cases) EXPECT_EQ(bounded(AGE, stored), taken) << stored.dump();

    engine::log::Capture capture;
    EXPECT_EQ(withinBounds(AGE, "9+", "in settings.json"), "5-6");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"SETTINGS: ageBand in settings.json is not one of \"3-4\", "
                                                         "\"5-6\", \"7+\"; \"5-6\" is used"}));
}

}  // namespace
}  // namespace game
