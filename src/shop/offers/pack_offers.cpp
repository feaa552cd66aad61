/*
 * Chooses which starter, skip-ads, decoration and outfit offers may go live, and clears out those
 * that no longer belong. CalculateOffers has two modes: one works out candidates, the other reads
 * what is live already. The live and expired dictionaries in the user data are the shared state,
 * and purchase records decide when a decoration set gives way to another city's. For decoration
 * sets the expiry check must come before new candidates are calculated, because the calculation
 * stores the current city and the check would then see no change.
 */
#include "shop/offers/pack_offers.h"

#include "config/offer_tables.h"
#include "core/clock/time_controller.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "shop/offers/offers_controller.h"
#include "shop/offers/purchases.h"

#include <algorithm>

namespace ct {

namespace {

using enum OFFERS_GROUP;
using Names = OffersController::Names;

// The order matters: GetOtherSetOfferName walks it from the front and stops at the current city.
// In Paris it tries NewYork, then Venice; in NewYork it tries nothing.
constexpr std::string_view mapList[] = {"NewYork", "Venice", "Paris"};
constexpr int64_t deltaTimeForTriggerSet = 6 * 3600;

const std::string& CurrentCity()
{
    return UserData::WorldMapDataMain().CurrentMapName;
}

// False for an offer never bought. With a purchase at 100000 the answer is true up to 121599 and
// false from 121600, when the 21600 seconds are over.
bool WasJustBought(const OffersInfoConfigLibData& offer)
{
    const PurchaseItemData* purchase = Purchases::Latest(offer.AndroidPackageID);
    return purchase
        && purchase->PurchaseTimestamp > TimeController::GetTimestampFromRealTime() - deltaTimeForTriggerSet;
}

} // namespace

std::string OffersControllerStarterPack::CalculateOffers(bool isNew) const
{
    // Tested before either mode, so a starter pack still in the live dictionary is not returned
    // once one has been bought.
    if (UserData::SingleParams().AlreadyBoughtStarterPackage)
        return {};
    return isNew ? OfferFamily::FirstNew(OFFER_STARTER) : OfferFamily::FirstLive(OFFER_STARTER);
}

std::string OffersControllerStarterPack::GetLiveStarterPackOfferName() const
{
    if (!UserData::SingleParams().AlreadyBoughtStarterPackage)
        OffersController::CheckAndGenerateOffers();
    return GetLiveStarterPackOfferNameFromCache();
}

void OffersControllerStarterPack::SetBuyStarterPackage(std::string_view packageName) const
{
    // The flag covers the whole group, while the move below handles just the named pack.
    // CheckAndProcessExpiredOffers expires its live siblings.
    UserData::SingleParams().AlreadyBoughtStarterPackage = true;
    OffersController::MoveOfferFromLiveToExpired(packageName);
}

void OffersControllerStarterPack::CheckAndProcessExpiredOffers() const
{
    if (UserData::SingleParams().AlreadyBoughtStarterPackage)
        std::ranges::for_each(OfferFamily::AllLive(OFFER_STARTER), OffersController::MoveOfferFromLiveToExpired);
}

std::string OffersControllerSkipAdsPack::CalculateOffers(bool isNew) const
{
    return isNew ? OfferFamily::FirstNew(OFFERS_SKIP_ADS) : OfferFamily::FirstLive(OFFERS_SKIP_ADS);
}

void OffersControllerSkipAdsPack::SetBuySkipAdsPackage() const
{
    // Unlike the starter pack, nothing moves to expired here, and CalculateOffers does not look at
    // this flag.
    UserData::SingleParams().AlreadyBoughtSkipAdsPackage = true;
}

Names OffersControllerDecorationSetPack::CalculateOffers(bool isAdditionalOffer)
{
    if (!isAdditionalOffer)
        return GetLiveDecorationPackFromCache();
    // CheckAndProcessExpiredOffers compares against this city, so it is stored only when new
    // candidates are worked out, not when the live ones are read.
    lastMapNameCalculated = CurrentCity();
    return GetLiveDecorationPackFromAdditionalOffer();
}

// Each row of the current city gives at most one name. A set off sale or just bought gives none,
// one bought longer ago gives an earlier city's set of the same event, and one never bought gives
// itself if it is worth showing.
Names OffersControllerDecorationSetPack::GetOfferNameListNew() const
{
    const OfferDictionary onSale = OffersController::GetOfferDataDictionaryByGroup(OFFER_DECORATION_SET);
    Names names;
    for (const auto* row : OffersDecorationConfig::Instance->Group_MapName.Find(CurrentCity())) {
        const auto* offer = onSale.Get(row->OfferName);
        if (!offer || WasJustBought(*offer))
            continue;
        std::string candidate;
        if (Purchases::Latest(offer->AndroidPackageID))
            candidate = GetOtherSetOfferName(CurrentCity(), row->EventName, onSale);
        else if (OffersController::Conditions().IsWorthShowing(row->OfferName))
            candidate = row->OfferName;
        // Two bought sets with the same EventName lead to the same earlier set, which must be
        // listed once.
        if (!candidate.empty() && std::ranges::count(names, candidate) == 0)
            names.push_back(std::move(candidate));
    }
    return names;
}

std::string OffersControllerDecorationSetPack::GetOtherSetOfferName(
    std::string_view currentMapName, std::string_view eventName, const OfferDictionary& offerDictionary) const
{
    for (const std::string_view city : mapList) {
        if (city == currentMapName)
            break;
        for (const auto* row : OffersDecorationConfig::Instance->Group_MapName.Find(city)) {
            if (row->EventName == eventName && CheckOfferPass(row->OfferName, offerDictionary))
                return row->OfferName;
        }
    }
    return {};
}

bool OffersControllerDecorationSetPack::CheckOfferPass(
    std::string_view offerName, const OfferDictionary& offerDictionary) const
{
    // The dictionary holds only offers on sale, so a null here means that the set cannot be sold
    // now.
    const auto* offer = offerDictionary.Get(offerName);
    return offer && !WasJustBought(*offer) && OffersController::Conditions().IsWorthShowing(offerName);
}

Names OffersControllerDecorationSetPack::GetLiveDecorationPackFromAdditionalOffer() const
{
    Names names = GetOfferNameListNew();
    // Drops sets already live or expired. The expiry check uses the unfiltered list instead, since
    // with this one it would find no live set among the candidates and remove them all.
    std::erase_if(names, std::not_fn(OffersController::IsUnseen));
    return names;
}

Names OffersControllerDecorationSetPack::GetLiveDecorationPackFromCache() const
{
    return OfferFamily::AllLive(OFFER_DECORATION_SET);
}

std::string OffersControllerDecorationSetPack::HasSellingItem(const GeneralResourceData& item) const
{
    return OffersController::FirstThatSells(GetLiveDecorationPackFromCache(), item);
}

// Does nothing while the city is the one last calculated for. The stored city starts empty in a
// new run, so the first check does the full pass; it is not updated here, so the pass repeats
// until CalculateOffers stores the new city.
void OffersControllerDecorationSetPack::CheckAndProcessExpiredOffers() const
{
    if (lastMapNameCalculated == CurrentCity())
        return;
    OffersUserData& shows = UserData::OffersUserData();
    const Names sets = OffersController::GetOfferDataDictionaryByGroup(OFFER_DECORATION_SET).Keys();
    for (const std::string& name : sets)
        shows.ExpiredOffersDictionary.Remove(name);
    const Names candidates = GetOfferNameListNew();
    for (const std::string& name : sets) {
        // A live set that is still a candidate keeps its place and its running lifetime. The
        // others leave without being marked expired.
        if (std::ranges::count(candidates, name) == 0)
            shows.LiveOffersDictionary.Remove(name);
    }
}

Names OffersControllerOutfitSetPack::CalculateOffers(bool isAdditionalOffer) const
{
    return isAdditionalOffer ? GetLiveOutfitPackFromAdditionalOffer() : GetLiveOutfitPackFromCache();
}

// Outfits depend on neither the city nor earlier purchases: a set on sale qualifies if it is
// unseen and worth showing.
Names OffersControllerOutfitSetPack::GetLiveOutfitPackFromAdditionalOffer() const
{
    Names names = OffersController::GetOfferDataDictionaryByGroup(OFFER_OUTFIT_SET).Keys();
    std::erase_if(names, [](const std::string& name) {
        return !OffersController::IsUnseen(name) || !OffersController::Conditions().IsWorthShowing(name);
    });
    return names;
}

Names OffersControllerOutfitSetPack::GetLiveOutfitPackFromCache() const
{
    return OfferFamily::AllLive(OFFER_OUTFIT_SET);
}

// Returns the name of the first live set holding the item, not a yes or no, and reads the live
// list without refreshing it.
std::string OffersControllerOutfitSetPack::HasSellingItem(const GeneralResourceData& item) const
{
    return OffersController::FirstThatSells(GetLiveOutfitPackFromCache(), item);
}

} // namespace ct
