/*
 * Passes purchases and gains on to analytics, the quest counters and the tooltips, and keeps no
 * state of its own. The reporting functions do not look at the map themselves, so a caller that
 * wants event maps left out has to ask IsOnRestaurantMap first.
 */
#include "core/rules/purchase_reports.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/main_game.h"
#include "core/scene_link.h"
#include "online/analytics/analytics_log_tracking.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/world_map/world_map_controller.h"

namespace ct::PurchaseReports {

bool IsOnRestaurantMap()
{
    return WorldMapController::WorldMapTypeCurrent() == WorldMapType::GamePlay;
}

void Earned(std::string_view source, const GeneralResourceData& resource)
{
    AnalyticsLogTracking::TrackingEarnResource(
        source, resource.ResourceGroup, resource.ResourceName, resource.ValueLong());
}

void Spent(std::string_view source, const GeneralResourceData& resource)
{
    AnalyticsLogTracking::TrackingSpendResource(
        source, resource.ResourceGroup, resource.ResourceName, resource.ValueLong());
}

// The quest counter moves by the rating's value and not by one per call: a rating of 15 adds 15.
void RatingEarned(std::string_view source, const GeneralResourceData& rating, PROGRESS_QUEST_CODE code)
{
    Earned(source, rating);
    MainGame::ProgressionQuest().AddProgressionQuestCounter(code, rating.ValueLong());
}

void ToastGain(const GeneralResourceData& resource)
{
    if (SceneLink::Exists() && !MainGame::Tutorial().TutorialShowing)
        ToolTipView::ShowResourceValue("", {resource.ConvertResourceCode()});
}

// The star travels as the value of a resource code. Unlike ToastGain, this checks neither for a
// running restaurant nor for the tutorial.
void ToastLevel(RESOURCE_GROUP group, std::string_view name, int32_t star)
{
    ToolTipView::ShowItemLevel(
        "LevelNumber", {GeneralResourceData(group, std::string(name), star).ConvertResourceCode()});
}

} // namespace ct::PurchaseReports
