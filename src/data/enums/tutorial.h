#pragma once

#include "engine/reflect/enum.h"

namespace ct {

/// Saves and tables hold the names, and the order counts: the main tutorial comes first, then the short ones.
ENUM(EnumTutorialStep, Unknown, OutsideMaster_Dialog, OutsideStore_Click, OutsideUnlock_Click, OutsideNavigation_Click,
    OutsideHall_Click, HallMaster_Dialog, HallStore_Click, HallUnlock_Click, HallMasterClean_Dialog,
    KitchenMaster_Dialog, KitchenStore_Click, KitchenUnlock_Click, KitchenBuyCookTopMaster_Dialog,
    KitchenBuyCookTopStore_Click, KitchenBuyCookTopUnlock_Click, KitchenMasterEnd_Dialog, KitchenCollectNewDish_Click,
    KitchenMasterGiveName_Dialog, OutsideConfirmName_InputField, OutsideMasterConfirmName_Dialog, HallMasterBook_Dialog,
    HallGuideBook_Click, HallMasterBookEnd_Dialog, HallQuest_Click, HallClaimQuest_Click,
    OutsideMasterCongratulation_Dialog, KitchenWashDishes_Dialog, KitchenWashDishes_Click, HallCashierLazy_Dialog,
    HallCashierLazy_Click, HallCashierLazyEnd_Dialog, UnlockEventQuestBeginer_Dialog, UnlockEventQuestBeginer_Click,
    UnlockEventLDBFake_Dialog, UnlockEventLDBFake_Click, UnlockEventLDBBeginner_Dialog, UnlockEventLDBBeginner_Click,
    CleanVIP1_Dialog, CleanVIP1_Click, CleanVIP2_Dialog, CleanVIP2_Click, CleanVIP3_Dialog, CleanVIP3_Click,
    ReachWorldMap_Dialog1, ReachWorldMap_Dialog2, ReachWorldMap_Click, ReachWorldMap_Full_Map_Click,
    ReachWorldMap_Dialog3, ReachWorldMap_Map_View_Click, ReachWorldMap_Dialog4, ReachWorldMap_Conditions_Click,
    ReachWorldMap_Dialog5, ReachWorldMap_Dialog6, ReachWorldMap_NextStage_Click, TakeOrder_Click, ServePizza_Click,
    ServeDishes_Click, Bill_Click, CleanTable_Click, CalculatorQuestBlank_Click, CalculatorStore_Click,
    CalculatorUnlockHallTab_Click, CalculatorUnlock_Click, UnlockStaff_Dialog, UnlockStaffStore_Click,
    UnlockStaffWaiterTab_Click, UnlockStaffMileTab_Click, UnlockStaffRecruit_Click, ClaimCatReward_Click,
    ClaimCatRewardClaimable_Click, ClaimCatRewardInfo_Click, ClaimCatRewardClaim_Click, CreateNewDish_Click,
    CreateNewDishElementInfo_Click, CreateNewDishDevelop_Click, UpgradeRestaurant_Click,
    UpgradeRestaurantRatingInfo_Click, ServeVisitor_Click, ServeVisitorBlankVisitorInfo_Click, ServeVisitorGo_Click,
    ServeVisitorBlankStorageInfo_Click, ServeVisitorFlour_Click, ServeVisitorFlourMore_Click, ServeVisitorCheese_Click,
    ServeVisitorCheeseMore_Click, ServeVisitorGraft_Drag, ServeVisitorBack_Click, ServeVisitorClaim_Click, total);

/// What can start a short tutorial.
ENUM(EnumCondition, Unknown, TutorialStep, WashDishes, CashierLazy, EventQuestBeginner, EventLDBFake, EventLDBBeginner,
    CleanVIP1, CleanVIP2, CleanVIP3, ReachWorldMap, TakeOrder, ServePizza, ServeDishes, Bill, CleanTable,
    UnlockCalculator, UnlockStaff, ClaimCatReward, CreateNewDish, UpgradeRestaurant, ServeVisitor, Total);

} // namespace ct
