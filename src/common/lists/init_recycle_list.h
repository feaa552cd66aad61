#pragma once

#include "engine/ui/widgets/recycling_list.h"

namespace ct {

/// Sits beside a <list> whose cells may list the handler ScrollCellReturn, to hear when they leave the view.
class RecycleListSource : public Component {
protected:
    RecyclingList& List();

private:
    Ref<RecyclingList> list;
};

/// Shows names or numbers in a <list> with one kind of cell, and glides to one of them.
///
///     Dishes->InitData<DishCell>(names, focus);   // calls DishCell::ScrollCellDataCallback(name)
class InitRecycleList : public RecycleListSource {
public:
    template <class Cell>
    void InitData(std::vector<std::string> datas, int32_t index = 0)
    {
        Show<Cell>(dataListString, std::move(datas));
        GlideTo(index, 0, 0);
    }

    /// An offset moves the content that far to the left, or down, once the item has been reached.
    template <class Cell>
    void InitData(std::vector<int32_t> datas, int32_t index = 0, float offsetX = 0, float offsetY = 0)
    {
        Show<Cell>(dataListInt, std::move(datas));
        GlideTo(index, offsetX, offsetY);
    }

    /// Drops the items that are not among `datas`, and fills the cells in view again. It adds none.
    void ProcessRefreshMenuItem(const std::vector<std::string>& datas) { Keep(dataListString, datas); }
    void ProcessRefreshMenuItem(const std::vector<int32_t>& datas) { Keep(dataListInt, datas); }

private:
    static constexpr int32_t IndexOffsetScroll = 3;

    template <class Cell, class Item>
    void Show(std::vector<Item>& items, std::vector<Item> datas)
    {
        items = std::move(datas);
        List().Show<Cell>(static_cast<int>(items.size()), [&items](Cell& cell, int index) {
            cell.ScrollCellDataCallback(Item(items.at(static_cast<size_t>(index))));
        });
    }

    template <class Item>
    void Keep(std::vector<Item>& items, const std::vector<Item>& wanted)
    {
        std::erase_if(items, [&](const Item& item) { return std::ranges::find(wanted, item) == wanted.end(); });
        List().SetCount(static_cast<int>(items.size()));
    }

    void GlideTo(int32_t index, float offsetX, float offsetY);
    Routine NudgeWhenStill(Vec2 by);

    std::vector<std::string> dataListString;
    std::vector<int32_t> dataListInt;
};

} // namespace ct
