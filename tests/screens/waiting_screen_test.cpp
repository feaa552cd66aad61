/*
 * Opens and closes the waiting screen on an engine without a game, and advances time by hand to
 * watch it fade. Its options travel through the session, so they are set just before the view is
 * pushed.
 */
#include "data/enums/screens.h"
#include "engine/templates/templates.h"
#include "engine/ui/group.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "screens/shell/waiting_screen_view.h"
#include "support/engine_test.h"

namespace ct {
namespace {

class WaitingScreenTest : public EngineTest {
protected:
    WaitingScreenTest() { Templates::Instantiate("StackManager", nullptr); }

    static Ref<WaitingScreenView> Open(WaitingScreenData data)
    {
        DataController::SetSession(SESSION_TYPE::POP_UP_WAITING, data);
        return ViewManager::PushView("WaitingScreen", VIEW_LAYER::WAITING).As<WaitingScreenView>();
    }
    static Ref<WaitingScreenView> Found() { return ViewManager::FindViewByName<WaitingScreenView>("WaitingScreen"); }
};

TEST_F(WaitingScreenTest, FadesOnlyWhenAskedTo)
{
    Open({})->ClosePopUp();
    EXPECT_FALSE(Found());

    const Ref<WaitingScreenView> view = Open({.Fade = true, .Splash = true});
    EXPECT_TRUE(view->ObjSplash->IsActiveSelf());
    // Halfway through a fade of about one second. Closing takes as long: the screen is still there
    // after 0.9 seconds and gone after 1.1.
    Play(0.5);
    EXPECT_NEAR(view->Fade->Alpha, 0.5f, 0.05f);
    view->ClosePopUp();
    Play(0.9);
    EXPECT_TRUE(Found());
    Play(0.2);
    EXPECT_FALSE(Found());
}

TEST_F(WaitingScreenTest, TwoRequestsToCloseEndTwoScreensThoughTheUpperIsStillFading)
{
    Open({});
    Open({.Fade = true});
    Found()->ClosePopUp();
    // The upper screen is still found while it fades, yet this second request has to reach the one
    // below.
    Found()->ClosePopUp();
    Play(1.2);
    EXPECT_FALSE(Found());
}

} // namespace
} // namespace ct
