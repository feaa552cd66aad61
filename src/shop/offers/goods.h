#pragma once

#include "data/general_resource_data.h"

#include <span>

namespace ct::Goods {

/// Adds them to the player's resources, in order, and reports them as earned from `source`.
void Grant(std::span<const GeneralResourceData> goods, std::string_view source);
/// The caller has made sure that the player can.
void Pay(const GeneralResourceData& price, std::string_view purpose);
/// A toast for each.
void ShowGained(std::span<const GeneralResourceData> goods);

/// From a table's rows that have the three columns of a resource code.
std::vector<GeneralResourceData> Of(const auto& rows)
{
    std::vector<GeneralResourceData> goods;
    for (const auto* row : rows)
        goods.emplace_back(row->ResourceGroup, row->ResourceName, row->ResourceValue);
    return goods;
}

} // namespace ct::Goods
