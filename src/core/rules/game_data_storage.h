#pragma once

#include "data/general_resource_data.h"

#include <vector>

namespace ct {

struct StorageItemConfigLibData;

/// The rules of the merge board. Names on the board are compared exactly, and "" is an empty slot.
class GameDataStorage {
public:
    static constexpr int32_t InvensotySlot = 48;

    /// Whether the item is counted beside the board rather than a piece on it.
    bool IsUserResource(RESOURCE_STORAGE item) const;
    bool IsUserResource(std::string_view itemName) const;

    /// False for a counted item, and when a piece found no room.
    bool AddResourceStorageToInventory(const GeneralResourceData& resource);
    /// On a full board it tells the player so and drops the piece.
    bool AddInventoryFirstSlotEmpty(std::string_view itemName);
    /// Grows the board until it has that slot; false if it had.
    bool InventoryExtend(int32_t slotIndex);
    void SetInventorySlot(int32_t slotIndex, std::string_view itemName);
    void UseResource(const GeneralResourceData& resource);

    bool InventoryIsFull() const;
    int32_t GetTotalUsedSlots() const;
    /// How many slots hold it.
    int32_t InventoryResourceName(RESOURCE_STORAGE item) const;
    std::string InventorySlotValue(int32_t slotIndex) const;
    /// The counted amount, or the number of pieces.
    int64_t GetResource(std::string_view itemName) const;
    const StorageItemConfigLibData* StorageItemConfigWithName(std::string_view itemName) const;

    bool CheckNoticeFullEnergy() const;
    bool CheckStorageWarning() const;

    /// Clears the first slots and gives enough energy for the merge lesson.
    void ProcessBeforeTutorialMerge();
    /// Puts back the pieces for which the lesson left no room.
    void RestoreItemTutorialWhenFullStorage();
    bool CheckDoneStepTutorialMerge() const;

private:
    std::vector<std::string> cacheTutorialItemTutorialWhenFullStorage;
};

} // namespace ct
