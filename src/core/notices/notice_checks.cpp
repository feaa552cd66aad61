/*
 * Builds the two lists that tie each notice type to a function telling whether that notice is due.
 * Nothing is evaluated while a list is built: the helpers return closures, which look at the
 * game's state each time they are run. The overloads of Upgrade and Unlock pick the rule from the
 * argument's type, so a room, a dish type and a staff role read alike in the tables. Checks that
 * need a controller or a live event answer false while there is none.
 */
#include "core/notices/notice_checks.h"

#include "config/shop_tables.h"
#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "core/rules/game_data_staff.h"
#include "core/rules/game_data_storage.h"
#include "core/utils/main_game_utils.h"
#include "data/shop_records.h"
#include "data/user_data.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "framework/enum_helpers.h"
#include "online/mail/user_email_controller.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/quests/main_game_login_quest.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/world_map/world_map_controller.h"
#include "shop/store/shop_cumulative_controller.h"
#include "shop/store/shop_currency_item_free.h"

#include <algorithm>

namespace ct {

namespace {

using Check = std::function<bool()>;

// The first slot of each of a room's areas.
constexpr int32_t kArea1 = 10101;
// Areas lie 100 apart. The room checks below use kArea1 by default, so a table row without an area
// means the room's first one.
constexpr int32_t kArea2 = 10201;
constexpr int32_t kArea3 = 10301;

// Tells whether a level that was already collected can be collected once more. It needs a config
// row with DailyReset at 1 and a recorded claim, and the target time worked out from that claim
// must have been reached.
bool IsDailyRewardDueAgain(int32_t level)
{
    // Seven hours in seconds, 25200, handed over as the target within the day.
    constexpr int64_t kResetSecond = 7 * 3600;
    const auto* row = ShopCumulativeConfig::Instance->Index_Level.Find(level);
    const MaskedList<int64_t>& claims = UserData::ShopData().CumulativeClaimTimestampList;
    // The order of the tests matters, because the row may be null and the claim list may be
    // shorter than the table. Levels count from 1 and the list from 0: with three claims, level 3
    // reads entry 2 and level 4 stops at the size test.
    return row && row->DailyReset == 1 && level <= std::ssize(claims)
        && MainGame::Utils().GetLocalDateTimeToNextTarget(claims[level - 1].Get(), kResetSecond)
        <= TimeController::GetLocalDateTimeFromRealTimeNow();
}

bool CheckHasShopClaim()
{
    using Status = ShopCumulativeController::Level_Status;
    // Relies on the levels being numbered from 1 without gaps, as the row count serves as the last
    // level.
    for (int32_t level = 1; level <= std::ssize(ShopCumulativeConfig::Instance->dataArray()); ++level) {
        const Status status = ShopCumulativeController::GetStatus(level);
        // The daily reset is only looked at for a collected level. One that is done but not
        // collected is due at once, and the first hit ends the search.
        if (status == Status::Done_But_Not_Collected || (status == Status::Collected && IsDailyRewardDueAgain(level)))
            return true;
    }
    return false;
}

bool CheckHasShopCurrencyClaim()
{
    // One of the two is enough, and the countdown with ads is asked only when there is nothing
    // free to earn.
    return ShopCurrencyItemFree::IsCanFreeEarn() || ShopCurrencyItemFree::CheckCountDownAndWatchAds();
}

template <class Manager>
bool HasEventRewards()
{
    // Between events LiveEvent gives nothing, so it is tested before the rewards are asked for. A
    // manager used here needs a static LiveEvent.
    return Manager::LiveEvent() && Manager::LiveEvent()->HasRewardsToClaim();
}

bool HoldsBooster()
{
    // The enum member's name serves as the resource name, so each BoostType must be spelled like
    // the consumable it stands for. A single booster of any type is enough.
    return std::ranges::any_of(EnumHelpers<BoostType>::GetValues(), [](BoostType boost) {
        return MainGame::UserResourceManager().GetResourceConsumableValue(ToString(boost)) > 0;
    });
}

bool CheckHasNewMail()
{
    // The mail controller may not exist when the check runs, and then there is no notice.
    return UserEmailController::Instance && UserEmailController::Instance->CheckHasNewMail();
}

Check Upgrade(IN_VIEW room, int32_t area = kArea1)
{
    // Captured by value, since the parameters are gone by the time the check is run.
    return [=] { return GameData::Facility().CheckHasUpgradeFacilityInView(room, area); };
}

Check Unlock(IN_VIEW room, int32_t area = kArea1)
{
    return [=] { return GameData::Facility().CheckHasUnlockFacilityInView(room, area); };
}

Check Upgrade(MENU_TYPE type)
{
    return [=] { return GameData::Menu().CheckHasFoodUpgradeWithType(type); };
}

Check Unlock(STAFF_TYPE role)
{
    return [=] { return GameData::Staff().CheckHasStaffUnlockWithStaffType(role); };
}

/// Hiring comes before training: the dot for an upgrade waits while any of the roles can be hired.
Check Upgrade(std::vector<STAFF_TYPE> roles)
{
    return [roles] {
        // Fetched when the check runs and not when it is built, so building a list does not touch
        // the staff data.
        const GameDataStaff& staff = GameData::Staff();
        const auto canHire = [&](STAFF_TYPE role) { return staff.CheckHasStaffUnlockWithStaffType(role); };
        const auto canTrain = [&](STAFF_TYPE role) { return staff.CheckHasStaffUpgradeWithStaffType(role); };
        // If Cook can be hired and Waiter can be trained, a check over both roles says no, while
        // the check for Waiter alone says yes. With no roles at all the answer is no.
        return std::ranges::none_of(roles, canHire) && std::ranges::any_of(roles, canTrain);
    };
}

Check Upgrade(STAFF_TYPE role)
{
    // The vector selects the overload above, so this does not call itself. A single role is held
    // back only by its own hiring.
    return Upgrade(std::vector{role});
}

NoticeCheck StageReward(UINoticeType type, WorldMapRegionName region)
{
    // The region is looked up by its enum name, so renaming a member changes the lookup. Only
    // these entries set the third member of NoticeCheck; all others leave it at its default.
    return {type, [=] { return WorldMapController::HasNotifyRegionReward(ToString(region)); }, true};
}

} // namespace

// Several of these answers can change just because time passes, with no resource being spent or
// earned; the daily shop reward is one. A new check of that kind belongs here.
NoticePass MakeIntervalPass()
{
    using enum UINoticeType;
    // A plain function can stand in the table as it is, while a call on a rule object is wrapped
    // in a lambda, so that the object is looked up at each run.
    return {
        {
            {HasShopCumulative, CheckHasShopClaim},
            {HasShopCurrency, CheckHasShopCurrencyClaim},
            {HasProgressionQuestComplete, [] { return MainGame::ProgressionQuest().CheckCurrentQuestCompleted(); }},
            {HasDailyQuestComplete, [] { return MainGame::DailyQuest().HasQuestOrRewardsClaimable(); }},
            {HasEventBeginnerReward, HasEventRewards<EventBeginnerManager>},
            {HasDevelopDishes, [] { return MainGame::Utils().CheckHasNotifyDevelopDishes(); }},
            {HasDevelopPizza, [] { return MainGame::Utils().CheckHasNotifyDevelopPizza(); }},
            {HasFullEnergy, [] { return GameData::Storage().CheckNoticeFullEnergy(); }},
            {HasFullStorage, [] { return GameData::Storage().InventoryIsFull(); }},
            {HasBooster, HoldsBooster},
        },
        {
            {HasLoginReward, [] { return MainGame::LoginQuest().CheckHaveCollectDayReward(); }},
            {HasNewMail, CheckHasNewMail},
            {HasEventLDBBeginnerRewards, HasEventRewards<EventLDBBeginnerManager>},
            {HasUnlockNewLocation, [] { return WorldMapController::CheckHasUnlockNewLocation(false); }},
        },
    };
}

// Room, Dish and Role are short names for the enums, and they decide which overload of Upgrade or
// Unlock a row gets. A row with the wrong enum may still compile and then watch something else.
NoticePass MakeResourceChangePass()
{
    using enum UINoticeType;
    using Room = IN_VIEW;
    using Dish = MENU_TYPE;
    using Role = STAFF_TYPE;
    // In the VIP types the last two digits are the area: HasUpgradeFacilityVIP102 is VIP1 in
    // kArea2, not a room 102. The second hall area can only be reported for unlocking while
    // HallGroupActive holds, so that row builds its check and runs it on the spot. HasUgradeStaff
    // covers all five roles together, so one possible hire anywhere silences it, even while the
    // notice of a single role is on.
    return {
        {
            {HasUpgradeFacilityHall1, Upgrade(Room::Hall)},
            {HasUpgradeFacilityHall2, Upgrade(Room::Hall, kArea2)},
            {HasUpgradeFacilityOutside, Upgrade(Room::Outside)},
            {HasUpgradeFacilityKitchen, Upgrade(Room::Kitchen)},
            {HasUpgradeFacilityHall, Upgrade(Room::Hall)},
            {HasUpgradeFacilityVIP1, Upgrade(Room::VIP1)},
            {HasUpgradeFacilityVIP2, Upgrade(Room::VIP2)},
            {HasUpgradeFacilityVIP3, Upgrade(Room::VIP3)},
        },
        {
            {HasUpgradeFacilityVIP102, Upgrade(Room::VIP1, kArea2)},
            {HasUpgradeFacilityVIP202, Upgrade(Room::VIP2, kArea2)},
            {HasUpgradeFacilityVIP302, Upgrade(Room::VIP3, kArea2)},
        },
        {
            {HasUpgradeFacilityVIP103, Upgrade(Room::VIP1, kArea3)},
            {HasUpgradeFacilityVIP203, Upgrade(Room::VIP2, kArea3)},
            {HasUpgradeFacilityVIP303, Upgrade(Room::VIP3, kArea3)},
        },
        {
            {HasUnlockFacilityOutside, Unlock(Room::Outside)},
            {HasUnlockFacilityKitchen, Unlock(Room::Kitchen)},
            {HasUnlockFacilityHall1, Unlock(Room::Hall)},
            {HasUnlockFacilityHall2,
                [] { return GameData::Facility().HallGroupActive() && Unlock(Room::Hall, kArea2)(); }},
            {HasUnlockFacilityVIP1, Unlock(Room::VIP1)},
            {HasUnlockFacilityVIP2, Unlock(Room::VIP2)},
            {HasUnlockFacilityVIP3, Unlock(Room::VIP3)},
        },
        {
            {HasUnlockFacilityVIP102, Unlock(Room::VIP1, kArea2)},
            {HasUnlockFacilityVIP202, Unlock(Room::VIP2, kArea2)},
            {HasUnlockFacilityVIP302, Unlock(Room::VIP3, kArea2)},
        },
        {
            {HasUnlockFacilityVIP103, Unlock(Room::VIP1, kArea3)},
            {HasUnlockFacilityVIP203, Unlock(Room::VIP2, kArea3)},
            {HasUnlockFacilityVIP303, Unlock(Room::VIP3, kArea3)},
        },
        {
            {HasUpgradeMenuPizza, Upgrade(Dish::Pizza)},
            {HasUpgradeMenuSalad, Upgrade(Dish::Salad)},
            {HasUpgradeMenuPasta, Upgrade(Dish::Pasta)},
            {HasUpgradeMenuSandwiches, Upgrade(Dish::Sandwiches)},
            {HasUpgradeMenuAppetizers, Upgrade(Dish::Appetizers)},
            {HasUpgradeMenuBeverages, Upgrade(Dish::Beverages)},
            {HasUpgradeMenuDesserts, Upgrade(Dish::Desserts)},
            {HasUpgradeMenuRisotto, Upgrade(Dish::Risotto)},
        },
        {
            {HasUnlockStaffWaiter, Unlock(Role::Waiter)},
            {HasUnlockStaffCashier, Unlock(Role::Cashier)},
            {HasUnlockStaffAssembler, Unlock(Role::Assembler)},
            {HasUnlockStaffCook, Unlock(Role::Cook)},
            {HasUnlockStaffWelcome, Unlock(Role::Welcome)},
        },
        {
            {HasUpgradeStaffWaiter, Upgrade(Role::Waiter)},
            {HasUpgradeStaffCashier, Upgrade(Role::Cashier)},
            {HasUpgradeStaffAssembler, Upgrade(Role::Assembler)},
            {HasUpgradeStaffCook, Upgrade(Role::Cook)},
            {HasUpgradeStaffWelcome, Upgrade(Role::Welcome)},
            {HasUgradeStaff, Upgrade({Role::Waiter, Role::Cashier, Role::Assembler, Role::Cook, Role::Welcome})},
        },
        {
            StageReward(HasNewYorkStageReward, WorldMapRegionName::NewYork),
            StageReward(HasVeniceStageReward, WorldMapRegionName::Venice),
            StageReward(HasParisStageReward, WorldMapRegionName::Paris),
        },
    };
}

} // namespace ct
