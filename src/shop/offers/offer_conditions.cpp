/*
 * Decides whether an offer may be shown to the player. Each condition row of an offer names a kind
 * and a value; Holds turns the pair into a call of one of the tests, which read the player's
 * resources, purchases, quests and beginner events. IsWorthShowing adds the question whether the
 * offer's goods would bring anything new. OffersController asks these questions while it fills and
 * clears its list of live offers. The object's own state is a cache of offers found to bring
 * nothing new.
 */
#include "shop/offers/offer_conditions.h"

#include "config/offer_tables.h"
#include "core/clock/time_controller.h"
#include "core/main_game.h"
#include "core/resources/main_game_replace_resource.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/parameter_records.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "engine/base/strings.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "framework/enum_helpers.h"
#include "progression/quests/main_game_progression_quest.h"
#include "shop/offers/offers_controller.h"
#include "shop/offers/purchases.h"

#include <algorithm>

namespace ct {

namespace {

UserResourceManager& Resources()
{
    return MainGame::UserResourceManager();
}

// Goes through the slots of each facility kind in the current scene and stops at the first for
// which `holds` is true. IsAtleastTotalFacilityUnlocked relies on this, as its callback keeps a
// running total between slots.
bool AnySlot(auto&& holds)
{
    return std::ranges::any_of(Resources().GetUserResourceByCurrentScene().FacilityOwnerSlotDict, [&](auto& kind) {
        return std::ranges::any_of(kind.second->FacilitySlots, [&](auto& slot) { return holds(*slot.second); });
    });
}

// With no owners the answer is false, even for a star level of 0.
bool AnyHasStars(const auto& owners, int32_t starLevel)
{
    return std::ranges::any_of(owners, [&](const auto& owner) { return owner.second->Star >= starLevel; });
}

} // namespace

bool OffersControllerConditions::IsOfferPassAllConditions(std::string_view offerName) const
{
    // Rows are joined by "and", and testing stops at the first that fails. An offer without
    // condition rows passes.
    return std::ranges::all_of(
        OffersTriggerConditionConfig::Instance->Group_OfferName.Find(offerName), [this](const auto* row) {
            return Holds(EnumHelpers<OfferTriggerCondition>::Convert(row->ConditionName), row->ConditionValue);
        });
}

bool OffersControllerConditions::Holds(OfferTriggerCondition condition, std::string_view value) const
{
    using Kind = OfferTriggerCondition;
    using Self = OffersControllerConditions;
    // The number's type is deduced from the test's parameter, so "600" is parsed as int64_t for
    // IsPlaygameAtleastSeconds and as int32_t for IsRestaurantAtleastLevel. Text that does not
    // parse makes the condition fail, which holds the offer back.
    const auto withNumber = [&]<class Number>(bool (Self::*test)(Number) const) {
        const std::optional<Number> number = ParseNumber<Number>(value);
        return number && (this->*test)(*number);
    };
    switch (condition) {
    case Kind::IsPlaygameAtleastSeconds: return withNumber(&Self::IsPlaygameAtleastSeconds);
    case Kind::IsRestaurantAtleastLevel: return withNumber(&Self::IsRestaurantAtleastLevel);
    case Kind::IsFinishProgressionQuestStep: return IsFinishProgressionQuestStep(value);
    case Kind::IsQuestForEventDone: return MainGame::ProgressionQuest().IsFinishQuestForEventBeginner();
    case Kind::IsOfferNameExpired: return IsOfferExpired(value);
    case Kind::IsPurchasedAnyPackage: return IsPurchasedAnyPackage();
    case Kind::IsPurchasedPackageID: return IsPurchasedPackageID(value);
    case Kind::IsPurchasedOfferName: return IsPurchasedOfferName(value);
    // Reads a stored flag instead of searching the purchase list. The row's value plays no part.
    case Kind::IsPurchasedStarterPackage: return UserData::SingleParams().AlreadyBoughtStarterPackage;
    case Kind::IsAtleastTotalStaffUnlocked: return withNumber(&Self::IsAtleastTotalStaffUnlocked);
    case Kind::IsAtleastTotalDishUnlocked: return withNumber(&Self::IsAtleastTotalDishUnlocked);
    case Kind::IsAtleastTotalFacilityUnlocked: return withNumber(&Self::IsAtleastTotalFacilityUnlocked);
    case Kind::IsAtleastStarStaff: return withNumber(&Self::IsAtleastStarStaff);
    case Kind::IsAtleastStarDish: return withNumber(&Self::IsAtleastStarDish);
    case Kind::IsAtleastStarFacility: return withNumber(&Self::IsAtleastStarFacility);
    case Kind::IsUnlockedStaffName: return IsUnlockedStaffName(value);
    case Kind::IsUnlockedDishName: return IsUnlockedDishName(value);
    case Kind::IsUnlockedFacilityName: return IsUnlockedFacilityName(value);
    case Kind::IsHasEventBeginnerLive: return IsHasEventBeginnerLive();
    case Kind::IsEventBeginnerIDExpired: return IsEventBeginnerIDExpired(value);
    case Kind::IsMileStoneEventBeginnerCompleted: return withNumber(&Self::IsMileStoneEventBeginnerCompleted);
    case Kind::IsAtleastSecondsEventBeginnerRemain: return withNumber(&Self::IsAtleastSecondsEventBeginnerRemain);
    case Kind::IsAtleastSecondsEventBeginnerFromExpired:
        return withNumber(&Self::IsAtleastSecondsEventBeginnerFromExpired);
    case Kind::IsEventBeginnerAlreadyStarted: return IsEventBeginnerAlreadyStarted();
    }
    // Reached by a kind that no case handles. As all rows must hold, one such row keeps the whole
    // offer away.
    return false;
}

bool OffersControllerConditions::IsOfferExpired(std::string_view offerName) const
{
    // Comes first so that an offer without a time limit is not called expired, even if the expired
    // list has its name.
    if (IsOfferNoExpiredType(offerName))
        return false;
    // An offer whose time has run out can still be in the live list until the next sweep, hence
    // the second test. It needs IsLive because GetRemainSeconds gives -1 for an offer that is not
    // live, and one that never started has not expired.
    return UserData::OffersUserData().ExpiredOffersDictionary.Contains(offerName)
        || (OffersController::IsLive(offerName) && OffersController::GetRemainSeconds(offerName) <= 0);
}

bool OffersControllerConditions::IsOfferNoExpiredType(std::string_view offerName) const
{
    const auto* offer = OffersController::GetOfferDataByName(offerName);
    // Any negative number of hours means no time limit. Zero does not: such an offer has no time
    // left as soon as it starts. An unknown name gives false.
    return offer && offer->LiveTimeInHours < 0;
}

bool OffersControllerConditions::IsOfferReplaceAllResource(std::string_view offerName)
{
    // Just the positive answers are cached. A negative one is worked out again on each call, since
    // the player may come to own the rest.
    if (cachedReplaceAllList.contains(offerName))
        return true;
    // A good is nothing new if it is VIP points, or if it is both of a replaceable type and owned.
    // One good of a type that cannot be replaced is therefore enough to keep the offer: an owned
    // item with VIP points adds nothing, but the same pair with such a good does.
    const auto addsNothing = [](const GeneralResourceData& good) {
        const MainGameReplaceResource& rules = MainGame::ReplaceResource();
        return good.ResourceName == ToString(RESOURCE_CONSUMABLES::VIPPoints)
            || (rules.IsResourceTypeCanReplace(good) && rules.IsResourceAlreadyOwned(good));
    };
    // Offers without reward rows must be ruled out first, as all_of is true for an empty list and
    // would count them as fully owned.
    if (!OffersRewardConfig::Instance->Group_OfferName.Contains(offerName)
        || !std::ranges::all_of(OffersController::GetResourcesList(offerName, true), addsNothing))
        return false;
    cachedReplaceAllList.emplace(offerName);
    return true;
}

bool OffersControllerConditions::IsWorthShowing(std::string_view offerName)
{
    // The goods are examined only if the conditions hold. That second test may write to the cache,
    // so this method is not const.
    return IsOfferPassAllConditions(offerName) && !IsOfferReplaceAllResource(offerName);
}

bool OffersControllerConditions::IsPlaygameAtleastSeconds(int64_t totalSeconds) const
{
    return MainGame::Utils().GetTotalSecondsPlayGame() >= totalSeconds;
}

bool OffersControllerConditions::IsRestaurantAtleastLevel(int32_t level) const
{
    // Reads the restaurant of the current scene, so the answer can differ from scene to scene.
    return Resources().GetUserResourceByCurrentScene().LevelID >= level;
}

bool OffersControllerConditions::IsFinishProgressionQuestStep(std::string_view questName) const
{
    return MainGame::ProgressionQuest().IsFinishQuestName(questName);
}

bool OffersControllerConditions::IsPurchasedAnyPackage() const
{
    // Records of purchases that did not succeed are passed over.
    return std::ranges::any_of(UserData::PurchaseUserData().PurchaseItemList, &PurchaseItemData::Succeeded);
}

bool OffersControllerConditions::IsPurchasedPackageID(std::string_view productID) const
{
    return Purchases::TimesBought(productID) > 0;
}

bool OffersControllerConditions::IsPurchasedOfferName(std::string_view productName) const
{
    // Matches the product's name, where IsPurchasedPackageID goes by its ID.
    return std::ranges::any_of(UserData::PurchaseUserData().PurchaseItemList,
        [&](const auto& purchase) { return purchase->Succeeded() && purchase->ProductName == productName; });
}

bool OffersControllerConditions::IsAtleastTotalStaffUnlocked(int32_t totalStaff) const
{
    return std::ssize(Resources().GetStaffOwners()) >= totalStaff;
}

bool OffersControllerConditions::IsAtleastTotalDishUnlocked(int32_t totalDish) const
{
    return std::ssize(Resources().GetMenuOwners()) >= totalDish;
}

bool OffersControllerConditions::IsAtleastTotalFacilityUnlocked(int32_t totalFacility) const
{
    // The total grows from slot to slot. With slots holding 2, 3 and 4 facilities and a threshold
    // of 5, it reaches 5 at the second slot and the third is not read. Without any slots the
    // answer is false even for a threshold of 0, unlike for staff and dishes.
    int64_t held = 0;
    return AnySlot(
        [&](const FacilitySlot& slot) { return (held += std::ssize(slot.SlotFacilityDict)) >= totalFacility; });
}

bool OffersControllerConditions::IsAtleastStarStaff(int32_t starLevel) const
{
    return AnyHasStars(Resources().GetStaffOwners(), starLevel);
}

bool OffersControllerConditions::IsAtleastStarDish(int32_t starLevel) const
{
    return AnyHasStars(Resources().GetMenuOwners(), starLevel);
}

bool OffersControllerConditions::IsAtleastStarFacility(int32_t starLevel) const
{
    return AnySlot([&](const FacilitySlot& slot) {
        // The map's value is the star level, its key the facility's name.
        return std::ranges::any_of(slot.SlotFacilityDict, [&](const auto& held) { return held.second >= starLevel; });
    });
}

bool OffersControllerConditions::IsUnlockedStaffName(std::string_view staffName) const
{
    return Resources().GetStaffOwners().Contains(staffName);
}

bool OffersControllerConditions::IsUnlockedDishName(std::string_view dishName) const
{
    return Resources().GetMenuOwners().Contains(dishName);
}

bool OffersControllerConditions::IsUnlockedFacilityName(std::string_view facilityName) const
{
    return AnySlot([&](const FacilitySlot& slot) { return slot.SlotFacilityDict.Contains(facilityName); });
}

bool OffersControllerConditions::IsHasEventBeginnerLive() const
{
    return EventBeginnerManager::HasEventLive() || EventLDBBeginnerManager::HasEventLive();
}

bool OffersControllerConditions::IsEventBeginnerIDExpired(std::string_view eventID) const
{
    return EventBeginnerManager::IsEventAlreadyExpired(eventID)
        || EventLDBBeginnerManager::IsEventAlreadyExpired(eventID);
}

bool OffersControllerConditions::IsMileStoneEventBeginnerCompleted(int32_t mileStoneID) const
{
    // While the pass event is live its answer is final, and the leaderboard event is not asked.
    // The other tests on these events accept a yes from either.
    if (EventBeginnerManager::HasEventLive())
        return EventBeginnerManager::LiveEvent()->IsMilestoneCompleted(mileStoneID);
    return EventLDBBeginnerManager::HasEventLive()
        && EventLDBBeginnerManager::LiveEvent()->IsMilestoneCompleted(mileStoneID);
}

bool OffersControllerConditions::IsAtleastSecondsEventBeginnerRemain(int32_t totalSeconds) const
{
    // HasEventLive guards each use of LiveEvent. Exactly `totalSeconds` left is still enough.
    return (EventBeginnerManager::HasEventLive()
               && EventBeginnerManager::LiveEvent()->GetRemainSeconds() >= totalSeconds)
        || (EventLDBBeginnerManager::HasEventLive()
            && EventLDBBeginnerManager::LiveEvent()->GetRemainSecondsToClose() >= totalSeconds);
}

bool OffersControllerConditions::IsAtleastSecondsEventBeginnerFromExpired(int32_t totalSeconds) const
{
    const int64_t passEnd = EventBeginnerManager::GetLastTimestampEventExpire();
    const int64_t leaderboardEnd = EventLDBBeginnerManager::GetLastTimestampEventExpire();
    // An end of 0 or less stands for no known end and gives -1, which fails a threshold of 0 or
    // more.
    const auto since = [](int64_t end) { return end > 0 ? TimeController::GetTimestampFromRealTime() - end : -1; };
    // The longer of the two waits counts. At time 10000, with ends at 9000 and 0, the waits are
    // 1000 and -1, so a threshold of 1000 passes and 1001 fails. If both ends are negative the
    // answer is false whatever the threshold.
    return (passEnd >= 0 || leaderboardEnd >= 0) && std::max(since(passEnd), since(leaderboardEnd)) >= totalSeconds;
}

bool OffersControllerConditions::IsEventBeginnerAlreadyStarted() const
{
    return EventBeginnerManager::IsEventBeginnerAlreadyStarted()
        || EventLDBBeginnerManager::IsEventBeginnerAlreadyStarted();
}

} // namespace ct
