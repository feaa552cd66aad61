/*
 * Drives the view manager through a running engine with small views named Stack plus a short name.
 * The fixture creates the manager, which opens StackS itself; the tests then push, change and
 * close views in several layers and compare the open ones from back to front. Events, closing and
 * key presses take effect over frames, so most checks follow a Step.
 */
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "engine/ui/canvas.h"
#include "framework/views/tab_switcher.h"
#include "framework/views/view_manager.h"
#include "support/engine_test.h"

namespace ct {
namespace {

using enum VIEW_LAYER;
using testing::ElementsAre;

class ListeningView : public BaseView {
public:
    std::vector<std::string> Heard;
    bool WasOpenWhenCreated = false;

    void OnUIEvent(std::string_view, std::string_view message, const Payload& eventData) override
    {
        // A payload that is not a string adds nothing, so a plain message is recorded alone.
        Heard.push_back(std::string(message) + eventData.As<std::string>().value_or(""));
    }

private:
    // Looks the view up by name from inside its own hook, which succeeds only if the manager
    // registered it beforehand.
    void OnCreated() override { WasOpenWhenCreated = ViewManager::FindViewByName(ViewName).Get() == this; }
};
REGISTER_COMPONENT(ListeningView, BaseView)

class ViewTest : public EngineTest {
protected:
    ViewTest()
    {
        // The two steps give the manager time to open S, which the expected lists below count on.
        Templates::Instantiate("StackManager", nullptr);
        Step(2);
    }

    static Ref<ListeningView> Push(const std::string& name, VIEW_LAYER layer = POPUP)
    {
        return ViewManager::PushView("Stack" + name, layer).As<ListeningView>();
    }

    /// The open views from back to front, without their common prefix.
    static std::string Open()
    {
        std::vector<std::string> names;
        for (const Ref<BaseView>& view : ViewManager::OpenViews())
            names.push_back(ReplaceAll(view->ViewName, "Stack", ""));
        return Join(names, " ");
    }

