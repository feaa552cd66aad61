/*
 * Shows a long list with few nodes: lines near the view get cells, cloned from hidden patterns or
 * taken from the spares, and cells that leave go back there. lineStarts says where each line
 * begins, at first by guesses that are corrected as lines are shown. Sync, run on late update and
 * after scrolling, does this work, and Arrange places the cells from the same table. SetItems must
 * come first, since Sync does nothing without a filler.
 */
#include "engine/ui/widgets/recycling_list.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(RecyclingList, ScrollView)
REGISTER_TAG("list", Box, RecyclingList, ScrollBar)

constexpr float kMargin = 60; // badges and shadows stick out of a cell

void RecyclingList::OnCreated()
{
    ScrollView::OnCreated();
    FindPatterns();
}

void RecyclingList::FindPatterns()
{
    columns = std::max(columns, 1);
    // Once there is a filler, the children may be live cells, which would be taken for patterns
    // and hidden.
    if (firstPattern || fill)
        return;
    for (Node* child : std::vector(GetNode()->Children())) {
        if (const Box* box = Box::Of(*child); box && !box->IsAnchored()) {
            firstPattern = firstPattern ? firstPattern.Get() : child;
            child->SetActive(false);
        }
    }
}

Ref<Node> RecyclingList::PatternOf(int index) const
{
    return pick ? pick(index) : firstPattern;
}

void RecyclingList::SetItems(int itemCount, Filler filler, PatternPicker picker)
{
    FindPatterns();
    // With the cells returned and no lines left, the jump to the start, which can call Sync, does
    // not run the old filler.
    ReturnCells([](int) { return true; });
    count = 0;
    GuessLines();
    SetOffset({});
    fill = std::move(filler);
    pick = std::move(picker);
    SetCount(itemCount);
}

void RecyclingList::SetCount(int itemCount)
{
    count = std::max(itemCount, 0);
    GuessLines();
    Refresh();
}

void RecyclingList::Refresh()
{
    ReturnCells([this](int index) { return index >= count || cells[index].pattern.Get() != PatternOf(index).Get(); });
    // A copy is walked because a filler may call SetCount or SetItems and change the cells.
    for (const auto& [index, cell] : std::map(cells))
        Fill(index);
    Sync();
}

void RecyclingList::ScrollToItem(int index, float seconds)
{
    GlideTo([this, index] { return AsOffset(StartOf(std::clamp(index / columns, 0, LineCount()))); }, seconds);
}

Ref<Node> RecyclingList::CellOf(int index) const
{
    const auto found = cells.find(index);
    return found == cells.end() ? nullptr : found->second.node;
}

float RecyclingList::CellBreadth(Vec2 view) const
{
    // One gap is added before dividing because the last cell has none after it: 620 wide, with a
    // gap of 20 and 2 columns, gives 300.
    return ((IsHorizontal() ? view.y : view.x) + gap) / static_cast<float>(columns) - gap;
}

float RecyclingList::LengthOf(const Node* cell) const
{
    Box* const box = cell ? Box::Of(*cell) : nullptr;
    return !box ? 0 : IsHorizontal() ? box->SlotWidth() : box->SlotHeight(breadth, box->AlignOr(align));
}

int RecyclingList::LineAt(float place) const
{
    return std::max(static_cast<int>(std::ranges::upper_bound(lineStarts, place) - lineStarts.begin()) - 1, 0);
}

/// Until a line has been seen, it is taken to be as long as its first pattern.
void RecyclingList::GuessLines()
{
    breadth = CellBreadth(OwnBox().ContentRect().Size());
    lineStarts.assign(1, 0);
    for (int index = 0; index < count; index += columns)
        lineStarts.push_back(lineStarts.back() + LengthOf(PatternOf(index)) + gap);
    OwnBox().Rearrange();
}

Vec2 RecyclingList::ContentSize(Vec2 view)
{
    // The last entry includes a gap after the last line, which is taken off: at 1010, with a gap
    // of 10 and a view of 600, 400 can be scrolled.
    return view + AsOffset(std::max(lineStarts.back() - gap - Along(view), 0.0f));
}

