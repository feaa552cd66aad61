/*
 * Checks how the wallet takes gains, spends and overwrites, where it keeps them, and how the
 * finding, replacing and requirement checks read what is held. A resource goes to the current
 * restaurant, the main one or the profile depending on its kind, and a change marks the wallet
 * dirty, which listeners hear of about a second later. In a city the wallet is the shared one; on
 * an event's map staff, furniture and event currency belong to the event's restaurant.
 * ForceMainScope turns the look-ups to the main restaurant for as long as it lives.
 */
#include "config/facility_tables.h"
#include "core/resources/main_game_check_resource.h"
#include "core/resources/main_game_find_resource.h"
#include "core/resources/main_game_replace_resource.h"
#include "core/rules/game_data_facility.h"
#include "core/wallet_test.h"
#include "data/leaderboard_records.h"
#include "data/profile_records.h"
#include "data/shop_records.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "shop/store/shop_cumulative_controller.h"

namespace ct {
namespace {

using testing::ElementsAre;
using Resources = WalletTest;

TEST_F(Resources, GainsSpendsAndOverwrites)
{
    using Verb = void (UserResourceManager::*)(const GeneralResourceData&);
    // The typed pointers pick the overload that takes a whole resource, since Add and Set also
    // take an id with an amount.
    const Verb add = &UserResourceManager::Add, sub = &UserResourceManager::Sub, set = &UserResourceManager::Set;
    // The rows start from 10 diamonds and a clean flag. The group's name is matched without regard
    // to case. An amount of zero, below zero or not a number is ignored by Add and leaves the flag
    // clean, and a sum too large stops at INT64_MAX instead of wrapping. Diamond under another
    // group leaves the diamonds alone but still marks the wallet dirty. Sub may go below zero, 10
    // - 30 = -20, while Set takes 0 and refuses -1.
    const struct {
        Verb verb;
        const char* code;
        int64_t diamonds;
        bool isDirty;
    } cases[] = {
        {add, "Consumables|Diamond|5", 15, true},
        {add, "consumables|Diamond|5", 15, true},
        {add, "Consumables|Diamond|0", 10, false},
        {add, "Consumables|Diamond|-5", 10, false},
        {add, "Consumables|Diamond|lots", 10, false},
        {add, "Consumables|Diamond|9223372036854775807", INT64_MAX, true},
        {add, "General|Diamond|5", 10, true},
        {add, "Facility|Diamond|1", 10, true},
        {sub, "Consumables|Diamond|30", -20, true},
        {sub, "Consumables|Diamond|-30", 10, false},
        {set, "Consumables|Diamond|0", 0, true},
        {set, "Consumables|Diamond|-1", 10, false},
    };
    for (const auto& [verb, code, diamonds, isDirty] : cases) {
        Wallet().Set(Diamond, 10);
        // Setting the starting amount marks the wallet dirty too, so the flag is cleared after it
        // and not before.
        Wallet().ClearDirty();
        (Wallet().*verb)(Code(code));
        EXPECT_EQ(Held(Diamond), diamonds) << code;
        EXPECT_EQ(Wallet().IsDirty(), isDirty) << code;
    }
}

TEST_F(Resources, VipPointsStopAtTheTopOfTheLadderAndSettingThemAdds)
{
    const int64_t cap = ShopCumulativeController::GetMaxPoints();
    for (const auto [before, after] : {std::pair{cap - 50, cap - 30}, {cap - 5, cap}, {cap + 20, cap + 20}}) {
        // The starting points are written straight to the storage, because the wallet's Set adds
        // for this resource. With 20 more, cap - 50 becomes cap - 30 and cap - 5 stops at cap, but
        // a total already at cap + 20 is not cut down.
        UserData::UserResource().ResourceConsumable.Set("VIPPoints", before);
        Wallet().Set(VIPPoints, 20);
        EXPECT_EQ(Held(VIPPoints), after);
    }
}

TEST_F(Resources, OneWalletServesEveryCityAndTakesNoEventCurrency)
{
    UserResource& city = Wallet().GetUserResourceByCurrentScene();
    // The city has its own record beside the main one, yet it counts as a world map restaurant and
    // shares the main wallet.
    ASSERT_NE(&city, &UserData::UserResource());
    EXPECT_TRUE(Wallet().IsWorldMapResource(city));
    {
        const UserResourceManager::ForceMainScope scope(Wallet());
        Wallet().AddMainUserResource(Code("Consumables|Ticket|7"));
        EXPECT_EQ(&Wallet().GetUserResourceByCurrentScene(), &UserData::UserResource());
    }
    EXPECT_EQ(&Wallet().GetUserResourceByCurrentScene(), &city);
    EXPECT_EQ(UserData::UserResource().ResourceConsumable.Get("Ticket"), 7);

    // With no event running the currency has nowhere to go and is dropped.
    Wallet().Add(EventLDBCurrency, 5);
    EXPECT_EQ(Held(EventLDBCurrency), 0);
}

TEST_F(Resources, AFrameGoesToTheProfileOnce)
{
    // A reference to the list, so it sees the later additions. The second GoldLeaf is a duplicate
    // and Copper has an amount of zero, which leaves one new frame.
    std::vector<std::string>& frames = UserData::UserProfile().OwnedFrameNameList;
    const size_t before = frames.size();
    Wallet().Add(Code("Frame|GoldLeaf|1"));
    Wallet().Add(Code("Frame|GoldLeaf|1"));
    Wallet().Add(Code("Frame|Copper|0"));
    EXPECT_EQ(frames.size(), before + 1);
    EXPECT_EQ(frames.back(), "GoldLeaf");
}

/// On a seasonal event's map, whose restaurant is its own.
class EventResources : public WalletTest {
protected:
    void SetUp() override
    {
        Stage("open");
        Stage("event", "Xmas24");
        Stage("event-map");
    }
};

TEST_F(EventResources, TheEventKeepsItsCurrencyStaffAndFurnitureAndTheWalletStaysHome)
{
    UserResource& event = Wallet().GetUserResourceByCurrentScene();
    UserResource& home = UserData::UserResource();
    ASSERT_NE(&event, &home);
    EXPECT_FALSE(Wallet().IsWorldMapResource(event));
    // Staff follows the event's restaurant while storage stays at home; inside the scope below,
    // staff is looked up at home as well.
    EXPECT_EQ(&Wallet().GetStaffOwners(), &event.StaffOwners);
    EXPECT_EQ(&Wallet().GetStorage(), &home.Storage);
    {
        const UserResourceManager::ForceMainScope scope(Wallet());
        EXPECT_EQ(&Wallet().GetStaffOwners(), &home.StaffOwners);
        EXPECT_EQ(&Wallet().GetUserResourceByCurrentScene(), &home);
    }

    EventLDBRun& run = EventLDBFakeManager::LiveEvent()->GetEventUserData();
    // Read before the additions, since the event may have given something already. The same 5 must
    // raise both the currency and the run's score.
    const int64_t currency = Held(EventLDBCurrency), score = run.ScoreCached,
                  cash = home.ResourceConsumable.Get("Cash");
    Wallet().Add(EventLDBCurrency, 5);
    Wallet().Add(Cash, 7);
    EXPECT_EQ(event.ResourceConsumable.Get("EventLDBCurrency"), currency + 5);
    EXPECT_EQ(run.ScoreCached, score + 5);
    EXPECT_EQ(home.ResourceConsumable.Get("Cash"), cash + 7);

    GameDataFacility& facilities = GameData::Facility();
    // The scope ends when the lambda returns, so the code around it goes on asking about the
    // event's restaurant.
    const auto starAtHome = [&](const std::string& name) {
        const UserResourceManager::ForceMainScope scope(Wallet());
        return facilities.FacilityOwnerStar(name);
    };
    // Takes the first model that neither restaurant holds and that has a row for level 1, so the
    // test does not depend on what the event hands out.
    const FacilityConfigsLibData* model = nullptr;
    for (const auto* row : FacilityConfigs::Instance->dataArray()) {
        const std::string& name = row->FacilityName;
        if (!model && !facilities.FacilityOwnerStar(name) && !starAtHome(name)
            && facilities.FacilityLevelConfigDataFromName(name, 1))
            model = row;
    }
    ASSERT_TRUE(model);
    const int64_t rating = Held(FacilityRating);
    const int32_t income = event.OfflineIncomeOwners;
    Wallet().Add(RESOURCE_GROUP::Facility, model->FacilityName, "1");
    EXPECT_EQ(facilities.FacilityOwnerStar(model->FacilityName), 1);
    EXPECT_EQ(starAtHome(model->FacilityName), 0);
    // The rating must stay as it was, although the model's offline income is credited to the
    // event's restaurant.
    EXPECT_EQ(Held(FacilityRating), rating);
    EXPECT_EQ(event.OfflineIncomeOwners, income + facilities.IncreaseOfflineIncomeOwner(model->FacilityName, 1));
}

TEST_F(Resources, ListenersHearOnceOfAllChangesInASecond)
{
    int calls = 0;
    Object listener;
    // Lets changes left from the set-up be reported before anyone listens, or they would be
    // counted below.
    game.Wait(2);
    Wallet().AddCallbackWhenDirty(listener, [&] { ++calls; });
    // Two lambdas under one listener and two changes still make a single call: for plain callbacks
    // the listener is what counts, whereas methods are told apart, as the next test shows.
    Wallet().AddCallbackWhenDirty(listener, [&] { ++calls; });
    Wallet().Add(Cash, 1);
    Wallet().Add(Diamond, 1);
    game.Wait(1.1);
    EXPECT_EQ(calls, 1);

    Wallet().RemoveCallbackWhenDirty(&listener);
    Wallet().Add(Cash, 1);
    game.Wait(1.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Resources, EachMethodOfAListenerIsCalledOnce)
{
    struct Screen : Object {
        int counters = 0, buttons = 0;
        void RefreshCounters() { ++counters; }
        void RefreshButtons() { ++buttons; }
    } screen;
    // The third registration repeats the first, so RefreshCounters must still run once;
    // RefreshButtons has the same listener but keeps its own place.
    Wallet().AddCallbackWhenDirty(&screen, &Screen::RefreshCounters);
    Wallet().AddCallbackWhenDirty(&screen, &Screen::RefreshButtons);
    Wallet().AddCallbackWhenDirty(&screen, &Screen::RefreshCounters);
    Wallet().Add(Cash, 1);
    game.Wait(1.1);
    EXPECT_EQ(screen.counters, 1);
    EXPECT_EQ(screen.buttons, 1);
}

TEST_F(Resources, OnlyTheRequirementCheckCountsPiecesOnTheBoard)
{
    Wallet().Set(Cash, 30);
    // The two pieces of FlavorCheese03 are missing from the wallet's own check and found by the
    // requirement check, which still refuses three. FlavorCheeseMax passes both. A facility asked
    // for with an amount of 0 passes neither.
    Wallet().Add("FlavorCheese03", 2);
    Wallet().Add("FlavorCheeseMax", 5);
    const struct {
        const char* code;
        bool isInWallet;
        bool isHeld;
    } cases[] = {
        {"Consumables|Cash|30", true, true},
        {"Consumables|Cash|31", false, false},
        {"ResourceStorage|FlavorCheese03|2", false, true},
        {"ResourceStorage|FlavorCheese03|3", false, false},
        {"ResourceStorage|FlavorCheeseMax|3", true, true},
        {"Facility|HallTable1_01|0", false, false},
    };
    for (const auto& [code, isInWallet, isHeld] : cases) {
        EXPECT_EQ(Wallet().CheckResourcesAvailable(Code(code)), isInWallet) << code;
        EXPECT_EQ(MainGame::CheckResource().CheckResourcesAvailable(Code(code)), isHeld) << code;
    }
    GeneralResourceData price = Code("Consumables|Cash|100");
    // What is missing is the price less the cash held: 100 - 30 = 70.
    EXPECT_EQ(Wallet().GetNeedMoreResource(price).ResourceValue, "70");
}

TEST_F(Resources, WhatIsOwnedAlreadyBecomesItsSubstitutes)
{
    // HallTable1_02 leads to group 7, which has two substitutes. HallTable1_03 leads to group 8,
    // which has no rows, so it has to come back unchanged even when ownership is not checked.
    UseTable("ReplaceResourceConfig\nDummyID,ResourceGroup,ResourceName,ResourceValue,ReplaceGroupID\n"
             "int,string,string,string,int\n1,Facility,HallTable1_02,1,7\n2,Facility,HallTable1_03,1,8\n");
    UseTable("ReplaceResourceGroupConfig\n"
             "DummyID,ReplaceGroupID,ReplaceResourceGroup,ReplaceResourceName,ReplaceResourceValue\n"
             "int,int,string,string,string\n1,7,Consumables,Diamond,50\n2,7,SkinStaff,Rosa_Sunday,1\n");
    const MainGameReplaceResource& replace = MainGame::ReplaceResource();
    const GeneralResourceData table = Code("Facility|HallTable1_02#10101|2");
    const GeneralResourceData withoutSubstitute = Code("Facility|HallTable1_03|1");

    EXPECT_THAT(replace.ReplaceResourceCheckClaimed(table), ElementsAre(table));
    EXPECT_THAT(replace.ReplaceResourceNoCheckClaimed(withoutSubstitute), ElementsAre(withoutSubstitute));
    // Owning the model at one star is enough for the code worth 2 to be replaced. Its value
    // multiplies the substitute, 2 * 50 = 100, and the sum joins the diamond already in the list
    // to make 101. The skin of group 7 is not in the expected list.
    Wallet().Add(Code("Facility|HallTable1_02#10101|1"));
    EXPECT_THAT(
        replace.ReplaceResourceListCheckClaimed({Code("Consumables|Diamond|1"), Code("Consumables|Cash|9"), table}),
        ElementsAre(Code("Consumables|Diamond|101"), Code("Consumables|Cash|9")));
}

TEST_F(Resources, AnItemIsFoundInTheShopOnlyWhileItIsInStock)
{
    UseTable("ShopItemConfig\nIndex,SellResourceName\nint,string\n1,Ticket\n2,YummyCookie\n");
    const GeneralResourceData item(YummyCookie, 1);
    const auto sources = [&] { return MainGame::FindResource().FindResourceFrom(item); };

    // Slots hold row indexes. -1 matches no row and 1 sells Ticket, so the cookie is not in stock.
    // Below, both slots sell it, yet the shop is reported once.
    UserData::ShopData().ItemSlotIDList = {-1, 1};
    EXPECT_THAT(sources(), testing::Contains(FIND_RESOURCE_FROM::SHOP_ITEM).Times(0));
    UserData::ShopData().ItemSlotIDList = {2, 2};
    EXPECT_THAT(sources(), testing::Contains(FIND_RESOURCE_FROM::SHOP_ITEM).Times(1));
    EXPECT_TRUE(MainGame::FindResource().HasCollectInEvent("AnEventToCome", item));
}

} // namespace
} // namespace ct
