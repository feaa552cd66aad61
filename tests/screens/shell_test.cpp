#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/audio/audio.h"
#include "engine/scene/node_tree.h"
#include "engine/ui/canvas.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "screens/shell/popup_message_view.h"
#include "screens/shell/restart.h"
#include "support/game_test.h"

namespace ct {
namespace {

using enum INVOKE_TYPE;
using ShellTest = GameTest;

TEST_F(ShellTest, TheMessageDialogClosesAndThenReportsTheChoice)
{
    struct Case {
        std::vector<INVOKE_TYPE> offered;
        std::string tapped;
        INVOKE_TYPE reported;
    };
    const Case cases[] = {
        {{OK}, "BtnOk", OK},
        {{Fire}, "BtnOk", Fire},
        {{OK}, "BtnClose", NoAction},
        {{BuyItem, GetNow, FourLeafClover}, "Goto2/BtnGo", FourLeafClover},
        {{BuyItem, GetNow}, "BtnGetNow", GetNow},
        {{UpgradeDish, NewDish, PlayArcade, BuyItem}, "Goto3/BtnGo", PlayArcade},
    };
    ViewManager::ClearAllView(VIEW_LAYER::TUTORIAL);
    for (const auto& [offered, tapped, reported] : cases) {
        std::vector<INVOKE_TYPE> answers;
        const auto answer = [&](const MessageInvoke& choice) {
            EXPECT_FALSE(ViewManager::FindViewByName("PopupMessage"));
            answers.push_back(choice.Type);
        };
        DataController::SetSession(SESSION_TYPE::MESSAGE_DATA, MessageInfo{"Buy", "Confirm", offered, answer});
        ViewManager::PushView("PopupMessage", VIEW_LAYER::POPUP);
        game.Tap("PopupMessage/" + tapped);
        EXPECT_THAT(answers, testing::ElementsAre(reported)) << tapped;
    }
}

TEST_F(ShellTest, ARestartKeepsNothingButItsSplash)
{
    const Ref<SplashScreenForRestart> splash = SplashScreenForRestart::Instance;
    const Ref<ViewManager> oldViews = ViewManager::Instance;
    const size_t roots = NodeTree::Roots().size();
    DataController::SetSession("LeftOver", 1);

    MainGame::Utils().RestartGame();
    ASSERT_TRUE(game.WaitUntil([&] { return !oldViews; }));
    EXPECT_THAT(Canvas::Shown(), testing::Contains(splash->ObjSplash->Get<Canvas>().Get()));
    EXPECT_FALSE(DataController::HasSession("LeftOver"));

    game.WaitForRestaurant();
    EXPECT_EQ(SplashScreenForRestart::Instance.Get(), splash.Get());
    EXPECT_FALSE(splash->ObjSplash->IsActiveSelf());
    EXPECT_EQ(NodeTree::Roots().size(), roots);
}

TEST_F(ShellTest, TheBackKeyClosesEachDialogWithTheCloseSoundOnlyWhereItHasItsOwnHandler)
{
    const std::pair<std::string, bool> cases[] = {
        {"DialogMessage", true},
        {"DialogMessageWithCustomerSupport", true},
        {"DialogRequestMoreResource", true},
        {"DialogWarningShopItemRefresh", true},
        {"DialogItemInfo", false},
        {"DialogMessageRestaurantTier", false},
        {"DialogDevelopFindResource", false},
        {"DialogExitGame", false},
    };
    for (const auto& [viewName, playsCloseSound] : cases) {
        ViewManager::PushView(viewName, VIEW_LAYER::POPUP);
        game.Wait(2);
        ASSERT_FALSE(Audio::IsSoundPlaying("ui_popup_close"));
        game.Back();
        EXPECT_FALSE(ViewManager::FindViewByName(viewName)) << viewName;
        EXPECT_EQ(Audio::IsSoundPlaying("ui_popup_close"), playsCloseSound) << viewName;
        game.Wait(2);
    }
}

} // namespace
} // namespace ct
