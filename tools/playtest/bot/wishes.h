#pragma once

#include "data/general_resource_data.h"

#include <functional>
#include <vector>

namespace ct {

class Hands;

/// Something that is on sale now.
struct Wish {
    /// As a quest names it: a model with its "#slot", a member of staff or a dish.
    std::string subject;
    int32_t star = 1;
    RESOURCE_CONSUMABLES rating = RESOURCE_CONSUMABLES::FacilityRating;
    std::vector<GeneralResourceData> costs;
    /// Brings more guests through: a table, a dining area, a new pair of hands.
    bool isInvestment = false;
    bool isOtherStyle = false;
    /// The dining area that the stage asks for.
    bool isStageRoom = false;
    std::function<void(Hands&)> buy;

    int64_t Cash() const;
};

/// All that the store, the staff screen and the menu offer.
std::vector<Wish> ListWishes();

/// What a sensible player buys next; nothing while saving up.
std::optional<Wish> ChooseWish();

int64_t Held(RESOURCE_CONSUMABLES consumable);

} // namespace ct
