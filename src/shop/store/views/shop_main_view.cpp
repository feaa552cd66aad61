/*
 * Runs the shop screen: it picks the tab to open on, shows the wallet amounts, and turns messages
 * addressed to this view into refreshes of the tab controllers. Tab changes come back through
 * OnclickTabSwitcher, which records the name in a static slot that outlives the view, so that the
 * next opening can start there. Messages that carry a delay pass through UpdatePacksLater and a
 * routine before they reach the pack controller.
 */
#include "shop/store/views/shop_main_view.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/notices/ui_notice.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/base/run_static.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/toggle.h"
#include "framework/data_controller.h"
#include "framework/views/tab_switcher.h"
#include "platform/log.h"
#include "progression/world_map/world_map_controller.h"
#include "shop/store/shop_cumulative_controller.h"
#include "shop/store/views/shop_clovers_controller.h"
#include "shop/store/views/shop_currency_controller.h"
#include "shop/store/views/shop_item_controller.h"
#include "shop/store/views/shop_pack_controller.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(ShopMainView, BaseView)

static RunStatic<std::string> cacheTabView;

void ShopMainView::OnStart()
{
    // Added before the first tab is chosen below, so that a callback raised by that choice is not
    // missed.
    TabSwitcher->AddCallback(
        this, [this](const std::string& name, bool isSilent) { OnclickTabSwitcher(name, isSilent); });
    // The argument of value_or is worked out in any case, so the notices are searched even when
    // the slot names a tab, and the result is then dropped.
    const std::string first = DataController::TakeSession<std::string>(SESSION_TYPE::OPEN_TAB_NAME)
                                  .value_or(CalculateTabNotify(*cacheTabView));
    // Empty when neither the slot nor a notice names a tab and no tab has been recorded yet.
    if (first.empty())
        TabSwitcher->SetActiveTabDefault(true);
    else
        TabSwitcher->SetActiveTab(first, false, true);

    LoadConsumables();
    // The call above fills the labels at once, and this registration repeats it when the wallet
    // changes.
    MainGame::UserResourceManager().AddCallbackWhenDirty(this, &ShopMainView::LoadConsumables);
    CheckOnOffMenuList();
}

// The first lit notice alone decides. If its types include neither of the two below, the cached
// name comes back, whatever later notices show.
std::string ShopMainView::CalculateTabNotify(std::string cachedTabName) const
{
    const auto notices = GetNode()->GetAllInChildren<UINotice>();
    const auto lit = std::ranges::find_if(notices, [](const Ref<UINotice>& notice) { return notice->HasNotify(); });
    if (lit == notices.end())
        return cachedTabName;
    for (const UINoticeType type : (*lit)->ArrUINoticeType) {
        if (type == UINoticeType::HasShopCumulative)
            return ToString(TAB_SHOP_MAIN::BTN_CUMMULATIVE);
        if (type == UINoticeType::HasShopCurrency)
            return ToString(TAB_SHOP_MAIN::BTN_CURRENCY);
    }
    return cachedTabName;
}

// On the EventLDBFake map the shop is cut down to its currency tab, without the energy and cash
// displays. On other maps nothing is touched, so the layout of the scene stands.
void ShopMainView::CheckOnOffMenuList()
{
    if (WorldMapController::WorldMapTypeCurrent() != WorldMapType::EventLDBFake)
        return;
    ObjEnergy->SetActive(false);
    ObjCash->SetActive(false);
    for (const TabSwitcherData& tab : TabSwitcher->TabSwitcherList)
        tab.TabButton->SetActive(tab.TabName == ToString(TAB_SHOP_MAIN::BTN_CURRENCY));
}

void ShopMainView::LoadConsumables()
{
    using enum RESOURCE_CONSUMABLES;
    UserResourceManager& wallet = MainGame::UserResourceManager();
    // Cash is shortened and so goes through a double, which is exact for whole numbers up to 2^53.
    // The other two are written out in full.
    TxtCash->SetText(
        MainGame::Utils().StringShortenNumber(static_cast<double>(wallet.GetResourceConsumableValue(Cash))));
    TxtDiamond->SetText(std::to_string(wallet.GetResourceConsumableValue(Diamond)));
    TxtEnergy->SetText(std::to_string(wallet.GetResourceConsumableValue(Energy)));
}

void ShopMainView::OnclickTabSwitcher(const std::string& tabName, bool isSilent)
{
    if (!isSilent)
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    *cacheTabView = tabName;
    // Every toggle is set, not just the new one, so the previous tab goes off and a switch made by
    // code shows as well.
    for (const TabSwitcherData& tab : TabSwitcher->TabSwitcherList)
        tab.TabButton->Get<Toggle>()->SetOn(tab.TabName == tabName);
}

void ShopMainView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_back);
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

void ShopMainView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    if (viewName != ViewName)
        return;
    if (message == "REFRESH_SHOP_PACK_ITEM") {
        ShopPackController->Refresh();
    } else if (message == "REFRESH_SHOP_PACK_ITEM_WITH_DELAY") {
        UpdatePacksLater(eventData, &ct::ShopPackController::Refresh);
    } else if (message == "RELOAD_SHOP_PACK_ITEM_WITH_DELAY") {
        UpdatePacksLater(eventData, &ct::ShopPackController::ReloadItems);
    } else if (message == "REFRESH_SHOP_CURRENCY") {
        ShopCurrencyController->RefreshItems();
    } else if (message == "REFRESH_STORE_ITEM") {
        ShopItemController->Refresh();
    } else if (message == "REFRESH_SHOP_CLOVERS") {
        ShopCloversController->RefreshUI();
    } else if (message == "REFRESH_STORE_CUMULATIVE_REWARDS") {
        ShopCumulativeController->Refresh();
    } else if (message == "SWITCH_PACKS_TAB") {
        // ShopPackController::LoadingUI takes the group from this slot the next time it loads.
        // Without a string in the payload the tab opens with no group to scroll to.
        if (const auto group = eventData.As<std::string>())
            DataController::SetSession(SESSION_TYPE::SHOP_MAIN_GROUP_FOCUS, *group);
        TabSwitcher->SetActiveTab(TAB_SHOP_MAIN::BTN_PACK);
    } else if (message == "SWITCH_CURRENCY_TAB") {
        TabSwitcher->SetActiveTab(TAB_SHOP_MAIN::BTN_CURRENCY);
    } else if (message == "SHOW_POPUP_SPEEDUP_TIME") {
        Action("SHOW_POPUP_SPEEDUP_TIME");
    }
}

// Runs one of the pack controller's updates after a delay. The payload has to hold a float, such
// as the 1 that ShopPackItem::OnclickBuy sends; otherwise the request is logged and dropped. A
// hidden pack tab is skipped too, because its OnEnabled loads the list afresh.
void ShopMainView::UpdatePacksLater(const Payload& seconds, void (ct::ShopPackController::*update)())
{
    if (!seconds.As<float>())
        Log::Error("[ShopMainView] A delay has to be a float");
    else if (ShopPackController->IsActiveInHierarchy())
        StartRoutine(UpdatePacksAfter(*seconds.As<float>(), update));
}

Routine ShopMainView::UpdatePacksAfter(float seconds, void (ct::ShopPackController::*update)())
{
    // The tab may be hidden during the wait. Refresh checks for that again, and ReloadItems only
    // removes rows.
    co_await Seconds(seconds);
    (*ShopPackController.*update)();
}

} // namespace ct
