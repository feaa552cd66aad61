/*
 * Keeps one offset into the content, which a drag, the coasting after it or a timed glide moves;
 * the wheel starts a short glide. These go through Move, which rearranges the box and calls
 * OnScrolled, while Shift changes the offset without that call. On each update a drag comes before
 * a glide, and a glide before coasting. The scroll bar reads the same offset through Progress.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/render/draw_list.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(ScrollView, Stack)
REGISTER_COMPONENT(ScrollBar, Graphic)
REGISTER_TAG("scroll", Box, ScrollView, ScrollBar)

namespace {

// A speed is multiplied by exp(-rate * seconds): at 2.5, about 8% of it is left after one second.
constexpr float kFriction = 2.5f; // these rates are per second
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringBack = 14;
constexpr float kVelocityTracking = 20;
constexpr float kRestingSpeed = 12;
constexpr float kFlingSpeed = 400;
constexpr float kTopSpeed = 9000;
constexpr float kGivePastEnd = 0.35f;
constexpr float kWheelStep = 180;
constexpr float kWheelSeconds = 0.15f;
constexpr float kShortestThumb = 60;

} // namespace

Vec2 ScrollView::ContentSize(Vec2 view)
{
    // The width is settled first, since the height is measured for it.
    Vec2 size = view;
    if (direction != ScrollDirection::Vertical)
        size.x = std::max(view.x, Stack::MeasureWidth());
    if (direction != ScrollDirection::Horizontal)
        size.y = std::max(view.y, Stack::MeasureHeight(size.x));
    return size;
}

float ScrollView::MeasureHeight(float width)
{
    return Stack::MeasureHeight(direction == ScrollDirection::Vertical ? width : std::max(width, MeasureWidth()));
}

void ScrollView::Arrange(const Rect& area)
{
    const Vec2 size = ContentSize(area.Size());
    // As y points upwards, an offset of 50 puts the top of the content 50 above the top of the
    // view.
    Stack::Arrange(Rect::FromSize({area.min.x - offset.x, area.max.y + offset.y - size.y}, size));
}

Vec2 ScrollView::MaxOffset()
{
    const Vec2 view = OwnBox().ContentRect().Size();
    return ContentSize(view) - view;
}

float ScrollView::Progress()
{
    const float most = Along(MaxOffset());
    return most > 0 ? std::clamp(Along(offset) / most, 0.0f, 1.0f) : 0;
}

Vec2 ScrollView::Clamped(Vec2 wanted)
{
    const Vec2 most = MaxOffset();
    // The order of the arguments makes an offset that is not a number end as 0.
    return {std::max(0.0f, std::min(wanted.x, most.x)), std::max(0.0f, std::min(wanted.y, most.y))};
}

void ScrollView::Move(Vec2 to)
{
    if (std::exchange(offset, to) == to)
        return;
    OwnBox().Rearrange();
    OnScrolled();
}

void ScrollView::Shift(Vec2 by)
{
    offset += by;
    // The start of the glide moves too, or its next step would jump.
    if (glide)
        glide->from += by;
    OwnBox().Rearrange();
}

void ScrollView::SetOffset(Vec2 newOffset)
{
    ScrollTo(newOffset);
}

void ScrollView::ScrollTo(Vec2 target, float seconds)
{
    GlideTo([target] { return target; }, seconds);
}

void ScrollView::ScrollTo(const Node& inside, float seconds, Align where)
{
    Box* const box = Box::Of(inside);
    const Rect rect
        = GetNode()->WorldTransform().Inverse() * inside.WorldTransform() * (box ? box->LocalRect() : Rect{});
    const Rect view = OwnBox().ContentRect();
    const Vec2 fromStart{rect.min.x - view.min.x, view.max.y - rect.max.y};
    ScrollTo(offset + fromStart - (view.Size() - rect.Size()) * Lead(where), seconds);
}

void ScrollView::GlideTo(std::function<Vec2()> goal, float seconds)
{
    velocity = {};
    // A view that is not active jumps: with 0 seconds, the step below arrives at once.
    glide = Glide{std::move(goal), offset, IsActiveAndEnabled() ? seconds : 0};
    StepGlide(0);
}

void ScrollView::StepGlide(float seconds)
{
    glide->elapsed += seconds;
    if (glide->elapsed < glide->seconds) {
        // Squaring slows the end: at half the time, only a quarter of the way is left.
        const float left = 1 - glide->elapsed / glide->seconds;
        return Move(Lerp(Clamped(glide->goal()), glide->from, left * left));
    }
    // Arriving may bring things into view whose sizes were only guessed.
    const auto goal = std::exchange(glide, std::nullopt)->goal;
    for (int attempt = 0; attempt < 3; ++attempt)
        Move(Clamped(goal()));
}

void ScrollView::OnUpdate()
{
    // A long frame counts as 0.1 seconds, so that a stall does not throw the content far.
    const float seconds = std::min(Time::UnscaledDelta(), 0.1f);
    if (seconds <= 0)
        return;
    // At 60 frames a second, a third of the difference is taken in per frame. Since
    // draggedThisFrame is emptied each time, a finger held still lets the velocity fade.
    if (isDragged)
        velocity = Lerp(
            velocity, std::exchange(draggedThisFrame, {}) / seconds, std::min(kVelocityTracking * seconds, 1.0f));
    else if (glide)
        StepGlide(seconds);
    else if (velocity != Vec2{} || offset != Vec2{})
        Coast(seconds);
}

// Each axis past its end brakes harder, while the part past the end shrinks and, under half a
// unit, is dropped. This also runs without velocity, to bring back an offset that is past the end
// because the content has shrunk.
void ScrollView::Coast(float seconds)
{
    const Vec2 next = offset + velocity * seconds, inside = Clamped(next);
    const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
    velocity = velocity
        * Vec2{decay(next.x == inside.x ? kFriction : kFrictionPastEnd),
            decay(next.y == inside.y ? kFriction : kFrictionPastEnd)};
    if (velocity.Length() < kRestingSpeed)
        velocity = {};
    const Vec2 past = (next - inside) * decay(kSpringBack);
    Move(past.Length() < 0.5f ? inside : inside + past);
}

void ScrollView::OnDisabled()
{
    isDragged = false;
    velocity = {};
}

bool ScrollView::TakesDrag(const Pointer& pointer)
{
    const Vec2 way = pointer.Position - pointer.Start;
    // A vertical view takes a drag of (10, 30) and refuses (30, 10); equal parts count as
    // vertical.
    return direction == ScrollDirection::Both || IsHorizontal() == (std::abs(way.x) > std::abs(way.y));
}

void ScrollView::OnBeginDrag(const Pointer&)
{
    isDragged = true;
    glide.reset();
    velocity = draggedThisFrame = {};
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    // The view may have been disabled since the drag began.
    if (!isDragged)
        return;
    const Vec2 moved = OwnBox().FromScreen(pointer.Position) - OwnBox().FromScreen(pointer.Position - pointer.Delta);
    const Vec2 free{direction == ScrollDirection::Vertical ? 0.0f : 1.0f, IsHorizontal() ? 0.0f : 1.0f};
    const Vec2 wanted = offset + Vec2{-moved.x, moved.y} * free;
    const Vec2 inside = Clamped(wanted) - Clamped(offset);
    // The part past the end counts for 35%: from offset 10, a pull of 20 towards the start goes 10
    // in full and 3.5 beyond, to -3.5.
    const Vec2 step = inside + (wanted - offset - inside) * kGivePastEnd;
    draggedThisFrame += step;
    Move(offset + step);
}

void ScrollView::OnEndDrag(const Pointer&)
{
    isDragged = false;
    velocity = velocity.Normalized() * std::min(velocity.Length(), kTopSpeed);
}

bool ScrollView::StopMoving()
{
    return std::exchange(velocity, {}).Length() > kFlingSpeed;
}

bool ScrollView::OnWheel(Vec2 notches)
{
    // Notches during a glide count from its goal, so that two quick ones add up to 360.
    const Vec2 from = glide ? Clamped(glide->goal()) : offset;
    const Vec2 step = IsHorizontal() ? Vec2{notches.x - notches.y, 0} : Vec2{notches.x, -notches.y};
    const Vec2 to = Clamped(from + step * kWheelStep);
    if (to != from)
        ScrollTo(to, kWheelSeconds);
    return to != from;
}

void ScrollBar::Draw(DrawList& list, const Affine& world, Color tint)
{
    const Ref<ScrollView> view = Get<ScrollView>();
    const float hidden = thumb && !view->IsHorizontal() ? view->MaxOffset().y : 0;
    if (hidden < 1)
        return;
    const Ref<Box> box = Get<Box>();
    const Rect inner = box->ContentRect();
    const float right = box->LocalRect().max.x, left = right - thumb.Size().x;
    // With 600 in view and 600 hidden, the thumb is 300 long, half of the bar.
    const float length = std::max(inner.Height() * inner.Height() / (inner.Height() + hidden), kShortestThumb);
    const float top = inner.max.y - (inner.Height() - length) * view->Progress();
    list.Add(track, {{left, inner.min.y}, {right, inner.max.y}}, world, {tint});
    list.Add(thumb, {{left, top - length}, {right, top}}, world, {tint});
}

} // namespace ct
