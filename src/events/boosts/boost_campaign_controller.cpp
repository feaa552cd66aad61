/*
 * Keeps the boosters' start times and auto-play switches in the user data and answers how long
 * each still runs. No timer runs here: the remaining time is worked out from the stored start, the
 * table's duration and the current time whenever someone asks. The question can therefore change
 * state, since it clears a finished start and, through GetRemainSeconds, may spend an item to
 * renew the booster. IsBoosting, and with it the tip, cooking time and availability questions,
 * takes that same path.
 */
#include "events/boosts/boost_campaign_controller.h"

#include "config/boost_tables.h"
#include "core/clock/time_controller.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "data/boost_records.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/quests/main_game_progression_quest.h"

#include <algorithm>
#include <map>

namespace ct {

REGISTER_COMPONENT(BoostCampaignController, Component)

namespace {

// The table has to be loaded before this is called. A missing parameter throws, so a broken table
// is not mistaken for a booster with value 0.
template <class Table>
int32_t Param(std::string_view name)
{
    const BoostParamRow* row = Table::Instance->Index_ParamName.Find(name);
    if (!row)
        throw FaultError(fmt::format("a booster's table lacks {}", name));
    return row->ParamValue;
}

/// Kept, because the staff ask every frame.
const std::string& DetailKey(BoostType type, WorldMapType map)
{
    // The text is built once per pair of booster and map. It is also the key of the stored entry,
    // so changing its format would cut players off from boosters already running.
    static std::map<std::pair<BoostType, WorldMapType>, std::string> keys;
    std::string& key = keys[{type, map}];
    if (key.empty())
        key = fmt::format("{}_{}", type, map);
    return key;
}

// The type is written only when the entry is created; an existing entry is returned untouched.
template <class Entry>
Entry& EntryOf(RecordMap<Entry>& entries, std::string_view key, BoostType type)
{
    if (Entry* entry = entries.Find(key))
        return *entry;
    Entry& added = entries.GetOrAdd(key);
    added.BoostType = ToString(type);
    return added;
}

bool PayForRenewal(BoostType type, WorldMapType map)
{
    // On this map, owners of the skip-ads package renew without using an item.
    if (map == WorldMapType::EventLDBFake && UserData::SingleParams().AlreadyBoughtSkipAdsPackage)
        return true;
    UserResourceManager& resources = MainGame::UserResourceManager();
    // Renewal takes only items. Diamonds are not spent without a press.
    if (resources.GetResourceConsumableValue(ToString(type)) <= 0)
        return false;
    resources.Sub(ToString(type), 1);
    return true;
}

} // namespace

BoostDetailData& BoostCampaignController::GetBoostDetailData(BoostType type, WorldMapType map)
{
    return EntryOf(UserData::BoostCampaign().BoostDetailDict, DetailKey(type, map), type);
}

BoostGeneralData& BoostCampaignController::GetBoostGeneralData(BoostType type, WorldMapType)
{
    // The map is ignored and the key is the type alone, which is what makes auto-play one switch
    // for all maps.
    return EntryOf(UserData::BoostCampaign().BoostGeneralDict, ToString(type), type);
}

bool BoostCampaignController::IsActiveBoost(BoostType type, WorldMapType map)
{
    return GetBoostDetailData(type, map).LastBoostTimestamp > 0;
}

int32_t BoostCampaignController::GetAffectInSeconds(BoostType type)
{
    constexpr std::string_view kName = "AffectInSeconds";
    switch (type) {
    case BoostType::BoostStaffSkill: return Param<ConfigBoostCampaignActiveSkill>(kName);
    case BoostType::BoostTip: return Param<ConfigBoostCampaignTip>(kName);
    case BoostType::BoostCustomer: return Param<ConfigBoostCampaignCustomers>(kName);
    case BoostType::BoostNoDistraction: return Param<ConfigBoostCampaignNoDistraction>(kName);
    case BoostType::BoostCookingTime: return Param<ConfigBoostCampaignCookingTime>(kName);
    }
    // Reached only by a value outside the enum; a duration of 0 would make such a booster over at
    // once.
    return 0;
}

std::optional<int32_t> BoostCampaignController::GetEffectPercent(BoostType type)
{
    switch (type) {
    case BoostType::BoostTip: return Param<ConfigBoostCampaignTip>("ProfitPercent");
    case BoostType::BoostCustomer: return Param<ConfigBoostCampaignCustomers>("CUSTOMER_COME_FASTER");
    case BoostType::BoostCookingTime: return Param<ConfigBoostCampaignCookingTime>("DecreasePercent");
    default: return std::nullopt;
    }
}

int32_t BoostCampaignController::GetRemainSecondsFromBoost(BoostType type, WorldMapType map)
{
    Masked<int64_t>& started = GetBoostDetailData(type, map).LastBoostTimestamp;
    if (started <= 0)
        return -1;
    // Start plus duration minus now. Started at 1000 with 300 seconds, it gives 200 at 1100 and 0
    // at 1300.
    const int64_t remain
        = SaturatingAdd<int64_t>(started, GetAffectInSeconds(type) - TimeController::GetTimestampFromRealTime());
    // Clearing the start marks the booster as off. The call that notices the end returns 0 or
    // less, and later calls return -1.
    if (remain <= 0)
        started = 0;
    return Saturate<int32_t>(remain);
}

float BoostCampaignController::GetRemainSeconds(BoostType type, WorldMapType map, bool isCheckAutoPlay)
{
    // A booster that was not started is not renewed, even with auto-play on. Since the end clears
    // the start, auto-play gets one chance per run: if the renewal cannot be paid then, a later
    // item does not restart it.
    if (!IsActiveBoost(type, map))
        return -1;
    const int32_t remain = GetRemainSecondsFromBoost(type, map);
    // PayForRenewal stands last because it spends the item; every other condition has to hold
    // before it is called.
    if (remain > 0 || !isCheckAutoPlay || !IsAutoPlay(type, map) || !PayForRenewal(type, map))
        return static_cast<float>(remain);
    // The new run counts from now, not from the old end, so time spent with the game closed is not
    // charged against it.
    ActiveBoost(type, map);
    CountUse();
    AnalyticsLogTracking::TrackingBoostCampaignUsing(ToString(type), "autoplay");
    return static_cast<float>(GetRemainSecondsFromBoost(type, map));
}

bool BoostCampaignController::IsAutoPlay(BoostType type, WorldMapType map)
{
    return GetBoostGeneralData(type, map).IsAutoPlay;
}

void BoostCampaignController::SetAutoPlay(bool isAutoPlay, BoostType type, WorldMapType map)
{
    GetBoostGeneralData(type, map).IsAutoPlay = isAutoPlay;
}

void BoostCampaignController::ActiveBoost(BoostType type, WorldMapType map)
{
    GetBoostDetailData(type, map).LastBoostTimestamp = TimeController::GetTimestampFromRealTime();
}

void BoostCampaignController::CountUse()
{
    MainGame::DailyQuest().AddDailyQuestCounter(DAILY_QUEST_CODE::USE_BOOSTER, 1);
    MainGame::ProgressionQuest().AddProgressionQuestCounter(PROGRESS_QUEST_CODE::USE_BOOSTER, 1);
    EventLDBBeginnerManager::AddQuestToLiveEvent(EVENT_LDB_BEGINNER_QUEST_CODE::USE_BOOSTER, 1);
}

bool BoostCampaignController::CanActiveBoost(WorldMapType map)
{
    UserResourceManager& resources = MainGame::UserResourceManager();
    // IsBoosting may renew a booster on auto-play here, and that booster then counts as running.
    // The enum member's name doubles as the name of its item.
    return std::ranges::any_of(EnumTable::Of<BoostType>().Members(), [&](const EnumTable::Member& kind) {
        return !IsBoosting(static_cast<BoostType>(kind.value), map)
            && (resources.GetResourceConsumableValue(kind.name) > 0
                || resources.GetResourceConsumableValue(RESOURCE_CONSUMABLES::Diamond)
                    >= MainGame::SingleParams().DiamondsPerBooster());
    });
}

int64_t BoostCampaignController::GetTip(int64_t profit, WorldMapType map)
{
    if (!IsBoosting(BoostType::BoostTip, map))
        return 0;
    // Gives only the extra share, rounded down for a positive profit: 250 at 15 percent is 3750 /
    // 100, so 37. Multiplying first keeps small profits from being lost, and saturation stops a
    // huge one from wrapping.
    return SaturatingMultiply<int64_t>(profit, *GetEffectPercent(BoostType::BoostTip)) / 100;
}

float BoostCampaignController::GetNewCookTime(float cookTime, WorldMapType map)
{
    if (!IsBoosting(BoostType::BoostCookingTime, map))
        return 0;
    // Dividing by -100 turns the percentage into a cut: 10 seconds at 20 percent is 10 - 2, so 8.
    // The 0 above means that the booster is off, so callers must not take it for a cooking time.
    return cookTime + static_cast<float>(*GetEffectPercent(BoostType::BoostCookingTime)) * cookTime / -100;
}

} // namespace ct
