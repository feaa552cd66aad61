#pragma once

#include "common/lists/init_recycle_list.h"

namespace ct {

ENUM(PrefabType, Type_01, Type_02, Type_03, Type_04, Type_05);

struct PrefabData {
    ct::PrefabType PrefabType = ct::PrefabType::Type_01;
    Ref<Node> Obj;
    FIELDS(PrefabType, Obj)
};

/// An item, and the kind of cell that shows it.
template <class Item>
struct LoopMultiData {
    Item ProvideData;
    ct::PrefabType PrefabType = ct::PrefabType::Type_01;
};

/// The base of every cell that shows an `Item`. Such a cell is registered with Component as its base.
template <class Item>
class ProvideDataBase : public Component {
public:
    virtual void ScrollCellDataCallback(const Item& /*provideData*/) { }
};

/// Shows items of any one type in a <list> with several kinds of cell.
class InitRecycleListMulti : public RecycleListSource {
public:
    std::vector<PrefabData> PrefabDataList;
    FIELDS(PrefabDataList)

    /// Jumps to `index`. `action` gets that item's cell, the first time that it is filled.
    template <class Item>
    void InitData(std::vector<LoopMultiData<Item>> datas, int32_t index = 0,
        std::type_identity_t<std::function<void(ProvideDataBase<Item>&)>> action = {})
    {
        struct Source {
            std::vector<LoopMultiData<Item>> items;
            std::function<void(ProvideDataBase<Item>&)> onFocus;
        };
        const auto source = std::make_shared<Source>(std::move(datas), std::move(action));
        const auto fill = [source, index](Node& node, int at) {
            const Ref<ProvideDataBase<Item>> cell = node.Get<ProvideDataBase<Item>>();
            if (!cell)
                return LogStrangeCell(at);
            cell->ScrollCellDataCallback(source->items[static_cast<size_t>(at)].ProvideData);
            if (at == index && source->onFocus)
                std::exchange(source->onFocus, {})(*cell);
        };
        List().SetItems(static_cast<int>(source->items.size()), fill,
            [this, source](int at) { return PatternFor(source->items[static_cast<size_t>(at)].PrefabType, at); });
        List().ScrollToItem(index);
    }

    /// What to keep between visits for SetViewToCachePosition.
    Vec2 ViewPosition() { return List().Offset(); }
    void SetViewToCachePosition(Vec2 posCache) { List().SetOffset(posCache); }

private:
    static void LogStrangeCell(int index);
    Ref<Node> PatternFor(PrefabType type, int index) const;
};

} // namespace ct
