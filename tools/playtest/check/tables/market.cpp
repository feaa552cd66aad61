/*
 * Works out what one restaurant can have at one tier from the game's tables, and sums the ratings
 * that follow from it. The questions build on each other: an offer row gives the slots, the slots
 * and open areas decide whether a place can be used, and the star reached there feeds both the
 * hiring rule and the facility rating. Nothing is cached, so calls may come in any order, but the
 * table set and the tier are held by reference and must outlive the object.
 */
#include "playtest/check/tables/market.h"

#include "playtest/check/tables/all_tables.h"
#include "playtest/check/tables/names.h"

#include <algorithm>

namespace ct::check {

/// Ends a circle of facilities that require each other.
constexpr int kLongestRequirementChain = 8;

bool IsDishKindOpenAt(const TableSet& tables, std::string_view kind, int32_t index)
{
    if (kind == "Pizza" || kind == "Salad" || kind == "Beverages" || kind == "Desserts")
        return true;
    // The comparison is strict: a note on stage 4 opens its kind from stage 5 on, not at stage 4
    // itself.
    return std::ranges::any_of(tables.Rows<WorldMapConfig>(), [&](const auto* stage) {
        const auto notes = tables.Get<WorldMapRewardLevelUpConfig>().Group_RewardLevelUpID.Find(stage->RewardLevelUpID);
        return stage->Index < index
            && std::ranges::count(notes, kind, &WorldMapRewardLevelUpConfigLibData::ResourceValue) > 0;
    });
}

Market::Market(const TableSet& tables, const TierLibData& tier)
    : tables(tables)
    , tier(tier)
{
}

static const WorldMapResourceConfigLibData* OfferOf(
    const TableSet& tables, std::string_view group, std::string_view name)
{
    for (const auto* row : tables.Rows<WorldMapResourceConfig>()) {
        if (row->ResourceType == name && row->ResourceGroup == group)
            return row;
    }
    return nullptr;
}

bool Market::Offers(std::string_view group, std::string_view name) const
{
    const auto* offer = OfferOf(tables, group, name);
    return offer && offer->TotalSlots > 0;
}

std::vector<int32_t> Market::SlotsOf(std::string_view kind) const
{
    const auto* offer = OfferOf(tables, "Facility", kind);
    return offer ? offer->SlotIndexList : std::vector<int32_t>();
}

bool Market::HasReached(std::string_view tierName) const
{
    // An empty name asks for nothing and passes at any tier, while a name without a row in Tier
    // fails at every tier.
    const auto* required = tables.Get<Tier>().Index_TierName.Find(tierName);
    return tierName.empty() || (required && required->Level <= tier.Level);
}

bool Market::IsAreaOpen(std::string_view area) const
{
    // The first row that names the area decides alone. An area that no row names is open from the
    // start.
    for (const auto* row : tables.Rows<TierUnlockView>()) {
        if (Contains(row->Unlock, area))
            return HasReached(row->TierName);
    }
    return true;
}

bool Market::IsSlotOpen(std::string_view kind, int32_t slot) const
{
    // The slot must be offered, and each view that places it must be open. A slot without a view
    // row passes the second test.
    const auto places = tables.Get<FacilityGroupViewConfigs>().Group_FacilityType.Find(kind);
    return std::ranges::count(SlotsOf(kind), slot) > 0 && std::ranges::all_of(places, [&](const auto* place) {
        return place->SlotIndex != slot || IsAreaOpen(place->GroupView);
    });
}

bool Market::IsDishKindOpen(std::string_view kind) const
{
    const auto stages = tables.Rows<WorldMapConfig>();
    // Takes the first stage in table order for this tier, so that stage's own note does not count
    // yet. Without such a stage every kind is closed, even the four that need no note.
    const auto first = std::ranges::find(stages, tier.TierType, &WorldMapConfigLibData::TierLimit);
    return Offers("Menu", kind) && first != stages.end() && IsDishKindOpenAt(tables, kind, (*first)->Index);
}

int32_t Market::FacilityStar(std::string_view model, int32_t slot) const
{
    return FacilityStar(model, slot, 0);
}

int32_t Market::FacilityStar(std::string_view model, int32_t slot, int depth) const
{
    const auto* config = tables.Get<FacilityConfigs>().Index_FacilityName.Find(model);
    const bool isOnSale = config && (config->FacilitySetNames.empty() || Contains(config->FacilitySetNames, "Default"));
    if (!isOnSale || depth > kLongestRequirementChain || !IsSlotOpen(config->FacilityType, slot))
        return 0;

    int32_t star = 0;
    // Climbs the levels in row order and stops at the first that cannot be bought, since the later
    // ones lie beyond it.
    for (const auto* level : tables.Get<FacilityLevelConfigs>().Group_FacilityName.Find(model)) {
        // A required star of 0 is raised to 1. Otherwise a facility that cannot be had, whose star
        // is 0, would satisfy it.
        const bool hasRequired = level->RequiredFacilityName.empty()
            || FacilityStar(level->RequiredFacilityName, slot, depth + 1) >= std::max(level->RequiredFacilityStar, 1);
        if (!hasRequired || !HasReached(level->RequiredTierName) || level->CostResourceValue.starts_with('-'))
            break;
        star = level->Star;
    }
    return star;
}

bool Market::CanHire(std::string_view name) const
{
    const auto levels = tables.Get<StaffLevelConfigs>().Group_StaffName.Find(name);
    if (!Offers("Staff", name) || levels.empty() || !HasReached(levels.front()->RequiredTier))
        return false;
    // The first level stands for the hire itself. One model of the required type with enough stars
    // in that slot will do.
    const StaffLevelConfigsLibData& hire = *levels.front();
    return hire.RequiredFacilityType.empty()
        || std::ranges::any_of(
            tables.Get<FacilityConfigs>().Group_FacilityType.Find(hire.RequiredFacilityType), [&](const auto* model) {
                return FacilityStar(model->FacilityName, hire.RequiredFacilitySlot)
                    >= std::max(hire.RequiredFacilityStar, 1);
            });
}

int64_t Market::FacilityRating() const
{
    int64_t rating = 0;
    for (const auto* model : tables.Rows<FacilityConfigs>()) {
        for (const int32_t slot : SlotsOf(model->FacilityType)) {
            // Extras add to the base instead of multiplying: two rows of 20 for this slot make
            // 140, which turns a rating of 50 into 70.
            int64_t percent = 100;
            for (const auto* extra :
                tables.Get<FacilityRatingMultiplierConfigs>().Group_FacilityType.Find(model->FacilityType))
                percent += extra->SlotIndex == slot ? extra->FacilityRatingMultiplierPercent : 0;
            const int32_t star = FacilityStar(model->FacilityName, slot);
            for (const auto* level : tables.Get<FacilityLevelConfigs>().Group_FacilityName.Find(model->FacilityName))
                rating += level->Star <= star ? level->FacilityRating * percent / 100 : 0;
        }
    }
    return rating;
}

int64_t Market::ServiceRating() const
{
    int64_t rating = 0;
    for (const auto* member : tables.Rows<StaffConfigs>()) {
        if (!CanHire(member->StaffName))
            continue;
        // Levels add up instead of replacing each other: 10, 15 and 20 give 45.
        for (const auto* level : tables.Get<StaffLevelConfigs>().Group_StaffName.Find(member->StaffName)) {
            rating += level->ServiceRating;
            if (!HasReached(level->RequiredTier))
                break;
        }
    }
    return rating;
}

int64_t Market::MenuRating() const
{
    int64_t rating = 0;
    for (const auto* dish : tables.Rows<MenuConfigs>()) {
        if (dish->DevelopWeight <= 0 || !IsDishKindOpen(dish->MenuType))
            continue;
        for (const auto* level : tables.Get<MenuLevelConfigs>().Group_MenuName.Find(dish->MenuName)) {
            rating += level->MenuRating;
            if (!HasReached(level->RequiredTier))
                break;
        }
    }
    return rating;
}

} // namespace ct::check
