#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A calendar day as a whole number: the days since 1 January 1970.
using DayNumber = int;

/// The day of a date written "2026-12-26"; nothing for any other text or a
/// date that does not exist.
std::optional<DayNumber> dayOfDate(std::string_view date);

/// The date of `day`, written "2026-12-26".
std::string dateOfDay(DayNumber day);

/// Says which day it is now.
using Today = std::function<DayNumber()>;

/// Today by the device's own calendar, read each time it is asked.
Today deviceToday();

}  // namespace game
