#pragma once

#include "data/enums/events.h"
#include "shop/offers/offer_family.h"

namespace ct {

/// Names the offer that sells an event's pass; "" is none. Whether it was bought is on the event's own record.
/// Screens that several events share use this class, and those of one event the names below.
class OffersControllerEventPass {
public:
    virtual OFFERS_GROUP GetOfferGroup() const { return OFFERS_GROUP::EVENT_BEGINNER_PASS; }

    /// Brings the live offers up to date first.
    std::string GetLiveOfferName() const;
    /// The offer that may go live, or else the one that is.
    std::string CalculateOffers(bool isNew) const;
    /// The group's first offer, at its full price, while its conditions hold.
    std::string GetMainPackageName() const;
    bool IsNoExpiredType(std::string_view offerName) const;
    int64_t GetRemainSeconds(std::string_view offerName) const;
    /// They do not count as expired, so the next event can sell them again.
    void ClearAllPackages() const;

protected:
    ~OffersControllerEventPass() = default;
};

class OffersControllerEventBeginnerPass final : public OffersControllerEventPass {
public:
    std::string GetLiveEventBeginnerPassOfferName() const { return GetLiveOfferName(); }
    std::string GetLiveEventBeginnerPassOfferNameFromCache() const { return CalculateOffers(false); }
    std::string GetLiveEventBeginnerPassOfferNameFromNew() const { return CalculateOffers(true); }
    std::string GetMainEventBeginnerPassPackageName() const { return GetMainPackageName(); }
    bool IsBeginnerPassNoExpiredType(std::string_view offerName) const { return IsNoExpiredType(offerName); }
    int64_t GetRemainSecondsFromBeginnerPass(std::string_view offerName) const { return GetRemainSeconds(offerName); }
    void ClearAllPackageFromEventBeginner() const { ClearAllPackages(); }
};

/// Sells the same offers as the beginner pass.
class OffersControllerEventLDBBeginnerPass final : public OffersControllerEventPass {
public:
    std::string GetLiveEventLDBBeginnerPassOfferName() const { return GetLiveOfferName(); }
    std::string GetLiveEventLDBBeginnerPassOfferNameFromCache() const { return CalculateOffers(false); }
    std::string GetLiveEventLDBBeginnerPassOfferNameFromNew() const { return CalculateOffers(true); }
    std::string GetMainEventLDBBeginnerPassPackageName() const { return GetMainPackageName(); }
    bool IsBeginnerPassNoExpiredType(std::string_view offerName) const { return IsNoExpiredType(offerName); }
    int64_t GetRemainSecondsFromBeginnerPass(std::string_view offerName) const { return GetRemainSeconds(offerName); }
    void ClearAllPackageFromEventLDBBeginner() const { ClearAllPackages(); }
};

class OffersControllerEventLDBFakePass final : public OffersControllerEventPass {
public:
    /// A remote value chooses between two prices.
    OFFERS_GROUP GetOfferGroup() const override;
    bool HasActivatedOffersEventLDBFakeFromEventNameType(EventNameType eventNameType) const;

    std::string GetLiveEventLDBFakePassOfferName() const { return GetLiveOfferName(); }
    std::string GetLiveEventLDBFakePassOfferNameFromCache() const { return CalculateOffers(false); }
    std::string GetLiveEventLDBFakePassOfferNameFromNew() const { return CalculateOffers(true); }
    std::string GetMainEventLDBFakePassPackageName() const { return GetMainPackageName(); }
    bool IsLDBFakePassNoExpiredType(std::string_view offerName) const { return IsNoExpiredType(offerName); }
    int64_t GetRemainSecondsFromLDBFakePass(std::string_view offerName) const { return GetRemainSeconds(offerName); }
    void ClearAllPackageFromEventLDBFake() const { ClearAllPackages(); }
};

} // namespace ct
