/*
 * Keeps a moment as a single count of microseconds and works out the calendar fields from it on
 * demand. DayOf and TimeOfDay split the count into a day and the time within it, and the getters
 * build on these two. Sums and differences work on the count itself, so they carry over months and
 * years unaided.
 */
#include "platform/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace pup {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kSecondsInHour = kHour / kSecond;
constexpr chrono::local_days kFirstDay{chrono::year{1} / 1 / 1};

// Rounds down, not towards zero, so that a count of -1 falls on the day before the first.
chrono::local_days DayOf(int64_t microseconds) {
    return kFirstDay + chrono::floor<chrono::days>(chrono::microseconds(microseconds));
}

int64_t TimeOfDay(int64_t microseconds) {
    // The remainder of a negative count is negative; adding a day mends it. -1 becomes the last
    // microsecond of a day, and the outer remainder brings the other counts back below kDay.
    return (microseconds % kDay + kDay) % kDay;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::local_days date{chrono::year{year} / month / day};
    // Fields too large carry over: hour 25 gives 01:00 on the next day.
    microseconds = (date - kFirstDay).count() * kDay + hour * kHour + minute * kMinute + second * kSecond;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year, month, day, hour, minute, second;
    const int fields =
        std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    // The month is checked before the constructor sees it, as chrono defines no date for month 13,
    // while day 30 of February merely becomes a day in March.
    if (fields != 6 || year < 1 || month < 1 || month > 12) return std::nullopt;
    // A field out of range rolls over into the next one, and so does not read back the same.
    const DateTime parsed(year, month, day, hour, minute, second);
    // This also refuses trailing text and missing zeros, as in "2026-3-2 10:00:00", which sscanf
    // lets through.
    if (parsed.ToString() != text) return std::nullopt;
    return parsed;
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return int{chrono::year_month_day(DayOf(microseconds)).year()};
}

int DateTime::Month() const {
    return unsigned{chrono::year_month_day(DayOf(microseconds)).month()};
}

int DateTime::Day() const {
    return unsigned{chrono::year_month_day(DayOf(microseconds)).day()};
}

int DateTime::Hour() const {
    return TimeOfDay(microseconds) / kHour;
}

int DateTime::Minute() const {
    return TimeOfDay(microseconds) % kHour / kMinute;
}

int DateTime::Second() const {
    return TimeOfDay(microseconds) % kMinute / kSecond;
}

Weekday DateTime::DayOfWeek() const {
    // Both count from Sunday as 0, so the order of Weekday's values matters.
    return static_cast<Weekday>(chrono::weekday(DayOf(microseconds)).c_encoding());
}

DateTime DateTime::Date() const {
    DateTime midnight = *this;
    midnight.microseconds -= TimeOfDay(microseconds);
    return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime later = *this;
    // Rounds to the nearest microsecond: 1.5 adds 1,500,000.
    later.microseconds += std::llround(seconds * kSecond);
    return later;
}

DateTime DateTime::AddHours(double hours) const {
    return AddSeconds(hours * kSecondsInHour);
}

DateTime DateTime::AddDays(int days) const {
    return AddHours(24.0 * days);
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(microseconds - earlier.microseconds) / kSecond;
}

}  // namespace pup
