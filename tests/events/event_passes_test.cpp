/*
 * Checks when an event pass may be sold, which price its screen shows, and what a reward dialog
 * does with and without its event. The cases stage a pass or an event, drive the offer or the
 * views, and let frames or seconds pass before reading the outcome. The fixture stages payments to
 * succeed, so a purchase that does not happen was stopped by the game's own rules and not by the
 * store.
 */
#include "common/g_utils.h"
#include "common/tooltips/tool_tip_view.h"
#include "config/offer_tables.h"
#include "data/general_resource_data.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "events/beginner_pass/views/event_beginner_main_ui_view.h"
#include "events/beginner_pass/views/event_beginner_pass_offer.h"
#include "events/leaderboard/views/event_dialogs.h"
#include "framework/data_controller.h"
#include "framework/views/view_layer_controller.h"
#include "framework/views/view_manager.h"
#include "platform/services/services.h"
#include "shop/offers/iap_purchase_restore_controller.h"
#include "shop/offers/offers_controller.h"
#include "shop/offers/purchases.h"
#include "support/game_test.h"

namespace ct {
namespace {

constexpr int64_t kWeek = 7 * 86'400;

struct EventPassesTest : GameTest {
    void SetUp() override
    {
        GameTest::SetUp();
        Stage("open");
        Stage("payment", "succeed");
    }
};

TEST_F(EventPassesTest, APassEndedWithItsEventIsNotSoldAnyMore)
{
    Stage("old-welcome-pass");
    const EventBeginnerPassOffer offer = EventBeginnerPassOffer::Load();
    ASSERT_NE(offer.Current(), nullptr);
    const std::string product = offer.Current()->AndroidPackageID;
    // Granting is possible while the event runs, so the refusal further down is due to its end and
    // not to the setup.
    EXPECT_TRUE(IAPPurchaseRestoreController::CanGrantEventPass(PurchaseFrom::EventPassOldBeginner));

    // A minute more than a week carries the game past the end of the pass, and the steps after it
    // let the game take notice.
    game.Away(kWeek + 60);
    game.Step(3);
    ASSERT_FALSE(EventBeginnerManager::HasEventLive());
    EXPECT_FALSE(IAPPurchaseRestoreController::CanGrantEventPass(PurchaseFrom::EventPassOldBeginner));
    bool thanked = false;
    EventBeginnerPassOffer::Buy(*offer.Current(), [&] { thanked = true; });
    EXPECT_FALSE(thanked);
    EXPECT_EQ(Purchases::TimesBought(product), 0) << "nothing is paid for a pass that would not be granted";
    // LiveEvent still gives the ended event although HasEventLive is false, so its purchase flag
    // can be read.
    EXPECT_FALSE(EventBeginnerManager::LiveEvent()->IsAlreadyPurchasedEventPass());
}

TEST_F(EventPassesTest, ThePassShowsTheStoresPriceWhenTheStoreHasOne)
{
    Stage("old-welcome-pass");
    // Opens the screen, reads the price and clears the popup layer, so that the next call shows a
    // new screen with the current price. If the screen does not open, the empty text fails the
    // comparison instead of dereferencing null.
    const auto shownPrice = [this] {
        ViewManager::Action("GameplayMainUI", "POPUP_EVENT_BEGINNER_MAIN_UI");
        game.Step(3);
        const auto screen = ViewManager::FindViewByName("EventBeginnerMainUI");
        const auto content = screen ? screen->GetNode()->GetInChildren<EventBeginnerMainUIController>() : nullptr;
        const std::string price = content ? content->TxtPrice->Text() : "";
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        game.Step(3);
        return price;
    };
    EXPECT_EQ(shownPrice(), "$4.99");
    game.Machine().standIns->payment.price = platform::StorePrice{3.49, "EUR"};
    EXPECT_EQ(shownPrice(), GUtils::FormatCurrency(3.49, "EUR")) << "in the player's own currency";
}

TEST_F(EventPassesTest, ARewardDialogWithoutItsEventShowsTheRewardAndSellsNothing)
{
    // The dialog takes its reward from the session, so this has to be set before the view is
    // pushed. No event is staged.
    DataController::SetSession("FromEventResource", GeneralResourceData("Consumables", "Diamond", "30"));
    ViewManager::PushView("DialogItemInfoWithPass", VIEW_LAYER::HINT);
    game.Step();
    const auto dialog = ViewManager::FindViewByName<DialogItemInfoWithPassView>("DialogItemInfoWithPass");
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->TxtResourceName->Text().empty());
    EXPECT_FALSE(dialog->ObjBtnPurchase->IsActiveSelf());
    // The button is hidden, but its handler is called directly to show that the handler refuses a
    // sale too.
    dialog->OnClickBtnPurchase();
    game.Step();
    EXPECT_TRUE(ViewManager::FindViewByName("DialogItemInfoWithPass")) << "it stays, having sold nothing";
}

TEST_F(EventPassesTest, APassBoughtFromARewardClosesThatDialogAndNotTheToastsOverIt)
{
    Stage("event", "Halloween24");
    // Whatever staging left on the hint layer is removed, so only the dialog and the toast matter
    // below.
    ViewManager::ClearAllView(VIEW_LAYER::HINT);
    Stage("pass-reward", "EVENT_LDB_FAKE 10");
    const auto dialog = ViewManager::FindViewByName<DialogItemInfoWithPassView>("DialogItemInfoWithPass");
    ASSERT_TRUE(dialog);
    ToolTipView::ShowMessage("ThankYouForPurchasing");
    // The toast must be the last view of the layer, or the case would not tell closing the dialog
    // from closing whatever lies on top.
    ASSERT_EQ(ViewManager::GetViewLayerController(VIEW_LAYER::HINT)->Views().back()->ViewName, "ToolTip");

    dialog->OnClickBtnPurchase();
    // The purchase and the closing take time, so the views are looked up only after two seconds.
    game.Wait(2);
    EXPECT_FALSE(ViewManager::FindViewByName("DialogItemInfoWithPass"));
    EXPECT_TRUE(ViewManager::FindViewByName("ToolTip"));
}

} // namespace
} // namespace ct
