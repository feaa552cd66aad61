#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace ct {

class RealtimeController;

/// The game's clock, which the machine's date cannot move. It is anchored to a date once and then follows the time
/// since boot and the gaps that reboots left. Until it is set up, the readings are the machine's.
class TimeController : public Component, public SingleInstance<TimeController> {
public:
    /// The finder of a trusted date, which sits on the clock's node. Empty without a clock.
    static Ref<RealtimeController> Realtime();

    static DateTime GetLocalDateTimeFromRealTimeNow();
    static DateTime GetUTCDateTimeFromRealTimeNow();
    /// Now, in Unix seconds.
    static int64_t GetTimestampFromRealTime();
    static int64_t GetTimestampFromDateTime(const DateTime& dateTime);
    static DateTime GetLocalDateTimeFromTimestamp(double seconds);
    static DateTime GetUTCDateTimeFromTimestamp(double seconds);
    /// The last local midnight, and the next.
    static DateTime GetLocalTodayFromRealTime();
    static DateTime GetLocalNextDayTimeFromRealTime();
    /// Days since 1970.
    static int32_t GetTotalDaysTimestampFromRealTime_UTC();
    static int32_t GetTotalDaysTimestampFromTimestamp_UTC(int64_t timestamp);

    /// Sets the clock up from the saved document.
    void InitTimer(bool isForce);
    /// Anchors it anew: on the trusted date if there is one, else on the machine's.
    void ResetTimer();
    /// Notes the time in the document, by which the next start measures a reboot. The caller saves.
    void SaveLastTimer();

    // An offset for developers' tools. No reading applies it.
    void SetNewDateTime(const DateTime& dateTime);
    void SetAdditionalSeconds(int64_t seconds) { additionalSeconds = seconds; }
    int64_t GetAdditionalSeconds() const { return additionalSeconds; }

private:
    void OnCreated() override;
    void OnUpdate() override;

    int64_t additionalSeconds = 0;
    DateTime lastTimeGetDateTimeNow; // in UTC
    double lastRealtimeSinceStartup = 0;
    bool alreadyInitTimer = false;
    bool alreadyResetTimerWithRealTime = false;
};

} // namespace ct
