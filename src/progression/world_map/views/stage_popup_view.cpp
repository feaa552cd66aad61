/*
 * Fills the widgets that show a stage, the one after it, and what moving on costs or gives.
 * ShowRoute has to find its row first: the ticket, the rewards, the requirements and the camera
 * move all read that stored row without a null check. ShowRequirements in turn stores the tier
 * name that HandOverRequiredTier puts into the session.
 */
#include "progression/world_map/views/stage_popup_view.h"

#include "config/world_map_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/session_data_tier.h"
#include "core/rules/tier_texts.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "platform/log.h"
#include "progression/world_map/stage_departure.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/inside_controller.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(StagePopupView, BaseView)

bool StagePopupView::ShowRoute(std::string_view region, std::string_view stage)
{
    // The row is kept even when the result is false for a last stage, so the other methods can
    // still use it. It is null only when the region and stage match no row, and then no widget is
    // touched.
    worldMapConfigLibData = MainGame::Config().GetWorldMapConfigLibData(region, stage);
    if (!worldMapConfigLibData) {
        Log::Error("[WorldMap]: Not exist config map {}", region);
        return false;
    }
    ObjStage->SetActive(true);
    ShowStage(*worldMapConfigLibData, *ImgCurrentLocation, *TxtCurrentLocationName);

    const WorldMapConfigLibData* next = StageDeparture::NextStage(*worldMapConfigLibData);
    ObjComingSoon->SetActive(!next);
    ObjNextLocation->SetActive(next != nullptr);
    if (next)
        ShowStage(*next, *ImgNextLocation, *TxtNextLocationName);
    return next != nullptr;
}

void StagePopupView::ShowTicket()
{
    // The city decides the flight: New York leads to Venice and Venice to Paris. Any other name,
    // or one the enum does not know, leaves the ticket as it is.
    const auto region = FindEnum<WorldMapRegionName>(worldMapConfigLibData->MapName);
    const bool toVenice = region == WorldMapRegionName::NewYork;
    const bool toParis = region == WorldMapRegionName::Venice;
    if (!toVenice && !toParis)
        return;
    ObjRegion->SetActive(true);
    ObjFlyToVenice->SetActive(toVenice);
    ObjFlyToParis->SetActive(toParis);
    TextRegionTitle->SetText(
        LocalizedText::FirstWordToUpper(Localize(toVenice ? "WorldMap_FlyToVenice" : "WorldMap_FlyToParis")));
}

void StagePopupView::ShowRewards(bool withIncome)
{
    using enum WorldMapUnlockItemType;
    const std::string& rewardID = worldMapConfigLibData->RewardLevelUpID;
    for (const auto* row : MainGame::Config().GetWorldMapRewardLevelUpConfigLibDatas(rewardID)) {
        const GeneralResourceData reward(row->ResourceGroup, row->ResourceName, row->ResourceValue);
        const WorldMapUnlockItemType type = WorldMapUnlockItem::TypeOf(reward);
        // The first pattern of the reward's type serves as the template, so UnlockItemList needs
        // an entry for each type the table can yield, Income included: the search runs before
        // withIncome is looked at.
        const auto pattern
            = std::ranges::find_if(UnlockItemList, [type](const auto& item) { return item->UnlockType == type; });
        if (pattern == UnlockItemList.end()) {
            Log::Error("[WorldMap]: No line can show the reward {}", reward.ConvertResourceCode());
        } else if (type != Income || withIncome) {
            (type == Resource ? ObjGroupReward : ObjGroupUnlock)->SetActive(true);
            // The copy goes beside its pattern and switches itself on in Show, so the pattern
            // stays hidden. Nothing removes earlier copies; a second call would add the lines
            // again.
            Clone(*pattern, (*pattern)->GetNode()->Parent())->Show(reward);
        }
    }
}

bool StagePopupView::ShowRequirements(bool withRoom)
{
    const TierLibData* top = GameData::Tier().GetTierLimitMax(worldMapConfigLibData->TierLimit);
    if (!top) {
        Log::Error("[WorldMap]: There is no tier {}", worldMapConfigLibData->TierLimit);
        return false;
    }
    ObjGroupRequirements->SetActive(true);
    tierRequired = top->TierName;
    const bool hasTier = GameData::Tier().PassMaxRequiredTier(tierRequired);
    TxtRequire->SetText(TierTexts::Max(*top));
    ObjLevelCheck->SetActive(hasTier);
    // The next stage's picture stays grey until the tier is reached; a missing room does not grey
    // it.
    ImgNextLocation->Grey = !hasTier;

    const std::string& roomRequired = worldMapConfigLibData->RequirementUnlock;
    ObjRequiredUnlockRoom->SetActive(withRoom && !roomRequired.empty());
    // Reads back the flag set just above. With the room line hidden, because withRoom is false or
    // the stage names no room, the tier alone decides the answer.
    if (!ObjRequiredUnlockRoom->IsActiveSelf())
        return hasTier;
    GameDataFacility& rooms = GameData::Facility();
    const bool hasRoom
        = rooms.IsViewCleaned(rooms.GetViewFromRoom(roomRequired), rooms.GetSlotIndexFromRoom(roomRequired));
    TxtRequireUnlockRoom->SetKey(roomRequired);
    ObjUnlockCheck->SetActive(hasRoom);
    return hasTier && hasRoom;
}

void StagePopupView::HandOverRequiredTier() const
{
    DataController::SetSession(SESSION_TYPE::POPUP_TIER, SessionDataTier{tierRequired, true});
}

void StagePopupView::LookAtRequiredRoom() const
{
    GameViewUI::Instance->InsideController->SetVirtualCameraViewRoom(worldMapConfigLibData->RequirementUnlock);
}

} // namespace ct
