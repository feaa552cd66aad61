#pragma once

#include "screens/storage/board/flavor_item.h"

namespace ct {

/// A square of the merge board. It writes each change of its content into the saved inventory.
class InventorySlot : public Component, public DropTarget {
public:
    std::string PopEffect; ///< A template.
    FIELDS(PopEffect)

    Ref<FlavorItem> MyItem;

    /// Its place in the saved inventory.
    int32_t IndexSibling() const { return GetNode()->SiblingIndex(); }
    bool IsBlank() const { return !MyItem; }

    /// Moves the piece here, merges it with the one that is here, or swaps the two.
    void CheckDropItem(Ref<FlavorItem> piece);
    void SetItem(Ref<FlavorItem> piece);
    void Clear();
    bool CanIncreaseLevel(const FlavorItem& piece) const;
    /// Unknown for a name that is no item's.
    static RESOURCE_STORAGE NextResourceLevel(std::string_view name);
    void CalculateChildrenChanged() const;
    void Pop() const;

    void OnDrop(const Pointer& pointer) override;

private:
    void IncreaseFlavorItem(FlavorItem& dropped);
    void SwapFlavorItem(FlavorItem& dropped);
};

} // namespace ct
