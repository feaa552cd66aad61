/*
 * Shows a booster's description over the list and turns the items' shop requests into an opened
 * shop. An item sends a message under this view's name; OnUIEvent picks the tab, leaves it in the
 * session and triggers the shop.
 */
#include "events/boosts/views/popup_boost_campaign_view.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "data/enums/shop.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "shop/store/views/shop_main_view.h"

namespace ct {

REGISTER_COMPONENT(PopupBoostCampaignView, BaseView)

void PopupBoostCampaignView::ShowDescription(std::string text)
{
    TxtDescription->SetRichText(std::move(text));
    PopUpDescription->SetActive(true);
}

void PopupBoostCampaignView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload&)
{
    const bool isForPacks = message == "GO_TO_SHOP_PACK";
    // Messages for other views, and unknown ones, are ignored.
    if (viewName != ViewName || (!isForPacks && message != "GO_TO_SHOP_DIAMOND"))
        return;
    // Stored before the action below, so the choice is in place by the time the shop opens.
    DataController::SetSession(
        SESSION_TYPE::OPEN_TAB_NAME, ToString(isForPacks ? TAB_SHOP_MAIN::BTN_PACK : TAB_SHOP_MAIN::BTN_CURRENCY));
    if (isForPacks)
        DataController::SetSession(SESSION_TYPE::SHOP_MAIN_GROUP_FOCUS, ToString(PackGroupType::Boosters));
    Action("SHOW_SHOP_MAIN");
}

void PopupBoostCampaignView::OnBackKey()
{
    // Back closes the topmost layer first: the description if it is open, otherwise the popup.
    if (PopUpDescription->IsActiveSelf())
        OnClickClosePopUpDescription();
    else
        OnClickClose();
}

void PopupBoostCampaignView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

} // namespace ct
