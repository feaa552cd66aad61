/*
 * Runs the cooking side of a kitchen point's display and finds the staff that cooking points and
 * plates need. ProcessCook queues dishes and starts a routine that works through MenuCookList from
 * the front, while OnUpdate moves the progress bar and asks the kitchen controller for whoever is
 * lacking. CallbackRequestFindStaff then takes the person offered as cook or as carrier, depending
 * on what is still wanted. SetPointParent has to come first, because pointType decides which
 * widgets, speeds and jobs apply.
 */
#include "simulation/kitchen/cook_ui.h"

#include "config/menu_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "core/utils/main_game_utils.h"
#include "engine/base/numbers.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "events/boosts/boost_campaign_controller.h"
#include "platform/log.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/characters/point.h"
#include "simulation/dining/restaurant_notify_manager.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/kitchen/stations/plate_stations.h"
#include "simulation/staff/staff.h"

namespace ct {

REGISTER_COMPONENT(CookUI, Component)

namespace {

/// The very first table is not kept waiting.
constexpr float kFirstTableSeconds = 3;

// A dish without a level row is logged and counts as zero seconds, so the cooking routine passes
// over it quickly instead of stopping.
float CookTimeOf(const Menu& dish)
{
    const MenuLevelConfigsLibData* row = GameData::Menu().MenuLevelConfigData(dish.MenuName);
    if (!row)
        Log::Error("[CookUI] {} has no cooking time", dish.MenuName);
    return row ? row->CookTime : 0;
}

float Boosted(float cookTime)
{
    const WorldMapType map = WorldMapController::WorldMapTypeCurrent();
    if (!BoostCampaignController::IsBoosting(BoostType::BoostCookingTime, map))
        return cookTime;
    return BoostCampaignController::GetNewCookTime(cookTime, map);
}

Sprite PictureOf(const Menu& dish)
{
    return MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Menu, dish.MenuName);
}

} // namespace

// Drinks and the finished plates give Unknown on purpose of the callers: IsFoodLike names drinks
// separately, and UpdateRequestCheffCook borrows a cook for them instead of asking for one.
SERVES_TYPE CookUI::GetServesType(POINT_TYPE point)
{
    switch (point) {
    case POINT_TYPE::FoodCooking: return SERVES_TYPE::CookFood;
    case POINT_TYPE::FoodCooking2: return SERVES_TYPE::CookFood2;
    case POINT_TYPE::FoodCooking3: return SERVES_TYPE::CookFood3;
    case POINT_TYPE::FoodCooking4: return SERVES_TYPE::CookFood4;
    case POINT_TYPE::PizzaCooking: return SERVES_TYPE::CookPizza;
    case POINT_TYPE::PizzaCooking2: return SERVES_TYPE::CookPizza2;
    case POINT_TYPE::AppetizersCooking: return SERVES_TYPE::CookAppetizers;
    case POINT_TYPE::AppetizersCooking2: return SERVES_TYPE::CookAppetizers2;
    default: return SERVES_TYPE::Unknown;
    }
}

bool CookUI::IsPizzaLike() const
{
    return pointType == POINT_TYPE::PizzaCooking || pointType == POINT_TYPE::PizzaCooking2;
}

// Appetizers and drinks count as food here, so they share the food widgets and the food speed
// bonus.
bool CookUI::IsFoodLike() const
{
    return pointType == POINT_TYPE::BeveragesCooking
        || (GetServesType(pointType) != SERVES_TYPE::Unknown && !IsPizzaLike());
}

void CookUI::SetPointParent(Ref<Point> point)
{
    pointParent = point;
    // The type is stored before the widgets are switched, because the checks below read it.
    pointType = point->Type;
    ObjCookFood->SetActive(IsFoodLike());
    ObjCookPizza->SetActive(IsPizzaLike());
    ObjFoodCooked->SetActive(pointType == POINT_TYPE::FoodCooked);
    ObjPizzaCooked->SetActive(IsPizzaPlate());
}

void CookUI::ReleaseCookUI()
{
    IsBusy = false;
    MenuCookList.clear();
}

// Emptying tableID keeps UpdateFindStaffServe from asking for a carrier again, and the request
// already queued is withdrawn at the end. The carrier is only forgotten, not freed, so a caller
// that wants them free has to do that first, as OnClick does.
void CookUI::DeActiveUI()
{
    CookingOrderID = -1;
    tableID.clear();
    staffServe = nullptr;
    ObjFoodHint->SetActive(false);
    ObjPizzaHint->SetActive(false);
    SetActive(false);
    RestaurantNotifyManager::RemoveCallbackNotify(this);
    CheckHint(false);
    GamePlay::Kitchens().RemoveRequestFindStaff(this);
}

