/*
 * Works out sizes and places of boxes when asked, and keeps the answers until counters show that
 * they may be stale. Places come from above: LocalRect calls Settle, which brings the parent up to
 * date and then has it arrange its flow, or pins this box to an area; both end in Place. Sizes
 * come from the content below, through PreferredWidth and PreferredHeight. Invalidate drops the
 * kept sizes of a box and of those whose size depends on it.
 */
#include "engine/ui/layout/box.h"

#include "engine/templates/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/screen.h"

namespace ct {

REGISTER_COMPONENT(Box, Component)
REGISTER_TAG("box", Box, Image)

namespace {

// These only ever count up, so a restart need not reset them.
int64_t changes = 0;
// A change of this count voids the kept sizes of all boxes, while `changes` only makes each check
// its place again.
int64_t wholesaleChanges = 0;
int64_t placedCount = 0;

} // namespace

Rect Box::LocalRect()
{
    Settle();
    return rect;
}

Rect Box::ScreenRect()
{
    return ToScreen() * LocalRect();
}

Vec2 Box::FromScreen(Vec2 point)
{
    return ToScreen().Inverse() * point;
}

Affine Box::ToScreen() const
{
    const Affine world = GetNode()->WorldTransform();
    return GetNode()->GetInParents<Canvas>() ? world : Screen::WorldView() * world;
}

void Box::SetAnchor(std::optional<Anchor> newAnchor)
{
    // The box joins or leaves the parent's flow. The parent must be told here, since Invalidate
    // stops at a box that now has an anchor.
    if (Box* parent = ParentBox(); parent && anchor.has_value() != newAnchor.has_value())
        parent->Invalidate();
    Change(anchor, newAnchor);
}

void Box::SetScreenRect(const Rect& screenRect)
{
    // Pinned to a point, so that the parent's size does not stretch it. The remaining gap between
    // the centres is then added to the node's position.
    SetAnchor(Anchor{});
    SetSize((ToScreen().Inverse() * screenRect).Size());
    const Ref<Node> self = GetNode();
    self->Position += self->LocalTransform().Direction(FromScreen(screenRect.Center()) - LocalRect().Center());
}

Box* Box::ParentBox() const
{
    const Ref<Node> parent = GetNode() ? GetNode()->Parent() : nullptr;
    return parent ? Of(*parent) : nullptr;
}

std::vector<Box*> Box::FlowChildren() const
{
    std::vector<Box*> flow;
    for (const Node* child : GetNode()->Children()) {
        if (Box* box = Of(*child); box && !box->anchor && child->IsActiveSelf())
            flow.push_back(box);
    }
    return flow;
}

void Box::Invalidate()
{
    ++changes;
    // Goes up as far as the first anchored box, whose size does not count in its parent's. The
    // counter starts at 0 and only grows, so -1 never matches it.
    for (Box* box = this; box; box = box->anchor ? nullptr : box->ParentBox())
        box->answersFrom = -1;
}

void Box::Rearrange()
{
    ++changes;
    isFlowArranged = false;
}

void Box::InvalidateAll()
{
    ++changes;
    ++wholesaleChanges;
}

int64_t Box::PlacedCount()
{
    return placedCount;
}

void Box::DropStaleAnswers()
{
    if (std::exchange(answersFrom, wholesaleChanges) == wholesaleChanges)
        return;
    preferredWidth.reset();
    heightAtWidth.reset();
    isFlowArranged = false;
}

float Box::PreferredWidth()
{
    // A given size is taken as it is, without the limits.
    if (width >= 0)
        return width;
    DropStaleAnswers();
    if (!preferredWidth) {
        const float content = ContentOf(*this).MeasureWidth();
        // The minimum is applied last and wins: content of 300 with a maximum of 200 and a minimum
        // of 250 gives 250.
        preferredWidth = std::max(std::min(content + padding.Total().x, maxWidth), minWidth);
    }
    return *preferredWidth;
}

float Box::PreferredHeight(float atWidth)
{
    if (height >= 0)
        return height;
    DropStaleAnswers();
    // Only the answer for the last width is kept; another width measures again.
    if (!heightAtWidth || heightAtWidth->x != atWidth) {
        const float content = ContentOf(*this).MeasureHeight(std::max(atWidth - padding.Total().x, 0.0f));
        heightAtWidth = Vec2{atWidth, std::max(std::min(content + padding.Total().y, maxHeight), minHeight)};
    }
    return heightAtWidth->y;
}

float Box::WidthIn(float room, bool stretch)
{
    // A given width ignores the room, and a minimum may exceed it: with room for 100, a wish of
    // 140 and a minimum of 120, it takes 120.
    return width >= 0 ? width : std::max(std::min(room, stretch ? maxWidth : PreferredWidth()), minWidth);
}

float Box::HeightIn(float room, bool stretch, float atWidth)
{
    return height >= 0 ? height : std::max(std::min(room, stretch ? maxHeight : PreferredHeight(atWidth)), minHeight);
}

float Box::SlotHeight(float slotWidth, Align across)
{
    // With a given height the width makes no difference, so measuring it is spared.
    const float ownWidth = height >= 0 ? 0 : WidthIn(slotWidth - margin.Total().x, across == Align::Stretch);
    return PreferredHeight(ownWidth) + margin.Total().y;
}

void Box::PlaceIn(const Rect& slot, Align across, Align down)
{
    const Rect room = margin.Inside(slot);
    Vec2 taken{WidthIn(room.Width(), across == Align::Stretch)};
    taken.y = HeightIn(room.Height(), down == Align::Stretch, taken.x);
    // Start means the top, but y grows upwards, hence the reversed lead. A height of 40 in a room
    // of 100 starts at 60 and ends at the top.
    Place(Rect::FromSize(room.min + (room.Size() - taken) * Vec2{Lead(across), 1 - Lead(down)}, taken));
}

void Box::Settle()
{
    // Marked as settled before the work, so a question that comes back to this box meanwhile gets
    // the present rectangle and does not recurse forever.
    if (std::exchange(settledAt, changes) == changes || !GetNode())
        return;
    Box* const parent = ParentBox();
    // An inactive box is not among the parent's flow children and would not be placed by it, so it
    // is pinned to the centre instead.
    if (parent && !anchor && GetNode()->IsActiveSelf())
        parent->ArrangeFlow();
    else if (parent)
        PinTo(parent->LocalRect(), anchor.value_or(Anchor{}));
    else if (Get<Canvas>())
        PinTo(Screen::Area(), anchor.value_or(Anchor::Fill()));
    else
        PinTo({}, anchor.value_or(Anchor{}));
}

void Box::ArrangeFlow()
{
    // The order matters: settling may resize this box, and stale answers may be dropped; either
    // one clears the flag that is tested next.
    Settle();
    DropStaleAnswers();
    if (!std::exchange(isFlowArranged, true))
        ContentOf(*this).Arrange(padding.Inside(rect));
}

void Box::PinTo(Rect area, const Anchor& pin)
{
    // Takes the screen's unsafe borders off the area: a screen 800 high whose safe part ends at
    // 760 loses 40 at the top.
    if (safe)
        area = {area.min + Screen::SafeArea().min, area.max - (Screen::Size() - Screen::SafeArea().max)};
    const Rect room = pin.In(margin.Inside(area));
    const bool wide = pin.min.x != pin.max.x, tall = pin.min.y != pin.max.y;
    // Along an axis pinned to a point the room has no extent, so the box takes its preferred size
    // without a limit.
    Vec2 taken{WidthIn(wide ? room.Width() : kNoLimit, wide)};
    taken.y = HeightIn(tall ? room.Height() : kNoLimit, tall, taken.x);
    // Without a pivot of its own it stays inside the corner or edge that it is pinned to.
    const Vec2 lead = pivot ? pivot->min : Vec2{wide ? 0.5f : pin.min.x, tall ? 0.5f : pin.min.y};
    // Pinned to the right edge, the room is 0 wide and the lead 1, so a box of 50 starts 50 before
    // the edge and ends on it.
    Place(Rect::FromSize(room.min + (room.Size() - taken) * lead, taken));
}

void Box::Place(const Rect& inParent)
{
    ++placedCount;
    const Vec2 toPivot = inParent.Size() * pivot.value_or(Anchor{}).min;
    const Rect local = Rect::FromSize(-toPivot, inParent.Size());
    // The rectangle is relative to the pivot, so it changes with size or pivot but not with a mere
    // move. The children then keep their places and move along with the node.
    if (std::exchange(rect, local) != local)
        isFlowArranged = false;
    GetNode()->LayoutOrigin = inParent.min + toPivot;
}

} // namespace ct
