/*
 * Fills a card with a resource's name, description and picture, and for some facilities adds a
 * link to the VIP room they need. InitData asks the config tables in turn and passes the first
 * match to Show, for a facility by way of ShowFacility. CheckFacilityItemInfoUnlock may then set
 * configFacility and reveal the link. OnClickTierLink relies on that field: it does nothing while
 * it is null, and otherwise goes to the room or tells when it opens.
 */
#include "common/resources/resource_info_ui.h"

#include "common/tooltips/tool_tip_resource_view.h"
#include "common/tooltips/tool_tip_view.h"
#include "config/facility_tables.h"
#include "config/resource_tables.h"
#include "config/staff_tables.h"
#include "config/tier_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/tier_texts.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "platform/log.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/rooms/game_view_ui.h"

namespace ct {

REGISTER_COMPONENT(ResourceInfoUI, Component)

namespace {

// Ties a room's view to its floor and to the member function that tells whether the room is
// active. That function is called on GameData::Facility().
struct VipRoom {
    IN_VIEW view;
    FACILITY_TYPE floor;
    bool (GameDataFacility::*isActive)() const;
};

constexpr std::array kVipRooms{
    VipRoom{IN_VIEW::VIP1, FACILITY_TYPE::VIP1Floor, &GameDataFacility::IsActiveVIP1},
    VipRoom{IN_VIEW::VIP2, FACILITY_TYPE::VIP2Floor, &GameDataFacility::IsActiveVIP2},
    VipRoom{IN_VIEW::VIP3, FACILITY_TYPE::VIP3Floor, &GameDataFacility::IsActiveVIP3},
};

// Gives null for a view that is no VIP room. Otherwise the pointer leads into kVipRooms and stays
// valid for the whole run.
const VipRoom* FindVipRoom(IN_VIEW view)
{
    const auto room = std::ranges::find(kVipRooms, view, &VipRoom::view);
    return room == kVipRooms.end() ? nullptr : &*room;
}

void TellWhenRoomOpens(IN_VIEW room)
{
    const GameDataTier& tiers = GameData::Tier();
    const auto* unlock = tiers.TierLibDataByUnlock(ToString(room));
    // Takes two steps: the unlock row gives a tier name, and the name gives the tier. A miss in
    // either one ends in the error below.
    const auto* tier = unlock ? tiers.TierLibDataByName(unlock->TierName) : nullptr;
    if (!tier) {
        Log::Error("[ResourceInfoUI] No tier opens the room {}", room);
        return;
    }
    // Without its stage the message would name no place at all.
    if (!MainGame::Config().GetWorldMapConfigByTierType(tier->TierType)) {
        Log::Error("[ResourceInfoUI] The tier {} that opens the room {} belongs to no stage", tier->TierName, room);
        return;
    }
    ToolTipView::ShowMessage("VipRoomUnlockAt", {TierTexts::Level(*tier)});
}

} // namespace

bool ResourceInfoUI::InitData(const GeneralResourceData& resource)
{
    SetActive(true);
    if (TxtQuantity)
        TxtQuantity->SetText(resource.ResourceValue);
    // Hidden on each call, so that the link of a resource shown earlier doesn't stay. ShowFacility
    // brings it back where needed.
    ObjItemInfo->SetActive(false);

    const MainGameConfig& config = MainGame::Config();
    const std::string& name = resource.ResourceName;
    // The order matters. This table comes first for every group, and a General resource that it
    // lacks is then sought only among the general items, never among facilities, staff or skins.
    if (const auto* row = config.GetResourceConfigLibDataFromResouceName(resource)) {
        Show(Localize(row->LocalizedNameCode), row->LocalizedDesCode, resource.ResourceGroup, name);
    } else if (resource.Group() == RESOURCE_GROUP::General) {
        const auto* item = config.GetGeneralItemConfigsLibDataFromResourceName(name);
        if (!item)
            return false;
        Show(Localize(item->ResourceName), item->Description, resource.ResourceGroup, name);
    } else if (const auto* facility = config.GetFacilityConfigsLibData(name)) {
        ShowFacility(*facility, name);
    } else if (const auto* staff = config.GetStaffConfigsLibData(name)) {
        Show(Localize(staff->StaffName), staff->Description, staff->ResourceGroupStaff, staff->StaffName);
    } else if (const auto* skin = config.GetSkinStaffConfigsLibDataFromSkinNameOrFragment(name)) {
        // The title comes from the skin, but the picture goes by the resource's own name, since
        // the lookup also accepts a fragment.
        Show(Localize(skin->SkinName), skin->Description, skin->ResourceGroupSkin, name);
    } else {
        // By now the card is active and its quantity written, while name, picture and description
        // are still the former ones.
        return false;
    }
    return true;
}

// Expects the name already localized, but the description as a key, which the label receives
// through SetKey.
void ResourceInfoUI::Show(
    std::string_view name, std::string_view descriptionKey, std::string_view group, std::string_view pictureName)
{
    TxtResourceName->SetText(LocalizedText::FirstWordToUpper(name));
    ImgResource->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(group, pictureName));
    if (TxtResourceDes)
        TxtResourceDes->SetKey(std::string(descriptionKey));
}

void ResourceInfoUI::ShowFacility(const FacilityConfigsLibData& config, std::string_view resourceName)
{
    const int32_t slotIndex = MainGame::Config().GetFacilityResourceNameSlotIndex(resourceName);
    std::string name = Localize(config.FacilityName);
    // Several slots share one facility name, so the number tells them apart. Slot index 203 adds "
    // #3".
    if (MainGame::Config().IsResourceMultiSlot(resourceName))
        name += Format(" #{0}", slotIndex % 100);
    // The picture goes by FacilityName, not by the resource name, so the slots of a facility share
    // it.
    Show(name, config.Description, ToString(RESOURCE_GROUP::Facility), config.FacilityName);
    CheckFacilityItemInfoUnlock(config, slotIndex);
}

void ResourceInfoUI::CheckFacilityItemInfoUnlock(const FacilityConfigsLibData& config, int32_t slotIndex)
{
    const GameDataFacility& facilities = GameData::Facility();
    const VipRoom* room = FindVipRoom(facilities.EntityGroupInView(config.FacilityType));
    // The link shows only for a facility of a VIP room, on the GamePlay map, while the room's
    // floor has no slot with this index.
    if (!room || WorldMapController::WorldMapTypeCurrent() != WorldMapType::GamePlay
        || facilities.FacilitySlotFromType(room->floor, slotIndex))
        return;
    // Kept for OnClickTierLink, which works out the room again from this floor's name.
    configFacility = facilities.FirstFacilityLevelConfigDataFromType(room->floor);
    TxtInfoUnlock->SetText(Localize("UnlockToEquip", Localize(room->view)));
    ObjItemInfo->SetActive(true);
}

void ResourceInfoUI::OnClickTierLink()
{
    if (!configFacility)
        return;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const IN_VIEW view = GameData::Facility().EntityGroupInView(configFacility->FacilityName);
    const VipRoom* room = FindVipRoom(view);
    // The null test has to come first, since the call reads the member pointer through `room`.
    // That pointer is fetched before .* applies it to the facility data.
    if (!room || !(GameData::Facility().*room->isActive)()) {
        TellWhenRoomOpens(view);
        return;
    }
    if (GameViewUI::Instance)
        GameViewUI::Instance->SetView(view, true);
    // Reached only for an active room. After the message above, the card stays open.
    ToolTipResourceView::CloseResourceHint();
}

} // namespace ct
