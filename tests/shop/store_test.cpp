#include "core/clock/time_controller.h"
#include "core/notices/ui_notice_controller.h"
#include "data/enums/screens.h"
#include "data/parameter_records.h"
#include "data/shop_records.h"
#include "data/user_data.h"
#include "engine/ui/widgets/button.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "platform/services/services.h"
#include "shop/store/main_game_shop_items.h"
#include "shop/store/shop_cumulative_controller.h"
#include "shop/store/views/shop_currency_controller.h"
#include "support/rules_test.h"

#include <algorithm>
#include <set>

namespace ct {
namespace {

class StoreTest : public RulesTest {
protected:
    static Node& OpenShop(const char* tab)
    {
        // The tab name travels through the session, not as an argument, so it is set before the
        // view is pushed.
        DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, tab);
        return *ViewManager::PushView("ShopMain", VIEW_LAYER::POPUP)->GetNode();
    }
};

TEST_F(StoreTest, AShelfNeverRepeatsAGoodAndIsRedrawnWhenDamaged)
{
    // A is in both pools and far outweighs the rest, so a careless draw would repeat it. Six
    // different names can come about in one way: pool 1 gives A, B and C, which leaves D, E and F
    // for pool 2.
    UseTable("ShopItemConfig", "Index:int PoolID:int SellResourceName Weight:int",
        {"1 1 A 99", "2 1 A 99", "3 1 B 1", "4 1 C 1", "5 2 A 99", "6 2 D 1", "7 2 E 1", "8 2 F 1"});
    MainGameShopItems& shelf = MainGame::ShopItems();
    std::set<std::string> names;
    for (const GeneralResourceData& good : shelf.GetGeneralResourceDataList())
        names.insert(good.ResourceName);
    EXPECT_EQ(names.size(), 6u);
    EXPECT_FALSE(shelf.CheckCanGenerateNew());

    // No row has the index 404, so a saved slot that points to it counts as damage.
    UserData::ShopData().ItemSlotIDList[2] = 404;
    EXPECT_TRUE(shelf.CheckCanGenerateNew());
    // Asking for the items comes between the two kinds of damage, so that the second check is
    // about the shortened purchase list and not about the unknown index.
    shelf.GetItems();
    UserData::ShopData().ItemPurchaseTimesList.pop_back();
    EXPECT_TRUE(shelf.CheckCanGenerateNew());
}

TEST_F(StoreTest, AFullBoardRefusesAPieceBeforeAnyVideoOrPayment)
{
    UseTable("ShopItemConfig", "Index:int PoolID:int SellResourceName SellResourceGroup SellResourceValue Weight:int",
        {"1 1 FlavorOil01 ResourceStorage 1 1", "2 1 FlavorOil02 ResourceStorage 1 1",
            "3 1 FlavorOil03 ResourceStorage 1 1", "4 2 FlavorSalt01 ResourceStorage 1 1",
            "5 2 FlavorSalt02 ResourceStorage 1 1", "6 2 FlavorSalt03 ResourceStorage 1 1"});
    UseTable("ShopItemPriceConfig", "Dummy:int PriceGroupID:int BuyTimes:int PriceType PriceResourceName",
        {"1 2 1 WatchAds", "2 3 1 IAP Shop.Item.Small"});
    // Fills the board with one kind of piece until no more fits. The cap of 200 ends the loop even
    // if the board never reports itself full.
    const GeneralResourceData piece("ResourceStorage|FlavorOil01|1");
    for (int i = 0; i < 200 && Resources().CheckCanAddResource(piece); ++i)
        Resources().Add(piece);

    OpenShop("BTN_ITEM");
    game.Tap("Slot1/GOBtnWatchAds");
    game.Tap("Slot4/GOBtnIAP");
    UserData::SingleParams().AlreadyBoughtSkipAdsPackage = true;
    game.Tap("Slot1/GOBtnWatchAds");
    EXPECT_TRUE(game.Machine().standIns->ads.shownPlacements.empty());
    EXPECT_TRUE(game.Machine().standIns->payment.bought.empty());
    // Slot 2 is never tapped and serves as the untouched measure for slot 1.
    EXPECT_EQ(MainGame::ShopItems().PurchasesLeft(1), MainGame::ShopItems().PurchasesLeft(2));
}

TEST_F(StoreTest, DiamondPacksWithoutPicturesAreStillSoldAndAnEmptyGiftIsLogged)
{
    // The free row names a reward group that is not set up here, while the other two rows are
    // ordinary packs with a price.
    UseTable("ShopCurrencyConfig", "PackName AndroidPackageID DefaultPrice:float MainRewardGroupName",
        {"Shop.Diamond.Free - 0 NoSuchGroup", "Small small 1 -", "Large large 2 -"});
    // Opening on another tab leaves time to empty the picture lists before the currency tab is
    // shown.
    Node& shop = OpenShop("BTN_ITEM");
    ForEachField(*shop.Find("ShopCurrencyController")->Get<ShopCurrencyController>(),
        []<class Field>(std::string_view, Field& field) {
            // The visitor is called with fields of many types, and the compile-time test keeps
            // clear() from being compiled for those that are not picture lists.
            if constexpr (std::is_same_v<Field, std::vector<Sprite>>)
                field.clear();
        });
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    game.Tap("BTN_CURRENCY");
    // The first sink writes to a local vector, so it is replaced before that vector goes out of
    // scope.
    Log::SetSink([](Log::Level, std::string_view) { });

    EXPECT_EQ(shop.GetAllInChildren<ShopCurrencyItem>().size(), 2u);
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("no pictures")));
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("Shop.Diamond.Free gives nothing")));
}

