/*
 * Measures and places what is inside a box: a row or column, a grid, a pile of children, or a
 * component with a natural size. Box goes through ContentOf, which picks one of these, first for
 * the width, then for the height at a known width, and at last to arrange the children in the
 * final area. Lengths here are those of slots, margins included, and PlaceIn fits each child into
 * its slot.
 */
#include "engine/ui/layout/layout.h"

#include "engine/templates/component_type.h"

#include <numeric>

namespace ct {

REGISTER_COMPONENT(Stack, Component)
REGISTER_COMPONENT(Row, Stack)
REGISTER_COMPONENT(Column, Stack)
REGISTER_COMPONENT(Grid, Component)
REGISTER_TAG("row", Box, Row, Image)
REGISTER_TAG("column", Box, Column, Image)
REGISTER_TAG("grid", Box, Grid, Image)

namespace {

float Widest(const std::vector<Box*>& boxes)
{
    float widest = 0;
    for (Box* box : boxes)
        widest = std::max(widest, box->SlotWidth());
    return widest;
}

// Three children with a gap of 10 have 20 between them. The test keeps the unsigned count from
// wrapping round when there are none.
float Gaps(size_t count, float gap)
{
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

float SumWithGaps(const std::vector<float>& lengths, float gap)
{
    return std::accumulate(lengths.begin(), lengths.end(), Gaps(lengths.size(), gap));
}

} // namespace

Box& Layout::OwnBox() const
{
    return *Ref(Box::Of(*GetNode()));
}

// A layout comes first, then children in the flow, and only a box with neither asks its own
// content, the first such component it has. The list of children stays empty when there is a
// layout.
ContentOf::ContentOf(Box& box)
    : layout(box.Get<Layout>())
{
    if (!layout)
        pile = box.FlowChildren();
    for (const auto& component : box.GetNode()->Components()) {
        if (!content && pile.empty())
            content = dynamic_cast<BoxContent*>(component.get());
    }
}

float ContentOf::MeasureWidth() const
{
    return layout ? layout->MeasureWidth() : content ? content->MeasureWidth() : Widest(pile);
}

float ContentOf::MeasureHeight(float width) const
{
    if (layout || content)
        return layout ? layout->MeasureHeight(width) : content->MeasureHeight(width);
    // Piled children lie over one another, so the tallest decides and nothing is added up.
    float tallest = 0;
    for (Box* child : pile)
        tallest = std::max(tallest, child->SlotHeight(width, child->AlignOr(Align::Center)));
    return tallest;
}

void ContentOf::Arrange(const Rect& area) const
{
    if (layout)
        layout->Arrange(area);
    // Each child gets the whole area, centred unless it has an alignment of its own. For a box
    // with content the pile is empty and nothing is placed.
    for (Box* child : pile)
        child->PlaceIn(area, child->AlignOr(Align::Center), child->AlignOr(Align::Center));
}

// The width matters only to a column, where it decides how tall the children get; a row may pass
// anything.
std::vector<float> Stack::WishedLengths(const std::vector<Box*>& children, float width) const
{
    std::vector<float> lengths;
    for (Box* child : children)
        lengths.push_back(IsHorizontal() ? child->SlotWidth() : child->SlotHeight(width, child->AlignOr(align)));
    return lengths;
}

/// Long enough for the neediest of the growing children to get its wish.
float Stack::TotalLength(const std::vector<Box*>& children, const std::vector<float>& wished) const
{
    float fixed = Gaps(children.size(), gap), shares = 0, perShare = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        if (const float grow = children[i]->Grow; grow > 0) {
            shares += grow;
            // Shares are kept in proportion. Wishes of 50 with Grow 1 and 60 with Grow 2 need 50
            // and 30 per share, so three shares of 50 make 150, and the second child gets 100.
            perShare = std::max(perShare, wished[i] / grow);
        } else {
            fixed += wished[i];
        }
    }
    return fixed + shares * perShare;
}

/// Growing children share what is left; when nothing is, those without a given size give way.
std::vector<float> Stack::Lengths(const std::vector<Box*>& children, Vec2 room) const
{
    const auto along = [this](Vec2 v) { return IsHorizontal() ? v.x : v.y; };
    std::vector<float> lengths = WishedLengths(children, room.x);
    std::vector<float> slack(children.size());
    float shares = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const Box& child = *children[i];
        shares += child.Grow;
        // A growing child starts from nothing, whatever its wish. One without a given size may
        // shrink to its minimum plus margins, and one with a given size keeps its length.
        if (child.Grow > 0)
            lengths[i] = 0;
        else if (along(child.GivenSize()) < 0)
            slack[i] = std::max(lengths[i] - along(child.MinSize() + child.Margin().Total()), 0.0f);
    }
    // Below zero when the children do not fit. Wishes of 150 and 100 in a room of 200 without gaps
    // or minimums lack 50 of 250 slack, so each gives up a fifth: 120 and 80.
    const float spare = along(room) - SumWithGaps(lengths, gap), allSlack = SumWithGaps(slack, 0);
    for (size_t i = 0; i < children.size(); ++i) {
        // The factor for shrinking stops at 1, so no child is pushed below its minimum; what still
        // does not fit sticks out.
        if (spare > 0 && shares > 0)
            lengths[i] += spare * children[i]->Grow / shares;
        else if (spare < 0 && allSlack > 0)
            lengths[i] -= slack[i] * std::min(-spare / allSlack, 1.0f);
    }
    return lengths;
}

