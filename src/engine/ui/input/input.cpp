/*
 * Turns the window's events into a list of touches, totals for the frame, and calls to the
 * controls and the focused component. BeginFrame clears what belonged to the last frame, so it has
 * to run before the new frame's events, which Handle passes to the fitting On overload. Pointer
 * events go through Down, Move and Up, which keep the touches and pass the first finger's changes
 * to its Press. Handlers may call back into Focus or CancelTouches, so the focus and the press are
 * changed in the state before anyone is told.
 */
#include "engine/ui/input/input.h"

#include "engine/base/fault.h"
#include "engine/base/run_static.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/input/press.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/screen.h"
#include "platform/platform.h"

namespace ct::Input {
namespace {

using Phase = platform::PointerEvent::Phase;

constexpr float kDragThreshold = 24;
constexpr float kPinchPerNotch = 60;

struct State {
    std::vector<Pointer> touches;
    std::shared_ptr<Press> press; // shared, because a handler may cancel the press that is calling it
    Ref<Component> focused;
    Vec2 position;
    Rect safeArea;
    Vec2 screenSize;

    struct {
        float pinch = 0;
        bool back = false;
        bool anyEvent = false;
    } frame;
};

RunStatic<State> state;

// Skips ended touches, because an ended one can still be listed beside a new one with the same id.
// The result points into the vector, so it must not be kept across a push_back.
Pointer* FindHeld(const std::function<bool(const Pointer&)>& matches)
{
    const auto found
        = std::ranges::find_if(state->touches, [&](auto& touch) { return !touch.Ended && matches(touch); });
    return found == state->touches.end() ? nullptr : &*found;
}

Pointer* FindHeld(int id)
{
    return FindHeld([id](const Pointer& touch) { return touch.Id == id; });
}

// Empty for a second finger, whose moves then count only towards the pinch. The caller's copy
// keeps the press alive while a handler cancels it.
std::shared_ptr<Press> PressOf(int id)
{
    return state->press && state->press->PointerId() == id ? state->press : nullptr;
}

bool IsOnCanvas(Ref<Node> node)
{
    return node && node->GetInParents<Canvas>();
}

// The default is read at each call, so it is whoever has the focus at that moment. A component
// that is no KeyTarget is passed over.
void TellFocused(const std::function<void(KeyTarget&)>& notice, Ref<Component> component = state->focused)
{
    if (auto* target = dynamic_cast<KeyTarget*>(component.Get()))
        Guarded(component, [&] { notice(*target); });
}

void Down(int id, Vec2 point)
{
    const Ref<Node> hit = HitTest(point);
    // A press inside the focused node keeps the focus, so tapping within a text field does not
    // close it.
    if (state->focused && !(hit && hit->IsInside(state->focused->GetNode())))
        Focus(nullptr);
    const Pointer pointer{.Id = id, .Position = point, .Start = point, .Began = true, .IsOnCanvas = IsOnCanvas(hit)};
    state->touches.push_back(pointer);
    // A later finger gets no press of its own. Up empties the press as soon as its pointer ends,
    // so the pointer looked up here is still held.
    if (const std::shared_ptr<Press> first = state->press) {
        first->Release(*FindHeld(first->PointerId())); // a pinch is no tap
    } else {
        // Stored before Begin, so that a handler which calls CancelTouches from there finds it.
        const auto press = state->press = std::make_shared<Press>(id);
        press->Begin(hit, pointer);
    }
}

void Move(Pointer& pointer, Vec2 point)
{
    const Vec2 from = std::exchange(pointer.Position, point);
    if (from == point)
        return;
    // Each finger adds its own part: from 100 apart, one moving out by 30 and then the other by 20
    // makes 50 in the frame.
    if (const Pointer* other = FindHeld([&](const Pointer& touch) { return &touch != &pointer; }))
        state->frame.pinch += Distance(point, other->Position) - Distance(from, other->Position);
    // Measured from where it came down, and never taken back: a finger that returns to its start
    // is still dragging. Exactly 24 is not yet a drag.
    pointer.IsDragging |= Distance(point, pointer.Start) > kDragThreshold;
    // The press is shown this step alone, then the earlier steps are added back. After steps of 5
    // and 3 the handlers have seen 5 and 3, and Touches shows 8.
    const Vec2 earlierDelta = std::exchange(pointer.Delta, point - from);
    if (const auto press = PressOf(pointer.Id))
        press->Move(pointer);
    pointer.Delta += earlierDelta;
}

void Up(Pointer& pointer, void (Press::*ending)(const Pointer&))
{
    // Both the mark and the reset come before the handlers run, so a CancelTouches from inside one
    // cannot end the same press twice. The touch itself stays listed until BeginFrame.
    pointer.Ended = true;
    if (const auto press = PressOf(pointer.Id)) {
        state->press.reset();
        (*press.*ending)(pointer);
    }
}

void On(const platform::PointerEvent& event)
{
    // Kept up to date even with no button down; a move of a pointer that is not held does nothing
    // more.
    const Vec2 point = state->position = Screen::ToPixels().Inverse() * event.position;
    Pointer* const held = FindHeld(event.id);
    if (event.phase == Phase::Down) {
        if (held) // its release was lost
            Up(*held, &Press::Cancel);
        Down(event.id, point);
    } else if (held) {
        // The release may be somewhere new, so it counts as a move first. A jump beyond the
        // threshold thus becomes a drag and not a tap.
        Move(*held, point);
        if (event.phase == Phase::Up)
            Up(*held, &Press::End);
    }
}

void On(const platform::WheelEvent& event)
{
    // Over a canvas the wheel goes to the controls, and does not pinch even if none of them uses
    // it. Elsewhere one notch counts as 60 points of pinch.
    if (const Ref<Node> hit = HitTest(Screen::ToPixels().Inverse() * event.position); IsOnCanvas(hit))
        TurnWheel(hit, event.notches);
    else
        state->frame.pinch += event.notches.y * kPinchPerNotch;
}

void On(const platform::KeyEvent& event)
{
    // Escape is not passed to the focused component: it takes the focus away, and counts as back
    // only when nothing had it.
    if (event.key != platform::Key::Escape)
        TellFocused([&](KeyTarget& target) { target.OnKey(event.key); });
    else if (state->focused)
        Focus(nullptr);
    else
        state->frame.back = true;
}

void On(const platform::TextEvent& event)
{
    TellFocused([&](KeyTarget& target) { target.OnText(event.text); });
}

void On(const platform::MinimizeEvent&)
{
    CancelTouches();
}

void NoticeNewScreen()
{
    if (state->screenSize != Screen::Size() || state->safeArea != Screen::SafeArea())
        Box::InvalidateAll();
    state->screenSize = Screen::Size();
    state->safeArea = Screen::SafeArea();
}

// Takes the kinds of event that have no overload of their own, since a plain function wins over a
// template that fits equally well.
void On(const auto&)
{
    NoticeNewScreen();
}

} // namespace

std::span<const Pointer> Touches()
{
    return state->touches;
}

bool PressedThisFrame()
{
    // A touch that came and went within one frame has both marks, so this and ReleasedThisFrame
    // are then both true.
    return std::ranges::any_of(state->touches, &Pointer::Began);
}

bool ReleasedThisFrame()
{
    return std::ranges::any_of(state->touches, &Pointer::Ended);
}

bool IsPressed()
{
    return !std::ranges::all_of(state->touches, &Pointer::Ended);
}

Vec2 PointerPosition()
{
    return state->position;
}

float Pinch()
{
    return state->frame.pinch;
}

bool BackPressed()
{
    return state->frame.back;
}

bool IsPlayerActive()
{
    return state->frame.anyEvent || IsPressed();
}

void Focus(Ref<Component> target)
{
    // Exchanged before the notice, so OnFocusLost already sees the new owner in Focused. Focusing
    // the same component again tells nobody.
    const Ref<Component> former = std::exchange(state->focused, target);
    if (former.Get() == target.Get())
        return;
    platform::Current().window->SetTextInput(target);
    TellFocused(&KeyTarget::OnFocusLost, former);
}

Ref<Component> Focused()
{
    return state->focused;
}

void CancelTouches()
{
    for (Pointer& touch : state->touches) {
        if (!touch.Ended)
            Up(touch, &Press::Cancel);
    }
}

void PostPointer(Phase phase, Vec2 point, int id)
{
    // Back to pixels, because the handler of pointer events turns them into points again.
    platform::Current().window->Post(platform::PointerEvent{phase, id, Screen::ToPixels() * point});
}

void PostTap(Vec2 point)
{
    PostPointer(Phase::Down, point);
    PostPointer(Phase::Up, point);
}

void BeginFrame()
{
    state->frame = {};
    // Ended touches go only now, so that the whole frame in which they ended could see them.
    std::erase_if(state->touches, [](const Pointer& touch) { return touch.Ended; });
    for (Pointer& touch : state->touches) {
        touch.Began = false;
        touch.Delta = {};
    }
    NoticeNewScreen();
}

void Handle(const platform::WindowEvent& event)
{
    state->frame.anyEvent = true;
    std::visit([](const auto& kind) { On(kind); }, event);
}

} // namespace ct::Input
