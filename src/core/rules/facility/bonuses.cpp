/*
 * Adds up what the facilities held in the current save contribute, by matching FacilityProperties
 * rows against the saved slots. The rows are read in two ways: a percentage takes only the row of
 * the star now held, while a sink's amounts build up over all stars so far. The dirty dish limit
 * counts the sink model in use, whereas the washing speed counts all models held.
 */
#include "config/facility_tables.h"
#include "core/rules/game_data_facility.h"
#include "data/restaurant_records.h"
#include "engine/base/strings.h"

#include <algorithm>

namespace ct {
namespace {

constexpr int kTablesBeforeGuestsLosePatience = 3;

/// A sink's rows are increments: every star up to the one held counts.
std::vector<float> IncrementsUpTo(std::string_view name, int32_t star, FACILITY_PROPERTIES property)
{
    std::vector<float> increments;
    // With rows of 4, 2 and 2 for stars 1 to 3, a sink at star 2 yields 4 and 2.
    for (const auto* row : FacilityProperties::Instance->Group_FacilityName.Find(name)) {
        if (row->Star <= star && EqualsIgnoreCase(row->Properties, ToString(property)))
            increments.push_back(row->ValueFloat);
    }
    return increments;
}

int32_t DirtyDishLimit(std::string_view name, int32_t star)
{
    int32_t limit = 0;
    // Each increment is made whole before it is added, so fractions of separate rows never
    // combine, and the sum stops at the limit of the type instead of wrapping.
    for (const float increment : IncrementsUpTo(name, star, FACILITY_PROPERTIES::DIRTY_LIMIT_INCREASE))
        limit = SaturatingAdd(limit, Saturate<int32_t>(increment));
    return limit;
}

const RecordMap<FacilitySlot>& SlotsOf(const FacilityOwnerSlot* owner)
{
    // A shared empty map lets callers loop without a null check when the type has no owner; being
    // static, it outlives the returned reference.
    static const RecordMap<FacilitySlot> kNone;
    return owner ? owner->FacilitySlots : kNone;
}

} // namespace

float GameDataFacility::GetPropertiesPercent(FACILITY_PROPERTIES property, std::string_view tableID) const
{
    float sum = 0;
    for (const auto* row : FacilityProperties::Instance->Group_Properties.Find(property)) {
        const std::string_view name = row->FacilityName;
        // The type is the part before the first underscore: "KitchenSink_02" gives "KitchenSink".
        // An empty tableID lets all types through.
        const std::string_view type = name.substr(0, name.find('_'));
        if (!tableID.empty() && type != tableID)
            continue;
        for (const auto& [key, slot] : SlotsOf(FacilityOwnerFromTypeString(type))) {
            const auto* star = slot->SlotFacilityDict.Find(name);
            // The model must be the one in use and the row must be for its exact star. A row of 15
            // adds 0.15, once for each slot that uses the model.
            if (slot->FacilityNameUsing == name && star && *star == row->Star)
                sum += row->ValueFloat / 100;
        }
    }
    return sum;
}

int32_t GameDataFacility::GetDirtyDishLimit() const
{
    int32_t limit = 0;
    for (const auto& [key, sink] : SlotsOf(FacilityOwnerFromType(FACILITY_TYPE::KitchenSink))) {
        if (const auto* star = sink->SlotFacilityDict.Find(sink->FacilityNameUsing))
            limit = SaturatingAdd(limit, DirtyDishLimit(sink->FacilityNameUsing, *star));
    }
    return limit;
}

int32_t GameDataFacility::GetDirtyDishLimitFromFacilityName(std::string_view name) const
{
    for (const auto& [key, sink] : SlotsOf(FacilityOwnerFromType(FACILITY_TYPE::KitchenSink))) {
        // The first slot that holds the model decides, even if it is not in use there.
        if (const auto* star = sink->SlotFacilityDict.Find(name))
            return DirtyDishLimit(name, *star);
    }
    // Not held yet: the store shows what the first star brings.
    for (const auto* row : FacilityProperties::Instance->Group_FacilityName.Find(name)) {
        if (row->Star == 1 && EqualsIgnoreCase(row->Properties, ToString(FACILITY_PROPERTIES::DIRTY_LIMIT_INCREASE)))
            return Saturate<int32_t>(row->ValueFloat);
    }
    return 0;
}

float GameDataFacility::GetWashingSpeed() const
{
    float speed = 0;
    for (const auto& [key, sink] : SlotsOf(FacilityOwnerFromType(FACILITY_TYPE::KitchenSink))) {
        // Models that are held but not in use speed up washing too.
        for (const auto& [name, star] : sink->SlotFacilityDict) {
            for (const float increment : IncrementsUpTo(name, star, FACILITY_PROPERTIES::WASHING_SPEED))
                speed += increment;
        }
    }
    return speed;
}

bool GameDataFacility::IsActiveCustomerWaitingCounter()
{
    // Only a true answer sticks. While it is false the tables are counted again on each call, and
    // the fourth table with a model turns it true for good.
    if (!CacheActiveCustomerWaitingCounter) {
        const auto tables = std::ranges::count_if(SlotsOf(FacilityOwnerFromType(FACILITY_TYPE::HallTable1)),
            [](const auto& entry) { return !entry.second->SlotFacilityDict.empty(); });
        CacheActiveCustomerWaitingCounter = tables > kTablesBeforeGuestsLosePatience;
    }
    return CacheActiveCustomerWaitingCounter;
}

} // namespace ct
