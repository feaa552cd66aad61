/*
 * Checks who gets a touch and what becomes of it: a tap, a drag, a drop, a scroll or a pinch. The
 * fixture opens one template and gives its buttons handlers that write their names to a log. Most
 * tests then send touches and compare the log, where an empty one shows that a touch was
 * swallowed, while the scrolling tests read offsets. The log grows through a test, so later checks
 * include earlier entries.
 */
#include "canvas_test.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"

namespace ct {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The middle of a canvas of 1080 by 1920.
constexpr Vec2 kMiddle{540, 960};

// Writes down the pointer calls it gets, except the moves of a drag, whose number does not matter
// here. The log has to be set before the first touch.
struct Recorder : Component, PressTarget, DragTarget, DropTarget {
    void OnPointerDown(const Pointer&) override { log->push_back("down"); }
    void OnTap(const Pointer&) override { log->push_back("tap"); }
    void OnBeginDrag(const Pointer&) override { log->push_back("begin"); }
    void OnDrag(const Pointer&) override { }
    void OnDrop(const Pointer& pointer) override { log->push_back("drop " + pointer.Dragged->Name); }
    void OnEndDrag(const Pointer&) override { log->push_back("end"); }

    std::vector<std::string>* log = nullptr;
};

class InputTest : public CanvasTest {
protected:
    InputTest()
    {
        Open("TestInput");
        Listen(*view);
    }

    // Buttons of a view made later stay silent in the log until this is called for it.
    void Listen(Node& root)
    {
        for (const Ref<Button>& button : root.GetAllInChildren<Button>())
            button->OnClick.Add(button, [this, button] { log.push_back(button->GetNode()->Name); });
    }

