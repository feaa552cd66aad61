/*
 * Sells the rest of a cooking or washing job for diamonds. The controller keeps one button for
 * each pair of job type and place, and a task that repeats its offer refreshes that button instead
 * of adding another. Between refreshes the button counts the time down itself and redraws its
 * price once a second. A paid click or a watched ad ends in FinishTask, which hands the boost to
 * the sink or to the kitchen controller.
 */
#include "simulation/kitchen/speed_up.h"

#include "config/boost_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_game_view.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "online/analytics/analytics_log_tracking.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/world_map/world_map_controller.h"
#include "shop/ads/ad_mediation_manager.h"
#include "shop/store/shop_cumulative_controller.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/cook_ui.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/kitchen/sink_ui.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(SpeedUpTimePerDiamondMono, Component)
REGISTER_COMPONENT(SpeedUpTimePerDiamondController, Component)

namespace {

bool IsInRestaurant()
{
    return WorldMapController::WorldMapTypeCurrent() == WorldMapType::GamePlay;
}

/// What the collected levels of the shop's ladder add to a diamond's seconds.
float BonusSeconds()
{
    // The percentages are taken from the restaurant's base and added up, not compounded. With a
    // base of 60 and collected rows of 10 and 20 percent, the bonus is 6 + 12 = 18 seconds.
    const auto base = static_cast<float>(MainGame::SingleParams().TimeSpeedUpPerDiamond());
    float seconds = 0;
    for (const auto* row : CumulativeTimeBoostBonusConfig::Instance->dataArray()) {
        if (ShopCumulativeController::GetStatus(row->Level) == ShopCumulativeController::Level_Status::Collected)
            seconds += base * static_cast<float>(row->TimeBoostBonusPercent) / 100;
    }
    return seconds;
}

} // namespace

float SpeedUpTimePerDiamondController::GetTimeSpeedUpPerDiamond()
{
    const MainSingleParams& params = MainGame::SingleParams();
    const int32_t base = IsInRestaurant() ? params.TimeSpeedUpPerDiamond() : params.TimeSpeedUpPerDiamondInEvent();
    return static_cast<float>(base) + BonusSeconds();
}

int32_t SpeedUpTimePerDiamondController::GetTimeSpeedUpPercent()
{
    // Dividing by the same base that BonusSeconds multiplied by gives back the sum of the
    // collected percentages: 18 * 100 / 60 = 30.
    return Saturate<int32_t>(
        BonusSeconds() * 100 / static_cast<float>(MainGame::SingleParams().TimeSpeedUpPerDiamond()));
}

void SpeedUpTimePerDiamondController::CheckDiamondTimeBoost(
    SpeedUpPerDiamondType type, const SpeedUpTimeData& boostData, bool active)
{
    // The quest condition holds in the restaurant alone; elsewhere the offer goes straight
    // through.
    if (IsInRestaurant() && !MainGame::ProgressionQuest().IsFinishQuestForEventBeginner())
        return;
    if (active)
        AddOrUpdateBoost(type, boostData);
    else
        RemoveBoost(type, boostData.FocusTrans);
}

auto SpeedUpTimePerDiamondController::Find(SpeedUpPerDiamondType type, const Node* place)
    -> std::vector<Placed>::iterator
{
    // Type and place must both match, so a cooking button and a washing button could share a node
    // without being confused.
    return std::ranges::find_if(
        cachedDiamondDict, [&](const Placed& placed) { return placed.type == type && placed.place == place; });
}

void SpeedUpTimePerDiamondController::AddOrUpdateBoost(SpeedUpPerDiamondType type, const SpeedUpTimeData& boostData)
{
    if (type != SpeedUpPerDiamondType::Cooking && type != SpeedUpPerDiamondType::Washing)
        return;
    auto placed = Find(type, boostData.FocusTrans);
    if (placed == cachedDiamondDict.end()) {
        const Ref<Node> made = Templates::Instantiate(DiamondTimeBoostPrefab, boostData.FocusTrans);
        // The insertion may move the vector's storage, so the iterator is taken anew from its
        // result before it is used below.
        placed = cachedDiamondDict.insert(placed, {type, boostData.FocusTrans, made->Get<SpeedUpTimePerDiamondMono>()});
    }
    // A new button and an existing one both pass through here, so the caller's time left replaces
    // whatever the button had counted down to.
    placed->button->InitBoost(type, boostData);
}

