/*
 * Tests which offers are on sale, for how long, to whom, and what a purchase does. Most tests
 * write their own offer tables through Sell, Holding and When, then move the clock, the city or
 * the save and ask OffersController which offers are live. Buying goes through Purchases with the
 * callback that hands out the goods, so the record of purchases, the wallet and the live list all
 * change as they would in the game. Later tests look at the offer popup and at the rotating button
 * on the restaurant's display. Tables have to be in place before the game takes its next step,
 * since that is when offers are generated.
 */
#include "core/clock/time_controller.h"
#include "data/enums/screens.h"
#include "data/parameter_records.h"
#include "data/quest_records.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "engine/ui/widgets/label.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "online/remote/ab_testing_controller.h"
#include "platform/log.h"
#include "platform/services/services.h"
#include "playtest/sight.h"
#include "progression/hints/auto_popup_controller.h"
#include "progression/quests/main_game_daily_quest.h"
#include "shop/offers/iap_purchase_restore_controller.h"
#include "shop/offers/offers_controller.h"
#include "shop/offers/purchases.h"
#include "support/rules_test.h"

#include <gmock/gmock.h>

namespace ct {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OffersTest : public RulesTest {
protected:
    /// Each is "name group hours weight", is on sale, holds a diamond and costs as many dollars as its place.
    static void Sell(const std::vector<std::string>& offers)
    {
        std::vector<std::string> info, names, goods;
        for (const std::string& offer : offers) {
            const std::string name(Words(offer).front());
            // The name comes twice because the package id is the same as the offer's name. "Plain
            // OFFERS -1 1" in second place becomes "Plain Plain OFFERS -1 1 2", which is a price
            // of 2 dollars.
            info.push_back(fmt::format("{} {} {}", name, offer, info.size() + 1));
            names.push_back(name);
            goods.push_back(fmt::format("{} {} Consumables Diamond 1", goods.size(), name));
        }
        // Forgets the offers that were live or expired under the former tables, so that the list
        // starts empty.
        UserData::OffersUserData().Reset();
        UseTable("OffersInfoConfig",
            "AndroidPackageID OfferName OfferGroup LiveTimeInHours:int PopupWeight:int DefaultPrice:float",
            {info.begin(), info.end()});
        UseTable("OffersSellingConfig", "OfferName", {names.begin(), names.end()});
        Holding({goods.begin(), goods.end()});
        // No conditions unless a test adds some afterwards, so each offer may go on sale at once.
        When({});
    }
    // Replaces all goods. A row may end with the name of a set, whose contents are then part of
    // the offer too.
    static void Holding(std::vector<std::string_view> rows)
    {
        UseTable("OffersRewardConfig", "DummyKey:int OfferName ResourceGroup ResourceName ResourceValue SetName", rows);
    }
    static void When(std::vector<std::string_view> rows)
    {
        UseTable("OffersTriggerConditionConfig", "DummyKey:int OfferName ConditionName ConditionValue", rows);
    }
    // The place of purchase is passed on because it can change what is handed out for things
    // already owned.
    static void Buy(std::string_view name, PurchaseFrom from)
    {
        Purchases::Buy(Purchases::ProductOf(*OffersController::GetOfferDataByName(name), from),
            IAPPurchaseRestoreController::CallbackPurchaseSuccess);
    }
    OffersController::Names Live()
    {
        // One step lets the controller bring its list up to date with the tables and the clock.
        game.Step();
        return OffersController::GetAllLiveOffersForShop();
    }
    /// The price of the offer on the display's button, as its popup gives it; "" when the button shows none.
    std::string OfferOnButton()
    {
        if (!Sight::Find("ObjOtherOffers"))
            return "";
        game.Tap("ObjOtherOffers");
        game.WaitUntil([] { return Sight::Find("PopupOffer/TxtPrice") != nullptr; }, 1);
        const Ref<Node> label = Sight::Find("PopupOffer/TxtPrice");
        // A question mark tells a popup that came up without a price from a button that is not
        // there at all.
        const std::string price = label ? Sight::TextOf(*label) : "?";
        // The popup would cover the button at the next look.
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        game.Step(2);
        return price;
    }
    void RefreshDisplay()
    {
        ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
        game.Wait(0.5);
    }
};

TEST_F(OffersTest, AnOfferExpiresForGoodAndMayLeadToAnother)
{
    // Brief lasts one hour, and -1 means without end. Never is in a group that the shop does not
    // list, and Pass belongs to a controller of its own, so neither appears in the shop's list.
    Sell({"Brief OFFERS 1 0", "Standing OFFERS -1 0", "Sequel OFFERS -1 0", "Never UNUSED -1 0",
        "Pass EVENT_BEGINNER_PASS -1 0"});
    When({"1 Sequel IsOfferNameExpired Brief"});
    EXPECT_THAT(Live(), ElementsAre("Brief", "Standing"));
    EXPECT_EQ(OffersController::OffersControllerEventLDBBeginnerPass().GetLiveOfferName(), "Pass");

    // Two hours away is past Brief's one hour. It moves to the expired offers, and that in turn
    // meets Sequel's condition.
    game.Away(7200);
    EXPECT_THAT(Live(), ElementsAre("Standing", "Sequel"));
    const OffersShowOneData& show = UserData::OffersUserData().ExpiredOffersDictionary.At("Brief");
    // The record keeps the hour it was meant to run, not the two hours that really went by.
    EXPECT_EQ(show.EndShowTimestamp - show.StartShowTimestamp, 3600);
}

TEST_F(OffersTest, SavedOffersThatTheTablesLackAreDropped)
{
    // One name goes into each dictionary, so the clean-up is tested for live and for expired
    // offers alike. The relaunch makes the game read them from a save.
    UserData::OffersUserData().LiveOffersDictionary.GetOrAdd("Gone");
    UserData::OffersUserData().ExpiredOffersDictionary.GetOrAdd("LongGone");
    game.Relaunch();
    game.WaitForRestaurant();
    Live();
    EXPECT_TRUE(OffersController::IsUnseen("Gone") && OffersController::IsUnseen("LongGone"));
}

TEST_F(OffersTest, Conditions)
{
    Sell({"Offer OFFERS -1 0"});
    // Puts the offer under this single condition and asks whether it passes, so each condition is
    // tested by itself.
    const auto holds = [](std::string_view condition) {
        When({fmt::format("1 Offer {}", condition)});
        return OffersController::Conditions().IsOfferPassAllConditions("Offer");
    };
    // All of these fail on a new save and pass after the changes below, so each is seen both ways.
    // Even a threshold of 0 needs something to count: with no staff hired, IsAtleastStarStaff 0
    // does not hold.
    const std::string_view later[] = {"IsPurchasedAnyPackage -", "IsPurchasedOfferName Offer",
        "IsPurchasedPackageID Offer", "IsAtleastStarStaff 0", "IsUnlockedStaffName Mile",
        "IsAtleastTotalDishUnlocked 1", "IsAtleastTotalFacilityUnlocked 0", "IsAtleastStarFacility 1",
        "IsUnlockedFacilityName HallDoor_01", "IsPlaygameAtleastSeconds 3600"};
    for (const std::string_view condition : later)
        EXPECT_FALSE(holds(condition)) << condition;

    // One purchase meets all three purchase conditions, because the offer's name is also its
    // package id.
    Buy("Offer", PurchaseFrom::PopupOffer);
    Resources().GetStaffOwners().GetOrAdd("Mile");
    Resources().GetMenuOwners().GetOrAdd("Pizza_01");
    Resources().Add(RESOURCE_GROUP::Facility, "HallDoor_01", "1");
    // Exactly 3600 seconds ago, so reaching the limit is enough.
    UserData::SingleParams().FirstTimePlayGameTimestamp = TimeController::GetTimestampFromRealTime() - 3600;
    for (const std::string_view condition : later)
        EXPECT_TRUE(holds(condition)) << condition;
    // A value that is no number makes the condition fail, however long the game has been played.
    EXPECT_FALSE(holds("IsPlaygameAtleastSeconds soon"));
}

TEST_F(OffersTest, APurchaseIsOnRecordBeforeItsSellerHearsOfItAndADeclinedOneLeavesNoTrace)
{
    UseTable("DailyQuestConfig", "QuestName Quantity:int QuestPoints:int", {"BUY_IAP_SUCCESS 3 10"});
    // The quests are made anew from the table above, so that the counter starts at zero.
    UserData::QuestUserData().DailyQuest.Clear();
    const auto& attribution = game.Machine().standIns->attribution.events;
    const Purchases::Product pack{"Pack", "pack.id", PurchaseFrom::ShopCurrency, "4.99"};
    const auto bought = [] { return Purchases::TimesBought("pack.id"); };
    const auto quest = [] { return MainGame::DailyQuest().GetCounter("BUY_IAP_SUCCESS"); };
    // Starting the game may have reported events already, so only the increase is checked.
    const size_t reported = attribution.size();

    int successes = 0;
    Purchases::Buy(
        pack,
        [&](const PurchaseItemData& purchase) {
            ++successes;
            // These checks run inside the callback on purpose. When the seller hears of the
            // purchase, the record, the quest and the report must already be done, so that handing
            // out the goods cannot come before them.
            EXPECT_EQ(bought(), 1);
            EXPECT_EQ(quest(), 1);
            ASSERT_EQ(attribution.size(), reported + 1);
            EXPECT_EQ(attribution.back().name, "attr_purchase");
            EXPECT_EQ(purchase.PurchaseFromShop, "ShopCurrency");
        },
        [](const PurchaseItemData&) { ADD_FAILURE(); });
    // The callback has run by the time Buy returns, and just once.
    EXPECT_EQ(successes, 1);

    game.Machine().settings.Set("payment.outcome", "decline");
    std::string reason;
    Purchases::Buy(
        pack, [](const PurchaseItemData&) { ADD_FAILURE(); },
        [&](const PurchaseItemData& purchase) { reason = purchase.FailedReason; });
    // A refusal gives a reason, and the three counts stay where the first purchase left them.
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(bought(), 1);
    EXPECT_EQ(quest(), 1);
    EXPECT_EQ(attribution.size(), reported + 1);
}

TEST_F(OffersTest, TheStarterPackLeadsForHalfAnHourAndEndsWithItsPurchase)
{
    // Skip has by far the highest weight and is still not chosen, because its group is kept out of
    // the popup. Starter leads with a weight of 0.
    Sell(
        {"Skip OFFERS_SKIP_ADS -1 99", "Plain OFFERS -1 1", "Starter OFFER_STARTER -1 0", "Second OFFER_STARTER -1 0"});
    EXPECT_EQ(OffersController::GetOfferNameForPopup(), "Starter");
    // One second past the half hour. The starter pack is no longer put first, and Plain is picked
    // by its weight.
    game.Away(1801);
    EXPECT_EQ(OffersController::GetOfferNameForPopup(), "Plain");

    // Buying one starter pack ends them all, so Starter goes as well. Plain remains on sale after
    // its purchase.
    Buy("Second", PurchaseFrom::ShopPack);
    Buy("Plain", PurchaseFrom::ShopPack);
    EXPECT_THAT(Live(), ElementsAre("Skip", "Plain"));
}

TEST_F(OffersTest, OnlyTheShopReplacesWhatIsOwnedAndAnOwnedOfferLeaves)
{
    Sell({"Mixed OFFERS -1 0", "Outfit OFFER_OUTFIT_SET -1 0"});
    UseTable("OffersRewardSetConfig", "DummyKey:int SetName ResourceGroup ResourceName ResourceValue",
        {"1 Set SkinStaff Mile_Sunday 1", "2 Set Consumables Diamond 1"});
    // Mixed has a diamond of its own and a set with an outfit and another diamond, which gives the
    // three resources expected below. Outfit offers the same outfit with some points.
    Holding(
        {"1 Mixed Consumables Diamond 1 Set", "2 Outfit SkinStaff Mile_Sunday 1", "3 Outfit Consumables VIPPoints 5"});
    EXPECT_EQ(OffersController::GetResourcesList("Mixed", false).size(), 3u);
    EXPECT_THAT(Live(), ElementsAre("Mixed", "Outfit"));

    // This also brings the outfit, so Outfit has nothing new to dress anyone in and leaves the
    // list.
    Buy("Mixed", PurchaseFrom::ShopPack);
    EXPECT_EQ(Held("Diamond"), 1);
    EXPECT_THAT(Live(), ElementsAre("Mixed"));
    // Bought again from the popup and as a shop item, the two purchases together add a single
    // diamond.
    Buy("Mixed", PurchaseFrom::PopupOffer);
    Buy("Mixed", PurchaseFrom::ShopItem);
    EXPECT_EQ(Held("Diamond"), 2);
    // From the shop's pack the owned outfit is replaced by something of value, so this one
    // purchase takes the diamonds from 2 to more than 3.
    Buy("Mixed", PurchaseFrom::ShopPack);
    EXPECT_GT(Held("Diamond"), 3);
}

TEST_F(OffersTest, DecorationSetsFollowTheCityAndLeadBackToEarlierOnes)
{
    Sell({"First OFFER_DECORATION_SET 1 0", "Second OFFER_DECORATION_SET 1 0"});
    // Ties each set to a city; the first city is the one the game starts in.
    UseTable("OffersDecorationConfig", "DummyIndex:int EventName MapName OfferName",
        {"1 Lights NewYork First", "2 Lights Venice Second"});
    EXPECT_THAT(Live(), ElementsAre("First"));
    UserData::WorldMapDataMain().CurrentMapName = "Venice";
    // Called directly, so that the change of city takes effect without waiting for the next step.
    OffersController::CheckAndGenerateOffers();
    EXPECT_FALSE(OffersController::IsLive("First"));
    EXPECT_TRUE(OffersController::IsLive("Second"));

    Buy("Second", PurchaseFrom::PopupOffer);
    auto& sets = OffersController::OffersControllerDecorationSetPack();
    EXPECT_THAT(sets.GetOfferNameListNew(), IsEmpty());
    // Moves the purchase six hours into the past instead of advancing the clock, which would also
    // end the one-hour offers. After that pause the set of the earlier city is offered, even
    // though the player is now in Venice.
    UserData::PurchaseUserData().PurchaseItemList.back()->PurchaseTimestamp -= 6 * 3600;
    EXPECT_THAT(sets.GetOfferNameListNew(), ElementsAre("First"));
}

TEST_F(OffersTest, ADecorationSetThatRanOutReturnsInTheNextRunOnly)
{
    // The decoration offer waits for this quest, so it is entered as finished and rewarded. This
    // test uses the game's own offer tables.
    GeneralOneQuestData& gate = UserData::QuestUserData().ProgressionQuest.GetOrAdd("UNLOCK_STAIRS_FLOWER");
    gate.QuestName = "UNLOCK_STAIRS_FLOWER";
    gate.QuestState = GENERAL_QUEST_STATE::REWARDED;
    const auto isLive = [this] { return std::ranges::count(Live(), "OfferDecorationNewYork") > 0; };
    EXPECT_TRUE(isLive());
    // Long enough for the set to run out. It moves to the expired offers and stays there for the
    // rest of this run, and the relaunch puts it back on sale.
    game.Away(73 * 3600);
    EXPECT_FALSE(isLive());
    EXPECT_TRUE(UserData::OffersUserData().ExpiredOffersDictionary.Contains("OfferDecorationNewYork"));
    game.Relaunch();
    game.WaitForRestaurant();
    EXPECT_TRUE(isLive());
}

TEST_F(OffersTest, TheOfferPopupShowsItsBadgeAndClockOrClosesOnAnOfferItLacks)
{
    // Written out in full because Sell has no column for the percentage on the badge.
    UseTable("OffersInfoConfig",
        "OfferName AndroidPackageID OfferGroup LiveTimeInHours:int PopupWeight:int IncreasePercentValue:float",
        {"Standing Standing OFFERS -1 0 49.9", "Brief Brief OFFERS 1 0 0"});
    UseTable("OffersSellingConfig", "OfferName", {"Standing", "Brief"});
    Holding({"1 Standing Consumables Diamond 1", "2 Brief Consumables Diamond 1"});
    When({});
    EXPECT_THAT(Live(), ElementsAre("Standing", "Brief"));
    // The name travels through the session and must be set before the popup is pushed. The two
    // steps let the popup close itself if it cannot find the offer.
    const auto open = [&](std::string_view name) {
        DataController::SetSession(SESSION_TYPE::POP_UP_OFFER_NAME, std::string(name));
        const Ref<BaseView> popup = ViewManager::PushView("PopupOffer", VIEW_LAYER::POPUP);
        game.Step(2);
        return popup;
    };
    const auto shown = [](const Ref<BaseView>& popup, std::string_view part) {
        return popup->GetNode()->Find(part)->IsActiveSelf();
    };

    const Ref<BaseView> standing = open("Standing");
    EXPECT_TRUE(shown(standing, "ObjSaleOff"));
    // 49.9 shows as 49, so the fraction is cut off and not rounded up.
    EXPECT_THAT(standing->GetNode()->Find("TxtSaleOff")->Get<Label>()->Text(), testing::StartsWith("49%"));
    EXPECT_FALSE(shown(standing, "TimeCounterExpiresIn")) << "a standing offer never runs out";
    const Ref<BaseView> brief = open("Brief");
    EXPECT_FALSE(shown(brief, "ObjSaleOff"));
    EXPECT_TRUE(shown(brief, "TimeCounterExpiresIn"));

    // The reference is false because the popup has been destroyed by the time open returns.
    EXPECT_FALSE(open("Gone")) << "an offer that the tables lack closes its popup";
    // The two popups opened earlier are still there, so closing the third did not take them along.
    EXPECT_TRUE(standing && brief);
}

TEST_F(OffersTest, TheDisplayPutsTheStarterPackFirstAndRotatesTheOtherOffers)
{
    // Shown is in second place and costs $2, which is how it is recognised on the button.
    // Unweighted has a weight of 0 and must not come up there.
    Sell({"Starter OFFER_STARTER -1 0", "Shown OFFERS -1 1", "Unweighted OFFERS -1 0"});
    const auto isShown = [](std::string_view button) { return Sight::Find(button) != nullptr; };
    // Popups that open by themselves would cover the display and get in the way of the taps.
    AutoPopupController::Instance->StopAllRoutines();
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    RefreshDisplay();
    game.Wait(2);
    EXPECT_FALSE(isShown("ObjStarterPackage") || isShown("ObjOtherOffers")) << "the second table comes first";

    // Enters the quest of the second table as rewarded, which is what lets the offers onto the
    // display.
    GeneralOneQuestData& gate = UserData::QuestUserData().ProgressionQuest.GetOrAdd("UNLOCK_TABLE_2");
    gate.QuestName = "UNLOCK_TABLE_2";
    gate.QuestState = GENERAL_QUEST_STATE::REWARDED;
    game.Wait(1.5);
    RefreshDisplay();
    EXPECT_TRUE(isShown("ObjStarterPackage"));
    // As long as there is a starter pack to sell, the other offers have to wait.
    EXPECT_FALSE(isShown("ObjOtherOffers"));

    Buy("Starter", PurchaseFrom::PopupStarterPack);
    game.Wait(2);
    EXPECT_FALSE(isShown("ObjOtherOffers")) << "no reload while the receiver is open";
    // The purchase opened a popup with the goods. Once it is closed the display reloads and the
    // other offers get their turn.
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    game.Wait(1.5);
    EXPECT_FALSE(isShown("ObjStarterPackage"));
    EXPECT_EQ(OfferOnButton(), "$2");
    ViewManager::PushView("OfferBeginner", VIEW_LAYER::POPUP);
    game.Step(3);
    EXPECT_FALSE(Sight::IsOpen("OfferBeginner")) << "with no starter pack to sell, its popup closes";

    Buy("Unweighted", PurchaseFrom::ShopPack);
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    game.Wait(1.5);
    EXPECT_EQ(OfferOnButton(), "$2") << "another offer's purchase leaves the button be";
    // The rotation falls between these two waits: after 170 seconds the button still has its
    // offer, and after 15 more it has moved on.
    game.Wait(170);
    EXPECT_EQ(OfferOnButton(), "$2");
    game.Wait(15);
    EXPECT_EQ(OfferOnButton(), "") << "the only offer with a weight is not shown twice running";
    // The round without an offer counts as a change, so the same offer may be shown again at the
    // next refresh.
    RefreshDisplay();
    EXPECT_EQ(OfferOnButton(), "$2");
}

TEST_F(OffersTest, MissingOrUnreadableDataIsLoggedAndSellsNothing)
{
    Sell({"Season EVENT_LDB_FAKE_PASS -1 0", "Cheaper EVENT_LDB_FAKE_PASS_CHEAPER -1 0"});
    // Cheaper gets no goods, which is one of the two gaps that have to be logged.
    Holding({"1 Season Consumables Ticket 1"});
    std::vector<std::string> lines;
    // The sink writes to a local list, so it must be replaced before the test ends.
    Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    const auto& pass = OffersController::OffersControllerEventLDBFakePass();
    // Only a readable price of 3$ leads to the cheaper group; a missing, different or unreadable
    // one leads to the usual group. The bare 3$ is not the object that is expected, and it comes
    // twice to see how often it is logged.
    const std::pair<std::string_view, OFFERS_GROUP> prices[]
        = {{"", OFFERS_GROUP::EVENT_LDB_FAKE_PASS}, {R"({"Price":"5$"})", OFFERS_GROUP::EVENT_LDB_FAKE_PASS},
            {R"({"Price":"3$"})", OFFERS_GROUP::EVENT_LDB_FAKE_PASS_CHEAPER}, {"{}", OFFERS_GROUP::EVENT_LDB_FAKE_PASS},
            {"3$", OFFERS_GROUP::EVENT_LDB_FAKE_PASS}, {"3$", OFFERS_GROUP::EVENT_LDB_FAKE_PASS}};
    for (const auto& [price, group] : prices) {
        ABTestingController::SetCachedValueString(ABTestingKey::EventLDBFakePass, price);
        EXPECT_EQ(pass.GetOfferGroup(), group) << price;
    }
    // Takes out the lines logged so far and leaves the list empty, so that the next steps are
    // judged by their own lines.
    const std::vector<std::string> loggedForPrices = std::exchange(lines, {});
    EXPECT_THAT(OffersController::GetResourcesList("Cheaper", true), IsEmpty());
    // Season is no longer sold, so the usual group has no package to name.
    UseTable("OffersSellingConfig", "OfferName", {"Cheaper"});
    ABTestingController::SetCachedValueString(ABTestingKey::EventLDBFakePass, "");
    EXPECT_EQ(pass.GetMainEventLDBFakePassPackageName(), "");
    Log::SetSink([](Log::Level, std::string_view) { });

    // One line for two attempts: the same unreadable value is logged once and not at each reading.
    EXPECT_THAT(loggedForPrices, ElementsAre(HasSubstr("3$")));
    EXPECT_THAT(lines, ElementsAre(HasSubstr("Cheaper holds nothing"), HasSubstr("EVENT_LDB_FAKE_PASS")));
}

} // namespace
} // namespace ct
