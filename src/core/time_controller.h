#pragma once

#include "engine/base/date_time.h"

namespace ct {

/// The game's clock.
class TimeController {
public:
    static int64_t GetTimestampFromRealTime() { return DateTime::UtcNow().ToUnixSeconds(); } // PENDING
};

} // namespace ct
