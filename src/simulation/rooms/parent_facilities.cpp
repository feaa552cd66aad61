/*
 * Finds the nodes that furniture models hang from. Each ParentFacilityGroup settles its own list
 * of nodes when created, and the room's controller sorts the groups below it by type so that
 * GetParent can search them by type and slot.
 */
#include "simulation/rooms/parent_facilities.h"

#include "engine/templates/component_type.h"
#include "platform/log.h"
#include "simulation/characters/point.h"

#include <algorithm>

namespace ct {
namespace {

void GatherShown(const Node& node, std::vector<Ref<Node>>& found)
{
    for (Node* child : node.Children()) {
        // A hidden child is left out with its whole subtree, even where nodes below it are active
        // themselves.
        if (child->IsActiveSelf()) {
            found.emplace_back(child);
            GatherShown(*child, found);
        }
    }
}

} // namespace

REGISTER_COMPONENT(ParentFacilityGroup, Component)
REGISTER_COMPONENT(ParentFacilitiesController, Component)

void ParentFacilityGroup::OnCreated()
{
    if (ParentList.empty())
        GatherShown(*GetNode(), ParentList);
    if (ParentList.empty())
        ParentList.push_back(GetNode());
}

void ParentFacilitiesController::OnCreated()
{
    for (const Ref<ParentFacilityGroup>& group : GetNode()->GetAllInChildren<ParentFacilityGroup>(Hidden::Include)) {
        auto entry = std::ranges::find(ParentFacilities, group->Type, &ParentFacility::Type);
        // Groups of one type share an entry: two groups of type A and one of B make two entries.
        if (entry == ParentFacilities.end())
            entry = ParentFacilities.insert(entry, {group->Type, {}});
        entry->ParentGroupList.push_back(group);
    }
}

Ref<ParentFacilityGroup> ParentFacilitiesController::GetParent(FACILITY_TYPE type, int32_t slotIndex) const
{
    for (const ParentFacility& entry : ParentFacilities) {
        for (const Ref<ParentFacilityGroup>& group : entry.ParentGroupList) {
            // If two groups share type and slot, the first one gathered wins.
            if (entry.Type == type && group->SlotIndex == slotIndex)
                return group;
        }
    }
    Log::Error("[GetParent]: Can not found parent for facility type: {0}", ToString(type));
    return nullptr;
}

} // namespace ct
