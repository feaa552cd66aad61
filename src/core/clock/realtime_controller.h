#pragma once

#include "engine/base/date_time.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace ct {

/// Finds a date that the player cannot set: the "date" header of a web server's reply.
class RealtimeController : public Component {
public:
    MEMBER_ENUM(MyState, Detect, Detecting, Detected);

    MyState MyStateRef = MyState::Detect;
    /// Asked in order. They come from the settings, and there may be none.
    std::vector<std::string> URLs;
    DateTime DateTimeDetected;

    bool IsVerified() const { return MyStateRef == MyState::Detected; }
    /// The trusted time, in ticks since 1970.
    int64_t RealTimeTicks() const;
    void SetRealTimeTicks(int64_t ticks);
    DateTime RealTimeLocalDateTime() const;

private:
    void OnCreated() override;
    void OnUpdate() override;
    Routine Detect();

    int64_t realTimeTicks = 0;
    double ticksSetAt = 0;
    double nextPassAt = 0;
};

} // namespace ct
