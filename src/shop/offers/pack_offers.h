#pragma once

#include "data/general_resource_data.h"
#include "shop/offers/offer_family.h"

namespace ct {

/// The bundle for beginners. Buying one ends them all, for good.
class OffersControllerStarterPack {
public:
    std::string CalculateOffers(bool isNew) const;
    std::string GetLiveStarterPackOfferNameFromNew() const { return CalculateOffers(true); }
    std::string GetLiveStarterPackOfferNameFromCache() const { return CalculateOffers(false); }
    /// Brings the live offers up to date first.
    std::string GetLiveStarterPackOfferName() const;
    void SetBuyStarterPackage(std::string_view packageName) const;
    void CheckAndProcessExpiredOffers() const;
};

/// Pays every video's reward without the video. It stays on show once bought.
class OffersControllerSkipAdsPack {
public:
    std::string CalculateOffers(bool isNew) const;
    std::string GetLiveSkipAdsPackOfferNameFromNew() const { return CalculateOffers(true); }
    std::string GetLiveSkipAdsPackOfferNameFromCache() const { return CalculateOffers(false); }
    void SetBuySkipAdsPackage() const;
};

/// The current city's sets of furniture. Some hours after one is bought, an earlier city's of that theme follows.
class OffersControllerDecorationSetPack {
public:
    using Names = std::vector<std::string>;

    Names CalculateOffers(bool isAdditionalOffer);
    /// The city's candidates, whether or not they have been shown.
    Names GetOfferNameListNew() const;
    std::string GetOtherSetOfferName(
        std::string_view currentMapName, std::string_view eventName, const OfferDictionary& offerDictionary) const;
    bool CheckOfferPass(std::string_view offerName, const OfferDictionary& offerDictionary) const;
    Names GetLiveDecorationPackFromAdditionalOffer() const;
    Names GetLiveDecorationPackFromCache() const;
    std::string HasSellingItem(const GeneralResourceData& item) const;
    /// In a new run or a new city, expired sets get another chance and those of other cities leave.
    void CheckAndProcessExpiredOffers() const;

private:
    std::string lastMapNameCalculated;
};

class OffersControllerOutfitSetPack {
public:
    using Names = std::vector<std::string>;

    Names CalculateOffers(bool isAdditionalOffer) const;
    Names GetLiveOutfitPackFromAdditionalOffer() const;
    Names GetLiveOutfitPackFromCache() const;
    std::string HasSellingItem(const GeneralResourceData& item) const;
};

} // namespace ct
