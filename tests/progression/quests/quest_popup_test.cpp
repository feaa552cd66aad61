/*
 * Checks the daily progress bar as a plain calculation, then opens the quest popup in a running
 * game to see which tab it picks and how the login tab collects its day. A tab is requested
 * through a session value set before the popup is pushed. Opening the login tab while online
 * collects the day by itself, so the tests control the network and clear other popups before they
 * push this one.
 */
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "data/enums/screens.h"
#include "framework/data_controller.h"
#include "framework/views/tab_switcher.h"
#include "framework/views/view_manager.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "progression/quests/main_game_login_quest.h"
#include "progression/quests/views/popup_quest_view.h"
#include "progression/quests/views/quest_daily_ui_controller.h"
#include "progression/quests/views/quest_login_ui_controller.h"
#include "support/game_test.h"

namespace ct {
namespace {

TEST(QuestDailyBar, EachChestHasAnEqualShareAndThePartBetweenTwoFillsEvenly)
{
    // With chests at 10, 20 and 40, 15 points have passed one chest and are halfway to the next:
    // 1/3 + 0.04 + half of (1/3 - 0.08) = 0.5. The 0.04 is a margin kept at both ends of a share,
    // so 0 points already show 0.04. The last chest and beyond give 1, and an empty list gives 0.
    const struct {
        std::vector<int32_t> milestones;
        int32_t points;
        float value;
    } cases[] = {
        {{10, 20, 40}, 15, 1.0f / 3 + 0.04f + 0.5f * (1.0f / 3 - 0.08f)},
        {{10, 20, 40}, 0, 0.04f},
        {{10, 20, 40}, 40, 1},
        {{10, 20, 40}, 90, 1},
        {{20, 40, 60}, 40, 2.0f / 3 + 0.04f},
        {{}, 10, 0},
    };
    for (const auto& [milestones, points, value] : cases)
        EXPECT_NEAR(QuestDailyUIController::BarValue(milestones, points), value, 1e-6) << points;
}

struct QuestPopupTest : GameTest {
    std::string OpenedOn()
    {
        ViewManager::PushView("PopupQuest", VIEW_LAYER::POPUP);
        game.Step(3);
        const auto popup = ViewManager::FindViewByName<PopupQuestView>("PopupQuest");
        // The name is read before the views are cleared; a popup that failed to open gives an
        // empty string.
        std::string tab = popup ? popup->TabSwitcher->LastActiveTabName : "";
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        game.Step(3);
        return tab;
    }
};

TEST_F(QuestPopupTest, OpensOnTheTabAskedForElseWhereThereIsSomethingToCollect)
{
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    // The request serves one opening. The second call sets none, so the popup chooses for itself.
    DataController::SetSession(SESSION_TYPE::POPUP_QUEST, std::string("Login7Days"));
    EXPECT_EQ(OpenedOn(), "Login7Days");
    // The login tab has collected the day, and the day's first quest is ready to claim.
    EXPECT_EQ(OpenedOn(), "DailyQuest");
}

TEST_F(QuestPopupTest, TheLoginTabCollectsTheDayOnceTheConnectionComesBack)
{
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    // Starts the login day, so that there is something to collect; the popups are then cleared so
    // the test can open its own while offline.
    MainGame::LoginQuest().CheckNewDayLogin();
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    game.Step(3);
    ASSERT_TRUE(MainGame::LoginQuest().CheckHaveCollectDayReward());
    const int64_t cash = MainGame::UserResourceManager().GetResourceConsumableValue("Cash");
    const auto setOnline = [this](bool isOnline) {
        game.Machine().simulatedSystem->network
            = isOnline ? platform::Reachability::LocalNetwork : platform::Reachability::None;
    };

    // The connection must be cut before the popup opens, or the tab would collect the day at once.
    setOnline(false);
    DataController::SetSession(SESSION_TYPE::POPUP_QUEST, std::string("Login7Days"));
    ViewManager::PushView("PopupQuest", VIEW_LAYER::POPUP);
    game.Wait(3);
    const auto popup = ViewManager::FindViewByName<PopupQuestView>("PopupQuest");
    ASSERT_TRUE(popup);
    const Ref<Node> wifi = popup->QuestLoginUIController->ObjWifi;
    EXPECT_TRUE(wifi->IsActiveSelf());
    EXPECT_TRUE(MainGame::LoginQuest().CheckHaveCollectDayReward());

    setOnline(true);
    // The popup stays open, so the tab has to notice the connection by itself within this time.
    game.Wait(1.2);
    EXPECT_FALSE(wifi->IsActiveSelf());
    EXPECT_FALSE(MainGame::LoginQuest().CheckHaveCollectDayReward());
    EXPECT_EQ(MainGame::UserResourceManager().GetResourceConsumableValue("Cash"), cash + 500);
    EXPECT_TRUE(popup->GetNode()->Find("Day1/JustCollected")->IsActiveSelf());
    // Stays on the tab with the connection up, to catch a second payment of the 500.
    game.Wait(3);
    EXPECT_EQ(MainGame::UserResourceManager().GetResourceConsumableValue("Cash"), cash + 500) << "collected once";
}

} // namespace
} // namespace ct
