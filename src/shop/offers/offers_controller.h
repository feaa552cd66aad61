#pragma once

#include "data/enums/shop.h"
#include "data/general_resource_data.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "shop/offers/offer_conditions.h"
#include "shop/offers/pack_offers.h"
#include "shop/offers/pass_offers.h"

namespace ct {

/// Decides which offers are on show. An offer goes live when its conditions hold and expires after its lifetime;
/// once expired it never returns, decoration sets excepted. Lists are in table order, and "" is no offer.
class OffersController : public Component, public SingleInstance<OffersController> {
public:
    using Offer = OffersInfoConfigLibData;
    using Names = std::vector<std::string>;
    using Resources = std::vector<GeneralResourceData>;

    static OffersControllerConditions& Conditions();
    static ct::OffersControllerStarterPack& OffersControllerStarterPack();
    static ct::OffersControllerSkipAdsPack& OffersControllerSkipAdsPack();
    static ct::OffersControllerDecorationSetPack& OffersControllerDecorationSetPack();
    static ct::OffersControllerOutfitSetPack& OffersControllerOutfitSetPack();
    static ct::OffersControllerEventBeginnerPass& OffersControllerEventBeginnerPass();
    static ct::OffersControllerEventLDBBeginnerPass& OffersControllerEventLDBBeginnerPass();
    static ct::OffersControllerEventLDBFakePass& OffersControllerEventLDBFakePass();

    static void CheckAndGenerateOffers();
    static void CheckAndProcessExpiredOffers();
    /// Those that may go live now.
    static Names GetFullListLiveOffersFromNew();
    static void MoveOfferFromLiveToExpired(std::string_view offerName);

    /// These three bring the live offers up to date first, and leave the passes out.
    static Names GetAllLiveOffersForShop();
    static std::string GetOfferNameForPopup();
    static std::string GetSellingItemFromOfferName(const GeneralResourceData& item);

    static bool IsLive(std::string_view offerName);
    /// Neither live nor expired.
    static bool IsUnseen(std::string_view offerName);
    /// -1 unless it is live, and meaningless if it never expires.
    static int64_t GetRemainSeconds(std::string_view offerName);

    /// Null for a name that the table lacks.
    static const Offer* GetOfferDataByName(std::string_view offerName);
    /// These two give only what is on sale.
    static std::vector<const Offer*> GetOfferDataListByGroup(OFFERS_GROUP group);
    static OfferDictionary GetOfferDataDictionaryByGroup(OFFERS_GROUP group);

    /// With `isRemoveDuplicate`, a set adds nothing that is in the list already.
    static Resources GetResourcesList(std::string_view offerName, bool isRemoveDuplicate);
    static Resources GetListReplacedResources(std::string_view offerName, bool isCheckClaimed);
    /// The first of those offers that holds any amount of the item.
    static std::string FirstThatSells(const Names& offerNames, const GeneralResourceData& item);

private:
    void OnCreated() override { BecomeInstance(); }
    void OnStart() override;

    static void ProcessCheckRemoveOffer();
    static void ProcessOffersExpiredTime();
    static void ProcessOffersReplacedAll();
};

} // namespace ct
