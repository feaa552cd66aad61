#pragma once

#include "engine/scene/component.h"

namespace ct {

/// Copies of a hidden pattern, made beside it as they are needed and used again. A refill therefore never takes a
/// cell away from under the player's finger.
template <class Cell>
class CellPool {
public:
    /// Shows a cell for each item, filled by `fill(cell, item)`, and hides the others.
    template <class Items, class Fill>
    void Show(const Ref<Cell>& pattern, const Items& items, Fill fill)
    {
        size_t used = 0;
        for (const auto& item : items) {
            if (used == cells.size())
                cells.push_back(Clone(pattern, pattern->GetNode()->Parent()));
            Cell& cell = *cells[used++];
            cell.SetActive(true);
            fill(cell, item);
        }
        HideFrom(used);
    }

    void HideFrom(size_t first)
    {
        for (size_t index = first; index < cells.size(); ++index)
            cells[index]->SetActive(false);
    }

    const std::vector<Ref<Cell>>& Cells() const { return cells; }

private:
    std::vector<Ref<Cell>> cells;
};

} // namespace ct
