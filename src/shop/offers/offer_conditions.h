#pragma once

#include "data/enums/shop.h"

#include <set>
#include <string>

namespace ct {

/// Tests the conditions that the tables attach to offers. Each test below is named after its kind of condition.
class OffersControllerConditions {
public:
    bool IsOfferPassAllConditions(std::string_view offerName) const;
    bool IsOfferExpired(std::string_view offerName) const;
    bool IsOfferNoExpiredType(std::string_view offerName) const;
    /// Whether the player owns all that it holds, VIP points aside. Once true, it stays so for the run.
    bool IsOfferReplaceAllResource(std::string_view offerName);
    /// Its conditions hold, and it has something new for the player.
    bool IsWorthShowing(std::string_view offerName);

    bool IsPlaygameAtleastSeconds(int64_t totalSeconds) const;
    bool IsRestaurantAtleastLevel(int32_t level) const;
    bool IsFinishProgressionQuestStep(std::string_view questName) const;

    bool IsPurchasedAnyPackage() const;
    bool IsPurchasedPackageID(std::string_view productID) const;
    bool IsPurchasedOfferName(std::string_view productName) const;

    bool IsAtleastTotalStaffUnlocked(int32_t totalStaff) const;
    bool IsAtleastTotalDishUnlocked(int32_t totalDish) const;
    bool IsAtleastTotalFacilityUnlocked(int32_t totalFacility) const;
    bool IsAtleastStarStaff(int32_t starLevel) const;
    bool IsAtleastStarDish(int32_t starLevel) const;
    bool IsAtleastStarFacility(int32_t starLevel) const;
    bool IsUnlockedStaffName(std::string_view staffName) const;
    bool IsUnlockedDishName(std::string_view dishName) const;
    bool IsUnlockedFacilityName(std::string_view facilityName) const;

    // Either of the two events for beginners will do.
    bool IsHasEventBeginnerLive() const;
    bool IsEventBeginnerIDExpired(std::string_view eventID) const;
    bool IsMileStoneEventBeginnerCompleted(int32_t mileStoneID) const;
    bool IsAtleastSecondsEventBeginnerRemain(int32_t totalSeconds) const;
    bool IsAtleastSecondsEventBeginnerFromExpired(int32_t totalSeconds) const;
    bool IsEventBeginnerAlreadyStarted() const;

private:
    bool Holds(OfferTriggerCondition condition, std::string_view value) const;

    std::set<std::string, std::less<>> cachedReplaceAllList;
};

} // namespace ct
