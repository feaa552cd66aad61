/*
 * Names the states and kinds that the restaurant's simulation works with. Tables, dishes, orders,
 * kitchen places and customers each have a status type of their own, and like-named states differ
 * in value between them, so a cast from one to another gives a wrong state.
 */
#pragma once

#include "engine/reflect/enum.h"

namespace ct {

ENUM(TABLE_STATUS, UNKNOWN, EMPTY, BOOKING, SITTING, ORDERING, ORDERED, DISH_UP, EATING, BILLING, BILLING_VIEW, CHARGED,
    DIRTY, CLEAN, Total);

/// The state of one ordered dish.
ENUM(ITEMS_STATUS, UNKNOWN, OREDERED, KITCHEN, COOKING, COOKED, DISH_UP, SERVED, Total);

// Coarser than ITEMS_STATUS: without COOKED and DISH_UP, SERVED is 4 here and 6 there.
ENUM(ORDER_STATUS, UNKNOWN, ORDERED, KITCHEN, COOKING, SERVED, Total);

ENUM(KITCHEN_STATUS, UNKNOWN, FREE, COOKING, DIRTY, Total);

// Shares the names from BOOKING to BILLING with TABLE_STATUS, but SITTING is 5 here and 3 there.
ENUM(CUSTOMER_STATUS, UNKNOWN, SPAWN, GOTO_RESTAURANT, WAITING, BOOKING, SITTING, ORDERING, ORDERED, EATING, BILLING,
    LEAVING, REMOVE, Total);

ENUM(VisitorStatus, Unknown, Spawn, GoToPoint, WaitingTransaction, Leaving, Remove, Total);

ENUM(VISITOR_TYPE, Unknown, Quest, WatchAds, Total);

/// The kinds of place that a character walks to.
ENUM(POINT_TYPE, Unknown, SpawnLeft, RemoveLeft, SitWaiting, StandWaiting, PortalOutsideHall, DiningChair, DiningTable,
    WorkPlace, FoodCooking, FoodCooked, PizzaCooking, TableUI, PizzaCooked, Distracted, VisitorQuest, SpawnRight,
    RemoveRight, SpawnMaster, TutorialMaster, AppetizersCooking, BeveragesCooking, ParkBenches, VisitorWatchAds,
    FoodCooking2, FoodCooking3, FoodCooking4, PizzaCooking2, AppetizersCooking2, Total);

ENUM(RestaurantNotify, Unknown, DishesReady, BowlsCleaned, CheckedHall, CheckVIP1, CheckVIP2, CheckVIP3, Total);

// With no Unknown in front, a zero value means General.
ENUM(CustomerStoryGroup, General, WaitForLong, HireCheff, HireServe, HireCashier, DevelopMore, UnlockVip);

ENUM(SpeedUpPerDiamondType, Unknown, Cooking, Washing, Total);

} // namespace ct
