// What a finished meal brings in and counts towards.

#include "core/display_link.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "engine/base/numbers.h"
#include "engine/ui/screen.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/quests/main_game_progression_quest.h"
#include "simulation/dining/orders/bill.h"
#include "simulation/dining/orders/order_controller.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_ui.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/kitchen_controller.h"

namespace ct {

static void CountBill(int64_t takings)
{
    MainGame::ProgressionQuest().AddProgressionQuestCounter(PROGRESS_QUEST_CODE::BILL, 1);
    // The takings are 64-bit but this counter is given a 32-bit number, hence the saturating
    // conversion. The daily counter below receives the full amount.
    MainGame::ProgressionQuest().AddProgressionQuestCounter(
        PROGRESS_QUEST_CODE::INCREASE_PROFIT, Saturate<int32_t>(takings));
    MainGame::DailyQuest().AddDailyQuestCounter(DAILY_QUEST_CODE::SERVE_TABLE, 1);
    MainGame::DailyQuest().AddDailyQuestCounter(DAILY_QUEST_CODE::BILLING_PROFIT, takings);
    // The beginner event counts the table only while there is a live one.
    if (auto event = EventBeginnerManager::LiveEvent())
        event->AddQuest(EVENT_BEGINNER_QUEST_CODE::SERVE_TABLE, 1);
    EventLDBBeginnerManager::AddQuestToLiveEvent(EVENT_LDB_BEGINNER_QUEST_CODE::SERVE_TABLE, 1);
}

// The staff member is let go before the money is counted, so the takings do not depend on who
// served.
void Table::ProcessCharged()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_cash_collected);
    ReleaseStaff();
    ProcessAddProfitResource();
}

// Works the bill out again from the order, so it has to run before ProcessCleanTable removes that
// order.
void Table::ProcessAddProfitResource()
{
    const Bill bill(GamePlay::Orders().MenusListOrder(orderID));
    // Tip and profit are merged into one sum: a profit of 120 with a tip of 15 is tracked, counted
    // and paid in as 135.
    const int64_t value = bill.Profit.ValueLong() + bill.Tip();
    // Copying the profit keeps its resource group and name, so the tip is paid in the same
    // currency; then the value is replaced by the sum.
    GeneralResourceData takings = bill.Profit;
    takings.SetValue(value);

    AnalyticsLogTracking::TrackingEarnResource("Bill", takings.ResourceGroup, takings.ResourceName, value);
    CountBill(value);
    MainGame::UserResourceManager().Add(takings);

    // From here on it is display. The takings are already added, so a table out of the camera's
    // view, or behind an open view, earns just as much.
    if (MainGame::Utils().InViewCamera(*GetNode()) && !ViewManager::CheckExistView()) {
        const Sprite currency = MainGame::Utils().GetSpriteFromGeneralResourceData(takings);
        Port<CollectEffect>::Ask().PlayCollectEffect(
            takings.ResourceName, value, currency, Screen::FromWorld(GetNode()->WorldPosition()));
        // The badge comes with the furniture and may be missing. A sum of zero shows no profit
        // label.
        if (TableUI && value > 0)
            TableUI->ShowProfit(currency, value);
    }
}

// Closes the order for good. The dirty dishes and the sales history are both looked up by the
// order's id, so RemoveOrder has to come after them.
void Table::ProcessCleanTable()
{
    DeActiveUI();
    ReleaseStaff();

    OrderController& orders = GamePlay::Orders();
    GamePlay::Kitchens().CheckKitchenDirty(orders.GetDirtyDish(orderID));

    UserResourceManager& resources = MainGame::UserResourceManager();
    // Tables are counted towards this reward only while its target is above zero.
    if (Storage& storage = resources.GetStorage(); storage.TablesServedReward > 0)
        storage.TablesServed += 1;
    // The receipt shows this number plus one, because the meal being paid for is counted here, at
    // cleaning, and not at payment.
    resources.GetUserResourceByCurrentScene().OrderNumber += 1;
    GamePlay::Instance->RequestCheckCatCollect();

    orders.IncreaseHistorySale(orderID);
    orders.RemoveOrder(orderID);
    MainGame::ProgressionQuest().AddProgressionQuestCounter(PROGRESS_QUEST_CODE::CLEAN_TABLE, 1);
    MainGame::ProgressionQuest().AddProgressionQuestCounter(PROGRESS_QUEST_CODE::SERVE_TABLE, 1);
}

} // namespace ct
