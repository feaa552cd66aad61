/*
 * Answers questions about one saved pass and changes its record in place, reading targets from the
 * live config tables. Quest progress raises the counter of the current milestone and then moves
 * the current id up. A reward can be claimed when its milestone is not beyond that id, the counter
 * meets the target and the reward is untaken. Claiming only sets flags, and finishing stamps an
 * end time and marks the record as expired. Without a record nothing can be claimed and nothing
 * changes.
 */
#include "events/beginner_pass/event_beginner_instance.h"

#include "config/event_tables.h"
#include "core/clock/time_controller.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "framework/enum_helpers.h"

#include <algorithm>

namespace ct {

namespace {

const EventParamRow* Param(std::string_view param)
{
    const auto& params = EventBeginnerSingleParamsConfig::Instance;
    // Null both when the table is not loaded and when it lacks the name, so each caller brings its
    // own default.
    return params ? params->Index_Param.Find(param) : nullptr;
}

int32_t MilestoneCount()
{
    const auto& milestones = EventBeginnerConfig::Instance;
    return milestones ? static_cast<int32_t>(milestones->dataArray().size()) : 0;
}

int64_t Now()
{
    return TimeController::GetTimestampFromRealTime();
}

} // namespace

EventBeginnerInstance::EventBeginnerInstance(std::shared_ptr<EventBeginnerDataV2> record)
    : currentEventData(std::move(record))
{
}

std::string EventBeginnerInstance::GetEventName() const
{
    const EventParamRow* row = Param("EventName");
    return row ? row->ValueString : "";
}

EventBeginnerMilestoneDataV2* EventBeginnerInstance::GetMilestoneDataFromID(int32_t milestoneID) const
{
    if (!currentEventData || milestoneID < 1
        || milestoneID > static_cast<int32_t>(currentEventData->MilestoneList.size()))
        return nullptr;
    // Ids count from 1 and the list from 0, so id 3 reads element 2. Only the position counts; the
    // entry's own MilestoneID is not compared.
    return currentEventData->MilestoneList[milestoneID - 1].get();
}

bool EventBeginnerInstance::IsDoingDoneAllQuest() const
{
    // The current id ends one past the last milestone: with 10 milestones it stops at 11, and 11 >
    // 10.
    return GetDoingMilestoneID() > MilestoneCount();
}

int64_t EventBeginnerInstance::GetRemainSeconds() const
{
    if (!currentEventData)
        return -1;
    const EventParamRow* total = Param("TotalTimeInSecs");
    // A start at 1000 with a total of 500 leaves 300 at time 1200 and -100 at 1600. Without the
    // row the total is 0.
    return currentEventData->EventStartTimestamp + (total ? total->ValueInt : 0) - Now();
}

const EventBeginnerConfigLibData* EventBeginnerInstance::RowOf(int32_t milestoneID)
{
    const auto& milestones = EventBeginnerConfig::Instance;
    return milestones ? milestones->Index_MilestoneID.Find(milestoneID) : nullptr;
}

// Tests only the place in the ladder: neither beyond the current milestone nor beyond the table.
// Counter and claimed flags are left to the callers.
bool EventBeginnerInstance::PassesClaimGates(int32_t milestoneID) const
{
    // Ids below 1 have no entry, and would otherwise pass the test against the doing milestone.
    return currentEventData && milestoneID >= 1 && milestoneID <= currentEventData->DoingMilestoneID
        && milestoneID <= MilestoneCount();
}

bool EventBeginnerInstance::CanClaimRewards(int32_t milestoneID, bool isFree) const
{
    if (!PassesClaimGates(milestoneID))
        return false;
    const EventBeginnerMilestoneDataV2* entry = GetMilestoneDataFromID(milestoneID);
    const EventBeginnerConfigLibData* row = RowOf(milestoneID);
    // The gate compares the id with the table's size, not with the record's list, so a shorter
    // list can still lack the entry.
    if (!entry || !row)
        return false;
    // The free side needs only its own flag unset; the paid side needs the pass to be owned as
    // well.
    if (isFree ? entry->AlreadyClaimedFree.Get() : (!IsAlreadyPurchasedEventPass() || entry->AlreadyClaimedPaid))
        return false;
    return entry->Counter >= row->Quantity;
}

bool EventBeginnerInstance::IsCompleteQuestPaid(int32_t milestoneID) const
{
    if (!PassesClaimGates(milestoneID))
        return false;
    const EventBeginnerMilestoneDataV2* entry = GetMilestoneDataFromID(milestoneID);
    const EventBeginnerConfigLibData* row = RowOf(milestoneID);
    // Differs from the paid claim test only in leaving out ownership.
    return entry && row && !entry->AlreadyClaimedPaid && entry->Counter >= row->Quantity;
}

bool EventBeginnerInstance::IsMilestoneAlreadyClaimed(int32_t milestoneID, bool isFree) const
{
    const EventBeginnerMilestoneDataV2* entry = GetMilestoneDataFromID(milestoneID);
    if (!entry)
        return false;
    if (isFree)
        return entry->AlreadyClaimedFree;
    return IsAlreadyPurchasedEventPass() && entry->AlreadyClaimedPaid;
}

bool EventBeginnerInstance::IsMilestoneCompleted(int32_t milestoneID) const
{
    if (CanClaimRewards(milestoneID, true))
        return true;
    const EventBeginnerMilestoneDataV2* entry = GetMilestoneDataFromID(milestoneID);
    const EventBeginnerConfigLibData* row = RowOf(milestoneID);
    // Neither the current milestone nor the claimed flags matter here, so a milestone stays
    // completed after its rewards are taken.
    return entry && row && entry->Counter >= row->Quantity;
}

bool EventBeginnerInstance::HasRewardsToClaim() const
{
    if (!currentEventData || !EventBeginnerConfig::Instance)
        return false;
    return std::ranges::any_of(
        EventBeginnerConfig::Instance->dataArray(), [this](const EventBeginnerConfigLibData* row) {
            return CanClaimRewards(row->MilestoneID, true) || CanClaimRewards(row->MilestoneID, false);
        });
}

bool EventBeginnerInstance::IsAlreadyClaimedAllRewards() const
{
    if (!currentEventData || !EventBeginnerConfig::Instance)
        return false;
    return std::ranges::all_of(
        EventBeginnerConfig::Instance->dataArray(), [this](const EventBeginnerConfigLibData* row) {
            const EventBeginnerMilestoneDataV2* entry = GetMilestoneDataFromID(row->MilestoneID);
            // The paid flag is required even of players who do not own the pass: with only the
            // free rewards taken, this stays false and the event ends by its time.
            return entry && entry->AlreadyClaimedFree && entry->AlreadyClaimedPaid;
        });
}

void EventBeginnerInstance::AddQuest(EVENT_BEGINNER_QUEST_CODE questCode, int32_t count)
{
    AddQuest(ToString(questCode), count);
}

void EventBeginnerInstance::AddQuest(std::string_view questCode, int32_t count)
{
    EventBeginnerMilestoneDataV2* doing = GetDoingMilestoneData();
    // Progress on any other quest is dropped, and so are zero and negative counts, so a counter
    // cannot go down here.
    if (count <= 0 || !doing || doing->QuestCode != questCode)
        return;
    doing->Counter += count;
    // The step up comes before the notification, which would otherwise go out with the old
    // milestone still current.
    CheckAndIncreateDoingMilestone();
    if (EventBeginnerManager::Instance)
        EventBeginnerManager::Instance->UpdateAllNotify();
}

void EventBeginnerInstance::CheckAndIncreateDoingMilestone()
{
    // An unclaimed free reward that can be claimed is the sign that the milestone is reached, so
    // the current one must not be marked as claimed before this runs, or the ladder stops there.
    // With a target of 5 and a counter of 4, adding 3 leaves 7 here, and the next milestone keeps
    // its own counter. Past the last id the gate fails and ends the loop.
    while (currentEventData && CanClaimRewards(currentEventData->DoingMilestoneID, true))
        currentEventData->DoingMilestoneID += 1;
}

void EventBeginnerInstance::ClaimItems(int32_t milestoneID, bool isFree)
{
    // Neither the target nor ownership is tested here, so ask CanClaimRewards first. An unknown id
    // changes nothing.
    if (EventBeginnerMilestoneDataV2* entry = GetMilestoneDataFromID(milestoneID))
        (isFree ? entry->AlreadyClaimedFree : entry->AlreadyClaimedPaid) = true;
}

void EventBeginnerInstance::PurchaseBattlePassSuccess()
{
    if (currentEventData)
        currentEventData->IsAlreadyPurchasedEventPass = true;
}

// The order of the tests decides. The expired flag beats the clock, and full completion beats lack
// of time: a pass with every reward taken is complete even after its end, until it is flagged as
// expired.
EVENT_STATUS EventBeginnerInstance::StatusOf(const EventBeginnerDataV2& record)
{
    using enum EVENT_STATUS;
    if (record.EventStartTimestamp <= 0)
        return EVENT_NOT_START;
    if (record.IsExpired)
        return EVENT_EXPIRED;
    if (Now() < record.EventStartTimestamp)
        return EVENT_COMING_SOON;
    // Borrows the record for the rest of the ladder, which needs the milestone table.
    const EventBeginnerInstance probe(
        std::shared_ptr<EventBeginnerDataV2>(std::shared_ptr<void>(), const_cast<EventBeginnerDataV2*>(&record)));
    // The probe's pointer is built with an empty owner, so it does not delete the record when it
    // goes; only const methods are called through it.
    if (probe.IsAlreadyClaimedAllRewards())
        return EVENT_COMPLETE;
    if (probe.GetRemainSeconds() <= 0)
        return EVENT_EXPIRED;
    return EVENT_ACTIVATING;
}

EVENT_STATUS EventBeginnerInstance::GetEventStatus() const
{
    return currentEventData ? StatusOf(*currentEventData) : EVENT_STATUS::UNKNOWN;
}

bool EventBeginnerInstance::CanFinishEvent() const
{
    // IsLive also makes sure that there is a record, so it has to stay in front of the access to
    // it.
    return IsLive() && currentEventData->EventCompletedTimestamp <= 0
        && (IsAlreadyClaimedAllRewards() || GetRemainSeconds() <= 0);
}

void EventBeginnerInstance::ProcessEventFinished()
{
    // A second call keeps the first end time.
    if (!currentEventData || currentEventData->EventCompletedTimestamp > 0)
        return;
    int64_t completed = Now();
    // With a start at 1000 and a total of 500, a pass noticed at 1800 is stamped 1500, while one
    // completed at 1300 keeps 1300.
    if (const EventParamRow* total = Param("TotalTimeInSecs"))
        completed = std::min(completed, currentEventData->EventStartTimestamp + total->ValueInt);
    currentEventData->EventCompletedTimestamp = completed;
    currentEventData->IsExpired = true;
}

} // namespace ct
