/*
 * Draws the shelf of items with its timers, and runs the refresh paid in diamonds. That refresh
 * takes two steps: the button checks the price and opens a dialog, and a later Refresh finds the
 * confirmation in the session and pays. Both timers get LoadingUI as their callback, so the tab
 * redraws itself when they run out.
 */
#include "shop/store/views/shop_item_controller.h"

#include "config/shop_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "data/enums/screens.h"
#include "data/shop_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "shop/offers/goods.h"
#include "shop/store/main_game_shop_items.h"
#include "shop/store/shop_day.h"
#include "shop/store/views/copies.h"

namespace ct {

REGISTER_COMPONENT(ShopItemController, Component)

void ShopItemController::Refresh()
{
    // Without a stored answer value_or(false) leaves a plain redraw. A confirmed refresh runs
    // before LoadingUI, so the new shelf is what gets drawn.
    if (DataController::TakeSession<bool>(SESSION_TYPE::DIALOG_WARNING_SHOP_ITEM_REFRESH_CONFIRM).value_or(false))
        ProcessRefreshByDiamond();
    LoadingUI();
}

void ShopItemController::LoadingUI()
{
    MainGameShopItems& shelf = MainGame::ShopItems();
    DestroyCopies(itemList);
    int32_t slot = 0;
    for (const MainGameShopItems::ItemData& item : shelf.GetItems()) {
        // The slot goes up even when an item has no config row, so numbers match shelf positions:
        // if the second of three is missing, the copies get slots 1 and 3.
        ++slot;
        if (const auto* row = ShopItemConfig::Instance->Index_Index.Find(item.ItemID))
            AddCopy(itemList, ShopItemItem).LoadingUI(slot, *row);
    }
    SetAutoRefresh();

    // Comes before the price and the refreshes left are read, so the labels reflect a reset made
    // here.
    shelf.CheckDailyReset();
    const auto price = shelf.DiamondRefreshPrice();
    GODisable->SetActive(!price);
    TxtResetPrice->SetText(price ? price->ResourceValue : "0");
    TxtTimesLeft->SetText(Localize("TimesLeft", shelf.DiamondRefreshesLeft()));
    ShopDay::CountDownToTurn(*DailyResetTimeCounter, UserData::ShopData().ItemDailyResetLastTimestamp,
        "SetDailyResetCountTime", [this] { LoadingUI(); });
}

void ShopItemController::SetAutoRefresh()
{
    const auto seconds = static_cast<double>(MainGame::ShopItems().SecondsUntilFreeRefresh());
    AutoRefreshCounter->SetTimeCounter(seconds, [this] { LoadingUI(); });
}

void ShopItemController::OnClickRefreshByDiamond()
{
    auto price = MainGame::ShopItems().DiamondRefreshPrice();
    if (!price)
        return;
    UserResourceManager& wallet = MainGame::UserResourceManager();
    if (!wallet.CheckResourcesAvailable(*price))
        return MainGame::View().ShowDialogWhenRequestMoreResource(wallet.GetNeedMoreResource(*price));
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Nothing is paid yet. The price is left in the session for the dialog, and payment waits for
    // the confirmation.
    DataController::SetSession(SESSION_TYPE::DIALOG_WARNING_SHOP_ITEM_REFRESH, *price);
    ViewManager::Action("ShopMain", "ShowDialogWarningShopItemRefresh");
}

void ShopItemController::ProcessRefreshByDiamond()
{
    // Price and balance are checked again, since either may have changed while the dialog was
    // open. If the diamonds no longer suffice, the shelf stays as it is.
    if (const auto price = MainGame::ShopItems().DiamondRefreshPrice()) {
        if (!MainGame::UserResourceManager().CheckResourcesAvailable(*price))
            return;
        ++UserData::ShopData().ItemDiamondResetTotalTimes;
        Goods::Pay(*price, "Purchase Item from Shop Item by Diamonds");
    } else {
        Log::Error("Hack button refresh items by diamonds!");
    }
    MainGame::ShopItems().GenerateNewData();
}

} // namespace ct
