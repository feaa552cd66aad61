/*
 * Plays the whole main tutorial from a new save with an automatic follower, and disturbs it on the
 * way with stray taps, impatient tapping, a double claim and restarts. The follower calls
 * beforeMove ahead of its moves, which is where the disturbances are put in. Nearly all tests end
 * in one shared check of the finished restaurant, whose exact counts of facilities, menu entries
 * and cash reveal a gift that was missed or given twice.
 */
#include "core/game_data.h"
#include "core/rules/game_data_facility.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/label.h"
#include "playtest/bot/tutorial_follower.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/game_play.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/outside_controller.h"
#include "support/hub_test.h"

namespace ct {
namespace {

using enum EnumTutorialStep;

/// A new player's first start.
class MainTutorial : public HubTest {
protected:
    void SetUp() override { game.WaitForRestaurant(); }

    void FinishAndExpectAnOpenRestaurant()
    {
        follower.FollowThrough(OutsideMasterCongratulation_Dialog);
        EXPECT_TRUE(MainGame::Tutorial().IsCompleteMainTutorial());
        for (const IN_VIEW area : {IN_VIEW::Outside, IN_VIEW::Hall, IN_VIEW::Kitchen})
            EXPECT_TRUE(GameData::Facility().IsViewCleaned(area, GameDataFacility::kFirstSlot)) << ToString(area);
        EXPECT_EQ(Restaurant().FacilityOwnerSlotDict.size(), 12);
        EXPECT_EQ(Resources().GetMenuOwners().size(), 5);
        EXPECT_EQ(Held(RESOURCE_CONSUMABLES::Cash), 100) << "the first quest's reward, and nothing left of the loan";
        EXPECT_EQ(Sight::TextOf(*GameViewUI::Instance->OutsideController->TxtStoreName->GetNode()),
            TutorialFollower::kRestaurantName);
        const Ref<Table> table = GamePlay::Tables().GetTable(FACILITY_TYPE::HallTable1, GameDataFacility::kFirstSlot);
        // A guest taking a seat within a minute shows that the restaurant really runs once the
        // tutorial is over.
        EXPECT_TRUE(game.WaitUntil([&] { return table->Status == TABLE_STATUS::SITTING; }, 60));
    }

