/*
 * Holds what the mixed list needs whatever its item type is: the lookup of a cell's pattern by its
 * kind, and the messages for cells that can't be resolved.
 */
#include "common/lists/init_recycle_list_multi.h"

#include "engine/templates/component_type.h"
#include "platform/log.h"

namespace ct {

REGISTER_COMPONENT(InitRecycleListMulti, Component)

void InitRecycleListMulti::LogStrangeCell(int index)
{
    Log::Error("Can not get ProvideDataBase from trans idx: {0}", index);
}

Ref<Node> InitRecycleListMulti::PatternFor(PrefabType type, int index) const
{
    // The first entry of a kind wins. A kind without an entry is logged and gives null.
    const auto found = std::ranges::find(PrefabDataList, type, &PrefabData::PrefabType);
    if (found != PrefabDataList.end())
        return found->Obj;
    Log::Error("tempPrefab is null! index: {0}", index);
    return nullptr;
}

} // namespace ct