void SpeedUpTimePerDiamondController::RemoveBoost(SpeedUpPerDiamondType type, const Node* trans)
{
    const auto placed = Find(type, trans);
    // Withdrawing an offer that was never placed, or is already gone, does nothing, so a task need
    // not remember whether its button exists.
    if (placed == cachedDiamondDict.end())
        return;
    placed->button->GetNode()->Destroy();
    cachedDiamondDict.erase(placed);
}

void SpeedUpTimePerDiamondMono::OnCreated()
{
    // The rate is read once and kept, so a bonus collected while the button stands does not change
    // its price.
    timeBoostPerDiamond = SpeedUpTimePerDiamondController::GetTimeSpeedUpPerDiamond();
}

void SpeedUpTimePerDiamondMono::InitBoost(SpeedUpPerDiamondType type, const SpeedUpTimeData& diamondBoostData)
{
    boostType = type;
    boostData = diamondBoostData;
    timeRemain = boostData.TimeBoost;
    LoadUI();
}

void SpeedUpTimePerDiamondMono::OnUpdate()
{
    // LoadUI sets this timer back to 1, which spaces the redraws a second apart. InitBoost calls
    // LoadUI too, so a refresh by the task also restarts the second.
    reloadUITime -= Time::Delta();
    if (reloadUITime <= 0)
        LoadUI();
    if (timeRemain > 0)
        timeRemain -= Time::Delta();
}

int32_t SpeedUpTimePerDiamondMono::GetDiamondBoostTime() const
{
    // One diamond is added on top of the whole ones, so a started portion is paid for and the
    // price does not fall to 0 as time runs out. At 60 seconds a diamond, 130 seconds cost 2 + 1 =
    // 3, and 10 seconds cost 0 + 1 = 1. The saturating sum keeps a huge time from overflowing.
    return SaturatingAdd(Saturate<int32_t>(timeRemain / timeBoostPerDiamond), 1);
}

void SpeedUpTimePerDiamondMono::LoadUI()
{
    reloadUITime = 1;
    TxtDiamond->SetText(std::to_string(GetDiamondBoostTime()));
    ObjDiamond->SetActive(true);
    ObjWatchAds->SetActive(false);
}

void SpeedUpTimePerDiamondMono::OnClickBoost()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    UserResourceManager& resources = MainGame::UserResourceManager();
    // The price is worked out afresh at the click, so it can be lower than the label, which may be
    // up to a second old.
    GeneralResourceData price(RESOURCE_CONSUMABLES::Diamond, GetDiamondBoostTime());
    // When diamonds are short, the player is asked to get more; nothing is spent and the task runs
    // on.
    if (!resources.CheckResourcesAvailable(price)) {
        MainGame::View().ShowDialogWhenRequestMoreResource(resources.GetNeedMoreResource(price));
        return;
    }
    resources.Sub(price);
    AnalyticsLogTracking::TrackingSpendResource(
        "Diamond Time Boost", price.ResourceGroup, price.ResourceName, price.ValueLong());
    FinishTask();
}

void SpeedUpTimePerDiamondMono::OnClickBoostWatchAds()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The reward callback leads to FinishTask directly, so this way costs no diamonds.
    AdMediationManager::RequestReward(SHOW_WATCH_ADS_FROM::SPEED_UP_TIME, this, [this] { ReceiveWatchAdsRewards(); });
}

void SpeedUpTimePerDiamondMono::FinishTask()
{
    MainGame::ProgressionQuest().AddProgressionQuestCounter(PROGRESS_QUEST_CODE::TIME_SPEED_UP, 1);
    const Ref<SinkUI> sink = boostData.TaskBoost.As<SinkUI>();
    const Ref<CookUI> plate = boostData.TaskBoost.As<CookUI>();
    // The cast gives null for a task of the other kind, so the boost goes through only if the type
    // and the object agree.
    if (boostType == SpeedUpPerDiamondType::Washing && sink) {
        sink->DiamondTimeBoostDishWashingActive();
    } else if (boostType == SpeedUpPerDiamondType::Cooking && plate) {
        // An order's pizzas and its other dishes are hurried separately, and the plate's point
        // tells which of the two this button stands for.
        if (plate->PointType() == POINT_TYPE::PizzaCooked)
            GamePlay::Kitchens().DiamondTimeBoostCookingActivePizza(plate->CookingOrderID);
        else
            GamePlay::Kitchens().DiamondTimeBoostCookingActiveFood(plate->CookingOrderID);
    }
    // This merely hides the button. The controller's entry stays until the task withdraws the
    // offer through RemoveBoost, which destroys it.
    SetActive(false);
}

} // namespace ct
