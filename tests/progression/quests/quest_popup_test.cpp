#include "data/enums/screens.h"
#include "framework/data_controller.h"
#include "framework/views/tab_switcher.h"
#include "framework/views/view_manager.h"
#include "progression/quests/views/popup_quest_view.h"
#include "progression/quests/views/quest_daily_ui_controller.h"
#include "support/game_test.h"

namespace ct {
namespace {

TEST(QuestDailyBar, EachChestHasAnEqualShareAndThePartBetweenTwoFillsEvenly)
{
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
        std::string tab = popup ? popup->TabSwitcher->LastActiveTabName : "";
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        game.Step(3);
        return tab;
    }
};

TEST_F(QuestPopupTest, OpensOnTheTabAskedForElseWhereThereIsSomethingToCollect)
{
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    DataController::SetSession(SESSION_TYPE::POPUP_QUEST, std::string("Login7Days"));
    EXPECT_EQ(OpenedOn(), "Login7Days");
    // The login tab has collected the day, and the day's first quest is ready to claim.
    EXPECT_EQ(OpenedOn(), "DailyQuest");
}

} // namespace
} // namespace ct
