/*
 * Keeps one saved record for each row of the daily table and moves it from NEW through IN_PROGRESS
 * and COMPLETED to REWARDED. Reports raise the counters, claims turn completed quests into points,
 * and the points are held against the milestone table. A turn of the quest day replaces the
 * records and empties the list of claimed milestones, so a report looks for that turn before it
 * counts. Points are not stored but summed afresh from the claimed quests.
 */
#include "progression/quests/main_game_daily_quest.h"

#include "config/quest_tables.h"
#include "core/clock/time_controller.h"
#include "core/clock/time_cool_down_controller.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/quest_records.h"
#include "data/user_data.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {
namespace {

using enum GENERAL_QUEST_STATE;

QuestUserData& Saved()
{
    return UserData::QuestUserData();
}

RowSpan<DailyQuestConfigLibData> Rows()
{
    return DailyQuestConfig::Instance->dataArray();
}

// Reads QuestID for the report, so that must be set first. Only NEW and COMPLETED come through
// here; IN_PROGRESS and REWARDED are written directly and go unreported.
void EnterAndReport(GeneralOneQuestData& quest, GENERAL_QUEST_STATE state)
{
    quest.QuestState = state;
    AnalyticsLogTracking::TrackingQuestDaily(quest.QuestID, ToString(state));
}

} // namespace

void MainGameDailyQuest::Initiation()
{
    CheckAndGenerateNewQuest();
    CheckNewDayAndResetQuest();
    // Scheduled after the reset, because the wait is counted from the timestamp that the reset
    // writes.
    TimeCoolDownController::Instance->AddTimeCoolDown(
        ToString(TimeCoolDownController::CountDownType::CoolDownDailyQuest), GetRemainSecondsToResetQuest(),
        [self = Ref(this)] { self->CoolDownNewDayCallback(); });
}

void MainGameDailyQuest::CheckAndGenerateNewQuest()
{
    RecordMap<GeneralOneQuestData>& quests = Saved().DailyQuest;
    if (quests.size() >= Rows().size())
        return;
    for (const auto* row : Rows()) {
        // An existing record keeps its counter and state.
        if (quests.Contains(row->QuestName))
            continue;
        GeneralOneQuestData& quest = quests.GetOrAdd(row->QuestName);
        quest.QuestID = row->QuestName;
        EnterAndReport(quest, NEW);
    }
}

void MainGameDailyQuest::CheckNewDayAndResetQuest()
{
    if (!IsCanResetDaily())
        return;
    Saved().DailyQuest.Clear();
    CheckAndGenerateNewQuest();
    Saved().DailyQuestClaimedRewardsList.clear();
    Saved().DailyQuestLastResetTimestamp = TimeController::GetTimestampFromRealTime();
    // Needs the new records made above, since clearing them afterwards would lose the login.
    // AddDailyQuestCounter skips its day check for this code, so the two methods do not call each
    // other in a circle.
    AddDailyQuestCounter(DAILY_QUEST_CODE::DAILY_LOGIN, 1);
    MainGame::Utils().SaveGame(false);
}

bool MainGameDailyQuest::IsCanResetDaily() const
{
    return QuestDay::HasTurnedSince(Saved().DailyQuestLastResetTimestamp);
}

// The wait is at least 1 second while the turn is still ahead. An answer of 0, with an error
// logged, means that it has already passed.
int64_t MainGameDailyQuest::GetRemainSecondsToResetQuest() const
{
    const int64_t lastReset = Saved().DailyQuestLastResetTimestamp;
    if (const auto seconds = QuestDay::SecondsUntilTurnAfter(lastReset))
        return *seconds;
    Log::Error("GetRemainSecondsToNextQuestDay bi loi gi ne!  savedLocalDateTime = {}; mileStoneDateTime = {}",
        DateTime::FromUnixSeconds(lastReset).ToString(), QuestDay::TurnAfter(lastReset).ToString());
    return 0;
}

