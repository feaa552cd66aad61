/*
 * Drives the kitchen through whole orders and checks what each dish is doing at given moments of
 * played time. The fixture sets a stage, replaces the cooking times and the sink's limit with its
 * own rows, and turns to the kitchen view. Tests then put orders into OrderDict by hand, pass them
 * to the kitchen controller and let time run. The statuses in the order, the stoves, the plates
 * and the sink are read back afterwards. Since the cooking times come from the rows in
 * OpenKitchen, the seconds expected throughout depend on them.
 */
#include "core/game_data.h"
#include "core/hub/main_single_params.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_staff.h"
#include "data/shop_records.h"
#include "data/user_data.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/views/view_manager.h"
#include "simulation/characters/point.h"
#include "simulation/dining/orders/order_controller.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/cook_ui.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/kitchen/sink_ui.h"
#include "simulation/kitchen/speed_up.h"
#include "simulation/kitchen/stations/plate_stations.h"
#include "simulation/rooms/effects.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/inside_controller.h"
#include "simulation/rooms/parent_facilities.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using enum MENU_TYPE;
using testing::ElementsAre;

/// A kitchen without guests or staff. Dishes numbered 01 take 10 seconds, and those numbered 02 take 40.
struct KitchenTest : RulesTest {
    void SetUp() override { OpenKitchen("open"); }

    void OpenKitchen(const std::string& stage, std::string_view argument = "")
    {
        Stage(stage, argument);
        game.Wait(1);
        // Comes after the second of play above, so the stage has run with GamePlay enabled before
        // it is switched off. From here on, the tests place their orders themselves.
        GamePlay::Instance->SetEnabled(false);
        UseTable("MenuLevelConfigs", "MenuName Star:int CookTime:float",
            {"Salad_01 1 10", "Pasta_01 1 10", "Pizza_01 1 10", "Pizza_02 1 40", "Appetizers_02 1 40",
                "Beverages_01 1 10", "Desserts_02 1 40"});
        UseTable("FacilityProperties", "FacilityName Star:int Properties ValueFloat:float",
            {"KitchenSink_01 1 DIRTY_LIMIT_INCREASE 10"});
        GameViewUI::Instance->SetView(IN_VIEW::Kitchen);
    }

    static KitchenController& Kitchen() { return GamePlay::Kitchens(); }

    // The dictionary owns the order through a unique_ptr, so the returned reference stays good
    // while later orders are added. Ids must run from 1 without gaps: with orders 2 and 3 left
    // after a removal, the next id would be 3 again and replace a living order.
    static Order& Place(std::initializer_list<std::string> dishes)
    {
        auto& orders = GamePlay::Orders().OrderDict;
        const auto id = static_cast<int32_t>(orders.size()) + 1;
        Order& order = *(orders[id] = std::make_unique<Order>());
        order.OrderID = id;
        order.TableID = "Takeaway";
        for (const std::string& dish : dishes) {
            // The part before the underscore must be the name of a MENU_TYPE value, as Salad is in
            // Salad_01, because the result is dereferenced at once.
            const MENU_TYPE kind = *FindEnum<MENU_TYPE>(Split(dish, '_').front());
            // Only neighbours of one kind share a group. Two salads and a pasta make two groups,
            // while salad, pasta, salad would make three.
            if (order.GroupItemList.empty() || order.GroupItemList.back().Type != kind)
                order.GroupItemList.push_back({kind, ITEMS_STATUS::KITCHEN});
            order.GroupItemList.back().Menus.push_back({dish, kind});
        }
        // An EXPECT, because GoogleTest's ASSERT macros return without a value and cannot stand in
        // a function that returns the order.
        EXPECT_TRUE(Kitchen().OrderToKitchen(order));
        return order;
    }

    static bool Is(const Order& order, MENU_TYPE kind, ITEMS_STATUS status)
    {
        return order.MatchStatusItemList(std::array{kind}, status);
    }

    // Counts from the call, not from when the order was placed, so callers subtract what they have
    // already waited. If the condition is not met within the limit of 200, the test is marked as
    // failed but goes on with the time that has passed.
    double SecondsUntil(const std::function<bool()>& condition)
    {
        const double start = game.PlayedSeconds();
        EXPECT_TRUE(game.WaitUntil(condition, 200));
        return game.PlayedSeconds() - start;
    }

    static void HireWasher() { GameData::Staff().UnlockedStaff("Greta", true); }

