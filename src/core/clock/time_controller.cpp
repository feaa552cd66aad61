/*
 * Computes the game's date from the anchor in TimeData, the seconds since boot and the recorded
 * reboot gaps. InitTimer does this once and keeps the result beside Time::Real(), and the static
 * readings count on from that pair. SaveLastTimer leaves a date and a boot time in the document,
 * which the next InitTimer compares with the machine's to find a reboot. OnUpdate asks for one
 * reset when RealtimeController has a verified date.
 */
#include "core/clock/time_controller.h"

#include "common/g_utils.h"
#include "core/clock/realtime_controller.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "framework/local_save_game.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace ct {

REGISTER_COMPONENT(TimeController, Component)

namespace {

/// The boot during which the stored document was written.
constexpr std::string_view kBootIdKey = "clock_boot_id";

int64_t BootSeconds()
{
    return Saturate<int64_t>(platform::Current().clock->SecondsSinceBoot());
}

bool HasBootIdChanged()
{
    const std::string stored = platform::Current().preferences->Plain().GetString(kBootIdKey);
    const std::string current = platform::Current().clock->BootId();
    // An id missing on either side counts as unchanged, which leaves the decision to the
    // comparison of boot seconds in InitTimer.
    return !stored.empty() && !current.empty() && stored != current;
}

void StoreBootId()
{
    platform::Current().preferences->Plain().SetString(kBootIdKey, platform::Current().clock->BootId());
}

bool HasTrustedDate()
{
    const Ref<RealtimeController> realtime = TimeController::Realtime();
    return realtime && realtime->IsVerified();
}

/// Only the machine's date can tell how long it was switched off.
void RecordReboot(TimeData& data, int64_t boot)
{
    const double sinceSave = DateTime::UtcNow().SecondsSince(data.LastSavedDateTime);
    // Time since the save that the current boot doesn't cover. With 100 seconds since the save and
    // 40 since boot, 60 are missing.
    const double missing = sinceSave - static_cast<double>(boot);
    const int64_t lastTick = data.LastSavedTickFromSystem;
    if (sinceSave < 0) {
        Log::Warning("Du hanh nguoc thoi gian");
    } else if (sinceSave == 0) {
        Log::Warning("Dung thoi gian, khong can lam gi het");
    } else if (missing > 0) {
        // The entry includes the last saved tick, because the boot counter restarted from zero.
        // With a last tick of 5000 and 60 missing seconds it is 5060.
        data.TimeSystemRestartDeviceList.push_back(SaturatingAdd(lastTick, Saturate<int64_t>(missing)));
    } else {
        Log::Warning("Delta Time bi am la loi roi: missingSeconds = {0}; lastSavedTick = {1}; "
                     "currentTickFromSystem= {2}",
            missing, lastTick, boot);
    }
}

DateTime DateTimeFromSavedSeconds(const TimeData& data, int64_t boot)
{
    // With an anchor at 1000, a gap of 5060 and 40 seconds since boot, this gives 40 - 1000 + 5060
    // = 4100: the 4000 seconds up to the save and the 100 after it.
    double seconds = static_cast<double>(boot) - static_cast<double>(data.FirstGetTimeSystem);
    for (const int64_t gap : data.TimeSystemRestartDeviceList)
        seconds += static_cast<double>(gap);
    return data.FirstCheckDateTime.ToUtc().AddSeconds(seconds);
}

DateTime Epoch()
{
    return DateTime::FromUnixSeconds(0, DateTimeKind::Utc);
}

} // namespace

void TimeController::OnCreated()
{
    // Realtime() searches the node of Instance, so this component has to become the instance
    // first.
    if (BecomeInstance() && !Realtime())
        GetNode()->Add<RealtimeController>();
}

void TimeController::OnUpdate()
{
    const bool isHubReady = MainGame::Instance && MainGame::Instance->IsAlreadyInit;
    if (!alreadyInitTimer || alreadyResetTimerWithRealTime || !isHubReady || !HasTrustedDate())
        return;
    // Limits the reset to one for the life of this component, even though the date stays verified.
    alreadyResetTimerWithRealTime = true;
    MainGame::Utils().ResetTimerAndRefreshCounters();
}

Ref<RealtimeController> TimeController::Realtime()
{
    return Instance ? Instance->Get<RealtimeController>() : nullptr;
}

