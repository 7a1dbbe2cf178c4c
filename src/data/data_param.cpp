/*
 * Turns a number of seconds into clock text. Both formatters first split it through Span, so they
 * share its rounding and limits.
 */
#include "data/data_param.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace pup {
namespace {

constexpr int kHoursPerDay = 24;

// Rounded to the millisecond. A countdown that has run out shows as zero.
std::chrono::hh_mm_ss<std::chrono::milliseconds> Span(double seconds) {
    // Keeps the milliseconds well inside 64 bits.
    constexpr double kLongest = 1e12;
    return std::chrono::hh_mm_ss(std::chrono::milliseconds(std::llround(std::clamp(seconds, 0.0, kLongest) * 1000)));
}

}  // namespace

std::string DataParam::ConverTimeToString(double seconds, bool keepHours) {
    const auto span = Span(seconds);
    // Hours from Span run past 24, so 93,784 seconds is 26 hours, shown as "01:02:03:04" with
    // `keepHours`.
    const auto days = span.hours().count() / kHoursPerDay;
    const auto hours = span.hours().count() % kHoursPerDay;
    std::string text;
    if (days > 0) text += fmt::format("{:02}:", days);
    if (keepHours && (hours > 0 || days == 0)) text += fmt::format("{:02}:", hours);
    return text + fmt::format("{:02}:{:02}", span.minutes().count(), span.seconds().count());
}

std::string DataParam::ConvertTime(double seconds, TimeFormat format) {
    // Indexed by TimeFormat, so both must keep the same order. Days are not split off: 90,000
    // seconds gives "25h:00m".
    static constexpr const char* formatTime[] = {" {1:02}m:{2:02}s", "{0:02} : {1:02} : {2:02}", "{0:02}h:{1:02}m"};
    const auto span = Span(seconds);
    return fmt::format(fmt::runtime(formatTime[static_cast<int>(format)]), span.hours().count(), span.minutes().count(),
                       span.seconds().count());
}

}  // namespace pup
