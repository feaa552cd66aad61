/*
 * Cuts an event's span into phases with saturating sums, each boundary second belonging to the
 * phase it opens. Start 100, End 200, 10 seconds of coming soon and 20 of rewarding make it active
 * from 110 to 179.
 */
#include "events/event_phases.h"

#include "engine/base/numbers.h"

namespace ct {

int64_t EventPhases::ActiveFrom() const
{
    return SaturatingAdd(Start, ComingSoonSeconds);
}

int64_t EventPhases::RewardingFrom() const
{
    return SaturatingAdd(End, -int64_t{RewardingSeconds});
}

int64_t EventPhases::ActiveSeconds() const
{
    return SaturatingAdd(RewardingFrom(), SaturatingMultiply(ActiveFrom(), -1));
}

EVENT_STATUS EventPhases::StatusAt(int64_t time) const
{
    using enum EVENT_STATUS;
    if (time < Start)
        return EVENT_NOT_START;
    if (time < ActiveFrom())
        return EVENT_COMING_SOON;
    if (time < RewardingFrom())
        return EVENT_ACTIVATING;
    return time < End ? EVENT_REWARDING : EVENT_EXPIRED;
}

} // namespace ct
