#pragma once

#include "data/enums/shop.h"
#include "engine/base/ordered_map.h"

namespace ct {

struct OffersInfoConfigLibData;

using OfferDictionary = OrderedMap<std::string, const OffersInfoConfigLibData*>;

/// What the packs and the passes have in common: questions about the offers of one group that are on sale.
namespace OfferFamily {

std::vector<std::string> AllLive(OFFERS_GROUP group);
/// These two give "" for none.
std::string FirstLive(OFFERS_GROUP group);
/// Neither live nor expired, and its conditions hold.
std::string FirstNew(OFFERS_GROUP group);

} // namespace OfferFamily

} // namespace ct