    void PressBack()
    {
        // The key is only queued here; the step lets the engine handle it.
        machine->window->Post(platform::KeyEvent{platform::Key::Escape});
        Step();
    }
};

TEST_F(ViewTest, APushedViewIsRegisteredBeforeItsHooksRunAndGoneAfterItsClose)
{
    const Ref<ListeningView> lower = Push("A"), upper = Push("B");
    EXPECT_TRUE(upper->WasOpenWhenCreated);
    EXPECT_EQ(upper->PrefabPath, "UIGenerated/StackB/StackB");
    // With two views in the layer this names A, the one beneath, and not B, which was pushed last.
    EXPECT_EQ(ViewManager::GetTopViewNameFromLayer(POPUP), "StackA");

    // Close takes the last view of the layer, so the call on A removes B. CloseSelf below removes
    // A itself, although C lies above it.
    lower->Close();
    EXPECT_EQ(Open(), "S A");
    Push("C");
    lower->CloseSelf();
    // The second call must do nothing; if it closed another view, C would be missing from the
    // list.
    lower->CloseSelf();
    Step();
    EXPECT_EQ(Open(), "S C");
    EXPECT_FALSE(lower || upper);
}

TEST_F(ViewTest, GoingBackUndoesTheHistory)
{
    // +X pushes, >X changes, < goes back. S is open at first, and there is no view Z.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"+A +B <", "S A"},
        {"+A +B < < <", ""},
        {">B <", "S"},
        {">B >C <", "B"},
        {">B >C < <", ""},
        {"+A >B >A <", "S"},
        {">B >Z", "B"},
        {">B >Z +Z <", "S"},
    };
    for (const auto& [steps, open] : cases) {
        // Also removes the S that the manager opened, so each case starts with one S and no
        // history of the case before.
        ViewManager::ClearAllView(MAIN);
        Push("S", MAIN);
        for (const std::string_view step : Words(steps)) {
            const std::string name(step.substr(1));
            if (step[0] == '+')
                Push(name, MAIN);
            else if (step[0] == '>')
                ViewManager::ChangeView("Stack" + name, MAIN);
            else
                ViewManager::GoBackHistory(MAIN);
        }
        // In ">B >C < <" the first step back replaces C by B and the second leaves nothing open,
        // not S. A change to the unknown Z leaves B in place and adds nothing to the history.
        EXPECT_EQ(Open(), open) << steps;
    }
}

TEST_F(ViewTest, EachViewIsDrawnAboveAllOfTheOneBefore)
{
    for (const char* name : {"A", "Tall", "B"})
        Push(name);
    std::vector<int> orders;
    for (const Ref<BaseView>& view : ViewManager::OpenViews())
        orders.push_back(view->Get<Canvas>()->Order);
    // S lies in a layer that starts at 2000, the others in one that starts at 3000. A and Tall are
    // 100 apart, but Tall takes up 200, so B comes at 3300 and not at 3200.
    EXPECT_THAT(orders, ElementsAre(2000, 3000, 3100, 3300));
}

TEST_F(ViewTest, AViewWhoseNodeIsDestroyedLeavesItsLayer)
{
    // Neither Close nor CloseSelf is called, so the manager has to drop the view on its own.
    Push("A")->GetNode()->Destroy();
    Step();
    EXPECT_EQ(Open(), "S");
}

TEST_F(ViewTest, EventsWaitAFrameKeepTheirOrderAndAreNotKeptForClosedViews)
{
    const Ref<ListeningView> a = Push("A"), b = Push("B");
    ViewManager::SendEvent("StackA", "one", "+data");
    ViewManager::SendEventLayer(POPUP, "two");
    ViewManager::SendEvent("StackC", "lost");
    Step();
    EXPECT_THAT(a->Heard, ElementsAre());
    // C opens only after these frames, so its event has been thrown away by then.
    Step(2);
    const Ref<ListeningView> c = Push("C");
    Step(3);
    EXPECT_THAT(a->Heard, ElementsAre("one+data", "two"));
    EXPECT_THAT(b->Heard, ElementsAre("two"));
    EXPECT_THAT(c->Heard, ElementsAre());
}

TEST_F(ViewTest, TheBackKeyGoesToTheNearestViewThatTakesIt)
{
    const Ref<ListeningView> a = Push("A");
    Push("B");
    Push("C", HINT);
    Push("Toast", HINT);
    const Ref<ListeningView> hidden = Push("C", WAITING);
    // The hidden view is in the rearmost position of the list but must not catch the key; it is
    // the C that remains in the lists below.
    hidden->SetActive(false);

    PressBack();
    // The C of the hint layer is closed. Toast lies above it and lets the key through.
    EXPECT_EQ(Open(), "S A B Toast C");
    PressBack();
    EXPECT_EQ(Open(), "S A Toast C");
    // Without an active button A no longer closes, and S beneath it stays open as well.
    a->BackKeyButton->SetActive(false);
    PressBack();
    EXPECT_EQ(Open(), "S A Toast C");
}

TEST_F(ViewTest, ALoneHintDoesNotCoverTheRestaurant)
{
    Push("Toast", HINT);
    // S and a single hint do not count as a view; a second hint does.
    EXPECT_FALSE(ViewManager::CheckExistView());
    Push("A", HINT);
    EXPECT_TRUE(ViewManager::CheckExistView());
}

TEST_F(ViewTest, FlowFilesAreMergedAndChainsRunOnce)
{
    ViewManager::Action("StackS", "OPEN");
    ViewManager::Action("StackS", "UNKNOWN");
    ViewManager::Action("StackB", "OPEN");
    Push("A");
    // The three actions open B once between them.
    EXPECT_EQ(Open(), "S B A");
    ViewManager::Action("StackA", "ONLY");
    EXPECT_EQ(Open(), "S B");
    ViewManager::Action("StackS", "PING");
    // PING adds one A and one B to the S and B already open. The list goes layer by layer, so A
    // need not come last.
    EXPECT_EQ(Open(), "S A B B");
}

TEST_F(ViewTest, TabsShowTheirObjectsAndTellOfRealSwitchesOnly)
{
    const Ref<Node> root = ViewManager::PushView("StackTabs", POPUP)->GetNode();
    const Ref<TabSwitcher> tabs = root->Get<TabSwitcher>();
    std::vector<std::string> told;
    tabs->AddCallback(
        root, [&](const std::string& name, bool isSilent) { told.push_back(name + (isSilent ? "." : "!")); });

    tabs->SetActiveTabDefault(true);
    root->Find("BtnTins")->Get<Button>()->Click();
    root->Find("BtnTins")->Get<Button>()->Click();
    tabs->SetActiveTab("Nowhere");
    // The default tab is told as silent, the second click on Tins is not told, and a name without
    // a tab is told but leaves the pages of Tins showing.
    EXPECT_THAT(told, ElementsAre("Jars.", "Tins!", "Nowhere!"));
    EXPECT_FALSE(root->Find("PageJars")->IsActiveSelf());
    EXPECT_TRUE(root->Find("PageTins")->IsActiveSelf() && root->Find("Shared")->IsActiveSelf());
}

} // namespace
} // namespace ct
