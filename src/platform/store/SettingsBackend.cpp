/*
 * Formats the current UTC time to whole seconds, so calls within one second give equal stamps.
 */
#include "platform/store/SettingsBackend.h"

#include <ctime>

namespace kr {

std::string utcTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

}  // namespace kr