    // The point gets its view and type before the frame runs, and only then is the kitchen asked
    // to look for new points. The call to at(1) relies on the new oven having joined the first one
    // by then.
    Ref<CookUI> AddSecondOven()
    {
        const Ref<Point> point = Node::Create("SecondOven")->Add<Point>();
        point->View = IN_VIEW::Kitchen;
        point->Type = POINT_TYPE::PizzaCooking2;
        point->RequestInitialize = true;
        game.Step();
        Kitchen().CheckInitializePointKitchen();
        return Kitchen().GetCookingType<CookPizza>()->CookingUIs().at(1);
    }
};

// The first order has three dishes for the two stoves, two sides, a dish for the oven, and a
// second order behind it. It shows that the oven works by itself, while the stoves and the sides
// end on a common plate.
TEST_F(KitchenTest, DishesAreDealtRoundTheStovesAndThePlateWaitsForTheSides)
{
    const Order& first = Place({"Salad_01", "Salad_01", "Pasta_01", "Beverages_01", "Desserts_02", "Pizza_01"});
    const Order& second = Place({"Salad_01"});
    game.Wait(1);
    std::vector<size_t> shares;
    for (const Ref<CookUI>& stove : Kitchen().GetCookingType<CookFood>()->CookingUIs())
        shares.push_back(stove->MenuCookList.size());
    // The shares add up to 3, which is the two salads and the pasta of the first order. Neither
    // the sides nor the salad of the second order are among them.
    EXPECT_THAT(shares, ElementsAre(2, 1));
    // Everything but the pizza is summed at its full time: 10 + 10 for the salads, 10 for the
    // pasta, 10 for the drink and 40 for the dessert make 80.
    EXPECT_FLOAT_EQ(Kitchen().GetTotalRemainTimeCookingFood(first.OrderID), 80);
    EXPECT_FLOAT_EQ(Kitchen().GetTotalRemainTimeCookingPizza(first.OrderID), 10);

    EXPECT_NEAR(SecondsUntil([] { return Kitchen().GetCookUIIsWaitingServePizza(); }), 9, 1);
    // About 40 seconds have now passed. The stove with two dishes needed only 20, yet the second
    // order must still wait, because the first is not complete.
    game.Wait(30);
    EXPECT_TRUE(Is(second, Salad, ITEMS_STATUS::KITCHEN));
    // The sides are made one after another, so the drink and the dessert take 10 + 40 = 50
    // seconds, which is 10 more than have passed.
    EXPECT_NEAR(SecondsUntil([] { return Kitchen().GetCookUIIsWaitingServeFood(); }), 10, 1);
    EXPECT_TRUE(Is(first, Pasta, ITEMS_STATUS::COOKED));
    EXPECT_TRUE(Is(first, Desserts, ITEMS_STATUS::DISH_UP));
}

// One order for each plate fills the pass, and two more queue behind. The withdrawn order stands
// ahead of the held one, so the plate that comes free must pass over it.
TEST_F(KitchenTest, AFullPassHoldsOrdersBackAndAWithdrawnOrderIsNeverCooked)
{
    for (size_t plate = 0; plate < Kitchen().GetCookingType<CookFood>()->CookedUIs().size(); ++plate)
        Place({"Salad_01"});
    const Order& withdrawn = Place({"Salad_01"});
    const Order& held = Place({"Salad_01"});
    Kitchen().RemoveOrder(withdrawn.OrderID);
    game.Wait(60);
    EXPECT_TRUE(Is(held, Salad, ITEMS_STATUS::KITCHEN));

    // Taking the finished food away is what frees a plate. Nothing after this line would mean
    // anything if the tap missed, hence the ASSERT.
    ASSERT_TRUE(game.TryTap(Kitchen().GetCookUIIsWaitingServeFood()->TutBtnClickFoodCooked->GetNode()));
    game.Wait(1);
    EXPECT_TRUE(Is(held, Salad, ITEMS_STATUS::COOKING));
    EXPECT_TRUE(Is(withdrawn, Salad, ITEMS_STATUS::KITCHEN));
}

// One pizza needs one oven, so the second oven can start the next order at once. Its pizza is then
// done about 40 seconds after the start, where waiting behind the first would make it 50. The
// second already spent lies within the tolerance of 1.
TEST_F(KitchenTest, AnIdleOvenGoesToTheNextOrderAndIsNotTakenBack)
{
    const Ref<CookUI> secondOven = AddSecondOven();

    Place({"Pizza_01"});
    const Order& next = Place({"Pizza_02"});
    game.Wait(1);
    EXPECT_EQ(secondOven->CookingOrderID, next.OrderID);
    EXPECT_FLOAT_EQ(Kitchen().GetTotalRemainTimeCookingPizza(next.OrderID), 40);
    EXPECT_NEAR(SecondsUntil([&] { return Is(next, Pizza, ITEMS_STATUS::COOKED); }), 40, 1);
}

