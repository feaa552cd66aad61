/*
 * Handles the plates on which an order waits until it is carried out. InitDataCooked shows the
 * covered plate and starts a routine that refreshes the speed-up offer once a second.
 * SetTableIDToDishup ends that routine, uncovers the dishes and records the table, and from then
 * on the plate can be clicked and OnUpdate looks for a carrier. OnClick serves the table and puts
 * the plate back to idle.
 */
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/ui/widgets/image.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "progression/hints/hint_gp_controller.h"
#include "progression/quests/main_game_progression_quest.h"
#include "simulation/dining/restaurant_notify_manager.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/cook_ui.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/kitchen/speed_up.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/staff/staff.h"

namespace ct {
namespace {

/// With no more names than this, a dish may be shown twice.
constexpr size_t kFewDishes = 5;

// The list must not be empty. A drawn name is removed only while more than five are left, so with
// seven names the first two draws shrink the list and later ones pick from the same five. The list
// therefore cannot run out, however many pictures there are.
void ShowAnyOf(std::vector<std::string>& names, Image& picture)
{
    const int drawn = platform::Current().random.Range(0, static_cast<int>(names.size()));
    picture.SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Menu, names[drawn]));
    if (names.size() > kFewDishes)
        names.erase(names.begin() + drawn);
}

} // namespace

// The names are taken by value because drawing removes entries. With no names, the pictures keep
// what they showed before.
void CookUI::InitDataCooked(std::vector<std::string> menuNameList, int32_t orderID)
{
    if (!menuNameList.empty()) {
        for (const Ref<Image>& picture : IsPizzaPlate() ? std::vector{ImgPizzaCooked} : ImgItems)
            ShowAnyOf(menuNameList, *picture);
    }
    ShowPlateReady(false);
    SetActive(true);
    CookingOrderID = orderID;
    coroutineCalculateSpeedUpTime = StartRoutine(CalculateSpeedUpTime(orderID));
}

// Sets the food and the pizza widgets alike, whatever the plate's kind. The hint nodes also serve
// as the ready flag that the two waiting checks read.
void CookUI::ShowPlateReady(bool ready)
{
    ObjFoodPreCooked->SetActive(!ready);
    ObjPizzaPreCooked->SetActive(!ready);
    ObjFoodHint->SetActive(ready);
    ObjPizzaHint->SetActive(ready);
    ImgPizzaCooked->SetActive(ready);
    for (const Ref<Image>& picture : ImgItems)
        picture->SetActive(ready);
}

Routine CookUI::CalculateSpeedUpTime(int32_t orderID)
{
    co_await NextFrame();
    // Has no end of its own and runs until SetTableIDToDishup stops it.
    while (true) {
        const KitchenController& kitchen = GamePlay::Kitchens();
        const float seconds = IsPizzaPlate() ? kitchen.GetTotalRemainTimeCookingPizza(orderID)
                                             : kitchen.GetTotalRemainTimeCookingFood(orderID);
        SpeedUpTimePerDiamondController::Instance->CheckDiamondTimeBoost(
            SpeedUpPerDiamondType::Cooking, {TransDiamondTimeBoost, this, seconds}, true);
        co_await Seconds(1);
    }
}

void CookUI::SetTableIDToDishup(std::string_view table)
{
    // Stopped first, or the next round would bring back the offer that is withdrawn at the end of
    // this method.
    coroutineCalculateSpeedUpTime.Stop();
    ShowPlateReady(true);
    RestaurantNotifyManager::AddCallbackNotify(this, CallbackNotify);
    CheckHint(true);
    tableID = table;
    SpeedUpTimePerDiamondController::Instance->CheckDiamondTimeBoost(
        SpeedUpPerDiamondType::Cooking, {TransDiamondTimeBoost, this}, false);
}

Ref<CookUI> CookUI::GetCookUIIsWaitingServeFood()
{
    return IsBusy && pointType == POINT_TYPE::FoodCooked && ObjFoodHint->IsActiveSelf() ? this : nullptr;
}

Ref<CookUI> CookUI::GetCookUIIsWaitingServePizza()
{
    return IsPizzaPlate() && ObjPizzaHint->IsActiveSelf() ? this : nullptr;
}

// Does nothing on cooking points, so DeActiveUI can call it for any kind of point.
void CookUI::CheckHint(bool active)
{
    if (IsPizzaPlate() || pointType == POINT_TYPE::FoodCooked)
        HintGPController::CheckHint(active, HINT_TYPE::Serve, IsPizzaPlate() ? GOPizzaHandPos : GOFoodHandPos, false);
}

void CookUI::CallbackNotify()
{
    GameViewUI::Instance->SetView(IN_VIEW::Kitchen, true);
}

void CookUI::OnClick()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::scene_click_dish);
    // No table yet means the order is still cooking, so the click makes a sound and nothing more.
    if (tableID.empty())
        return;
    if (const Ref<Table> table = GamePlay::Tables().FindTable(tableID)) {
        table->Dishup(IsPizzaPlate());
        MainGame::ProgressionQuest().AddProgressionQuestCounter(
            IsPizzaPlate() ? PROGRESS_QUEST_CODE::SERVE_PIZZA : PROGRESS_QUEST_CODE::SERVE_DISHES, 1);
    } else {
        Log::Error("[CookUI] There is no table {}", tableID);
    }
    // A carrier already on the way is no longer needed. They must be freed before DeActiveUI,
    // which forgets them.
    if (staffServe)
        staffServe->SetStaffFree();
    // Reached even when the table was not found, so the plate does not stay occupied by an order
    // that cannot be delivered.
    ReleaseCookUI();
    DeActiveUI();
}

} // namespace ct
