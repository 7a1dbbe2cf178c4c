#include "platform/date_time.h"

#include <gtest/gtest.h>

namespace pup {
namespace {

TEST(DateTime, ArithmeticCrossesDaysMonthsAndYears) {
    const struct {
        const char* from;
        double seconds;
        const char* to;
        Weekday weekday;
    } cases[] = {
        {"2026-03-02 10:00:00", 0.9, "2026-03-02 10:00:00", Weekday::Monday},
        {"2026-03-01 00:00:00", -1, "2026-02-28 23:59:59", Weekday::Saturday},
        {"2028-02-28 18:00:00", 6 * 3600, "2028-02-29 00:00:00", Weekday::Tuesday},
        {"2028-12-30 23:59:59", 1, "2028-12-31 00:00:00", Weekday::Sunday},
        {"2026-12-31 23:30:00", 3600, "2027-01-01 00:30:00", Weekday::Friday},
    };
    for (const auto& [from, seconds, to, weekday] : cases) {
        const DateTime start = DateTime::Parse(from).value();
        const DateTime end = start.AddSeconds(seconds);
        EXPECT_EQ(end.ToString(), to);
        EXPECT_EQ(end.DayOfWeek(), weekday) << to;
        EXPECT_DOUBLE_EQ(end.SecondsSince(start), seconds);
        EXPECT_EQ(end.Date(), DateTime(end.Year(), end.Month(), end.Day()));
    }
    EXPECT_EQ(DateTime(2026, 1, 31, 9).AddDays(29).AddHours(0.5), DateTime(2026, 3, 1, 9, 30));
}

TEST(DateTime, ParseRefusesWhatIsNoTime) {
    for (const char* text : {"", "noon", "2026-03-02", "2026-02-29 10:00:00", "2026-13-01 10:00:00",
                             "2026-03-02 24:00:00", "2026-03-02 10:00:00 pm", "2026-03-00 10:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace pup
