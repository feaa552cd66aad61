#include "config/menu_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_menu.h"
#include "data/enums/screens.h"
#include "data/restaurant_records.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "screens/menu/explore_food_view.h"
#include "support/game_test.h"

namespace ct {
namespace {

using enum RESOURCE_CONSUMABLES;

class MenuScreens : public GameTest {
protected:
    void SetUp() override { Stage("open"); }

    static std::string Text(std::string_view path) { return Sight::TextOf(*Sight::Find(path)); }
    static int64_t Held(RESOURCE_CONSUMABLES consumable)
    {
        return MainGame::UserResourceManager().GetResourceConsumableValue(consumable);
    }
    static int64_t Held(RESOURCE_STORAGE item) { return MainGame::UserResourceManager().GetResourceStorage(item); }
};

using DishScreens = MenuScreens;
using VisitorScreens = MenuScreens;

// The cash and cookie costs are each asked for in turn, and the rating shown is what the rules add.
TEST_F(DishScreens, AStarThatAlsoCostsCookiesAsksForEachAndPreviewsTheRatingThatItGrants)
{
    Stage("tier", "GOLD_1");
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    GameDataMenu& menu = GameData::Menu();
    menu.UnlockedMenu("Pizza_01");
    MenuOwner& owner = *menu.MenuOwnerByName("Pizza_01");
    owner.Star = 3;
    const int32_t gain = menu.NextStar("Pizza_01", 3)->MenuRating;
    ASSERT_NE(gain, menu.NextStar("Pizza_01", 3)->MenuRating - menu.MenuLevelConfigData("Pizza_01")->MenuRating);
    MainGame::UserResourceManager().Set(Cash, 0);
    DataController::SetSession(SESSION_TYPE::POPUP_MENU_INFO, std::string("Pizza_01"));
    ViewManager::PushView("PopupMenuInfo", VIEW_LAYER::POPUP);
    game.Wait(1);

    const int64_t rating = Held(MenuRating);
    EXPECT_EQ(
        Text("PopupMenuInfo/ObjRating/ObjNext"), std::to_string(rating + gain) + " | (+" + std::to_string(gain) + ")");
    EXPECT_EQ(Text("PopupMenuInfo/TxtYummyCookie"), "0/3");

    const std::string price = Text("PopupMenuInfo/TxtCash");
    for (const auto& [cash, asks] : {std::pair{0, "PopupCatSupply"}, {90000000, "PopupMessage"}}) {
        MainGame::UserResourceManager().Set(Cash, cash);
        game.Wait(1);
        game.Tap("PopupMenuInfo/BtnUpgrade");
        game.Wait(1);
        EXPECT_TRUE(Sight::IsOpen(asks)) << asks;
        ViewManager::PopView(VIEW_LAYER::POPUP);
        game.Wait(1);
        EXPECT_EQ(owner.Star, 3);
        EXPECT_EQ(Held(Cash), cash);
        EXPECT_EQ(Text("PopupMenuInfo/TxtCash"), price);
    }

    Stage("grant", "Consumables|YummyCookie|3");
    game.Wait(1);
    game.Tap("PopupMenuInfo/BtnUpgrade");
    game.Wait(1);
    EXPECT_EQ(owner.Star, 4);
    EXPECT_EQ(Held(MenuRating), rating + gain);
    EXPECT_EQ(Held(YummyCookie), 0);
}

// A draw is paid for when the button is pressed. Until it is handed over, nothing may take its place or leave it
// behind.
TEST_F(DishScreens, ADrawThatIsPaidForIsHandedOverOnceItsEffectEnds)
{
    using enum RESOURCE_STORAGE;
    for (const bool hasEffect : {true, false}) {
        SCOPED_TRACE(hasEffect ? "with the effect" : "without it");
        for (const RESOURCE_STORAGE item : {DishElementNo1, DishElementNo2, DishElementNo3})
            MainGame::UserResourceManager().Set(item, 2);
        DataController::SetSession(SESSION_TYPE::DEVELOP_PIZZA, false);
        ViewManager::PushView("ExploreFood", VIEW_LAYER::POPUP);
        game.Wait(1);
        const Ref<ExploreFoodView> view = ViewManager::FindViewByName<ExploreFoodView>("ExploreFood");
        ASSERT_TRUE(view);
        if (!hasEffect)
            view->ObjGroupEffects2->Destroy();
        game.Step();

        view->OnclickDevelop();
        game.Step();
        EXPECT_EQ(Sight::IsOpen("PopupNewDish"), !hasEffect);
        if (hasEffect) {
            view->OnclickDevelop();
            view->OnBackKey();
            game.Step();
            EXPECT_TRUE(Sight::IsOpen("ExploreFood"));
            game.Wait(4);
            EXPECT_TRUE(Sight::IsOpen("PopupNewDish"));
        }
        EXPECT_EQ(Held(DishElementNo1), 1);
        EXPECT_EQ(Held(DishElementNo3), 1);
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        game.Wait(1);
    }
}

// The visitor may have gone, or never have been handed over.
TEST_F(VisitorScreens, AVisitorsPopupWithNobodyInItStillCloses)
{
    for (const std::string view : {"PopupVisitorQuest", "PopupVisitorWatchAds"}) {
        SCOPED_TRACE(view);
        ViewManager::PushView(view, VIEW_LAYER::POPUP);
        game.Wait(1);
        ASSERT_TRUE(Sight::IsOpen(view));
        game.Tap(view + "/BtnClose");
        game.Wait(1);
        EXPECT_FALSE(Sight::IsOpen(view));
    }
}

TEST_F(VisitorScreens, CashGrowsWithTheRestaurantButAStepCardTellsItAsConfigured)
{
    Stage("tier", "TIN_1");
    game.Wait(1);
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    Stage("request", "NPC_Hank HoneyCake 1");
    Stage("board", "FlavorFlour02 FlavorFlour02 FlavorHoney02");
    Stage("room", "Hall");
    ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(Sight::Find("ObjSignQuest")); }, 300));
    // The greetings of the new tier have had their time.
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    game.Step();
    game.Tap("BtnTutorialHide");
    game.Wait(1);
    ASSERT_TRUE(Sight::IsOpen("PopupVisitorQuest"));

    // Half as much again at this tier, in whole hundreds.
    EXPECT_EQ(Text("PopupVisitorQuest/RewardCash"), "x700");
    game.Tap("PopupVisitorQuest/Link1");
    game.Wait(1);
    EXPECT_THAT(Text("PopupDailyRewardsInfo"), testing::HasSubstr("500"));
    game.Back();
    game.Wait(1);

    const int64_t cash = Held(Cash);
    game.Tap("PopupVisitorQuest/BtnTakeAll");
    game.Wait(1);
    EXPECT_EQ(Held(Cash), cash + 700);
}

} // namespace
} // namespace ct
