#pragma once

#include "data/enums/events.h"

namespace ct {

/// The times of an event, in Unix seconds. It opens as "coming soon" and closes with its rewarding phase.
struct EventPhases {
    int64_t Start = 0;
    int64_t End = 0;
    int32_t ComingSoonSeconds = 0;
    int32_t RewardingSeconds = 0;

    int64_t ActiveFrom() const;
    int64_t RewardingFrom() const;
    int64_t ActiveSeconds() const;
    EVENT_STATUS StatusAt(int64_t time) const;
};

} // namespace ct
