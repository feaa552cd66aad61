#pragma once

#include "data/enums/progression.h"
#include "data/general_resource_data.h"

/// What the rule layers tell analytics, the quests and the player when something is bought or improved.
namespace ct::PurchaseReports {

/// Most reports are left out on an event map.
bool IsOnRestaurantMap();

void Earned(std::string_view source, const GeneralResourceData& resource);
void Spent(std::string_view source, const GeneralResourceData& resource);
/// Earned, and counted for the quests of that code.
void RatingEarned(std::string_view source, const GeneralResourceData& rating, PROGRESS_QUEST_CODE code);

/// Only over a running restaurant, and not during the tutorial.
void ToastGain(const GeneralResourceData& resource);
void ToastLevel(RESOURCE_GROUP group, std::string_view name, int32_t star);

} // namespace ct::PurchaseReports