void MainGameDailyQuest::AddDailyQuestCounter(KeyName quest, int64_t count)
{
    const auto* row = DailyQuestConfig::Instance->Index_QuestName.Find(quest);
    // The login is reported by the reset itself.
    if (quest.View() != ToString(DAILY_QUEST_CODE::DAILY_LOGIN))
        CheckNewDayAndResetQuest();
    if (!row)
        return;
    if (!GetQuestData(row->QuestName))
        CheckAndGenerateNewQuest();

    // Looked up only now, since the reset above may have replaced the records.
    GeneralOneQuestData* data = GetQuestData(row->QuestName);
    if (!data || (data->QuestState != NEW && data->QuestState != IN_PROGRESS))
        return;
    data->QuestState = IN_PROGRESS;
    data->Counter += count;
    // With a Quantity of 3 and a Counter of 2, a count of 1 completes the quest. Later reports
    // stop at the state test above, so the completion is reported once a day.
    if (data->Counter >= row->Quantity)
        EnterAndReport(*data, COMPLETED);
}

GeneralOneQuestData* MainGameDailyQuest::GetQuestData(KeyName quest) const
{
    return Saved().DailyQuest.Find(quest);
}

int32_t MainGameDailyQuest::GetCounter(KeyName quest) const
{
    const GeneralOneQuestData* data = GetQuestData(quest);
    return data ? data->Counter.Get() : 0;
}

bool MainGameDailyQuest::IsDailyQuestClaimable(KeyName quest) const
{
    const GeneralOneQuestData* data = GetQuestData(quest);
    return data && data->QuestState == COMPLETED;
}

bool MainGameDailyQuest::IsDailyQuestClaimed(KeyName quest) const
{
    const GeneralOneQuestData* data = GetQuestData(quest);
    return data && data->QuestState == REWARDED;
}

void MainGameDailyQuest::ClaimQuest(const DailyQuestConfigLibData& row)
{
    if (!IsDailyQuestClaimable(row.QuestName))
        return;
    GetQuestData(row.QuestName)->QuestState = REWARDED;
    MainGame::Utils().SaveGame(false);
}

int32_t MainGameDailyQuest::GetCurrentQuestPoints() const
{
    int32_t points = 0;
    for (const auto* row : Rows()) {
        // A quest that is completed but not claimed adds nothing.
        if (IsDailyQuestClaimed(row->QuestName))
            points = SaturatingAdd(points, row->QuestPoints);
    }
    return points;
}

bool MainGameDailyQuest::IsMilestoneClaimed(int32_t milestoneID) const
{
    return std::ranges::count(Saved().DailyQuestClaimedRewardsList, milestoneID, &Masked<int32_t>::Get) > 0;
}

bool MainGameDailyQuest::IsMilestoneClaimable(int32_t milestoneID) const
{
    const auto milestones = DailyQuestMilestonesConfig::Instance->dataArray();
    // IDs start at 1 and the table at 0, so ID 1 reads milestones[0]. The range is tested first,
    // so 0 or an ID past the end never reaches the index.
    return milestoneID >= 1 && milestoneID <= std::ssize(milestones) && !IsMilestoneClaimed(milestoneID)
        && milestones[milestoneID - 1]->QuestPoints <= GetCurrentQuestPoints();
}

bool MainGameDailyQuest::ClaimReward(int32_t milestoneID)
{
    if (!IsMilestoneClaimable(milestoneID)) {
        Log::Error("Hack Claim Milestone milestoneID = {}", milestoneID);
        return false;
    }
    // With this entry IsMilestoneClaimable turns false, so a chest opens once per quest day.
    Saved().DailyQuestClaimedRewardsList.push_back(milestoneID);
    MainGame::Utils().SaveGame(false);
    return true;
}

bool MainGameDailyQuest::IsTodayAllQuestFinished() const
{
    // Completed is not enough, each quest must be claimed. An empty table answers true.
    return std::ranges::all_of(Rows(), [&](const auto* row) { return IsDailyQuestClaimed(row->QuestName); });
}

bool MainGameDailyQuest::HasQuestOrRewardsClaimable() const
{
    for (int32_t id = 1; id <= std::ssize(DailyQuestMilestonesConfig::Instance->dataArray()); ++id) {
        if (IsMilestoneClaimable(id))
            return true;
    }
    return std::ranges::any_of(Rows(), [&](const auto* row) { return IsDailyQuestClaimable(row->QuestName); });
}

} // namespace ct
