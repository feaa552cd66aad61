#pragma once

#include "engine/base/signal.h"
#include "engine/ui/widgets/scroll_view.h"

#include <map>

namespace ct {

/// A scroll view for many items that keeps cells only for those in view. The children that it has in its template
/// are hidden and serve as the patterns of its cells. A cell may be as long as its content needs.
class RecyclingList : public ScrollView {
public:
    using Filler = std::function<void(Node& cell, int index)>;
    using PatternPicker = std::function<Ref<Node>(int index)>;

    /// A cell has left the view, and is about to be hidden until another item of its pattern needs it.
    Signal<Node&> CellReturned;

    /// Starts again from the first item. Without a picker every cell is a copy of the first pattern; an item for
    /// which the picker has none gets no cell.
    void SetItems(int itemCount, Filler filler, PatternPicker picker = {});

    /// The same for cells with a component: list->Show<DishCell>(count, [](DishCell& cell, int index) { ... }).
    template <class Cell>
    void Show(int itemCount, std::function<void(Cell&, int)> filler, PatternPicker picker = {})
    {
        SetItems(itemCount, [filler](Node& cell, int index) { filler(*cell.Get<Cell>(), index); }, std::move(picker));
    }

    int Count() const { return count; }
    /// Keeps the place, and fills the cells in view again.
    void SetCount(int itemCount);
    /// Fills the cells in view again.
    void Refresh();
    /// Until the item is at the start of the view, or as near as it can get.
    void ScrollToItem(int index, float seconds = 0);
    /// Empty while the item is out of view.
    Ref<Node> CellOf(int index) const;

    float MeasureWidth() override { return 0; }
    float MeasureHeight(float) override { return 0; }
    void Arrange(const Rect& area) override;

private:
    struct Cell {
        Ref<Node> node;
        Ref<Node> pattern;
    };

    void OnCreated() override;
    void OnLateUpdate() override { Sync(); }
    void OnScrolled() override { Sync(); }
    Vec2 ContentSize(Vec2 view) override;

    void FindPatterns();
    Ref<Node> PatternOf(int index) const;
    int LineCount() const { return static_cast<int>(lineStarts.size()) - 1; }
    int LineAt(float place) const;
    float StartOf(int line) const { return lineStarts[static_cast<size_t>(line)]; }
    float CellBreadth(Vec2 view) const;
    float LengthOf(const Node* cell) const;
    Vec2 AsOffset(float along) const { return IsHorizontal() ? Vec2{along, 0} : Vec2{0, along}; }

    void GuessLines();
    void Sync();
    void ShowLine(int line);
    void Fill(int index);
    void ReturnCells(const std::function<bool(int index)>& isUnwanted);

    int columns = 1; ///< Cells in a line.
    FIELDS(columns)

    int count = 0;
    Filler fill;
    PatternPicker pick;
    Ref<Node> firstPattern;
    std::map<int, Cell> cells;
    std::vector<Cell> spares;
    std::vector<float> lineStarts{0}; // and where one more line would start
    float breadth = 0;
    bool isSyncing = false;
};

} // namespace ct
