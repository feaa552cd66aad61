/*
 * Handles the buttons around the staff detail panel: hiring, training, firing and the links to
 * other popups. The member is read from the panel at each press, so an event has to have filled it
 * first. Questions go out through Ask and come back later to ActionResult, which picks the next
 * step. Data for another popup is put in the session before the action that opens it. A change in
 * the player's resources refreshes the panel by way of a callback.
 */
#include "screens/staff/popup_staff_info_view.h"

#include "common/resources/prices.h"
#include "common/tooltips/tool_tip_resource_view.h"
#include "common/tooltips/tool_tip_view.h"
#include "config/facility_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_staff.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/purchase_reports.h"
#include "core/rules/session_data_tier.h"
#include "core/scene_link.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "screens/staff/entity_staff_info.h"
#include "simulation/game_play.h"
#include "simulation/staff/staff_controller.h"

namespace ct {

REGISTER_COMPONENT(PopupStaffInfoView, BaseView)

static RunStatic<bool> requestedRatingInSession;

static void Click()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
}

void PopupStaffInfoView::OnStart()
{
    // Prices and held amounts on the panel thus follow resource changes made elsewhere.
    MainGame::UserResourceManager().AddCallbackWhenDirty(this, &PopupStaffInfoView::RefreshUI);
}

void PopupStaffInfoView::RefreshUI()
{
    EntityStaffInfo->ReloadUI();
}

void PopupStaffInfoView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    if (viewName != ViewName)
        return;
    // The payload's type is checked together with the message. A STAFF_INFO without a string is
    // passed over instead of being read as something else.
    if (const auto staffName = eventData.As<std::string>(); staffName && message == "STAFF_INFO") {
        EntityStaffInfo->InitData(*staffName);
    } else if (message == "REFRESH_UI") {
        RefreshUI();
    } else if (const auto step = eventData.As<EnumTutorialStep>(); step && message == "Tutorial_Click") {
        const Ref<TutorialView> overlay = MainGame::Tutorial().TutorialView;
        // The overlay may be absent, so it is tested before it is pointed at the recruit button.
        if (overlay && *step == EnumTutorialStep::UnlockStaffRecruit_Click)
            overlay->FocusToTarget(BtnRecruit);
    }
}

void PopupStaffInfoView::OnclickRecruit()
{
    const GeneralResourceData cost = EntityStaffInfo->Member().RecruitCost();
    // The recruit button is shown without regard to the price, so this is where a lack of funds is
    // met: the player is asked about it and the popup stays open.
    if (!Prices::CanPay(cost)) {
        Click();
        return MainGame::View().AskForMissing(cost);
    }
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_hire_Staff);
    const std::string& staffName = EntityStaffInfo->StaffName();
    // If the rules refuse the hire, the popup stays open and nobody is told of a hire.
    if (!GameData::Staff().UnlockedStaff(staffName))
        return;
    CloseSelf();
    SceneLink::Tell().StaffHired.Emit(staffName);
    // exchange sets the flag and returns its old value, so only the first hire to find it false
    // asks for the store rating.
    if (!std::exchange(*requestedRatingInSession, true))
        GameplayMainUIView::SetRequestReTriggerStoreRating(true);
}

void PopupStaffInfoView::OnclickUpgrade()
{
    Click();
    const GeneralResourceData cost = EntityStaffInfo->Member().TrainingCost();
    if (Prices::CanPay(cost))
        Train();
    else if (cost.ResourceName == ToString(RESOURCE_CONSUMABLES::TrainingBook))
        Ask("NotEnoughTrainingBook", "GetMoreTrainingBook", {INVOKE_TYPE::FourLeafClover, INVOKE_TYPE::GetNow});
    else
        MainGame::View().AskForMissing(cost);
}

void PopupStaffInfoView::Train()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_dish_upgrade);
    // The rules have the last word: on refusal there is no refresh, no effect and no new dish.
    if (!GameData::Staff().UpgradeStaff(EntityStaffInfo->StaffName()))
        return;
    SendEvent("GameplayMainUI", "REFRESH_UI");
    // Must come before the celebration and the new dish, since both read the star from the panel's
    // stored member and would otherwise see the old level.
    RefreshUI();
    EntityStaffInfo->CelebrateTraining();
    if (PurchaseReports::IsOnRestaurantMap())
        PresentNewDish();
}

void PopupStaffInfoView::PresentNewDish()
{
    for (const auto* dish : StaffUnlockReceipts::Instance->Group_StaffName.Find(EntityStaffInfo->StaffName())) {
        // Only a dish tied to exactly the star just reached counts: on reaching star 3, one with
        // StaffLevel 3. The first match ends the search, so one training presents at most one
        // dish.
        if (dish->StaffLevel != EntityStaffInfo->Member().Level->Star)
            continue;
        DataController::SetSession(SESSION_TYPE::DEVELOP_MENUS, std::vector{dish->DishName});
        return Action("POPUP_NEW_DISH");
    }
}

