/*
 * Checks in one table how DataParam turns seconds into countdown text, from negative input to more
 * than a day.
 */
#include "data/data_param.h"

#include <gtest/gtest.h>

namespace pup {
namespace {

TEST(DataParam, FormatsCountdowns) {
    using enum DataParam::TimeFormat;
    // 7384 is 2 hours, 3 minutes and 4 seconds. ConverTimeToString cuts off the .9, while
    // ConvertTime takes 59.9996 for a full minute and leaves 100000 as 27 hours.
    const std::pair<std::string, std::string> cases[] = {
        {DataParam::ConverTimeToString(7384, true), "02:03:04"},
        {DataParam::ConverTimeToString(7384.9, false), "03:04"},
        {DataParam::ConverTimeToString(187, true), "00:03:07"},
        {DataParam::ConverTimeToString(86400, true), "01:00:00"},
        {DataParam::ConverTimeToString(90061, true), "01:01:01:01"},
        {DataParam::ConverTimeToString(-3, false), "00:00"},
        {DataParam::ConvertTime(3725, MinutesSeconds), " 02m:05s"},
        {DataParam::ConvertTime(3725, HoursMinutesSeconds), "01 : 02 : 05"},
        {DataParam::ConvertTime(59.9996, HoursMinutesSeconds), "00 : 01 : 00"},
        {DataParam::ConvertTime(100000, HoursMinutes), "27h:46m"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

}  // namespace
}  // namespace pup