    TutorialFollower follower{game};
};

TEST_F(MainTutorial, TapsOutsideTheHoleAndTheBackKeyDoNothing)
{
    int holes = 0;
    follower.beforeMove = [&](EnumTutorialStep step) {
        const Ref<Node> hole = Sight::Find("Tutorial/BtnVirtual");
        if (!hole)
            return;
        ++holes;
        // A tooltip that closes by itself would change the summary and look like an effect of the
        // taps.
        game.WaitUntil([] { return !Sight::IsOpen("ToolTip"); });
        const std::string views = Sight::Summary();
        game.Back();
        // Taps a grid over the whole screen, 240 by 200 apart, leaving out the points inside the
        // hole.
        for (float x = 60; x < Screen::Size().x; x += 240) {
            for (float y = 60; y < Screen::Size().y; y += 200) {
                if (!Sight::RectOf(*hole).Contains(Vec2{x, y}))
                    game.TapAt({x, y});
            }
        }
        EXPECT_EQ(TutorialFollower::Step(), step);
        EXPECT_EQ(Sight::Summary(), views) << ToString(step);
    };
    FinishAndExpectAnOpenRestaurant();
    // The hook returns early when there is no hole, so this count proves that the checks did run.
    EXPECT_EQ(holes, 13);
}

TEST_F(MainTutorial, AnImpatientPlayerCannotGetAheadOfIt)
{
    // The fixed seed makes the random taps the same on every run.
    platform::Random dice(5);
    follower.beforeMove = [&](EnumTutorialStep step) {
        if (step == OutsideConfirmName_InputField || step == OutsideMasterCongratulation_Dialog)
            return;
        // Finishes the step, and taps on while the next is still on its way.
        const Ref<Node> hole = Sight::Find("Tutorial/BtnVirtual");
        // Two taps hit the hole, the first to finish the step and the second to hurry it, and two
        // land at random. The current step is read again before each tap, and tapping ends at
        // HallClaimQuest_Click; the comparison relies on the order of the enum.
        for (int tap = 0; hole && tap < 4 && TutorialFollower::Step() < HallClaimQuest_Click; ++tap)
            game.TapAt(tap < 2 ? Sight::RectOf(*hole).Center() : Screen::Size() * Vec2{dice.Value(), dice.Value()});
    };
    FinishAndExpectAnOpenRestaurant();
}

TEST_F(MainTutorial, TheGuidedFirstServiceIsPaidOnceForADoubleTap)
{
    follower.FollowThrough(Bill_Click);
    game.Tap("PopupBilling/BtnOk");
    follower.FollowThrough(CleanTable_Click);
    for (const EnumTutorialStep step : {TakeOrder_Click, ServePizza_Click, ServeDishes_Click})
        EXPECT_TRUE(MainGame::Tutorial().IsCompleteTutorialStep(step)) << ToString(step);

    const Vec2 claim = game.Reach("BtnQuestClaim");
    const int64_t cash = Held(RESOURCE_CONSUMABLES::Cash);
    // Claiming moves on to the next quest, so the reward has to be read beforehand.
    const int64_t reward = MainGame::ProgressionQuest().GetCurrentQuestRewards().at(0).ValueLong();
    game.TapAt(claim);
    // Aims at the point found earlier, as a quick second tap would, wherever the button is by now.
    game.TapAt(claim);
    game.Wait(3);
    EXPECT_EQ(Held(RESOURCE_CONSUMABLES::Cash), cash + reward);
}

TEST_F(MainTutorial, AnOldSaveThatLacksItsCooktopIsGivenOne)
{
    follower.FollowThrough(KitchenUnlock_Click);
    // Marks the steps through the cooktop unlock as done without buying it, and the cash is then
    // set to zero, so that the relaunched game has to supply it.
    RecordTutorialThrough(KitchenBuyCookTopUnlock_Click);
    Resources().Set(RESOURCE_CONSUMABLES::Cash, 0);
    Relaunch();
    FinishAndExpectAnOpenRestaurant();
}

// After is the last step played before the game is closed, and ResumesAt is the step expected when
// it starts again.
struct Interruption {
    EnumTutorialStep After, ResumesAt;
};

class InterruptedTutorial : public MainTutorial, public testing::WithParamInterface<Interruption> { };

TEST_P(InterruptedTutorial, ResumesFromTheLastSavePointAndGivesNothingTwice)
{
    follower.FollowThrough(GetParam().After);
    Relaunch(3600);
    // Read before the follower moves, so it is the step the relaunched game chose itself.
    EXPECT_EQ(TutorialFollower::Step(), GetParam().ResumesAt);
    FinishAndExpectAnOpenRestaurant();
}

// Not every step is a save point: stopping after OutsideUnlock_Click or HallStore_Click leads back
// to OutsideNavigation_Click. Some dialogs, such as KitchenMasterEnd_Dialog, are shown again,
// while a claimed quest goes on to the congratulation.
const Interruption kInterruptions[] = {
    {OutsideStore_Click, OutsideMaster_Dialog},
    {OutsideUnlock_Click, OutsideNavigation_Click},
    {HallStore_Click, OutsideNavigation_Click},
    {HallUnlock_Click, HallMasterClean_Dialog},
    {KitchenUnlock_Click, KitchenBuyCookTopMaster_Dialog},
    {KitchenBuyCookTopStore_Click, KitchenBuyCookTopMaster_Dialog},
    {KitchenMasterEnd_Dialog, KitchenMasterEnd_Dialog},
    {KitchenMasterGiveName_Dialog, KitchenMasterGiveName_Dialog},
    {OutsideConfirmName_InputField, OutsideMasterConfirmName_Dialog},
    {HallMasterBook_Dialog, HallMasterBook_Dialog},
    {HallQuest_Click, HallQuest_Click},
    {HallClaimQuest_Click, OutsideMasterCongratulation_Dialog},
};

// Each case is named after its After step, and test names must be unique, so a step can appear
// there only once.
INSTANTIATE_TEST_SUITE_P(After, InterruptedTutorial, testing::ValuesIn(kInterruptions),
    [](const auto& info) { return std::string(ToString(info.param.After)); });

} // namespace
} // namespace ct
