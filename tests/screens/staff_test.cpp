/*
 * Drives the staff popups of a running restaurant: which tab the list opens on, and which buttons
 * one person's popup offers for hiring, training, dismissing or dressing. A test puts the game
 * into a known state with Stage commands or by writing to the staff records, opens a popup by a
 * tap or an event, waits for it to settle, and then asks Sight which named nodes are on display.
 * The tab cache and the session values live outside the popups, so a test sets them before it
 * opens one. The last fixture repeats the basic path in another language.
 */
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_staff.h"
#include "core/rules/store_tabs.h"
#include "data/enums/screens.h"
#include "data/restaurant_records.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "screens/staff/popup_staff_view.h"
#include "screens/staff/staff_member.h"
#include "screens/store/popup_store_view.h"
#include "simulation/game_play.h"
#include "support/game_test.h"

namespace ct {
namespace {

class StaffScreens : public GameTest {
protected:
    void SetUp() override { Stage("open"); }

    // Opens the popup for one person without going through the list. The popup must exist before
    // it can receive events, and STAFF_INFO is what tells it whom to show. The second of waiting
    // lets the view fill itself before a test looks.
    void OpenInfo(const std::string& staffName)
    {
        Stage("view", "PopupStaffInfo");
        ViewManager::SendEvent("PopupStaffInfo", "REFRESH_UI");
        ViewManager::SendEvent("PopupStaffInfo", "STAFF_INFO", staffName);
        game.Wait(1);
    }
};

TEST_F(StaffScreens, ATabThatIsAskedForWinsOnceOverTheRememberedOne)
{
    *PopupStaffView::CacheTabView = STAFF_TAB::COOK_TAB;
    // The session value is used up by the first opening. That one shows Pip, who works on the
    // third tab; the second opening has no request of its own and shows Mile instead.
    DataController::SetSession(SESSION_TYPE::POPUP_STAFF, STAFF_TAB::ASSEMBLER_TAB);
    game.Tap("BtnStaff");
    game.Wait(1);
    EXPECT_TRUE(Sight::Find("PopupStaff/Pip"));
    game.Tap("PopupStaff/BtnClose");
    game.Tap("BtnStaff");
    game.Wait(1);
    EXPECT_TRUE(Sight::Find("PopupStaff/Mile"));
}

TEST_F(StaffScreens, TheRememberedTabsAreForgottenWhenTheRestaurantOpensAgain)
{
    *PopupStaffView::CacheTabView = STAFF_TAB::COOK_TAB;
    // The store's tab is set by really opening the store, since its history has no setter here.
    // The assertion below makes sure that there is something to forget before the restaurant is
    // opened again.
    DataController::SetSession(SESSION_TYPE::POPUP_STORE, SessionStore{.StoreStab = STORE_TAB::KITCHEN_TAB});
    ViewManager::PushView("PopupStore", VIEW_LAYER::POPUP);
    game.Wait(1);
    ASSERT_EQ(PopupStoreView::StoreTabViewHistory(), STORE_TAB::KITCHEN_TAB);
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);