void TimeController::InitTimer(bool isForce)
{
    if (alreadyInitTimer && !isForce)
        return;

    TimeData& data = UserData::TimeData();
    const int64_t boot = BootSeconds();
    // Zero means that there is no anchor yet, either on a first start or after ResetTimer. The
    // date and the boot seconds are taken together, as later readings rely on their matching.
    if (data.FirstGetTimeSystem == 0) {
        data.FirstCheckDateTime = HasTrustedDate() ? Realtime()->RealTimeLocalDateTime() : DateTime::Now();
        data.FirstGetTimeSystem = boot;
    }

    // Once this run has counted a reboot, the stored id is stale until the next save.
    const bool isNewBoot = boot < data.LastSavedTickFromSystem || (!alreadyInitTimer && HasBootIdChanged());
    // With no earlier save there is nothing to measure a reboot against, so none is recorded.
    if (data.LastSavedTickFromSystem == 0)
        data.LastSavedTickFromSystem = boot;
    else if (isNewBoot)
        RecordReboot(data, boot);
    else
        Log::Info("Khong bi restart may");

    // Stored without the document that holds the gap, or the other way round, the id would lose or double a reboot.
    if (!alreadyInitTimer && LocalSaveGame::Instance)
        LocalSaveGame::Instance->Saving.Connect(this, StoreBootId);

    // Set only after the checks above, which need to know whether this is the first run: a forced
    // run must not connect StoreBootId again.
    alreadyInitTimer = true;
    lastTimeGetDateTimeNow = DateTimeFromSavedSeconds(data, boot);
    lastRealtimeSinceStartup = Time::Real();
    // Comes last because it does nothing until the flag is set, and it stores a reading based on
    // the two values just assigned.
    SaveLastTimer();
}

void TimeController::ResetTimer()
{
    TimeData& data = UserData::TimeData();
    data.FirstGetTimeSystem = 0;
    data.LastSavedTickFromSystem = 0;
    // The gaps belong to the old anchor. Kept, they would be added to the new date and push the
    // clock ahead.
    data.TimeSystemRestartDeviceList.clear();
    InitTimer(true);
}

void TimeController::SaveLastTimer()
{
    // Before the clock is set up, these two still hold the reboot that it has to measure.
    if (!alreadyInitTimer)
        return;
    TimeData& data = UserData::TimeData();
    data.LastSavedDateTime = data.LastSavedTickFromSystem != 0 ? GetLocalDateTimeFromRealTimeNow() : DateTime::Now();
    data.LastSavedTickFromSystem = BootSeconds();
}

void TimeController::SetNewDateTime(const DateTime& dateTime)
{
    // The offset is held to the range of int32_t, about 68 years either way.
    additionalSeconds = Saturate<int32_t>(dateTime.SecondsSince(GetUTCDateTimeFromRealTimeNow()));
}

DateTime TimeController::GetUTCDateTimeFromRealTimeNow()
{
    const TimeController* clock = Instance;
    if (!clock || !clock->alreadyInitTimer)
        return DateTime::UtcNow();
    return clock->lastTimeGetDateTimeNow.AddSeconds(Time::Real() - clock->lastRealtimeSinceStartup);
}

DateTime TimeController::GetLocalDateTimeFromRealTimeNow()
{
    return GetUTCDateTimeFromRealTimeNow().ToLocal();
}

int64_t TimeController::GetTimestampFromRealTime()
{
    return GetTimestampFromDateTime(GetUTCDateTimeFromRealTimeNow());
}

int64_t TimeController::GetTimestampFromDateTime(const DateTime& dateTime)
{
    // Converted to UTC first, as the epoch is in UTC. Part seconds are cut toward zero, so 1.9
    // seconds after the epoch gives 1.
    return (dateTime.ToUtc().Ticks() - Epoch().Ticks()) / DateTime::kTicksPerSecond;
}

DateTime TimeController::GetLocalDateTimeFromTimestamp(double seconds)
{
    return GetUTCDateTimeFromTimestamp(seconds).ToLocal();
}

DateTime TimeController::GetUTCDateTimeFromTimestamp(double seconds)
{
    return Epoch().AddSeconds(seconds);
}

DateTime TimeController::GetLocalTodayFromRealTime()
{
    return GetLocalDateTimeFromRealTimeNow().Date();
}

DateTime TimeController::GetLocalNextDayTimeFromRealTime()
{
    // The day is added before the time is cut off, so 23:30 on 31 March gives 00:00 on 1 April.
    return GetLocalDateTimeFromRealTimeNow().AddDays(1).Date();
}

int32_t TimeController::GetTotalDaysTimestampFromRealTime_UTC()
{
    return GUtils::GetNDay();
}

int32_t TimeController::GetTotalDaysTimestampFromTimestamp_UTC(int64_t timestamp)
{
    return GUtils::GetNDay(timestamp);
}

} // namespace ct
