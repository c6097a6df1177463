/*
 * Converts between dates written as YYYY-MM-DD and day numbers counted from 1 January 1970, and
 * reads today's number from the device clock. daysFromCivil and civilFromDays are inverses, and
 * dayOfDate relies on that to refuse dates that do not exist.
 */
#include "game/progress/calendar.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace game {

namespace {

// The days from 1 January 1970 to a date of the proleptic Gregorian calendar,
// counted in the 400-year eras that repeat it exactly.
DayNumber daysFromCivil(int year, int month, int day) {
    // Years are counted from March, which puts the leap day last. 1 January 1970 becomes year
    // 1969: era 4, year 369 of it, day 306, so 4 * 146097 + 135080 - 719468 = 0.
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    int year, month, day;
};

CivilDate civilFromDays(DayNumber days) {
    days += 719468;
    // Division truncates towards zero, so negative values are shifted first to land in the era
    // below.
    const int era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = days - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth + (shiftedMonth < 10 ? 3 : -9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool digitsAt(std::string_view text, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

int numberAt(std::string_view text, std::size_t from, std::size_t count) {
    int n = 0;
    for (std::size_t i = from; i < from + count; ++i) n = n * 10 + (text[i] - '0');
    return n;
}

}  // namespace

std::optional<DayNumber> dayOfDate(std::string_view date) {
    // The length is tested first, which keeps the later indexing inside the text.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' || !digitsAt(date, 0, 4) || !digitsAt(date, 5, 2) ||
        !digitsAt(date, 8, 2))
        return std::nullopt;
    const CivilDate asked{numberAt(date, 0, 4), numberAt(date, 5, 2), numberAt(date, 8, 2)};
    if (asked.month < 1 || asked.month > 12 || asked.day < 1) return std::nullopt;
    const DayNumber day = daysFromCivil(asked.year, asked.month, asked.day);
    // A day past the month's end comes back as another date.
    const CivilDate back = civilFromDays(day);
    // "2023-02-30" comes back as 2 March and is refused.
    if (back.month != asked.month || back.day != asked.day) return std::nullopt;
    return day;
}

std::string dateOfDay(DayNumber day) {
    const CivilDate date = civilFromDays(day);
    char text[40];  // room for any int, so nothing is ever cut
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// The clock is read at each call of the returned function, so a run past midnight sees the new
// local day.
Today deviceToday() {
    return [] {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        localtime_r(&now, &local);
        return daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    };
}

}  // namespace game