void CookUI::ProcessCook(const std::vector<Menu>& menus)
{
    if (menus.empty())
        return;
    MenuCookList.insert(MenuCookList.end(), menus.begin(), menus.end());
    IsCooking = true;
    // Zero seconds shows the first dish with an empty bar, since UpdateCook keeps the fill at 0
    // while maxValue is 0. The routine sets the real duration a few frames later.
    Cooking(0, PictureOf(MenuCookList.front()), static_cast<int32_t>(MenuCookList.size()));
    coroutineCooking = StartRoutine(CoroutineCooking());
}

Routine CookUI::CoroutineCooking()
{
    co_await Frames(2);
    MainGameProgressionQuest& quests = MainGame::ProgressionQuest();
    // Read once for the whole run, so a facility improved halfway counts from the next run. The
    // cook's own share is read again for each dish.
    const float baseSpeed = (quests.IsFinishQuestForEventBeginner() ? 1.0f : 2.0f) + CookFasterFacility();
    const bool isFirstTableServed = quests.IsFinishQuestName(ToString(PROGRESS_QUEST_CODE::SERVE_TABLE) + "_1");

    while (!MenuCookList.empty()) {
        // Looked at only between dishes. The uncooked dishes stay in MenuCookList for whoever
        // shares them out, and the cook is not released on this path.
        if (RequestReAssignDishes) {
            IsCooking = false;
            SetActive(false);
            co_return;
        }
        co_await Frames(2);
        const Menu& dish = MenuCookList.front();
        // A cook time of 12 s with a cook worth 0.5 and facilities worth 0.5 takes 12 / (0.5 +
        // 1.5) = 6 s, or 12 / (0.5 + 2.5) = 4 s while the beginner quests are unfinished. The
        // length is fixed here, so a cook who arrives in the middle of a dish speeds up only the
        // next one.
        const float seconds
            = isFirstTableServed ? Boosted(CookTimeOf(dish)) / (CookFasterStaff() + baseSpeed) : kFirstTableSeconds;
        Cooking(seconds, PictureOf(dish), static_cast<int32_t>(MenuCookList.size()));
        co_await Seconds(seconds);
        // The dish leaves the list only once it is done, which is why GetRemainTimeCooking still
        // includes the one on the stove.
        MenuCookList.erase(MenuCookList.begin());
    }
    co_await NextFrame();
    // Cleared before the cook goes, so that UpdateRequestCheffCook does not look for a
    // replacement.
    IsCooking = false;
    ReleaseStaffCook();
}

void CookUI::Cooking(float valueTime, const Sprite& sprite, int32_t dishesLeft)
{
    curValue = 0;
    maxValue = valueTime;
    if (IsPizzaLike()) {
        ImgItemPizza->SetSprite(sprite);
        ProcessFillPizza->FillAmount = 0;
    } else {
        ImgItem->SetSprite(sprite);
        ProcessFill->FillAmount = 0;
        TxtCount->SetText(std::to_string(dishesLeft));
    }
    SetActive(true);
}

void CookUI::KeepSounding(AudioLibrarySounds sound) const
{
    if (!MainGame::Sound().IsSoundPlaying(sound))
        MainGame::Sound().PlaySound(sound, pointParent->GetNode(), Rolloff::Linear);
}

// The boost is applied to the summed cook times, and the sum is then divided by the current speed.
// Unboosted dishes of 10 s and 20 s with a cook worth 0.5 and facilities worth 0.5 give 30 / 2 =
// 15 s.
float CookUI::GetRemainTimeCooking() const
{
    float cookTime = 0;
    for (const Menu& dish : MenuCookList)
        cookTime += CookTimeOf(dish);
    return Boosted(cookTime) / (CookFasterStaff() + (CookFasterFacility() + 1));
}

float CookUI::CookFasterStaff() const
{
    return staffCook ? staffCook->CookingFaster() : 0;
}

// The general bonus and the one for this kind of point are added, not multiplied: 0.1 and 0.2 give
// 0.3, which the callers add to their base speed.
float CookUI::CookFasterFacility() const
{
    const GameDataFacility& facilities = GameData::Facility();
    float faster = facilities.GetPropertiesPercent(FACILITY_PROPERTIES::COOKING_SPEED);
    if (IsFoodLike())
        faster += facilities.GetPropertiesPercent(FACILITY_PROPERTIES::FOOD_MAKING_SPEED);
    else if (IsPizzaLike())
        faster += facilities.GetPropertiesPercent(FACILITY_PROPERTIES::PIZZA_MAKING_SPEED);
    return faster;
}

