#pragma once

#include "engine/base/ordered_map.h"
#include "engine/reflect/enum.h"

namespace ct {

ENUM(FLAVOR_TREE, Unknown, FlavorFlour, FlavorCheese, FlavorOil, FlavorHoney, FlavorSalt);

struct FlavorTreeData {
    std::string TreeName;
    int64_t TimeOfHarvest = 0; ///< When it is ready again.
    int32_t QuantityOfFlavorsCollected = 0; ///< Presses left before it must regrow.
};

/// The harvests of the five trees. Every change goes into the saved document at once.
class FlavorTrees {
public:
    /// A tree that the save does not have is ready and full.
    void LoadFlavorTreeData();

    /// 0 for a ready tree, and for Unknown.
    int32_t SecondsToHarvest(FLAVOR_TREE tree) const;
    /// Takes one press; the last one starts the regrowing.
    void CheckQuantityFlavorsUse(FLAVOR_TREE tree);
    void FinishRegrowing(FLAVOR_TREE tree);
    /// Fills the bare trees whose time is up.
    void Refill();

private:
    void DeSerializeData(std::string_view text);
    void SaveStorageData() const;

    OrderedMap<FLAVOR_TREE, FlavorTreeData> flavorDataDict;
};

} // namespace ct