TEST_F(KitchenTest, TheSpeedUpCostsItsPriceAndFinishesAllButThePizza)
{
    // This order keeps the appetizers busy, so those of the order below are still queued when the
    // boost is paid for.
    Place({"Appetizers_02"});
    Order& order = Place({"Salad_01", "Appetizers_02", "Desserts_02", "Pizza_02"});
    game.Wait(1.5);
    const Ref<CookUI> plate = Kitchen().GetCookingType<CookFood>()->CookedUIs().front();
    const auto button = plate->GetNode()->GetInChildren<SpeedUpTimePerDiamondMono>();
    ASSERT_TRUE(button);
    // The division is cut to whole diamonds and one is added: at 60 seconds a diamond, 49 seconds
    // come to 0 + 1 = 1. Asking the controller for the rate keeps the test independent of the
    // tables.
    const int32_t price = static_cast<int32_t>(49 / SpeedUpTimePerDiamondController::GetTimeSpeedUpPerDiamond()) + 1;

    // One diamond short: the click must take nothing and leave the salad cooking.
    Resources().Set(RESOURCE_CONSUMABLES::Diamond, price - 1);
    button->OnClickBoost();
    EXPECT_EQ(Held("Diamond"), price - 1);
    game.Wait(0.5);
    EXPECT_TRUE(Is(order, Salad, ITEMS_STATUS::COOKING));
    ViewManager::ClearAllView(VIEW_LAYER::POPUP); // the offer of diamonds
    game.Step();

    Resources().Set(RESOURCE_CONSUMABLES::Diamond, price + 5);
    ASSERT_TRUE(game.TryTap(button->ObjDiamond));
    game.Wait(1);
    EXPECT_EQ(Held("Diamond"), 5);
    // The Ref turns false once the button is destroyed, so a boost that has been paid for can't be
    // bought again.
    EXPECT_FALSE(button);
    EXPECT_EQ(Kitchen().GetCookUIIsWaitingServeFood(), plate);
    EXPECT_TRUE(Is(order, Appetizers, ITEMS_STATUS::DISH_UP)) << "though it was still queued";
    EXPECT_TRUE(Is(order, Pizza, ITEMS_STATUS::COOKING));
}

TEST_F(KitchenTest, ThePizzaSpeedUpTakesEveryOvenOutOfTheFire)
{
    AddSecondOven();
    const Order& first = Place({"Pizza_02"});
    const Order& second = Place({"Pizza_02"});
    game.Wait(1);
    // The boost below is asked for with the first order's id alone. The second pizza must already
    // be in its oven, or its being cooked afterwards would prove nothing about the other ovens.
    ASSERT_TRUE(Is(second, Pizza, ITEMS_STATUS::COOKING));
    Kitchen().DiamondTimeBoostCookingActivePizza(first.OrderID);
    game.Wait(1);
    EXPECT_TRUE(Is(first, Pizza, ITEMS_STATUS::COOKED));
    EXPECT_TRUE(Is(second, Pizza, ITEMS_STATUS::COOKED));
}

// The stove reports that it is cooking a little before its bar moves, so the fill must be exactly
// 0 one frame later. After 5 of the 10 seconds it stands near one half.
TEST_F(KitchenTest, TheBarStaysEmptyUntilTheFirstDishIsTimed)
{
    Place({"Salad_01"});
    const Ref<CookUI> stove = Kitchen().GetCookingType<CookFood>()->CookingUIs().front();
    ASSERT_TRUE(game.WaitUntil([&] { return stove->IsCooking; }, 1));
    game.Step();
    EXPECT_EQ(stove->ProcessFill->FillAmount, 0);
    game.Wait(5);
    EXPECT_NEAR(stove->ProcessFill->FillAmount, 0.5, 0.05);
}

struct CookTimeCase {
    std::string stage;
    // Handed to the stage as its argument, and empty where the case names no quest.
    std::string lastQuestBehind;
    double seconds;
    bool offersSpeedUp;

    // GoogleTest finds this through the argument's type and prints the case in messages as its
    // stage and quest, instead of as raw bytes.
    friend void PrintTo(const CookTimeCase& each, std::ostream* out)
    {
        *out << each.stage << ' ' << each.lastQuestBehind;
    }
};

