// When the stores deliver, and when their evening dishes are sold.
#pragma once

#include "data/content.h"
#include "platform/date_time.h"

namespace pup {

inline constexpr int kEveningHour = 18;
// What is on show is tested against the clock again after the first delay, and then once a period.
inline constexpr char kClockTestCall[] = "CheckTimeUnlock";
inline constexpr float kClockTestDelay = 1;
inline constexpr float kClockTestPeriod = 2;

// Every store opens on Sundays.
bool IsStoreOpen(const content::StoreDelivery& store, DateTime now);
bool IsDishSold(const content::MenuDelivery& dish, DateTime now);

}  // namespace pup