    std::vector<std::string> log;
};

TEST_F(InputTest, ATapActsOnReleaseUnlessItWasDraggedPinchedOrInterrupted)
{
    Touch(Phase::Down, kMiddle);
    EXPECT_TRUE(Input::PressedThisFrame());
    // A slip of 5 each way is still a tap, unlike the 60 of the drag below.
    Touch(Phase::Move, kMiddle + Vec2{5, 5});
    EXPECT_FALSE(Input::PressedThisFrame());
    EXPECT_THAT(log, IsEmpty());
    Touch(Phase::Up, kMiddle);
    EXPECT_THAT(log, ElementsAre("Front"));

    Drag(kMiddle, {60, 0});

    Touch(Phase::Down, kMiddle, 1);
    Touch(Phase::Down, kMiddle + Vec2{200, 0}, 2);
    Touch(Phase::Move, kMiddle + Vec2{250, 0}, 2);
    // The fingers were 200 apart and are now 250, so the pinch is 50.
    EXPECT_FLOAT_EQ(Input::Pinch(), 50);
    Touch(Phase::Up, kMiddle + Vec2{250, 0}, 2);
    Touch(Phase::Up, kMiddle, 1);

    Touch(Phase::Down, kMiddle);
    // Losing the window between press and release cancels the tap.
    Send(platform::MinimizeEvent{});
    Send(platform::RestoreEvent{});
    Touch(Phase::Up, kMiddle);
    // Still the one entry from the first tap: the drag, the pinch and the interrupted press added
    // none.
    EXPECT_THAT(log, ElementsAre("Front"));
}

TEST_F(InputTest, BlockersGroupsAndDisabledButtonsDecideWhoGetsATap)
{
    view->Find("Blocker")->SetActive(true);
    Tap(kMiddle);
    view->Find("Blocker")->SetActive(false);
    // A disabled button still takes the tap. It does not fall through to Back.
    Part<Button>("Front")->Interactable = false;
    Tap(kMiddle);
    Part<Button>("Front")->Interactable = true;
    Part<Group>("Group")->Interactable = false;
    Tap(kMiddle);
    Tap("Line5"); // scrolled out of sight
    EXPECT_THAT(log, IsEmpty());

    // Once the group no longer blocks, the tap goes through it to what lies behind.
    Part<Group>("Group")->BlocksInput = false;
    Tap(kMiddle);
    EXPECT_THAT(log, ElementsAre("Back"));
}

TEST_F(InputTest, TheNearestCanvasComesFirstAndTheWorldLast)
{
    const Ref<Node> newer = Templates::Instantiate("TestInput", nullptr);
    EXPECT_TRUE(TapTargetAt(kMiddle)->IsInside(newer));
    // Of two canvases with the same order the newer was in front. A higher order outweighs that.
    view->Get<Canvas>()->Order = 100;
    EXPECT_TRUE(TapTargetAt(kMiddle)->IsInside(view));

    Listen(*Templates::Instantiate("TestWorldButton", nullptr));
    // 60 units of screen to one of the world, with the world's origin in the middle, so (3, 2)
    // lands at (720, 1080).
    Screen::SetWorldView(Affine::From(kMiddle, 0, {60, 60}));
    // The canvas covers the world button, so Back gets this one. With both views off, x = 3.9 hits
    // the world button and 4.1 misses it.
    Tap(Screen::FromWorld({3, 2}));
    view->SetActive(false);
    newer->SetActive(false);
    Tap(Screen::FromWorld({3.9f, 2}));
    EXPECT_FALSE(Input::Touches().front().IsOnCanvas);
    Tap(Screen::FromWorld({4.1f, 2}));
    EXPECT_THAT(log, ElementsAre("Back", "Bubble"));
}

TEST_F(InputTest, AButtonThatClosesItsViewIsNotPressedTwiceInOneFrame)
{
    Part<Button>("Front")->OnClick.Add(view, [this] { view->Destroy(); });
    // Posted without a step, so this tap and the next fall into the same frame. The first destroys
    // the view and the second must find nothing.
    Input::PostTap(kMiddle);
    Tap(kMiddle);
    EXPECT_THAT(log, ElementsAre("Front"));
}

TEST_F(InputTest, ADropComesBeforeTheEndOfItsDrag)
{
    view->Find("Piece")->Add<Recorder>()->log = &log;
    view->Find("Slot")->Add<Recorder>()->log = &log;
    Drag(RectOf("Piece").Center(), RectOf("Slot").Center() - RectOf("Piece").Center());
    // The piece hears down, begin and end, the slot hears the drop.
    EXPECT_THAT(log, ElementsAre("down", "begin", "drop Piece", "end"));
}

TEST_F(InputTest, NestedScrollViewsShareDragsByDirectionAndComeToRestInside)
{
    const Ref<ScrollView> pager = Part<ScrollView>("Pager"), inner = Part<ScrollView>("Inner");
    // Mostly upwards, so the inner view takes the drag and the pager stays where it was.
    Drag({540, 100}, {20, 200});
    const float atRelease = inner->Offset().y;
    Tap(Vec2{540, 100}); // only stops it
    EXPECT_GT(atRelease, 199);
    EXPECT_FALSE(inner->IsMoving());
    EXPECT_EQ(pager->Offset(), Vec2{});

    // The drag and the glide after it may run past the end. After 3 seconds the view rests exactly
    // at its limit.
    Drag({540, 100}, {0, 800});
    Play(3);
    EXPECT_EQ(inner->Offset(), (Vec2{0, 1600}));
    EXPECT_EQ(RectOf("Line20").min.y, 0);

    // Mostly sideways, so now the pager moves and the inner view stays at its end.
    Drag({700, 100}, {-200, 20});
    EXPECT_GT(pager->Offset().x, 199);
    EXPECT_EQ(inner->Progress(), 1);
    EXPECT_THAT(log, IsEmpty());

    inner->ScrollTo(*view->Find("Line3"));
    // The offset is there at once, with no frame in between.
    EXPECT_EQ(inner->Offset().y, 200);
}

TEST_F(InputTest, TheWheelScrollsOverAViewAndPinchesElsewhere)
{
    // Wheel events carry window pixels, so the canvas point is converted first.
    Send(platform::WheelEvent{Screen::ToPixels() * Vec2{540, 100}, {0, -1}});
    EXPECT_EQ(Input::Pinch(), 0);
    Send(platform::WheelEvent{Screen::ToPixels() * Vec2{20, 960}, {0, 1}});
    EXPECT_GT(Input::Pinch(), 0);
    Play(1);
    EXPECT_GT(Part<ScrollView>("Inner")->Offset().y, 0);
}

} // namespace
} // namespace ct