/// A new restaurant cooks faster: its very first table is served at once, and until the beginners' quests are done,
/// at twice the speed, but without the diamond speed-up. The time shown to the player knows neither.
struct CookTimeTest : KitchenTest, testing::WithParamInterface<CookTimeCase> {
    // Replaces the base SetUp rather than adding to it, so the kitchen is opened once, at the
    // stage of the case.
    void SetUp() override { OpenKitchen(GetParam().stage, GetParam().lastQuestBehind); }
};

TEST_P(CookTimeTest, ADishTakesItsTimeButIsShownAtItsFullLength)
{
    const Order& order = Place({"Salad_01"});
    game.Wait(0.2);
    EXPECT_FLOAT_EQ(Kitchen().GetTotalRemainTimeCookingFood(order.OrderID), 10);
    const Ref<CookUI> plate = Kitchen().GetCookingType<CookFood>()->CookedUIs().front();
    EXPECT_EQ(plate->GetNode()->GetInChildren<SpeedUpTimePerDiamondMono>() != nullptr, GetParam().offersSpeedUp);
    // The 0.2 seconds waited above are taken off: a dish of 5 seconds has 4.8 left. The tolerance
    // of 0.5 still tells 3, 5 and 10 seconds apart.
    EXPECT_NEAR(SecondsUntil([&] { return Is(order, Salad, ITEMS_STATUS::COOKED); }), GetParam().seconds - 0.2, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Stages, CookTimeTest,
    testing::Values(CookTimeCase{"first-hour", "", 3, false}, CookTimeCase{"first-hour", "SERVE_TABLE_1", 5, false},
        CookTimeCase{"open", "", 10, true}));

TEST_F(KitchenTest, EveryCollectedStepOfTheLadderMakesADiamondBuyMoreSeconds)
{
    UseTable(
        "ConfigSingleParams", "Type ValueInt:int", {"TimeSpeedUpPerDiamond 60", "TimeSpeedUpPerDiamondInEvent 30"});
    UseTable("CumulativeTimeBoostBonusConfig", "Level:int TimeBoostBonusPercent:int", {"2 10", "4 20", "6 30"});
    UserData::ShopData().CumulativeClaimedIDList = {1, 2, 4};
    // Level 1 has no row and level 6 is not claimed, so the claimed steps add 10 + 20 = 30
    // percent, and 60 seconds become 78. The event rate would have given 39.
    EXPECT_FLOAT_EQ(SpeedUpTimePerDiamondController::GetTimeSpeedUpPerDiamond(), 78);
    EXPECT_EQ(SpeedUpTimePerDiamondController::GetTimeSpeedUpPercent(), 30);

    const Ref<Node> place = Node::Create("Stove");
    // Whole multiples are cut down and one is added: 77.9 / 78 gives 0 + 1, 78 / 78 gives 1 + 1,
    // and 200 / 78 gives 2 + 1. Even 0 seconds cost 1. All four go to the same node, so the price
    // must also be able to fall again.
    for (const auto& [seconds, price] : {std::pair{77.9f, 1}, {78.0f, 2}, {0.0f, 1}, {200.0f, 3}}) {
        SpeedUpTimePerDiamondController::Instance->AddOrUpdateBoost(
            SpeedUpPerDiamondType::Cooking, {place, nullptr, seconds});
        const auto button = place->GetInChildren<SpeedUpTimePerDiamondMono>();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->GetDiamondBoostTime(), price) << seconds;
        EXPECT_EQ(button->TxtDiamond->Text(), std::to_string(price)) << seconds;
    }
}

TEST_F(KitchenTest, SidesThatWereSpedUpAndServedStayServed)
{
    Order& order = Place({"Desserts_02"});
    game.Step();
    Kitchen().DiamondTimeBoostCookingActiveFood(order.OrderID);
    ASSERT_TRUE(Is(order, Desserts, ITEMS_STATUS::DISH_UP)) << "taken, but not yet on the fire";
    order.ChangeStatusItemList(std::array{Desserts}, ITEMS_STATUS::SERVED);
    // Longer than the 40 seconds the dessert would have cooked, so a timer still running for it
    // would have ended by now and overwritten the status.
    game.Wait(45);
    EXPECT_TRUE(Is(order, Desserts, ITEMS_STATUS::SERVED));
}