    // This reference turns false when the old restaurant is destroyed. Waiting for
    // GamePlay::Instance alone would succeed at once on the old one, and the checks below would
    // run too early.
    const Ref<GamePlay> before = GamePlay::Instance;
    MainGame::SwitchWorldMap(WorldMapType::GamePlay);
    ASSERT_TRUE(game.WaitUntil([&] { return !before && GamePlay::Instance; }));
    game.WaitForRestaurant();
    EXPECT_EQ(*PopupStaffView::CacheTabView, STAFF_TAB::UNKNOWN);
    EXPECT_EQ(PopupStoreView::StoreTabViewHistory(), STORE_TAB::UNKNOWN);
}

TEST_F(StaffScreens, SomeoneToHireComesBeforeSomeoneToTrainWhateverTheirTabs)
{
    Stage("tier", "IRON_2");
    // Mile has to be hired already, or there would be nobody to train and the two cases could not
    // compete.
    GameData::Staff().UnlockedStaff("Mile", true);
    struct Case {
        int64_t cash;
        const char* shown;
    };
    // Training Mile, a waiter, costs 700; hiring Pip, who works on the third tab, 900.
    for (const auto [cash, shown] : {Case{800, "PopupStaff/Mile"}, Case{900, "PopupStaff/Pip"}}) {
        MainGame::UserResourceManager().Set(RESOURCE_CONSUMABLES::Cash, cash);
        game.Wait(2);
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        // Otherwise the tab remembered from the first case could decide the second.
        PopupStaffView::ResetCache();
        Stage("view", "PopupStaff");
        game.Wait(1);
        EXPECT_TRUE(Sight::Find(shown)) << cash << " cash: " << Sight::Summary();
    }
}

TEST_F(StaffScreens, SomeoneNotHiredShowsWhatIsMissingOrElseTheirPrice)
{
    Stage("tier", "IRON_2");
    struct Case {
        const char* staffName;
        bool lacksTier, lacksFacility;
    };
    // All four combinations of the two requirements at this tier. The recruit button appears only
    // in the first, where nothing is missing.
    const Case cases[] = {
        {"Mile", false, false},
        {"Bruno", true, false},
        {"Penny", false, true},
        {"Marge", true, true},
    };
    for (const auto& [staffName, lacksTier, lacksFacility] : cases) {
        OpenInfo(staffName);
        EXPECT_EQ(bool(Sight::Find("ObjRequireTier")), lacksTier) << staffName;
        EXPECT_EQ(bool(Sight::Find("ObjRequireFacility")), lacksFacility) << staffName;
        EXPECT_EQ(bool(Sight::Find("BtnRecruit")), !lacksTier && !lacksFacility) << staffName;
        // The names looked up are not tied to one person, so a popup left open would answer for
        // the next case.
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    }
}

TEST_F(StaffScreens, OnTheEventMapStaffCanBeHiredButNotTrainedFiredOrDressed)
{
    // Mile is hired beforehand so that his popup would have fire, train and rating parts to hide.
    // Rosa is left unhired for the last check.
    GameData::Staff().UnlockedStaff("Mile", true);
    Stage("event", "Xmas24");
    Stage("event-map");
    game.Tap("MainEventMap/BtnStaff");
    game.Wait(1);
    EXPECT_TRUE(Sight::Find("PopupStaff/Mile"));
    EXPECT_FALSE(Sight::Find("PopupStaff/Mile/ObjRating"));

    game.Tap("PopupStaff/Mile");
    game.Wait(1);
    for (const char* hidden : {"BtnFire", "BtnTrain", "PopupStaffInfo/ObjRating", "GroupReceiptUnlocked"})
        EXPECT_FALSE(Sight::Find(hidden)) << hidden;
    // The outfit is still listed on the event map, but a tap on it must not open its popup.
    game.Tap("Skin_Mile_Sunday");
    game.Wait(1);
    EXPECT_FALSE(Sight::IsOpen("PopupSkinStaffInfo"));

    // The person's popup lies over the list, so it is closed before the next card is tapped.
    game.Tap("PopupStaffInfo/BtnClose");
    game.Tap("PopupStaff/Rosa");
    game.Wait(1);
    EXPECT_TRUE(Sight::Find("BtnRecruit")) << Sight::Summary();
}

TEST_F(StaffScreens, AllPrivateRoomsAreNamedAsOne)
{
    // Private rooms collapse into the single word VIP beside the hall, instead of one entry for
    // each room.
    EXPECT_EQ(StaffMember::Find("Penny")->GetServesViews(), "Hall | VIP");
}

TEST_F(StaffScreens, TheTopStarOffersNoTraining)
{
    GameDataStaff& rules = GameData::Staff();
    // UnlockedStaff hands back the stored record, so the star can be set straight to the highest
    // one the tables know, without paying for the steps between.
    rules.UnlockedStaff("Mile", true)->Star = rules.GetMaxStarStaffLevelConfig("Mile");
    OpenInfo("Mile");
    EXPECT_TRUE(Sight::Find("ObjMaxLevel"));
    EXPECT_FALSE(Sight::Find("BtnTrain"));
}

TEST_F(StaffScreens, ACookPresentsHisDishOnlyOnceTheTierLetsHimTrain)
{
    // The same tap on the train button is made twice, and the tier is raised in between. The books
    // are granted up front so that they are not what holds the first attempt back.
    GameData::Staff().UnlockedStaff("Bruno", true)->Star = 1;
    Stage("grant", "Consumables|TrainingBook|2");
    OpenInfo("Bruno");
    game.Tap("BtnTrain");
    game.Wait(1);
    EXPECT_FALSE(Sight::IsOpen("PopupNewDish"));

    Stage("tier", "TIN_5");
    game.Wait(2);
    // The popup is closed and opened anew, so the second attempt starts from a view built under
    // the new tier.
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    OpenInfo("Bruno");
    game.Tap("BtnTrain");
    game.Wait(1);
    EXPECT_TRUE(Sight::IsOpen("PopupNewDish"));
}

TEST_F(StaffScreens, AStarThatTheTablesLackHidesTheCardAndLeavesAPopupThatCloses)
{
    // No level row exists for this star. Theo's card shows that the rest of the list is still
    // built after Mile's is left out.
    GameData::Staff().UnlockedStaff("Mile", true)->Star = 99;
    game.Tap("BtnStaff");
    game.Wait(1);
    EXPECT_FALSE(Sight::Find("PopupStaff/Mile"));
    EXPECT_TRUE(Sight::Find("PopupStaff/Theo"));
    game.Tap("PopupStaff/BtnClose");

    OpenInfo("Mile");
    EXPECT_FALSE(Sight::Find("BtnFire"));
    game.Tap("PopupStaffInfo/BtnClose");
    game.Wait(1);
    EXPECT_FALSE(Sight::IsOpen("PopupStaffInfo"));
}

TEST_F(StaffScreens, SomeoneUnknownLeavesAPopupThatCloses)
{
    OpenInfo("Nobody");
    EXPECT_FALSE(Sight::Find("BtnRecruit"));
    game.Tap("PopupStaffInfo/BtnClose");
    game.Wait(1);
    EXPECT_FALSE(Sight::IsOpen("PopupStaffInfo"));
}

class StaffScreensInJapanese : public GameTest {
protected:
    // The language goes in through the constructor, because the game is started with it; SetUp
    // would be too late.
    StaffScreensInJapanese()
        : GameTest({.language = "JP"})
    {
    }

    void SetUp() override { Stage("open"); }
};

TEST_F(StaffScreensInJapanese, TheListAndTheCardNameEveryoneInTheLanguage)
{
    const std::string name = Localize("Mile");
    // If the translation equalled the key, the comparisons below would pass even on untranslated
    // text.
    ASSERT_NE(name, "Mile");
    game.Tap("BtnStaff");
    game.Wait(1);
    EXPECT_EQ(Sight::TextOf(*Sight::Find("PopupStaff/Mile/TxtName")), name);
    game.Tap("PopupStaff/Mile");
    game.Wait(1);
    EXPECT_EQ(Sight::TextOf(*Sight::Find("PopupStaffInfo/TxtStaffName")), name);
}

} // namespace
} // namespace ct
