/*
 * Turns the chosen age band into level timings; whatever a band leaves unset, such as the bomb's 7
 * seconds for "7+", keeps AgePace's default.
 */
#include "game/match/age_pace.h"

#include "game/settings/setting_list.h"

namespace game {

AgePace agePaceFor(const std::string& ageBand) {
    if (ageBand == "3-4")
        return {.robotTickMs = 1500, .robotSpeedUpUntilScore = 3, .bombSeconds = 10, .thiefStepMs = 750};
    if (ageBand == "7+") return {.robotTickMs = 800};
    return {};
}

AgePace agePaceOf(const Settings& settings) { return agePaceFor(settings.get(setting::AGE_BAND)); }

}  // namespace game
