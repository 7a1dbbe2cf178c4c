/*
 * Splits the system's time into local calendar fields, then adds back the fraction of a second
 * that they drop.
 */
#include "platform/clock.h"

#include <ctime>

namespace pup {

DateTime SystemClock::Now() const {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec)
        .AddSeconds(now.tv_nsec * 1e-9);
}

}  // namespace pup
