/*
 * Sorts the shop's offers, their triggers, prices and places of purchase into enumerations. No
 * enumerator here sets its own number, so each value comes from its position, and an insertion in
 * the middle shifts those after it.
 */
#pragma once

#include "engine/reflect/enum.h"

namespace ct {

// Total stands last and so equals the count of entries before it, 12 with UNKNOWN and UNUSED.
ENUM(OFFERS_GROUP, UNKNOWN, UNUSED, OFFER_STARTER, OFFERS, OFFERS_SKIP_ADS, EVENT_BEGINNER_PASS,
    OFFERS_BEGINNER_FULL_PACK, OFFERS_BEGINNER_FULL_PACK_CHEAPER, EVENT_LDB_FAKE_PASS, EVENT_LDB_FAKE_PASS_CHEAPER,
    OFFER_DECORATION_SET, OFFER_OUTFIT_SET, Total);

ENUM(OfferTriggerCondition, IsPlaygameAtleastSeconds, IsRestaurantAtleastLevel, IsFinishProgressionQuestStep,
    IsQuestForEventDone, IsOfferNameExpired, IsPurchasedAnyPackage, IsPurchasedPackageID, IsPurchasedOfferName,
    IsPurchasedStarterPackage, IsAtleastTotalStaffUnlocked, IsAtleastTotalDishUnlocked, IsAtleastTotalFacilityUnlocked,
    IsAtleastStarStaff, IsAtleastStarDish, IsAtleastStarFacility, IsUnlockedStaffName, IsUnlockedDishName,
    IsUnlockedFacilityName, IsHasEventBeginnerLive, IsEventBeginnerIDExpired, IsMileStoneEventBeginnerCompleted,
    IsAtleastSecondsEventBeginnerRemain, IsAtleastSecondsEventBeginnerFromExpired, IsEventBeginnerAlreadyStarted);

/// The headings of the shop's offers.
ENUM(PackGroupType, Common, Boosters, Book, Cookie, Decoration, Outfit);

ENUM(ShopItemPriceType, Unknown, WatchAds, IAP, GameResource);

// Four of these names recur in ResumeIAPType under other positions: EventPassOldBeginner is 6 here
// and 1 there, so convert by name, not by cast.
ENUM(PurchaseFrom, Unknown, ShopPack, ShopCurrency, ShopItem, PopupStarterPack, PopupOffer, EventPassOldBeginner,
    EventPassLDBBeginner, EventPassLDBFake);

/// The kinds of unfinished purchase that can be taken up again.
ENUM(ResumeIAPType, Full, EventPassOldBeginner, EventPassLDBBeginner, EventPassLDBFake, PopupStarterPack);

} // namespace ct
