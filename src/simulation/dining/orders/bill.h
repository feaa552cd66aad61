#pragma once

#include "data/general_resource_data.h"
#include "simulation/dining/orders/menu.h"

namespace ct {

struct BillLine {
    std::string MenuName;
    int32_t Amount = 0;
    /// Of one dish.
    int32_t Price = 0;
    int32_t Cost = 0;
};

/// What some dishes come to at the restaurant's tier and stage. The receipt and the till both go by this.
struct Bill {
    explicit Bill(std::span<const Menu> dishes);

    /// In the order in which the dishes first came up.
    std::vector<BillLine> Lines;
    int32_t Consumption = 0;
    /// The prices less the costs, in the currency of the first dish. It may be negative.
    GeneralResourceData Profit;

    int64_t Tip() const;
};

} // namespace ct
