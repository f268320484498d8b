/*
 * Breaks the current time down into the weekday, month and day of local time.
 */
#include "platform/clock.h"

#include <ctime>

namespace vorlane {

Date DeviceClock::today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_wday, local.tm_mon, local.tm_mday};
}

}  // namespace vorlane
