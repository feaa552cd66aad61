/*
 * Carries out the bot's side jobs by driving the game's own screens. An errand first asks the
 * managers whether it is due and answers false if not; otherwise it taps its way through the
 * popups with Hands and answers true. Progress is read from the game's state, but changed by
 * touches, as a player would. A lesson that starts midway leaves an errand as Interrupted, thrown
 * from Hands. Popups still open at the end, such as the new dish or the landing, are ones that
 * Hands::ClosePopups knows how to leave.
 */
#include "playtest/bot/errands.h"

#include "config/world_map_tables.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "data/user_data.h"
#include "engine/scene/node_tree.h"
#include "engine/ui/widgets/button.h"
#include "playtest/bot/hands.h"
#include "playtest/playthrough.h"
#include "playtest/sight.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/quests/main_game_login_quest.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/world_map/stage_departure.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/dining/tables/table_ui.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/cook_ui.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/kitchen/sink_ui.h"
#include "simulation/staff/staff.h"

#include <fmt/format.h>

namespace ct::Errands {
namespace {

bool HasAll(std::initializer_list<RESOURCE_STORAGE> ingredients)
{
    return std::ranges::all_of(ingredients,
        [](RESOURCE_STORAGE item) { return MainGame::UserResourceManager().GetResourceStorage(item) > 0; });
}

// Null both for a missing button and for one whose node is inactive, so the result serves as test
// and as target.
Ref<Node> Shown(Ref<Button> button)
{
    return button && button->GetNode()->IsActiveInHierarchy() ? button->GetNode() : nullptr;
}

/// What holds the restaurant up most comes first.
Ref<Node> FindChore()
{
    const KitchenController& kitchen = GamePlay::Kitchens();
    if (kitchen.SinkUI && Shown(kitchen.SinkUI->BtnClean))
        return Shown(kitchen.SinkUI->BtnClean);
    for (const Node* root : NodeTree::Roots()) {
        // The first distracted or lazy member settles the answer: if their button is hidden the
        // result is null, and neither tables nor plates are looked at.
        for (const Ref<Staff>& member : root->GetAllInChildren<Staff>()) {
            if (member->Status == Staff::StaffStatus::Distracted || member->Status == Staff::StaffStatus::Lazy)
                return Shown(member->GetNode()->GetInChildren<Button>());
        }
    }
    for (const Ref<Table>& table : GamePlay::Tables().Tables) {
        if (table->TableUI && !table->StaffServe() && Shown(table->TableUI->BtnClick))
            return Shown(table->TableUI->BtnClick);
    }
    if (const Ref<CookUI> plate = kitchen.GetCookUIIsWaitingServePizza())
        return Shown(plate->TutBtnClickPizzaCooked);
    const Ref<CookUI> plate = kitchen.GetCookUIIsWaitingServeFood();
    return plate ? Shown(plate->TutBtnClickFoodCooked) : nullptr;
}

// The reward popup can only be reached through the two map views, so each must be open before the
// next tap. MapName A and StageName B give the control "CityA/B".
void OpenStage(Hands& hands, const WorldMapConfigLibData& stage)
{
    hands.Open("GameplayMainUI/BtnWorldMap", "PopupWorldMapRequirements");
    hands.Open("PopupWorldMapRequirements/BtnMap", "PopupWorldMap");
    hands.Open(fmt::format("City{}/{}", stage.MapName, stage.StageName), "PopupWorldMapReward");
}

} // namespace

bool CollectOfflineIncome(Hands& hands)
{
    if (MainGame::UserResourceManager().GetUserResourceByCurrentScene().OfflineTime.OfflineMins <= 0)
        return false;
    // Minutes are waiting, so a button that is missing or cannot be reached is a failure here and
    // not a reason to answer false.
    if (!hands.TapInRestaurant(Sight::Find("BtnOfflineIncome")))
        throw PlaytestFailure("the offline income is out of reach");
    hands.Tap("PopupOfflineReward/ObjClaim");
    return true;
}

bool ClaimQuest(Hands& hands)
{
    if (!Sight::Find("BtnQuest") || !MainGame::ProgressionQuest().CheckCurrentQuestCompleted())
        return false;
    // The claim button may already be there; BtnQuest is tapped only when it is not.
    if (!Sight::Find("BtnQuestClaim"))
        hands.Open("BtnQuest", "GameplayMainUI");
    hands.Tap("BtnQuestClaim");
    hands.game.Wait(2.5); // the next quest slides in
    return true;
}

bool ClaimDailies(Hands&)
{
    return false;
}

bool VisitCat(Hands& hands)
{
    const Storage& storage = MainGame::UserResourceManager().GetStorage();
    // Without the test for zero, a reward at 0 tables would count as earned with 0 served. The tap
    // comes last because it drags the restaurant about, which should not happen unless the rest
    // holds.
    if (!MainGame::ProgressionQuest().IsFinishQuestName("UNLOCK_STAFF_1") || storage.TablesServedReward <= 0
        || storage.TablesServed < storage.TablesServedReward
        || !hands.TapInRestaurant(GamePlay::Instance->BtnCat->GetNode()))
        return false;
    // TapIfShown looks just once, so the popup needs this moment to appear, or its accept button
    // would be passed over.
    hands.game.Wait(0.5);
    hands.TapIfShown("PopupGiftCat/ObjAccept");
    hands.Tap("PopupGiftCat/BtnClaimable");
    hands.Tap("PopupGiftCatReward/BtnClaim");
    return true;
}

bool DevelopDish(Hands& hands)
{
    using enum RESOURCE_STORAGE;
    // Either all five full-grown flavours or the three dish elements will do; one of each is
    // enough.
    const bool isPizza = HasAll({FlavorFlourMax, FlavorCheeseMax, FlavorOilMax, FlavorHoneyMax, FlavorSaltMax});
    if (!MainGame::ProgressionQuest().IsFinishQuestName("CLAIM_CAT_REWARD_1")
        || (!isPizza && !HasAll({DishElementNo1, DishElementNo2, DishElementNo3})))
        return false;
    hands.Open("GameplayMainUI/BtnDevelop", "ExploreFood");
    if (Sight::IsOpen("GuideBook"))
        hands.game.Back();
    hands.Tap("ExploreFood/BtnDevelop");
    hands.game.WaitUntil([] { return Sight::IsOpen("PopupNewDish"); });
    return true;
}

bool Travel(Hands& hands)
{
    const WorldMapConfigLibData& current = *WorldMapController::CurrentStage();
    // Rewards of earlier stages on the same map go before any flight. One is claimed per call, and
    // the others are left for later calls.
    for (const auto* stage : WorldMapConfig::Instance->Group_MapName.Find(current.MapName)) {
        if (stage->Index < current.Index && !WorldMapController::IsClaimedReward(stage->MapName, stage->StageName)) {
            OpenStage(hands, *stage);
            hands.Tap("PopupWorldMapReward/BtnClaim");
            return true;
        }
    }
    if (StageDeparture::FlightFrom(current).empty() || !WorldMapController::CheckHasUnlockNewLocation(false))
        return false;
    OpenStage(hands, current);
    hands.Tap("PopupWorldMapReward/BtnFly");
    // The flight gets 30 seconds, and a landing that does not show by then ends the run with what
    // is on the screen.
    if (!hands.game.WaitUntil([] { return Sight::IsOpen("PopupWorldMapWelcome"); }, 30))
        throw PlaytestFailure("the flight did not land; on the screen: " + Sight::Summary());
    return true;
}

bool LendAHand(Hands& hands)
{
    const Ref<Node> chore = FindChore();
    return chore && hands.TapInRestaurant(chore);
}

} // namespace ct::Errands
