/*
 * Turns the switch scan settings into extra waiting time, as milliseconds or ticks.
 */
#include "game/match/switch_grace.h"

#include <cmath>

#include "game/settings/setting_list.h"

namespace game {

double switchGraceMs(const Settings* settings, int stops) {
    if (!settings || !settings->get(setting::SWITCH_MODE)) return 0;
    return double(stops) * settings->get(setting::SCAN_INTERVAL);
}

int switchGraceTicks(const Settings* settings, int stops, double tickMs) {
    // Rounding up avoids a short wait: 2500 ms in 1000 ms ticks gives 3.
    return int(std::ceil(switchGraceMs(settings, stops) / tickMs));
}

}  // namespace game