TEST_F(StoreTest, RestartingThePacksLoadDoublesNoRow)
{
    const Node& shop = OpenShop("BTN_PACK");
    game.Step(4);
    // The refresh arrives a few frames after opening, to catch the rows while they are still being
    // loaded. A restart that kept the earlier rows would leave two of the same name.
    ViewManager::SendEvent("ShopMain", "REFRESH_SHOP_PACK_ITEM");
    game.Wait(2);
    EXPECT_EQ(std::ranges::count(shop.Find("GroupCookie")->Children(), "OfferPackCookSmall", &Node::Name), 1);
}

TEST_F(StoreTest, TheVipLadder)
{
    using Ladder = ShopCumulativeController;
    // Each level's points come on top of those before it: level 2 is reached at 100 + 200 = 300,
    // so 299 points are one short.
    UseTable("ShopCumulativeConfig", "Level:int PointRequired:int", {"1 100", "2 200", "3 300", "4 400"});
    Resources().Add(RESOURCE_CONSUMABLES::VIPPoints, 299);
    game.Wait(1.1);
    EXPECT_EQ(Ladder::GetStatus(1), Ladder::Level_Status::Done_But_Not_Collected);
    EXPECT_EQ(Ladder::GetStatus(2), Ladder::Level_Status::Not_Done);
    Resources().Add(RESOURCE_CONSUMABLES::VIPPoints, 1);
    game.Wait(1.1);
    EXPECT_EQ(Ladder::GetStatus(2), Ladder::Level_Status::Done_But_Not_Collected);

    Resources().Add(RESOURCE_CONSUMABLES::VIPPoints, 5000);
    // Level 3 is left unclaimed on purpose. The levels done are counted up to the first gap,
    // giving 2 although 4 is claimed. Points stop at the ladder's total of 1000, and less the 300
    // already used they come to 700, against the 300 that level 3 asks for.
    UserData::ShopData().CumulativeClaimedIDList = {1, 2, 4};
    EXPECT_EQ(Ladder::GetCurrentLevelDone(), 2);
    EXPECT_EQ(Ladder::GetCurrentPoints(), 700);
    EXPECT_EQ(Ladder::GetCurrentRequiredPoints(), 300);
}

