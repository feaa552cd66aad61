/*
 * Answers what the player holds in the restaurant of the current scene: which models a slot has,
 * at what star, and whether that meets a requirement or opens the slot. Lookups descend from the
 * type name to its owner record, then to the slot, then to the model in it, and a null at one
 * level ends the search. No function here writes to a record.
 */
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"

#include <algorithm>

namespace ct {
namespace {

/// Null unless the slot holds the model.
const Masked<int32_t>* HeldStar(const GameDataFacility& facility, int32_t slotIndex, std::string_view name)
{
    const std::string type = MainGame::Config().GetFacilityTypeStringFromResourceName(name);
    const FacilitySlot* slot = facility.FacilitySlotFromType(type, slotIndex);
    return slot ? slot->SlotFacilityDict.Find(name) : nullptr;
}

} // namespace

FacilityOwnerSlot* GameDataFacility::FacilityOwnerFromTypeString(std::string_view type) const
{
    return MainGame::UserResourceManager().GetUserResourceByCurrentScene().FacilityOwnerSlotDict.Find(type);
}

FacilityOwnerSlot* GameDataFacility::FacilityOwnerFromType(FACILITY_TYPE type) const
{
    return FacilityOwnerFromTypeString(ToString(type));
}

FacilitySlot* GameDataFacility::FacilitySlotFromType(KeyName type, int32_t slotIndex) const
{
    const FacilityOwnerSlot* owner = FacilityOwnerFromTypeString(type);
    // Slots are keyed by the decimal text of their index, so slot 10101 is found under "10101".
    return owner ? owner->FacilitySlots.Find(std::to_string(slotIndex)) : nullptr;
}

bool GameDataFacility::FacilityOwnerByName(int32_t slotIndex, std::string_view name) const
{
    return name.empty() || HeldStar(*this, slotIndex, name);
}

int32_t GameDataFacility::FacilityOwnerStar(std::string_view resourceName) const
{
    const MainGameConfig& config = MainGame::Config();
    const auto* star = HeldStar(
        *this, config.GetFacilityResourceNameSlotIndex(resourceName), config.GetFacilityResourceNameSlot(resourceName));
    return star ? star->Get() : 0;
}

bool GameDataFacility::PassRequiredFacility(int32_t slotIndex, std::string_view requiredName, int32_t requireStar) const
{
    if (requiredName.empty())
        return true;
    const auto* star = HeldStar(*this, slotIndex, requiredName);
    // Holding comes first: even a required star of 0 fails when the slot lacks the model.
    return star && *star >= requireStar;
}

bool GameDataFacility::StaffPassRequiredFacility(std::string_view type, int32_t slotIndex, int32_t requireStar) const
{
    if (type.empty())
        return true;
    const FacilitySlot* slot = FacilitySlotFromType(type, slotIndex);
    // Only the model in use counts. With one model held at star 3 and another in use at star 1, a
    // required star of 2 is not met.
    return slot && slot->SlotFacilityDict.Get(slot->FacilityNameUsing) >= requireStar;
}

bool GameDataFacility::CheckLockFromType(FACILITY_TYPE type, int32_t slotIndex) const
{
    const FacilityOwnerSlot* owner = FacilityOwnerFromType(type);
    if (!owner)
        return true;

    const std::string defaultName = GetFacilityNameDefaultInMapCurrent(type);
    const bool isTable = IsHallTable(type) || IsVIPTable(type);
    // One matching slot with a model in use is enough to unlock. An event model in use opens the
    // slot without the default one, but an event table alone leaves it locked. Where the city has
    // no default model, whatever is in use opens it.
    return std::ranges::none_of(owner->FacilitySlots, [&](const auto& entry) {
        const FacilitySlot& slot = *entry.second;
        if (slot.SlotIndex != slotIndex || slot.FacilityNameUsing.empty())
            return false;
        return defaultName.empty() || slot.SlotFacilityDict.Contains(defaultName)
            || (!isTable && IsEventFacilityConfigDataFromName(slot.FacilityNameUsing));
    });
}

bool GameDataFacility::IsVIPUnlockedFromOldVersionSingleMap(IN_VIEW view) const
{
    switch (view) {
    case IN_VIEW::VIP1: return !CheckLockFromType(FACILITY_TYPE::VIP1Floor);
    case IN_VIEW::VIP2: return !CheckLockFromType(FACILITY_TYPE::VIP2Floor);
    case IN_VIEW::VIP3: return !CheckLockFromType(FACILITY_TYPE::VIP3Floor);
    default: return false;
    }
}

} // namespace ct
