#pragma once

#include "engine/reflect/enum.h"

namespace ct {

/// What a red dot can stand for.
ENUM(UINoticeType, Unknown, HasShopCumulative, HasShopCurrency, HasProgressionQuestComplete, HasDailyQuestComplete,
    HasEventBeginnerReward, HasDevelopDishes, HasDevelopPizza, HasFullEnergy, HasFullStorage, HasBooster,
    HasUpgradeFacility_Disused, HasUpgradeMenu_Disused, HasUpgradeStaff_Disused, HasLoginReward,
    HasUpgradeFacilityOutside, HasUpgradeFacilityKitchen, HasUpgradeFacilityHall, HasUpgradeFacilityVIP1,
    HasUpgradeFacilityVIP2, HasUpgradeFacilityVIP3, HasUpgradeMenuPizza, HasUpgradeMenuSalad, HasUpgradeMenuPasta,
    HasUpgradeMenuSandwiches, HasUpgradeMenuAppetizers, HasUpgradeMenuBeverages, HasUpgradeMenuDesserts,
    HasUpgradeStaffWaiter, HasUpgradeStaffCashier, HasUpgradeStaffAssembler, HasUpgradeStaffCook,
    HasUpgradeStaffWelcome, HasUgradeStaff, HasUnlockStaffWaiter, HasUnlockStaffCashier, HasUnlockStaffAssembler,
    HasUnlockStaffCook, HasUnlockStaffWelcome, HasNewMail, HasEventLDBBeginnerRewards, HasUpgradeFacilityHall1,
    HasUpgradeFacilityHall2, HasUnlockNewLocation, HasUpgradeFacilityVIP102, HasUpgradeFacilityVIP103,
    HasUpgradeFacilityVIP202, HasUpgradeFacilityVIP203, HasUpgradeFacilityVIP302, HasUpgradeFacilityVIP303,
    HasUpgradeMenuRisotto, HasUnlockFacilityOutside, HasUnlockFacilityKitchen, HasUnlockFacilityHall1,
    HasUnlockFacilityHall2, HasUnlockFacilityVIP1, HasUnlockFacilityVIP2, HasUnlockFacilityVIP3,
    HasUnlockFacilityVIP102, HasUnlockFacilityVIP103, HasUnlockFacilityVIP202, HasUnlockFacilityVIP203,
    HasUnlockFacilityVIP302, HasUnlockFacilityVIP303, HasNewYorkStageReward, HasVeniceStageReward, HasParisStageReward,
    Total);

} // namespace ct
