#include "config/quest_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/utils/main_game_utils.h"
#include "data/quest_records.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "playtest/playthrough.h"
#include "playtest/sight.h"
#include "playtest/stages.h"
#include "playtest/tutorial_pass.h"
#include "progression/hints/auto_popup_controller.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {

static constexpr std::string_view kFirstQuest = "GRAND_NEW_OPEN";
static constexpr std::string_view kLastEarlyQuest = "UNLOCK_STAIRS_FLOWER";

static void GrantWhatTheTutorialGives()
{
    using enum EnumTutorialStep;
    TutorialManager& tutorial = MainGame::Tutorial();
    for (const EnumTutorialStep step : {OutsideUnlock_Click, HallUnlock_Click, KitchenUnlock_Click})
        tutorial.UnlockStep(step);
    GameData::Facility().UnlockedFacility(
        GameDataFacility::kFirstSlot, FACILITY_TYPE::KitchenCooktop, {}, false, false, "_01", true, false);
    tutorial.TurtorialRewards();
    UserData::UserResource().RestaurantName = "Little Basil";
    // The end of the main tutorial writes the first stage into the diary.
    WorldMapController::RecordArrival();
}

static void ForgetSteps(EnumTutorialStep first, EnumTutorialStep last)
{
    std::erase_if(UserData::UserResource().TutorialStepComplete, [=](const std::string& name) {
        const auto step = FindEnum<EnumTutorialStep>(name);
        return step >= first && step <= last;
    });
}

static void RewardQuestsThrough(std::string_view lastQuest)
{
    for (const ProgressionQuestConfigLibData* row : ProgressionQuestConfig::Instance->dataArray()) {
        GeneralOneQuestData& quest = UserData::QuestUserData().ProgressionQuest.GetOrAdd(row->QuestName);
        quest.QuestName = row->QuestName;
        quest.Counter = row->Quantity;
        quest.QuestState = GENERAL_QUEST_STATE::REWARDED;
        if (row->QuestName == lastQuest)
            break;
    }
}

// `stage quiet`, right after a launch, spares the player the popups that would greet them a second later. It must
// come within that second: once they are due, they wait for the screen to be free, and no stage can stop them.
static void SkipStartPopups(Playthrough& game, std::string_view = {})
{
    if (!Sight::IsOpen("GameplayMainUI") && !Sight::IsOpen("MainEventMap"))
        game.WaitForRestaurant();
    game.Step();
    AutoPopupController::Instance->StopAllRoutines();
}
STAGE("quiet", SkipStartPopups)

static void OpenAfter(Playthrough& game, std::string_view lastQuest)
{
    GrantWhatTheTutorialGives();
    RewardQuestsThrough(lastQuest);
    MainGame::Utils().SaveGame(true);
    game.Relaunch();
    SkipStartPopups(game);
}

// A restaurant that is open for business: one table, five dishes, no staff, and the early quests behind it, though
// nothing was bought or earned for them. No tutorial interrupts, unless the argument is "tutorials": then those of the
// sink, the cashier, the events, the private rooms and the world map are still to come.
STAGE("open", [](Playthrough& game, std::string_view argument) {
    using enum EnumTutorialStep;
    RecordTutorialThrough(ServeVisitorClaim_Click);
    if (argument == "tutorials")
        ForgetSteps(KitchenWashDishes_Dialog, ReachWorldMap_NextStage_Click);
    OpenAfter(game, kLastEarlyQuest);
    if (argument != "tutorials")
        SkipEventLessons();
})

// The same restaurant just after the main tutorial, with every later chain still to come. The argument may name the
// last quest that is behind it.
STAGE("first-hour", [](Playthrough& game, std::string_view lastQuest) {
    RecordTutorialThrough(EnumTutorialStep::OutsideMasterCongratulation_Dialog);
    OpenAfter(game, lastQuest.empty() ? kFirstQuest : lastQuest);
})

} // namespace ct
