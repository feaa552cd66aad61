/*
 * Shows the receipt for one table and decides what becomes of that table when the receipt goes.
 * The table's id is taken from the session on creation, and the figures are worked out from its
 * order. Confirming sends the table on to CHARGED, while being destroyed unconfirmed sends it back
 * to BILLING. Both ways pass through HandBack, which acts only on a table still in BILLING_VIEW.
 */
#include "simulation/dining/views/popup_billing_view.h"

#include "common/g_utils_scene.h"
#include "core/clock/time_controller.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/label.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "platform/log.h"
#include "simulation/dining/guests/customer_group_controller.h"
#include "simulation/dining/orders/bill.h"
#include "simulation/dining/orders/order_controller.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/game_play.h"

namespace ct {

REGISTER_COMPONENT(FoodBillingDetails, Component)
REGISTER_COMPONENT(PopupBillingView, BaseView)

static void HandBack(Ref<Table> table, TABLE_STATUS status)
{
    // The game scene or the table may be gone by the time the popup closes. A table that has
    // already moved on to another status is left as it is.
    if (GamePlay::Instance && table && table->Status == TABLE_STATUS::BILLING_VIEW)
        table->ChangeStatus(status);
}

void FoodBillingDetails::InitData(std::string_view menuName, int32_t amount, int32_t price, int32_t cost)
{
    // The row is cloned from a template that was switched off, so it has to be switched on here.
    SetActive(true);
    TxtDish->SetText(Localize(menuName));
    TxtAmount->SetText(std::to_string(amount));
    TxtPrice->SetText(std::to_string(price));
    TxtCost->SetText(std::to_string(cost));
}

void PopupBillingView::OnCreated()
{
    // The template sits in the popup itself and would otherwise show as a blank line.
    PrefabBillingDetails->SetActive(false);
    const std::string tableID = DataController::TakeSession<std::string>(SESSION_TYPE::POPUP_BILLING).value_or("");
    // Outside the game scene there are no tables to ask; the popup then stays unfilled and the
    // error below is logged.
    if (GamePlay::Instance)
        table = GamePlay::Tables().FindTable(tableID);
    if (table)
        LoadUI();
    else
        Log::Error("[PopupBillingView] There is no table \"{}\"", tableID);
}

void PopupBillingView::LoadUI()
{
    const Bill bill(GamePlay::Orders().MenusListOrder(table->OrderID()));
    for (const BillLine& line : bill.Lines)
        GUtils::CloneItem(PrefabBillingDetails, line.MenuName)
            ->InitData(line.MenuName, line.Amount, line.Price, line.Cost);

    const UserResourceManager& resources = MainGame::UserResourceManager();
    // The current meal is added to this count only when its table is cleaned, so after 41 finished
    // orders the receipt reads 42.
    const int64_t ordersSoFar = resources.GetUserResourceByCurrentScene().OrderNumber;
    TxtRestaurantName->SetText(resources.GetUserResourceMain().RestaurantName);
    TxtView->SetText(Localize(table->DiningArea));
    TxtOrderNumber->SetText(Localize("OrderNumberValue", ordersSoFar + 1));
    TxtPeople->SetText(Localize("PeopleValue", GamePlay::Customers().TotalCustomerByGroupID(table->CustomerID())));
    TxtTimeNow->SetText(
        Localize("TimeNowValue", TimeController::GetLocalDateTimeFromRealTimeNow().ToString("yyyy-MM-dd HH:mm")));
    TxtConsumption->SetText(std::to_string(bill.Consumption));
    // Profit and tip stand apart here; they are added together when the table is charged.
    TxtProfit->SetText(bill.Profit.ResourceValue);
    TxtTip->SetText(std::to_string(bill.Tip()));
}

void PopupBillingView::OnclickOk()
{
    // Emptying the member first matters: OnDestroyed would otherwise find the table still in
    // BILLING_VIEW and send it back to BILLING. A second click finds null and hands nothing back.
    const Ref<Table> billed = std::exchange(table, nullptr);
    CloseSelf();
    HandBack(billed, TABLE_STATUS::CHARGED);
}

// Swept away unpaid, as when its layer is cleared: the guests ask for their bill again.
void PopupBillingView::OnDestroyed()
{
    HandBack(table, TABLE_STATUS::BILLING);
}

} // namespace ct
