/*
 * Holds the small dialogs around leaderboard events: one explains a reward and offers the event
 * pass, the others ask the player to join, to continue or to look at the profile. What a dialog
 * should show is passed to it through session values before it opens. Answers mostly leave as
 * named events for other views, so the receiver's and event's names must match what those views
 * listen for.
 */
#include "events/leaderboard/views/event_dialogs.h"

#include "common/tooltips/tool_tip_view.h"
#include "config/offer_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/events.h"
#include "engine/templates/component_type.h"
#include "events/leaderboard/views/event_pass_info_views.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "shop/offers/offers_controller.h"
#include "shop/offers/purchases.h"

namespace ct {

REGISTER_COMPONENT(DialogItemInfoWithPassView, BaseView)
REGISTER_COMPONENT(DialogLDBFakeAskJoinView, BaseView)
REGISTER_COMPONENT(DialogLDBFakeAskNetworkView, BaseView)
REGISTER_COMPONENT(DialogLDBFakeAskUserProfileView, BaseView)

void DialogItemInfoWithPassView::OnCreated()
{
    BaseView::OnCreated();
    // Each value is optional, and a missing one leaves its field at the default. All three are
    // read before the two loading steps, which depend on them.
    if (auto type = DataController::TakeSession<std::string>("FromEventType"))
        fromEventType = std::move(*type);
    if (auto resource = DataController::TakeSession<GeneralResourceData>("FromEventResource"))
        fromGeneralResource = std::move(*resource);
    if (const auto id = DataController::TakeSession<int32_t>("FromEventMilestoneID"))
        milestoneID = *id;
    LoadUIResourceHint();
    LoadingEventPass();
}

const EventPassTraits* DialogItemInfoWithPassView::Traits() const
{
    // Only these two event types have a pass to sell. For another type, or none, the null result
    // hides the purchase button and makes a click on it do nothing.
    if (fromEventType == ToString(EVENT_TYPE::EVENT_LDB_BEGINNER))
        return &EventPassTraits::LDBBeginner();
    if (fromEventType == ToString(EVENT_TYPE::EVENT_LDB_FAKE))
        return &EventPassTraits::LDBFake();
    return nullptr;
}

void DialogItemInfoWithPassView::LoadUIResourceHint()
{
    // Without a reward the image and texts stay as they are, but the dialog still opens and the
    // pass part is still loaded.
    if (fromGeneralResource.ResourceName.empty())
        return Log::Warning("[DialogItemInfoWithPass] It was opened without a reward");
    ImgResource->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(fromGeneralResource, true));
    TxtResourceName->SetText(MainGame::Utils().GetResourceNameFromGeneralResourceData(fromGeneralResource));
    TxtResourceDes->SetText(MainGame::Utils().GetResourceDescriptionFromGeneralResourceData(fromGeneralResource));
}

void DialogItemInfoWithPassView::LoadingEventPass()
{
    const EventPassTraits* traits = Traits();
    // An owned pass is not offered again.
    const bool sells = traits && !traits->IsAlreadyPurchased();
    // The button may be absent from the layout, hence the test.
    if (ObjBtnPurchase)
        ObjBtnPurchase->SetActive(sells);
    if (!sells)
        return;
    // The name is kept for the click handler. When nothing is sold it is not set here, and with an
    // empty name that handler looks up no offer.
    currentPackageName = traits->LiveOfferName();
    if (const OffersInfoConfigLibData* offer = OffersController::GetOfferDataByName(currentPackageName))
        TxtPrice->SetText(Purchases::PriceText(offer->DefaultPrice));
}

void DialogItemInfoWithPassView::OnClickBtnPurchase()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const OffersInfoConfigLibData* offer
        = currentPackageName.empty() ? nullptr : OffersController::GetOfferDataByName(currentPackageName);
    const EventPassTraits* traits = Traits();
    if (!offer || !traits)
        return;
    // The callback can run after the dialog is gone, so it holds a Ref and tests it before reading
    // milestoneID.
    traits->Buy(*offer, [self = Ref(this), traits] {
        if (!self)
            return;
        // The claim is sent before the refreshes, so that the views redraw with the reward already
        // taken.
        ViewManager::SendEvent(traits->MainUI, "ClaimItemFromBuyPass", self->milestoneID);
        ViewManager::SendEvent(traits->MainUI, "REFRESH_UI");
        ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
        // The toasts may have opened over this dialog meanwhile.
        self->CloseSelf();
        ToolTipView::ShowMessage("ThankYouForPurchasing");
    });
}

void DialogItemInfoWithPassView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

void DialogLDBFakeAskJoinView::OnCreated()
{
    BaseView::OnCreated();
    const auto key = DataController::TakeSession<std::string>("Ask_Join_Event_Des_Key");
    // The opener can choose the question by its localization key; otherwise the standard one is
    // shown.
    TxtDescription->SetText(Localize(key.value_or("EventLDBAskJoin1")));
}

void DialogLDBFakeAskJoinView::OnClickJoinEvent()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Popups are cleared and this dialog is closed before the map changes, so neither is left over
    // the event map.
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    CloseSelf();
    MainGame::SwitchWorldMap(WorldMapType::EventLDBFake);
}

void DialogLDBFakeAskJoinView::OnClickCancel()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    CloseSelf();
}

void DialogLDBFakeAskNetworkView::OnClickContinue()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The dialog closes first and then asks the event map to go back to the gameplay.
    CloseSelf();
    ViewManager::SendEvent("MainEventMap", "BACK_TO_GAMEPLAY");
}

void DialogLDBFakeAskNetworkView::OnClickCancel()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    CloseSelf();
}

void DialogLDBFakeAskUserProfileView::OnClickMyProfile()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The dialog does not close itself here, so the question is still open after a look at the
    // profile.
    Action("SHOW_USER_PROFILE");
}

void DialogLDBFakeAskUserProfileView::OnClickContinue()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The decision is passed on to the event's main view, which has to act on it; nothing is
    // closed or joined here.
    ViewManager::SendEvent("EventLDBFakeMainUI", "CONTINUE_TO_JOIN_EVENT_AS_GUEST");
}

} // namespace ct
