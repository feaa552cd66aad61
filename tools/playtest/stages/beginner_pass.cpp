/*
 * Prepares two situations around event passes. The first writes a pass into the old records, saves
 * and relaunches, so the game meets it while starting, as it would a real save. The second looks
 * up a milestone's premium reward, leaves it in the session and pushes the dialog that offers it.
 */
#include "config/event_tables.h"
#include "core/clock/time_controller.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/beginner_event_records.h"
#include "data/user_data.h"
#include "engine/base/strings.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"

namespace ct {
namespace {

/// `stage old-welcome-pass [HOURS_AGO]`: the save of a player of the first version, whose opening-week pass began
/// that long ago (1 by default). The next launch moves it into today's records and runs it.
void SeedFirstVersionPass(Playthrough& game, std::string_view hoursAgo)
{
    game.WaitForRestaurant();
    // A missing manager, event or milestone table all end as a null pointer, so the single check
    // below covers the three.
    const EventBeginnerInputData* input = EventBeginnerManager::Instance
        ? EventBeginnerManager::Instance->GetEventInputDataFromEventName("WelcomeEvent")
        : nullptr;
    const EventBeginnerConfig* milestones = input ? input->ConfigList.Find<EventBeginnerConfig>() : nullptr;
    if (!milestones)
        throw PlaytestFailure("the game has no opening-week pass");
    // Text that is no number counts as 1, the same as no argument.
    const int64_t hours = hoursAgo.empty() ? 1 : ParseNumber<int64_t>(hoursAgo).value_or(1);
    EventBeginnerData& old = UserData::EventBeginnerData();
    // Emptied first, since the loop below appends: milestones from an earlier run would otherwise
    // stay in front of the new ones.
    old = {};
    old.SeasonID = 1;
    old.DoingMilestoneID = 1;
    // Hours become seconds, so an argument of 5 puts the start 18,000 seconds before now.
    old.EventStartTimestamp = TimeController::GetTimestampFromRealTime() - hours * 3600;
    for (const EventBeginnerConfigLibData* row : milestones->dataArray()) {
        EventBeginnerMilestoneData& milestone = old.MilestoneList.Add();
        milestone.MilestoneID = row->MilestoneID;
        milestone.QuestCode = row->QuestCode;
    }
    // The save must come before the relaunch, or the records written above would not be in it.
    MainGame::Utils().SaveGame(true);
    game.Relaunch();
    Stages::Set(game, "quiet");
}

/// `stage pass-reward EVENT_LDB_BEGINNER 7`: a leaderboard event's premium milestone item, reached without the
/// pass, has just been tapped. It follows `stage event`.
void OpenPassReward(Playthrough& game, std::string_view typeAndMilestone)
{
    game.WaitForRestaurant();
    const std::vector<std::string_view> words = Words(typeAndMilestone);
    const std::string type(words.at(0));
    const int32_t milestoneID = ParseNumber<int32_t>(words.at(1)).value_or(1);
    // The cast gives both branches the common base type. Any type other than EVENT_LDB_FAKE uses
    // the beginner family.
    EventLDBManager& family = type == "EVENT_LDB_FAKE" ? static_cast<EventLDBManager&>(*EventLDBFakeManager::Instance)
                                                       : *EventLDBBeginnerManager::Instance;
    const auto milestones = family.LiveTables().Milestones;
    const auto row = std::ranges::find(milestones, milestoneID, &EventMilestoneRow::MilestoneID);
    if (row == milestones.end())
        throw PlaytestFailure("the event has no such milestone");
    // The session is filled before the view is pushed, so the type, reward and milestone are in
    // place when it opens.
    DataController::SetSession("FromEventType", type);
    DataController::SetSession("FromEventResource",
        GeneralResourceData((*row)->PreminumResourceGroup, (*row)->PremiumResourceName, (*row)->PremiumResourceValue));
    DataController::SetSession("FromEventMilestoneID", milestoneID);
    ViewManager::PushView("DialogItemInfoWithPass", VIEW_LAYER::HINT);
    game.Step();
}

} // namespace

STAGE("old-welcome-pass", SeedFirstVersionPass)
STAGE("pass-reward", OpenPassReward)

} // namespace ct