float Stack::MeasureWidth()
{
    const std::vector<Box*> children = OwnBox().FlowChildren();
    return IsHorizontal() ? TotalLength(children, WishedLengths(children, 0)) : Widest(children);
}

float Stack::MeasureHeight(float width)
{
    const std::vector<Box*> children = OwnBox().FlowChildren();
    if (!IsHorizontal())
        return TotalLength(children, WishedLengths(children, width));
    // The widths are shared out first, because the height of a child can depend on the width it
    // really gets.
    const std::vector<float> widths = Lengths(children, {width, 0});
    float tallest = 0;
    // Measured as stretched across its slot, just as Arrange will place it; otherwise the height
    // could belong to another width.
    for (size_t i = 0; i < children.size(); ++i)
        tallest = std::max(tallest, children[i]->SlotHeight(widths[i], Align::Stretch));
    return tallest;
}

void Stack::Arrange(const Rect& area)
{
    const std::vector<Box*> children = OwnBox().FlowChildren();
    const std::vector<float> lengths = Lengths(children, area.Size());
    const float spare = (IsHorizontal() ? area.Width() : area.Height()) - SumWithGaps(lengths, gap);
    // Spreading needs two children and room to spare. Otherwise Stretch leads by a half, so a
    // single child is centred.
    const bool spread = justify == Align::Stretch && children.size() > 1 && spare > 0;
    // Three children with 60 to spare and a gap of 10 stand 10 + 60 / 2 = 40 apart.
    const float step = gap + (spread ? spare / Gaps(children.size(), 1) : 0);
    // With too little room this is negative for Center and End: 20 too much, centred, sticks out
    // by 10 at both ends.
    float at = spread ? 0 : spare * Lead(justify);
    for (size_t i = 0; i < children.size(); ++i) {
        Box& child = *children[i];
        const float end = at + lengths[i];
        // A row runs from the left; a column runs down from the top edge, so its distances are
        // subtracted from max.y. Along the stack each child stretches to its length, and its
        // alignment counts only across.
        if (IsHorizontal())
            child.PlaceIn(
                {{area.min.x + at, area.min.y}, {area.min.x + end, area.max.y}}, Align::Stretch, child.AlignOr(align));
        else
            child.PlaceIn(
                {{area.min.x, area.max.y - end}, {area.max.x, area.max.y - at}}, child.AlignOr(align), Align::Stretch);
        at = end + step;
    }
}

float Grid::CellWidth(float width) const
{
    // A width of 320 with three columns and a gap of 10 leaves 300, so 100 for each cell.
    return (width - Gaps(Columns(), gap.x)) / static_cast<float>(Columns());
}

std::vector<float> Grid::RowHeights(const std::vector<Box*>& children, float cellWidth) const
{
    // Rounded up, so that a last row that is not full counts too: 7 children in 3 columns make (7
    // + 2) / 3 = 3 rows.
    std::vector<float> heights((children.size() + Columns() - 1) / Columns());
    for (size_t i = 0; i < children.size(); ++i) {
        float& height = heights[i / Columns()];
        height = std::max(height, children[i]->SlotHeight(cellWidth, children[i]->AlignOr(Align::Stretch)));
    }
    return heights;
}

float Grid::MeasureWidth()
{
    // Columns are equally wide, so the widest child sets them all, and empty columns count as
    // well.
    return Widest(OwnBox().FlowChildren()) * static_cast<float>(Columns()) + Gaps(Columns(), gap.x);
}

float Grid::MeasureHeight(float width)
{
    return SumWithGaps(RowHeights(OwnBox().FlowChildren(), CellWidth(width)), gap.y);
}

void Grid::Arrange(const Rect& area)
{
    const std::vector<Box*> children = OwnBox().FlowChildren();
    const float cellWidth = CellWidth(area.Width()), step = cellWidth + gap.x;
    float top = area.max.y;
    size_t next = 0;
    for (const float height : RowHeights(children, cellWidth)) {
        // The last row may hold fewer children than there are columns.
        const size_t count = std::min(Columns(), children.size() - next);
        // A short row is shifted by its missing cells. With one child in three columns and a step
        // of 110, Center moves it by 110, into the middle column, and End by 220; full rows do not
        // move.
        float left = area.min.x + static_cast<float>(Columns() - count) * step * Lead(justify);
        for (const size_t end = next + count; next < end; ++next, left += step) {
            // One alignment serves both directions, so a child set to Start sits in the top left
            // of its cell.
            const Align own = children[next]->AlignOr(Align::Stretch);
            children[next]->PlaceIn(Rect::FromSize({left, top - height}, {cellWidth, height}), own, own);
        }
        top -= height + gap.y;
    }
}

} // namespace ct
