#include "config/staff_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "core/rules/game_data_staff.h"
#include "core/utils/main_game_utils.h"
#include "data/restaurant_records.h"
#include "events/boosts/boost_campaign_controller.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/staff/staff_controller.h"

namespace ct {
namespace {

void HireEveryone()
{
    for (const StaffConfigsLibData* member : StaffConfigs::Instance->dataArray()) {
        if (GameData::Staff().CheckStaffActiveInMapCurrent(member->StaffName))
            GameData::Staff().UnlockedStaff(member->StaffName, true);
    }
}

/// `stage staffed`: the open restaurant with everyone whom the city offers, so that it runs by itself.
/// `stage staffed full` is also furnished and knows every dish. Either may follow `stage city`.
void Staffed(Playthrough& game, std::string_view argument)
{
    game.WaitForRestaurant();
    if (!GameData::Facility().FacilityOwnerFromType(FACILITY_TYPE::KitchenCooktop))
        Stages::Set(game, "open");
    if (argument == "full") {
        Stages::Set(game, "furnished");
        GameData::Menu().UnlockAllMenu();
    }
    HireEveryone();
    MainGame::Utils().SaveGame(true);
    game.Relaunch();
    Stages::Set(game, "quiet");
    if (!game.WaitUntil([] { return GamePlay::Staffs().Members().size() == GameData::Staff().StaffOwners().size(); }))
        throw PlaytestFailure("the staff did not all turn up");
}

/// `stage inspired`: both of the staff's boosters have just been started.
void Inspire(Playthrough& game, std::string_view)
{
    using Boosts = BoostCampaignController;
    Boosts::ActiveBoost(BoostType::BoostStaffSkill, WorldMapType::GamePlay);
    Boosts::ActiveBoost(BoostType::BoostNoDistraction, WorldMapType::GamePlay);
    GamePlay::Staffs().ActiveStaffsActiveSkillHeadIcon(Boosts::GetAffectInSeconds(BoostType::BoostStaffSkill));
    GamePlay::Staffs().ActiveStaffsNoDistractionHeadIcon(Boosts::GetAffectInSeconds(BoostType::BoostNoDistraction));
    game.Step();
}

} // namespace

STAGE("staffed", Staffed)
STAGE("inspired", Inspire)
STAGE("dirty-dishes", [](Playthrough&, std::string_view) { GamePlay::Kitchens().KitchenDirty(); })

} // namespace ct
