#include "config/quest_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "core/utils/main_game_utils.h"
#include "data/quest_records.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"
#include "progression/hints/auto_popup_controller.h"
#include "progression/tutorial/tutorial_steps.h"

namespace ct {

static constexpr std::string_view kLastEarlyQuest = "UNLOCK_STAIRS_FLOWER";

static void CompleteSteps(EnumTutorialStep first, EnumTutorialStep last)
{
    for (int step = static_cast<int>(first); step <= static_cast<int>(last); ++step)
        UserData::UserResource().TutorialStepComplete.push_back(ToString(static_cast<EnumTutorialStep>(step)));
}

static void CompleteTutorials(bool leaveLaterOnes)
{
    using enum EnumTutorialStep;
    UserData::UserResource().RestaurantName = "Little Basil";
    UserData::UserResource().TutorialStep = ToString(OutsideMasterCongratulation_Dialog);
    UserData::UserResource().TutorialStepComplete.clear();
    CompleteSteps(OutsideMaster_Dialog, OutsideMasterCongratulation_Dialog);
    CompleteSteps(TakeOrder_Click, ServeVisitorClaim_Click);
    if (!leaveLaterOnes)
        CompleteSteps(KitchenWashDishes_Dialog, ReachWorldMap_NextStage_Click);
}

static void GrantWhatTheTutorialGives()
{
    using enum FACILITY_TYPE;
    for (const FACILITY_TYPE type :
        {OutsideFloorTile, OutsideGatehouse, HallFloor, HallWall, HallTable1, HallBarCounter, KitchenFloor, KitchenWall,
            KitchenSink, KitchenDispenserzone, KitchenChopCut, KitchenCooktop})
        GameData::Facility().UnlockedFacility(GameDataFacility::kFirstSlot, type, {}, false, false, "_01", true, false);

    GameDataMenu& menu = GameData::Menu();
    menu.UnlockedMenu(menu.MenuNameGroup(MENU_TYPE::Pizza).at(0), true);
    for (size_t salad = 0; salad < 4; ++salad)
        menu.UnlockedMenu(menu.MenuNameGroup(MENU_TYPE::Salad).at(salad), true);
}

static void RewardEarlyQuests()
{
    for (const ProgressionQuestConfigLibData* row : ProgressionQuestConfig::Instance->dataArray()) {
        GeneralOneQuestData& quest = UserData::QuestUserData().ProgressionQuest.GetOrAdd(row->QuestName);
        quest.QuestName = row->QuestName;
        quest.Counter = row->Quantity;
        quest.QuestState = GENERAL_QUEST_STATE::REWARDED;
        if (row->QuestName == kLastEarlyQuest)
            break;
    }
}

// `stage quiet`, right after a launch, spares the player the popups that would greet them a second later.
static void SkipStartPopups(Playthrough& game, std::string_view = {})
{
    game.WaitForRestaurant();
    game.Step();
    AutoPopupController::Instance->StopAllRoutines();
}
STAGE("quiet", SkipStartPopups)

// A restaurant that is open for business: one table, five dishes, no staff, and the early quests behind it, though
// nothing was bought or earned for them. No tutorial interrupts, unless the argument is "tutorials": then those of the
// sink, the cashier, the events, the private rooms and the world map are still to come.
STAGE("open", [](Playthrough& game, std::string_view argument) {
    game.WaitForRestaurant();
    CompleteTutorials(argument == "tutorials");
    GrantWhatTheTutorialGives();
    RewardEarlyQuests();
    MainGame::Utils().SaveGame(true);
    game.Relaunch();
    SkipStartPopups(game);
})

} // namespace ct