void PopupStaffInfoView::OnclickFire()
{
    Click();
    // Kept aside because the answer comes later, and the firing must concern the person the
    // question was about.
    staffNameFire = EntityStaffInfo->StaffName();
    Ask("FireTheStaff", "DoYouWantToFireStaff", {INVOKE_TYPE::Fire});
}

void PopupStaffInfoView::Fire()
{
    // Takes the name and empties the field in one step. The local copy then lasts through the rest
    // of the method, including the closing of the popup.
    const std::string staffName = std::exchange(staffNameFire, {});
    GameData::Staff().FireStaff(staffName);
    // The rules are updated in any case; the staff in the running restaurant are touched only if
    // there is one.
    if (GamePlay::Instance)
        GamePlay::Staffs().FireStaff(staffName);
    ToolTipView::ShowMessage("FireStaff", {Localize(staffName)});
    CloseSelf();
}

void PopupStaffInfoView::Ask(std::string title, std::string question, std::vector<INVOKE_TYPE> choices)
{
    // The answer can arrive after this popup has gone, so the reference is tested before it is
    // used.
    const auto answer = [self = Ref<PopupStaffInfoView>(this)](const MessageInvoke& message) {
        if (self)
            self->ActionResult(message);
    };
    // The message is stored first, because the action below only names the popup and carries no
    // data.
    DataController::SetSession(
        SESSION_TYPE::MESSAGE_DATA, MessageInfo{std::move(title), std::move(question), std::move(choices), answer});
    Action("POPUP_MESSAGE");
}

void PopupStaffInfoView::ActionResult(const MessageInvoke& message)
{
    switch (message.Type) {
    case INVOKE_TYPE::FourLeafClover: return OpenShop("BTN_CLOVERS");
    case INVOKE_TYPE::GetNow:
        // The focus has to be set before OpenShop, which opens the shop straight away.
        DataController::SetSession(SESSION_TYPE::SHOP_MAIN_GROUP_FOCUS, "Book");
        return OpenShop("BTN_PACK");
    case INVOKE_TYPE::Fire: return Fire();
    // Declining forgets the name that was waiting to be fired.
    case INVOKE_TYPE::NoAction: return staffNameFire.clear();
    default: break;
    }
}

void PopupStaffInfoView::OpenShop(std::string_view tabName)
{
    DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, tabName);
    Action("SHOW_SHOP_MAIN");
}

void PopupStaffInfoView::OnClickTraningBookHint()
{
    Click();
    ToolTipResourceView::ShowResourceHint(RESOURCE_GROUP::Consumables, RESOURCE_CONSUMABLES::TrainingBook);
}

void PopupStaffInfoView::OnClickAddBook()
{
    Click();
    OpenShop("BTN_CLOVERS");
}

void PopupStaffInfoView::OnClickLinkTier()
{
    Click();
    // The tier is taken from the level stored with the member, the same one that the requirement
    // on the panel is drawn from.
    const TierLibData* tier = GameData::Tier().TierLibDataByName(EntityStaffInfo->Member().Level->RequiredTier);
    DataController::SetSession(SESSION_TYPE::POPUP_TIER, SessionDataTier{tier->TierName});
    Action("POPUP_TIER");
}

void PopupStaffInfoView::OnClickLinkFacility()
{
    Click();
    const StaffLevelConfigsLibData& level = *EntityStaffInfo->Member().Level;
    const auto* facility = MainGame::Config().GetFirstFacilityConfigsLibDataFromeType(level.RequiredFacilityType);
    // A requirement whose type has no facility in the tables opens nothing.
    if (!facility)
        return;
    // The store is given the group for the required type and slot, so it can open where the
    // lacking facility is found.
    DataController::SetSession(SESSION_TYPE::POPUP_STORE,
        GameData::Facility().EntityGroupInStoreTab(facility->FacilityType, level.RequiredFacilitySlot));
    Action("POPUP_STORE");
}

void PopupStaffInfoView::OnclickSkinItem(Ref<SkinItemUI> skinItem)
{
    // Away from the restaurant map the outfits can be seen but a press on them does nothing; the
    // same holds for the dishes below.
    if (PurchaseReports::IsOnRestaurantMap())
        skinItem->OpenInfo(*this);
}

void PopupStaffInfoView::OnClickSignatureDish(Ref<StaffUnlockedReceiptItem> signatureDish)
{
    if (!PurchaseReports::IsOnRestaurantMap())
        return;
    Click();
    DataController::SetSession(SESSION_TYPE::POPUP_DISHES_INFO, signatureDish->DishName);
    Action("SHOW_DISH_INFO");
}

void PopupStaffInfoView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    // Leaves by the BACK action, whereas a hire or a firing closes the view directly.
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

} // namespace ct
