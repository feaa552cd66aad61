#pragma once

#include <cstdint>
#include <string>

namespace ct {

/// Names a row of the store by its type and slot, or a card by its model and slot.
struct StoreProvideData {
    std::string FacilityType{};
    std::string FacilityName{};
    /// Whether the type has another slot in the same area.
    bool IsMultiSlot = false;
    int32_t SlotIndex = 0;
};

} // namespace ct
