/*
 * Filters the offers that OffersController lists for a group by whether they are live or could
 * start now.
 */
#include "shop/offers/offer_family.h"

#include "shop/offers/offers_controller.h"

namespace ct::OfferFamily {

std::vector<std::string> AllLive(OFFERS_GROUP group)
{
    std::vector<std::string> names = OffersController::GetOfferDataDictionaryByGroup(group).Keys();
    std::erase_if(names, std::not_fn(OffersController::IsLive));
    return names;
}

std::string FirstLive(OFFERS_GROUP group)
{
    const std::vector<std::string> names = AllLive(group);
    return names.empty() ? "" : names.front();
}

std::string FirstNew(OFFERS_GROUP group)
{
    // The first match wins, so the listed order sets the priority. Conditions are tested just for
    // offers not seen yet.
    for (const std::string& name : OffersController::GetOfferDataDictionaryByGroup(group).Keys()) {
        if (OffersController::IsUnseen(name) && OffersController::Conditions().IsOfferPassAllConditions(name))
            return name;
    }
    return {};
}

} // namespace ct::OfferFamily