void RecyclingList::Sync()
{
    // The flag comes last, so that the other two tests cannot return with it newly set. It keeps a
    // filler that changes the list from starting a second pass inside this one.
    if (!fill || !IsActiveInHierarchy() || std::exchange(isSyncing, true))
        return;
    Guarded(this, [this] {
        const Vec2 view = OwnBox().ContentRect().Size();
        if (std::abs(CellBreadth(view) - breadth) > 1)
            GuessLines();
        const float reach = kMargin + Along(OwnBox().Padding().Total());
        const auto end = [&] { return Along(Offset() + view) + reach; };
        const int first = LineAt(Along(Offset()) - reach);
        const auto isOutOfView
            = [&](int index) { return index / columns < first || StartOf(index / columns) >= end(); };
        ReturnCells(isOutOfView);
        for (int line = first; line < LineCount() && StartOf(line) < end(); ++line)
            ShowLine(line);
    });
    isSyncing = false;
}

void RecyclingList::ShowLine(int line)
{
    float length = 0;
    for (int index = line * columns; index < std::min((line + 1) * columns, count); ++index) {
        if (!cells.contains(index))
            Fill(index);
        length = std::max(length, LengthOf(CellOf(index)));
    }
    if (line >= LineCount()) // a filler has changed the items
        return;
    // If a line starts at 100 and the next was guessed at 160, a length of 80 and a gap of 10 move
    // each later start by 30.
    const float change = StartOf(line) + length + gap - StartOf(line + 1);
    if (std::abs(change) < 0.5f)
        return;
    // When a line wholly before the view changes, the offset moves with it, so that what is in
    // view stays put. This is decided before the starts change.
    const bool isBeforeView = StartOf(line) < Along(Offset()) && StartOf(line + 1) <= Along(Offset()) + 0.5f;
    std::for_each(lineStarts.begin() + line + 1, lineStarts.end(), [change](float& start) { start += change; });
    Shift(AsOffset(isBeforeView ? change : 0));
}

void RecyclingList::Fill(int index)
{
    if (index >= count)
        return;
    if (!cells.contains(index)) {
        Cell cell{.pattern = PatternOf(index)};
        const auto spare
            = std::ranges::find(spares, cell.pattern.Get(), [](const Cell& it) { return it.pattern.Get(); });
        if (spare != spares.end()) {
            cell = *spare;
            spares.erase(spare);
        }
        // An item without a pattern keeps an entry with no node, so that Sync does not look it up
        // again.
        if (cell.pattern && !cell.node)
            cell.node = cell.pattern->Clone(GetNode());
        cells[index] = cell;
        if (cell.node) {
            // The tree's order is the items' order, for drawing and for whoever looks a cell up by name.
            const auto next = cells.upper_bound(index);
            cell.node->BringToFront();
            if (next != cells.end() && next->second.node)
                cell.node->SetSiblingIndex(next->second.node->SiblingIndex());
            cell.node->SetActive(true);
        }
    }
    // Cells that were already there are filled too, which Refresh relies on. The filler is copied,
    // since it may call SetItems and replace the one that is running.
    if (const Ref<Node> cell = CellOf(index))
        Guarded(cell, [&, filler = fill] { filler(*cell, index); });
}

void RecyclingList::ReturnCells(const std::function<bool(int)>& isUnwanted)
{
    // The indexes are gathered first because a handler of CellReturned may change the map; extract
    // gives nothing for a cell already gone.
    std::vector<int> unwanted;
    for (const auto& [index, cell] : cells) {
        if (isUnwanted(index))
            unwanted.push_back(index);
    }
    for (const int index : unwanted) {
        const auto entry = cells.extract(index);
        if (const Ref<Node> node = entry ? entry.mapped().node : nullptr) {
            CellReturned.Emit(*node);
            node->SetActive(false);
            spares.push_back(entry.mapped());
        }
    }
}

void RecyclingList::Arrange(const Rect& area)
{
    const float across = CellBreadth(area.Size());
    for (const auto& [index, cell] : cells) {
        const int line = index / columns;
        Box* const box = cell.node && line < LineCount() ? Box::Of(*cell.node) : nullptr;
        if (!box)
            continue;
        const float start = StartOf(line) - Along(Offset()), length = StartOf(line + 1) - StartOf(line) - gap;
        const float side = static_cast<float>(index % columns) * (across + gap);
        const Vec2 corner = IsHorizontal() ? Vec2{start, side} : Vec2{side, start};
        const Vec2 size = IsHorizontal() ? Vec2{length, across} : Vec2{across, length};
        // Offsets run downwards but y runs upwards, so the slot is measured from the top of the
        // area.
        const Rect slot = Rect::FromSize({area.min.x + corner.x, area.max.y - corner.y - size.y}, size);
        const Align own = box->AlignOr(align);
        box->PlaceIn(slot, IsHorizontal() ? Align::Stretch : own, IsHorizontal() ? own : Align::Stretch);
    }
}

} // namespace ct
