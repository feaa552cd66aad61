/*
 * Turns the player's milestone score into progress, claimable rewards and a price, and chooses
 * which set of milestone rewards is in force. Required scores are steps from one milestone to the
 * next, so each threshold is a running sum over the live rows. The run saves the index of its set
 * and one entry per milestone with the claimed flags. Applying a set replaces the live milestone
 * table, which must happen before the entries are rebuilt or any threshold is read.
 */
#include "core/clock/time_controller.h"
#include "data/enums/progression.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "engine/base/numbers.h"
#include "events/leaderboard/event_ldb_instance.h"
#include "events/leaderboard/event_ldb_manager.h"
#include "platform/log.h"

namespace ct {

RowSpan<EventMilestoneRow> EventLDBInstance::Milestones() const
{
    return manager.LiveTables().Milestones;
}

int64_t EventLDBInstance::GetTotalRequiredMilestoneScore(int32_t currentID) const
{
    // With steps of 10, 20 and 30, milestone 2 needs 10 + 20 = 30. The sum saturates, so huge
    // steps cannot wrap round to a low threshold.
    int64_t total = 0;
    for (const EventMilestoneRow* row : Milestones()) {
        if (row->MilestoneID <= currentID)
            total = SaturatingAdd(total, row->RequiredScore);
    }
    return total;
}

int64_t EventLDBInstance::GetRemainScoreToFullMilestoneID(int32_t currentID) const
{
    const int64_t threshold = GetTotalRequiredMilestoneScore(currentID);
    // Adding the negated score is a subtraction that saturates. A threshold of 30 and a score of
    // 12 leave 18; a threshold already reached leaves 0.
    return threshold > GetMilestoneScore() ? SaturatingAdd(threshold, SaturatingMultiply(GetMilestoneScore(), -1)) : 0;
}

int32_t EventLDBInstance::GetDoingMilestoneID(bool& maxMilestone) const
{
    maxMilestone = false;
    const RowSpan<EventMilestoneRow> rows = Milestones();
    // With steps of 10, 20 and 30, a score of 10 passes the first threshold and stops below 30, so
    // milestone 2 is being done. A score of 60 passes all three: the id stays at 3 and
    // maxMilestone is set. Without rows the answer is 1 and the flag stays false.
    int32_t doing = 1;
    int64_t threshold = 0;
    for (const EventMilestoneRow* row : rows) {
        threshold = SaturatingAdd(threshold, row->RequiredScore);
        if (GetMilestoneScore() < threshold)
            return doing;
        if (doing < std::ssize(rows))
            ++doing;
        else
            maxMilestone = true;
    }
    return doing;
}

bool EventLDBInstance::IsScoreFullMilestone() const
{
    // The largest possible id takes in every row, so this is the threshold of the whole track.
    return GetMilestoneScore() >= GetTotalRequiredMilestoneScore(std::numeric_limits<int32_t>::max());
}

EventLDBMilestoneData* EventLDBInstance::MilestoneEntry(int32_t milestoneID) const
{
    const auto& entries = eventUserData->MilestoneList;
    // Ids count from 1 and index the saved list directly, so entries must stay in id order without
    // gaps.
    return milestoneID >= 1 && milestoneID <= std::ssize(entries) ? entries[milestoneID - 1].get() : nullptr;
}

bool EventLDBInstance::IsMilestoneClaimable(int32_t milestoneID, bool isFree) const
{
    return (isFree || IsAlreadyPurchasedEventPass()) && IsMileStoneClaimableSkipCheckPass(milestoneID, isFree);
}

bool EventLDBInstance::IsMileStoneClaimableSkipCheckPass(int32_t milestoneID, bool isFree) const
{
    const EventLDBMilestoneData* entry = MilestoneEntry(milestoneID);
    // The saved entries and the live table can differ in length, so the id has to fit both.
    return entry && milestoneID <= std::ssize(Milestones())
        && !(isFree ? entry->AlreadyClaimedFree : entry->AlreadyClaimedPremium)
        && GetMilestoneScore() >= GetTotalRequiredMilestoneScore(milestoneID);
}

bool EventLDBInstance::IsMilestoneAlreadyClaimed(int32_t milestoneID, bool isFree) const
{
    const EventLDBMilestoneData* entry = MilestoneEntry(milestoneID);
    // The premium flag counts only while the pass is owned; the free one stands alone.
    return entry
        && (isFree ? entry->AlreadyClaimedFree.Get() : IsAlreadyPurchasedEventPass() && entry->AlreadyClaimedPremium);
}

bool EventLDBInstance::IsMilestoneCompleted(int32_t milestoneID) const
{
    return IsMilestoneClaimable(milestoneID, true) || IsMilestoneAlreadyClaimed(milestoneID, true);
}

bool EventLDBInstance::HasRewardsToClaim() const
{
    return std::ranges::any_of(Milestones(), [this](const EventMilestoneRow* row) {
        return IsMilestoneClaimable(row->MilestoneID, false) || IsMilestoneClaimable(row->MilestoneID, true);
    });
}

void EventLDBInstance::ClaimItems(int32_t milestoneID, bool isFree)
{
    // This only sets the flag. It checks neither score nor pass, and an id without an entry is
    // ignored.
    if (EventLDBMilestoneData* entry = MilestoneEntry(milestoneID))
        (isFree ? entry->AlreadyClaimedFree : entry->AlreadyClaimedPremium) = true;
}

int64_t EventLDBInstance::PriceOfMilestone(int32_t milestoneID) const
{
    const EventLDBTables tables = manager.LiveTables();
    const int32_t scorePerDiamond = tables.Int("ConvertDiamondPerEventCurrency");
    // The division rounds down: 250 missing points at 100 per diamond cost 2, unless the minimum
    // is higher. A rate of 0 would divide by zero, so it yields the minimum price instead.
    return std::max<int64_t>(tables.Int("MinimumDiamondBuyMilestone"),
        scorePerDiamond == 0 ? 0 : GetRemainScoreToFullMilestoneID(milestoneID) / scorePerDiamond);
}

void EventLDBInstance::RestoreMilestoneRewards()
{
    EventLDBRun& run = *eventUserData;
    // A saved index means the set was chosen earlier. Only the tables are overridden again;
    // rebuilding the list would lose the claimed flags.
    if (run.MilestoneRewardsSetLastIndex > 0)
        return OverrideMilestoneConfig(run.MilestoneRewardsSetLastIndex);
    // A run without a set whose milestone score is still zero starts from everything scored so
    // far, including the cached part.
    if (run.MilestoneScore == 0)
        run.MilestoneScore = SaturatingAdd(run.Score.Get(), run.ScoreCached);
    // The first sets are those of the cities, in their order.
    const auto city = FindEnum<WorldMapRegionName>(UserData::WorldMapDataMain().CurrentMapName);
    // The enum value serves directly as the set's index, which counts from 1. An unknown map name
    // falls back to New York.
    SetNewMilestoneRewards(static_cast<int32_t>(city.value_or(WorldMapRegionName::NewYork)));
}

void EventLDBInstance::ResetNextMilestoneRewards()
{
    EventLDBRun& run = *eventUserData;
    run.MilestoneResetTimestampList.push_back(TimeController::GetTimestampFromRealTime());
    run.MilestoneScore = 0;
    const std::vector<EventLDBMilestoneSet>& sets = MilestoneConfigList();
    // The saved index counts from 1, so used as a position from 0 it already points at the
    // following set. From set 2 the search starts at sets[2], and a match there is stored as 3. If
    // no later set lists the current map, or none was chosen before, set 1 is used.
    for (int32_t later = run.MilestoneRewardsSetLastIndex; later > 0 && later < std::ssize(sets); ++later) {
        if (std::ranges::count(sets[later].RegionNameList, UserData::WorldMapDataMain().CurrentMapName) > 0)
            return SetNewMilestoneRewards(later + 1);
    }
    SetNewMilestoneRewards(1);
}

int32_t EventLDBInstance::GetRemainMilestoneResetTimes() const
{
    // Each reset adds one timestamp, so 5 sets and 2 resets leave 3.
    return static_cast<int32_t>(
        std::ssize(MilestoneConfigList()) - std::ssize(eventUserData->MilestoneResetTimestampList));
}

void EventLDBInstance::OverrideMilestoneConfig(int32_t milestoneSetIndex) const
{
    if (milestoneSetIndex < 1 || milestoneSetIndex > std::ssize(MilestoneConfigList()))
        return Log::Error("[OverrideMilestoneConfig] {} has no milestone set {}", GetEventName(), milestoneSetIndex);
    // The method is const for the instance, yet it changes the tables that every reader of
    // LiveTables sees.
    MilestoneConfigList()[milestoneSetIndex - 1].MilestoneConfig.OverrideData();
}

void EventLDBInstance::SetNewMilestoneRewards(int32_t milestoneSetIndex)
{
    eventUserData->MilestoneRewardsSetLastIndex = milestoneSetIndex;
    OverrideMilestoneConfig(milestoneSetIndex);
    // The override above must come first, because Milestones() reads the live table. Clearing the
    // list also drops the claimed flags of the previous set.
    eventUserData->MilestoneList.clear();
    for (const EventMilestoneRow* row : Milestones())
        eventUserData->MilestoneList.Add().MilestoneID = row->MilestoneID;
}

} // namespace ct
