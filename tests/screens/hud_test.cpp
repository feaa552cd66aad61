#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_tier.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "framework/views/view_manager.h"
#include "platform/services/services.h"
#include "progression/hints/auto_popup_controller.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "support/rules_test.h"

namespace ct {
namespace {

class Hud : public GameTest {
protected:
    void SetUp() override { Stage("open"); }

    static std::string Text(std::string_view path) { return Sight::TextOf(*Sight::Find(path)); }
    bool Opens(std::string_view view, double seconds = 3)
    {
        return game.WaitUntil([view] { return Sight::IsOpen(view); }, seconds);
    }
};

TEST_F(Hud, ACounterWaitsForWhatFliesToIt)
{
    MainGame::UserResourceManager().Add(RESOURCE_CONSUMABLES::Cash, 70);
    MainGame::UserResourceManager().Add(RESOURCE_CONSUMABLES::Diamond, 5);
    GameplayMainUIView::PlayEffectAndCollectResource("Cash", 70, Sprite("icon/cash"), {500, 500});
    GameplayMainUIView::Instance->RefreshUI();
    EXPECT_EQ(Text("TxtCash"), "0");
    EXPECT_EQ(Text("TxtGem"), "25");
    game.Wait(2);
    EXPECT_EQ(Text("TxtCash"), "70");
}

TEST_F(Hud, ALockedButtonOnlyExplainsItself)
{
    GameplayMainUIView::Instance->SetStaffLocked(true);
    GameplayMainUIView::Instance->RefreshUI();
    game.Tap("BtnStaff");
    game.Wait(0.5);
    EXPECT_THAT(Text("ToolTip"), testing::HasSubstr("Not just yet"));
    EXPECT_FALSE(Sight::IsOpen("PopupStaff"));
}

TEST_F(Hud, TheRatingWaitsForAFreeScreenAndIsAskedForOnlyOnce)
{
    Stage("view", "PopupGameNotify");
    GameplayMainUIView::Instance->RequestCheckStoreRating = true;
    EXPECT_FALSE(Opens("PopupRating"));
    game.Back();
    game.Tap("BtnRate");
    game.Wait(1);
    EXPECT_EQ(UserData::SingleParams().StoreRating.Get(), 4);
    EXPECT_EQ(game.Machine().standIns->storeReview.launches, 1);

    GameplayMainUIView::Instance->RequestCheckStoreRating = true;
    game.Wait(1);
    EXPECT_FALSE(Sight::IsOpen("PopupRating"));
}

TEST_F(Hud, FewStarsAndAFailedReviewBothLeadToTheStorePage)
{
    game.Machine().settings.Set("links.store_url", "https://store.example/corner-table");
    platform::StoreReviewStandIn& review = game.Machine().standIns->storeReview;
    const struct {
        std::string_view star;
        bool requestFails, launchFails;
    } cases[] = {{"Star3", false, false}, {"Star5", true, false}, {"Star5", false, true}};
    for (const auto& [star, requestFails, launchFails] : cases) {
        review.requestFails = requestFails;
        review.launchFails = launchFails;
        game.Machine().simulatedSystem->openedLinks.clear();
        Stage("view", "PopupRating");
        game.Tap(star);
        game.Tap("BtnRate");
        game.Wait(1);
        EXPECT_THAT(game.Machine().simulatedSystem->openedLinks, testing::SizeIs(1));
        EXPECT_FALSE(Sight::IsOpen("PopupRating"));
    }
    EXPECT_EQ(review.launches, 1);
}

TEST_F(Hud, QueuedPopupsTakeTurnsAndOutlastAChangeOfMap)
{
    Stage("view", "DialogExitGame");
    AutoPopupController::CheckAndShowPopupViewName("PopupGameNotify", true);
    AutoPopupController::CheckAndShowPopupViewName("PopupGameNotify", true);
    AutoPopupController::CheckAndShowPopupViewName("PopupRating", true);
    EXPECT_FALSE(Opens("PopupGameNotify"));
    game.Back();
    ASSERT_TRUE(Opens("PopupGameNotify"));
    EXPECT_FALSE(Opens("PopupRating"));

    const Ref<AutoPopupController> before = AutoPopupController::Instance;
    MainGame::SwitchWorldMap(WorldMapType::GamePlay);
    ASSERT_TRUE(game.WaitUntil([&] { return !before && AutoPopupController::Instance; }));
    Stage("quiet");
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    EXPECT_TRUE(Opens("PopupRating", 5));
    game.Back();
    EXPECT_FALSE(Opens("PopupGameNotify"));
}

class HudTierBar : public RulesTest {
protected:
    void SetUp() override { Stage("open"); }
};

TEST_F(HudTierBar, TheBarIsTheMeanShareOfTheNextTiersRatingsAndARatingItDoesNotAskForIsMet)
{
    UseTable("Tier", "TierName TierType Level:int FacilityRating:int ServiceRating:int MenuRating:int",
        {"IRON_1 IRON 1 0 0 0", "IRON_2 IRON 2 1000 0 1000"});
    GameData::Tier().ClearCached();
    const struct {
        int64_t facility, menu;
        std::string_view percent;
    } cases[] = {{500, 250, "58%"}, {997, 1000, "99%"}, {0, 0, "33%"}, {1000, 1000, "100%"}, {9000, 9000, "100%"}};
    for (const auto& [facility, menu, percent] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", facility, menu));
        Resources().Set(RESOURCE_CONSUMABLES::FacilityRating, facility);
        Resources().Set(RESOURCE_CONSUMABLES::MenuRating, menu);
        game.Wait(1.5);
        GameplayMainUIView::Instance->RefreshUI();
        EXPECT_EQ(Sight::TextOf(*Sight::Find("TxtRestaurantPercent")), percent);
    }
}

TEST_F(Hud, ExitQuits)
{
    game.Back();
    game.Tap("BtnExit");
    EXPECT_TRUE(game.WaitUntil([this] { return game.GameEngine().IsQuitRequested(); }, 1));
}

} // namespace
} // namespace ct