TEST_F(KitchenTest, AFullSinkStopsNewOrdersUntilItIsWashed)
{
    Kitchen().CheckKitchenDirty(50);
    EXPECT_EQ(Kitchen().PrefsDirtyDishes(), 0) << "a beginner without a washer is spared";

    HireWasher();
    const Order& begun = Place({"Salad_01"});
    game.Wait(1);
    // The first three make 4 + 4 + 3 = 11 and fill the sink, whose row gives 10. The 7 that follow
    // are not counted, and the filled sink's dishes stand in the cleaning total, with
    // PrefsDirtyDishes back at 0.
    for (const int32_t dishes : {4, 4, 3, 7})
        Kitchen().CheckKitchenDirty(dishes);
    EXPECT_EQ(Kitchen().GetDirtyDishCleaningTotal(), 11);
    EXPECT_EQ(Kitchen().PrefsDirtyDishes(), 0);

    // Stoves, oven and sides are all asked for, to show that a full sink holds back every one of
    // them while the order already begun is finished.
    const Order& held = Place({"Salad_01", "Pizza_01", "Appetizers_02", "Beverages_01"});
    game.Wait(60);
    EXPECT_TRUE(Is(begun, Salad, ITEMS_STATUS::COOKED));
    EXPECT_TRUE(held.MatchStatusItemList(kAllKinds, ITEMS_STATUS::KITCHEN));

    ASSERT_TRUE(game.TryTap(Kitchen().SinkUI->BtnClean->GetNode()));
    const float washSeconds = 11.0f / static_cast<float>(MainGame::SingleParams().DishWashingPerSeconds());
    EXPECT_NEAR(
        SecondsUntil([&] { return held.MatchStatusItemList(kAllKinds, ITEMS_STATUS::COOKING); }), washSeconds, 0.5);
}

TEST_F(KitchenTest, RestylingTheRangeAndTheSinkLeavesTheStovesAndTheWashAtWork)
{
    constexpr int32_t kSlot = GameDataFacility::kFirstSlot;
    HireWasher();
    const Order& cooking = Place({"Salad_01"});
    game.Wait(1);
    const Ref<CookUI> stove = Kitchen().GetCookingType<CookFood>()->CookingUIs().at(0);
    ASSERT_EQ(stove->CookingOrderID, cooking.OrderID);
    const Ref<SinkUI> sink = Kitchen().SinkUI;
    // Holds the node of the model now in place, so that its destruction shows later as a Ref that
    // has turned false.
    const Ref<Node> oldSink = GameViewUI::Instance->InsideController->GetParent(FACILITY_TYPE::KitchenSink, kSlot)
                                  ->GetNode()
                                  ->GetInChildren<EffectPlacement>()
                                  ->GetNode();
    for (const int32_t dishes : {4, 4, 3})
        Kitchen().CheckKitchenDirty(dishes);
    ASSERT_TRUE(Kitchen().IsDirty());
    const Order& held = Place({"Salad_01"});

    // Both are replaced at the worst moment, with a salad on the stove and the sink full. The
    // models may change, but the CookUI and the SinkUI must remain the same objects, since they
    // carry the work in progress.
    for (const auto& [type, model] : {std::pair{FACILITY_TYPE::KitchenCooktop, "KitchenCooktop_02"},
             std::pair{FACILITY_TYPE::KitchenSink, "KitchenSink_03"}})
        GameData::Facility().UnlockedFacility(kSlot, type, model, true, true);
    game.Wait(1);
    EXPECT_FALSE(oldSink) << "the new model shows";
    EXPECT_TRUE(stove);
    EXPECT_EQ(Kitchen().SinkUI.Get(), sink.Get());

    EXPECT_TRUE(game.WaitUntil([&] { return Is(cooking, Salad, ITEMS_STATUS::COOKED); }, 30));
    ASSERT_TRUE(game.TryTap(Kitchen().SinkUI->BtnClean->GetNode()));
    EXPECT_TRUE(game.WaitUntil([&] { return !Kitchen().IsDirty(); }, 60));
    EXPECT_TRUE(game.WaitUntil([&] { return !Is(held, Salad, ITEMS_STATUS::KITCHEN); }, 60));
}

TEST_F(KitchenTest, AboveIronDishesGetDirtyWithoutAWasher)
{
    Stage("staffed", "full");
    GameData::Staff().FireStaff("Greta");
    // A single call with the whole limit is enough to make the kitchen dirty, though the only
    // washer named here has just been fired.
    Kitchen().CheckKitchenDirty(GameData::Facility().GetDirtyDishLimit());
    EXPECT_TRUE(Kitchen().IsDirty());
}

} // namespace
} // namespace ct
