/*
 * Carries out what the player chooses for the one model on show: buying, upgrading, setting it out
 * alone or with its set, or following a link to what it needs. A STORE_INFO event picks the model,
 * EntityFacilityInfo holds it, and the handlers read it back from there. Buying and setting out
 * close the popup, while an upgrade keeps it open and reloads the panel. The scene may be absent,
 * so each step that touches GameViewUI checks for it first. The theme popup is told to refresh
 * after each change.
 */
#include "screens/store/popup_store_info_view.h"

#include "common/resources/prices.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/session_data_tier.h"
#include "engine/base/strings.h"
#include "engine/templates/component_type.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "framework/data_controller.h"
#include "screens/shell/prize_route.h"
#include "screens/store/entity_facility_info.h"
#include "screens/store/popup_store_view.h"
#include "screens/store/store_areas.h"
#include "simulation/rooms/game_view_ui.h"

namespace ct {

REGISTER_COMPONENT(PopupStoreInfoView, BaseView)

namespace {

/// Answers whether the cost can be paid, with the sound for either case.
bool RingUp(const GeneralResourceData& cost)
{
    // Nothing is paid here: the caller makes the purchase after a true answer, and must stop after
    // a false one, when the player has already been asked for what is missing.
    const bool canPay = Prices::CanPay(cost);
    MainGame::Sound().PlaySound(canPay ? AudioLibrarySounds::ui_buy_item : AudioLibrarySounds::ui_click);
    if (!canPay)
        MainGame::View().AskForMissing(cost);
    return canPay;
}

void ShowInScene(const FacilitySlot* slot)
{
    if (slot && GameViewUI::Instance)
        GameViewUI::Instance->LoadFacilityUI(*slot);
}

/// A piece of an event's set belongs to the player in every city.
void CheckItemEventToAddMainResource(const FacilityModel& model)
{
    const std::string& sets = model.ConfigData->FacilitySetNames;
    // Three cases add nothing: a purchase made within the event's own scene, a model without a
    // set, and one whose sets include "Default".
    if (!EventLDBFakeManager::IsInSceneEventLDBFake() && !sets.empty() && !Contains(sets, "Default"))
        MainGame::UserResourceManager().AddMainUserResource(model.AsResource());
}

} // namespace

void PopupStoreInfoView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    if (viewName != ViewName)
        return;
    // A refresh keeps the model on show, while STORE_INFO replaces it. The latter needs only the
    // name and the slot, and is ignored when its payload is of another type.
    if (message == "REFRESH_UI")
        EntityFacilityInfo->ReloadUI();
    else if (const auto card = eventData.As<StoreProvideData>(); card && message == "STORE_INFO")
        EntityFacilityInfo->InitData(card->FacilityName, card->SlotIndex);
}

void PopupStoreInfoView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

void PopupStoreInfoView::ClosePopup()
{
    // The room follows from the tabs that the store has cached, since this popup knows no tab of
    // its own. Where they lead to no room, the scene keeps its view.
    const IN_VIEW room
        = StoreAreas::RoomOf(PopupStoreView::StoreTabViewHistory(), PopupStoreView::StoreSubTabViewHistory());
    if (room != IN_VIEW::Unknown && GameViewUI::Instance)
        GameViewUI::Instance->SetView(room, false);
    Close();
}

void PopupStoreInfoView::OnclickUnlock()
{
    const FacilityModel& model = EntityFacilityInfo->Model();
    if (!RingUp(model.UnlockCost()))
        return;
    // Closing comes before the purchase, which may bring up a popup of its own.
    ClosePopup();
    model.Unlock();
    CheckItemEventToAddMainResource(model);
    RefreshThemeDetail();
}

void PopupStoreInfoView::OnclickUpgrade()
{
    const FacilityModel& model = EntityFacilityInfo->Model();
    if (!RingUp(model.UpgradeCost()))
        return;
    // The target star is read from the next row, so the button may work only below the top star.
    // Held at star 2, the model is raised to 3.
    ShowInScene(GameData::Facility().UpgradeFacility(model.SlotIndex, model.ConfigData->FacilityType,
        model.ConfigData->FacilityName, model.ConfigLevelDataNextLevel->Star));
    RefreshThemeDetail();
    // The model on show still has the old star, so it is reloaded before the celebration plays.
    EntityFacilityInfo->ReloadUI();
    EntityFacilityInfo->CelebrateUpgrade();
}

void PopupStoreInfoView::OnclickQuip()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const FacilityModel& model = EntityFacilityInfo->Model();
    // Setting out a model costs nothing, so no price is checked; the changed slot goes straight to
    // the scene.
    ShowInScene(GameData::Facility().ActiveFacilityUsing(
        model.SlotIndex, model.ConfigData->FacilityType, model.ConfigData->FacilityName));
    ClosePopup();
    RefreshThemeDetail();
}

void PopupStoreInfoView::OnclickQuipSet()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const FacilityConfigsLibData& config = *EntityFacilityInfo->Model().ConfigData;
    GameData::Facility().ActiveFacilityFullSetNames(config.FacilitySetNames);
    // Turns to the view that holds this type. ClosePopup may then turn again, to the room of the
    // store's tab, when that tab has one.
    if (GameViewUI::Instance)
        GameViewUI::Instance->SetView(GameData::Facility().EntityGroupInView(config.FacilityType), true);
    ClosePopup();
    RefreshThemeDetail();
}

void PopupStoreInfoView::OnClickLinkTier()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const std::string& required = EntityFacilityInfo->Model().ConfigLevelDataCurent->RequiredTierName;
    // The tier's row is read without a check, so the required name must be one that the tier
    // tables know. The session is filled before the popup opens.
    DataController::SetSession(
        SESSION_TYPE::POPUP_TIER, SessionDataTier{GameData::Tier().TierLibDataByName(required)->TierName});
    Action("POPUP_TIER");
}

void PopupStoreInfoView::OnClickLinkFacility()
{
    const FacilityModel& model = EntityFacilityInfo->Model();
    // Going back leads to the store, which takes the handed-over row when it next loads. An
    // unknown facility keeps this popup open.
    if (HandOverStoreRow(model.ConfigLevelDataCurent->RequiredFacilityName, model.SlotIndex))
        OnclickClose();
}

void PopupStoreInfoView::OnClickFindMoreResource()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    LeadToPrize(*this, EntityFacilityInfo->Model().AsResource(), "POPUP_EVENT_BEGINER");
}

} // namespace ct