TEST_F(StoreTest, TheVipDotShowsALevelToCollectAndADailyOneDueAgain)
{
    UseTable("ShopCumulativeConfig", "Level:int PointRequired:int DailyReset:int", {"1 100 0", "2 100 1"});
    ShopData& shop = UserData::ShopData();
    // Rewrites the claims and their times, then waits for the notice to catch up. Both times are
    // set to the same moment, however many levels are claimed.
    const auto isLit = [&](std::vector<int32_t> claimed, int64_t claimedSecondsAgo) {
        shop.CumulativeClaimedIDList = {claimed.begin(), claimed.end()};
        const int64_t when = TimeController::GetTimestampFromRealTime() - claimedSecondsAgo;
        shop.CumulativeClaimTimestampList = {when, when};
        game.Wait(2);
        return UINoticeController::Instance->IsNotice(UINoticeType::HasShopCumulative);
    };
    Resources().Add(RESOURCE_CONSUMABLES::VIPPoints, 100);
    EXPECT_TRUE(isLit({}, 0)) << "the first level is reached";
    EXPECT_FALSE(isLit({1}, 0)) << "and collected";
    EXPECT_FALSE(isLit({1}, 86'400)) << "it is not a daily one";
    // The total is now 200, which reaches level 2, the one with a daily reset.
    Resources().Add(RESOURCE_CONSUMABLES::VIPPoints, 100);
    EXPECT_TRUE(isLit({1}, 0));
    EXPECT_FALSE(isLit({1, 2}, 0)) << "the daily one waits for the next morning";
    EXPECT_TRUE(isLit({1, 2}, 86'400));
}

TEST_F(StoreTest, TheDiamondDotShowsTheDailyGiftOrAVideoReady)
{
    ShopData& shop = UserData::ShopData();
    // Either source lights the dot alone. A video seen 290 seconds ago is still too recent and one
    // seen 300 seconds ago is not; the gap leaves room for the two-second wait below.
    const struct {
        int64_t giftAgo, videoAgo;
        bool isLit;
    } cases[] = {{0, 0, false}, {0, 290, false}, {0, 300, true}, {86'400, 0, true}};
    for (const auto [giftAgo, videoAgo, isLit] : cases) {
        const int64_t now = TimeController::GetTimestampFromRealTime();
        shop.CurrencyFreeEarnLastTimestamp = now - giftAgo;
        shop.CurrencyWatchAdsLastTimestamp = now - videoAgo;
        game.Wait(2);
        EXPECT_EQ(UINoticeController::Instance->IsNotice(UINoticeType::HasShopCurrency), isLit)
            << giftAgo << " " << videoAgo;
    }
}

TEST_F(StoreTest, RedeemRowsRecoverFromZeroAndMysteryFoodKeepsItsLimit)
{
    UseTable("RedeemItemConfigs",
        "ResourceGroup ResourceName RedeemByResourceGroup RedeemByResourceName RedeemItem RedeemCost:int "
        "RedeemValue:int RemainingPerDay:int",
        {"General MySteriousFood ResourceStorage FourLeafClover SteriousFood 1 1 1",
            "Consumables YummyCookie ResourceStorage FourLeafClover YummyCookie 10 5 999"});
    // Three clovers do not cover the cookie row's cost of 10, so it starts out disabled. The popup
    // stays open while the clovers rise to 25, and the row has to come back to life by itself.
    Resources().Set(RESOURCE_STORAGE::FourLeafClover, 3);
    const Node& popup = *ViewManager::PushView("PopupRedeem", VIEW_LAYER::POPUP)->GetNode();
    const auto button = [&](const std::string& row) { return popup.Find(row + "/BtnRedeem")->Get<Button>(); };
    EXPECT_FALSE(button("YummyCookie")->Interactable);

    Resources().Set(RESOURCE_STORAGE::FourLeafClover, 25);
    button("SteriousFood")->Click();
    // There are still 24 clovers for a cost of 1, so it is the daily limit of 1 that disables the
    // row.
    EXPECT_FALSE(button("SteriousFood")->Interactable);
    const int64_t cookies = Held("YummyCookie");
    button("YummyCookie")->Click();
    EXPECT_EQ(Held("YummyCookie") - cookies, 5);
    // 25 - 1 for the food - 10 for the cookies = 14.
    EXPECT_EQ(Resources().GetResourceStorage(RESOURCE_STORAGE::FourLeafClover), 14);
}

} // namespace
} // namespace ct