void CookUI::DiamondTimeBoostCookingActive()
{
    // The routine must stop before the list is emptied, because it erases the first dish after its
    // wait without checking that there is one.
    coroutineCooking.Stop();
    MenuCookList.clear();
    IsCooking = false;
    ReleaseStaffCook();
    DeActiveUI();
}

Ref<Staff> CookUI::ShareStaffCook(std::function<void()> actionStopShare)
{
    // There is room for one callback, so a later borrower replaces an earlier one. Without a cook
    // nothing is stored and the result is null.
    if (staffCook)
        actionStopShareStaff = std::move(actionStopShare);
    return staffCook;
}

void CookUI::ReleaseStaffCook()
{
    // The field is emptied first, so nothing called from here still finds the leaving cook in it.
    const Ref<Staff> cook = std::exchange(staffCook, nullptr);
    if (pointType == POINT_TYPE::BeveragesCooking)
        return; // only borrowed
    if (cook)
        cook->SetStaffFree();
    // Tells the borrower to drop its reference too. For the drinks this ends in
    // StopShareStaffCook.
    if (actionStopShareStaff)
        actionStopShareStaff();
}

void CookUI::OnUpdate()
{
    UpdateCook();
    UpdateFindStaffServe();
    UpdateRequestCheffCook();
}

// Asks on every update until a carrier is found. That is harmless, because the controller ignores
// a second request from the same object.
void CookUI::UpdateFindStaffServe()
{
    if (!tableID.empty() && !staffServe)
        RequestStaff(SERVES_TYPE::ServeDishes);
}

void CookUI::UpdateCook()
{
    curValue += Time::Delta();
    // The check on maxValue avoids a division by zero, and the cap holds the bar at full when a
    // frame overshoots. After 3 s of 8 s the fill is 0.375 and a pizza shows 5.
    const float fill = maxValue > 0 ? std::min(curValue / maxValue, 1.0f) : 0;
    if (IsFoodLike()) {
        ProcessFill->FillAmount = fill;
    } else if (IsPizzaLike()) {
        ProcessFillPizza->FillAmount = fill;
        const int32_t seconds = std::max(0, Saturate<int32_t>(maxValue - curValue));
        // The label is rewritten only when the whole number of seconds changes, not on each frame.
        if (std::exchange(shownSeconds, seconds) != seconds)
            TxtCountPizza->SetText(std::to_string(seconds));
    }
}

void CookUI::UpdateRequestCheffCook()
{
    if (staffCook && staffCook->Status == Staff::StaffStatus::Free)
        staffCook->ProcessRequest(nullptr);
    if (staffCook || !IsCooking)
        return;
    // Drinks have no job of their own to request, so they share the food station's cook and give
    // them up through the callback. While none is lent, staffCook stays null and the next update
    // tries again.
    if (pointType != POINT_TYPE::BeveragesCooking)
        RequestStaff(GetServesType(pointType));
    else if (const Ref<CookFood> food = GamePlay::Kitchens().GetCookingType<CookFood>())
        staffCook = food->ShareStaffCookFood(POINT_TYPE::FoodCooking, [this] { StopShareStaffCook(); });
    else if (static bool isReported = false; !std::exchange(isReported, true))
        Log::Warning("[CookUI] There is no food station to lend a cook to the drinks");
}

void CookUI::RequestStaff(SERVES_TYPE job)
{
    GamePlay::Kitchens().RegisterRequestFindStaff(
        this, job, IN_VIEW::Kitchen, [this](Ref<Staff> staff) { CallbackRequestFindStaff(staff); });
}

// The needs are checked again because they may have changed since the request was queued. Someone
// who fits neither need is turned away by the early return, which leaves the request in the queue
// for the next person.
void CookUI::CallbackRequestFindStaff(Ref<Staff> staff)
{
    if (IsCooking && !staffCook && staff->CanServe(GetServesType(pointType))) {
        staffCook = staff;
        staff->ServeTable(nullptr);
        staff->ProcessRequest(nullptr);
    } else if (!tableID.empty() && !staffServe) {
        staffServe = staff;
        staff->DishUpMenu(IsPizzaPlate());
        staff->ServeTable(GamePlay::Tables().FindTable(tableID));
        staff->ProcessRequest(pointParent);
    } else {
        return;
    }
    GamePlay::Kitchens().RemoveRequestFindStaff(this);
}

} // namespace ct
