/*
 * Takes the player from a quest to the place where it can be done. GoToQuest turns the quest's
 * code name into an enum value and then pushes a popup, turns the view to a room, or sends the
 * display an action. Popups that need details get them by an event after the push or through state
 * set before it.
 */
#include "screens/hud/quest_destinations.h"

#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "screens/staff/popup_staff_view.h"
#include "screens/store/store_provide_data.h"
#include "simulation/rooms/game_view_ui.h"

namespace ct {
namespace {

void Push(std::string_view viewName)
{
    ViewManager::PushView(viewName, VIEW_LAYER::POPUP);
}

void ShowRoom(IN_VIEW room)
{
    if (GameViewUI::Instance)
        GameViewUI::Instance->SetView(room, true);
}

/// The slot's own page, except that an empty slot is bought in the store's list.
void ShowFacility(std::string_view resourceName, bool mayBeEmpty)
{
    // The quest's parameter holds both the facility and its slot. The type is the part of the name
    // before the first underscore: a name like HallTable1_2 would give HallTable1, and a name
    // without an underscore is taken whole.
    const std::string name = MainGame::Config().GetFacilityResourceNameSlot(resourceName);
    const int32_t slotIndex = MainGame::Config().GetFacilityResourceNameSlotIndex(resourceName);
    const std::string type = name.substr(0, name.find('_'));
    // Only unlock quests pass true. If their slot is already filled, they fall through to the
    // slot's own page, as upgrade quests do.
    if (mayBeEmpty && !GameData::Facility().FacilitySlotFromType(type, slotIndex)) {
        DataController::SetSession(
            SESSION_TYPE::POPUP_STORE, GameData::Facility().EntityGroupInStoreTab(type, slotIndex));
        return Push("PopupStore");
    }
    Push("PopupStoreInfo");
    // Sent after the push, because the event is addressed to the popup by name and the popup has
    // to be there to receive it.
    ViewManager::SendEvent(
        "PopupStoreInfo", "STORE_INFO", StoreProvideData{.FacilityName = name, .SlotIndex = slotIndex});
}

} // namespace

void GoToQuest(const MainGameProgressionQuest::QuestDataConfig& quest)
{
    using enum PROGRESS_QUEST_CODE;
    switch (EnumHelpers<PROGRESS_QUEST_CODE>::Convert(quest.CodeName)) {
    case UNLOCK_FACILITY: return ShowFacility(quest.QuestNameParam, true);
    case UPGRADE_FACILITY: return ShowFacility(quest.QuestNameParam, false);
    case UPGRADE_FACILITY_RATING: return Push("PopupStore");
    case TAKE_ORDER:
    case BILL:
    case CLEAN_TABLE: return ShowRoom(IN_VIEW::Hall);
    case SERVE_PIZZA:
    case SERVE_DISHES:
    case TIME_SPEED_UP: return ShowRoom(IN_VIEW::Kitchen);
    case CLAIM_CAT_REWARD: return Push("PopupGiftCat");
    case CREATE_NEW_DISH: return Push("ExploreFood");
    // The tab is chosen before the push, so that the popup finds it when it opens.
    case UPGRADE_SERVICE_RATING: *PopupStaffView::CacheTabView = STAFF_TAB::WAITER_TAB; return Push("PopupStaff");
    case UPGRADE_MENU_RATING:
    case UPGRADE_DISHES: return Push("PopupMenu");
    case UNLOCK_STAFF:
        Push("PopupStaffInfo");
        return ViewManager::SendEvent("PopupStaffInfo", "STAFF_INFO", quest.QuestNameParam);
    case USE_BOOSTER: return Push("PopupBoostCampaign");
    case UPGRADE_YOUR_RESTAURANT: return ViewManager::Action("GameplayMainUI", "POPUP_TIER");
    // An unknown quest leads nowhere, so it is logged and the popup on top is closed.
    default: Log::Error("[OnClickGo] Not support questID {}", quest.QuestName); ViewManager::PopView(VIEW_LAYER::POPUP);
    }
}

} // namespace ct
