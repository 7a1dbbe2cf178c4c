#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pup {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day as a wall clock shows them: no time zone, and every day has 24 hours.
// The default value is midnight of 1 January of the year 1, earlier than any real time.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Reads "2026-03-02 10:00:00". Empty for any other form and for a day or a time that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);
    // Writes the form that Parse reads.
    std::string ToString() const;

    int Year() const;
    int Month() const;  // 1 to 12
    int Day() const;    // 1 to 31
    int Hour() const;
    int Minute() const;
    int Second() const;
    Weekday DayOfWeek() const;
    // Midnight at the start of this day.
    DateTime Date() const;

    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddHours(double hours) const;
    [[nodiscard]] DateTime AddDays(int days) const;
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t microseconds = 0;  // since the default value
};

}  // namespace pup
