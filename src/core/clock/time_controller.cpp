#include "core/clock/time_controller.h"

namespace ct {

int64_t TimeController::GetTimestampFromRealTime()
{
    return DateTime::UtcNow().ToUnixSeconds(); // PENDING
}

} // namespace ct
