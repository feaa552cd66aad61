#pragma once

#include "playtest/check/tables/table_set.h"

namespace ct {
struct TierLibData;
} // namespace ct

namespace ct::check {

/// What a player with money enough can have in one restaurant, at one tier.
class Market {
public:
    Market(const TableSet& tables, const TierLibData& tier);

    bool Offers(std::string_view group, std::string_view name) const;
    std::vector<int32_t> SlotsOf(std::string_view kind) const;
    bool IsAreaOpen(std::string_view area) const;

    /// The highest star that can be bought, or 0.
    int32_t FacilityStar(std::string_view model, int32_t slot) const;
    bool CanHire(std::string_view name) const;

    /// What all the furniture adds to the rating that the player arrived with.
    int64_t FacilityRating() const;
    /// From nothing, by the staff and the dishes that are offered here.
    int64_t ServiceRating() const;
    int64_t MenuRating() const;

private:
    int32_t FacilityStar(std::string_view model, int32_t slot, int depth) const;
    bool HasReached(std::string_view tierName) const;
    bool IsSlotOpen(std::string_view kind, int32_t slot) const;
    bool IsDishKindOpen(std::string_view kind) const;

    const TableSet& tables;
    const TierLibData& tier;
};

/// Whether a stage's reward note opens the kind of dish, before the stage at `index`. Four kinds need no note.
bool IsDishKindOpenAt(const TableSet& tables, std::string_view kind, int32_t index);

} // namespace ct::check
