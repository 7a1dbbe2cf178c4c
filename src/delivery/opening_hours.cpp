/*
 * Answers from the given time alone whether a store or a dish is available.
 */
#include "delivery/opening_hours.h"

#include <algorithm>

namespace pup {

bool IsStoreOpen(const content::StoreDelivery& store, DateTime now) {
    // Indexed by Weekday, so the order matters.
    constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const Weekday today = now.DayOfWeek();
    if (today == Weekday::Sunday || store.openDay.empty()) return true;
    return std::ranges::find(store.openDay, kDayNames[static_cast<int>(today)]) != store.openDay.end();
}

bool IsDishSold(const content::MenuDelivery& dish, DateTime now) {
    // Special dishes sell from 18:00 until midnight; at 17:59 they don't.
    return !dish.specialUnlock || now.Hour() >= kEveningHour;
}

}  // namespace pup
