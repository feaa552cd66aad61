#pragma once

#include "engine/reflect/enum.h"

namespace ct {

struct GDefine {
    static constexpr int MAX_STAR_FACILITY = 3;
};

/// Numbered in blocks by area. Saves hold these numbers, so they never change.
ENUM(FACILITY_TYPE, Unknown, OutsideStool, OutsideFloorTile, OutsideUmbrella, OutsideGatehouse, OutsideSnackBar,
    OutsideWaitingArea, HallBarCounter = 1000, HallTable1, HallCalculate, HallCondimentsTable, UnUsed1, HallWineCabinet,
    HallBeverageCabinet, UnUsed2, HallTableOrnament2, HallTableOrnament3, HallDoor, UnUsed3, HallCooler,
    HallStairsFlower, HallFloor, HallWall, KitchenChopCut = 2000, KitchenDispenserzone, KitchenSink, KitchenCooktop,
    KitchenFreezer1, KitchenFreezer2, KitchenFloor, KitchenWall, VIP1ChairTable = 3000, VIP1AirConditioner,
    VIP1RoomDecor1, VIP1RoomDecor2, VIP1Sofa, VIP1Floor, VIP1Wall, VIP2ChairTable = 4000, VIP2AirConditioner,
    VIP2RoomDecor1, VIP2RoomDecor2, VIP2Sofa, VIP2Carpet, VIP2Floor, VIP2Wall, VIP3ChairTable = 5000,
    VIP3AirConditioner, VIP3RoomDecor1, VIP3RoomDecor2, VIP3Sofa, VIP3Carpet, VIP3Floor, VIP3Wall, Total);

/// The bonuses that a facility can grant.
ENUM(FACILITY_PROPERTIES, UNKNOWN, QUEUE_TIME, CUSTOMER_INCOME, OFFLINE_COIN_INCOME, DINING_SPEED, BILL_SPEED,
    ORDER_SPEED, COOKING_SPEED, PIZZA_MAKING_SPEED, FOOD_MAKING_SPEED, WASHING_SPEED, DIRTY_LIMIT_INCREASE, Total);

ENUM(ENTITY_STATUS, Unknown, Unlocked, Locked, Total);

/// The areas of a restaurant.
ENUM(IN_VIEW, Unknown, Outside, Kitchen, Hall, VIP1, VIP2, VIP3, Total);

ENUM(DiningArea, Unknown, VIP1, VIP2, VIP3, VIP101 = 11, VIP102, VIP103, VIP201 = 21, VIP202, VIP203, VIP301 = 31,
    VIP302, VIP303, Hall = 1000, Hall1, Hall2, Hall3, Total);

ENUM(MENU_TYPE, Unknown, Pizza, Salad, Pasta, Sandwiches, Appetizers, Beverages, Desserts, Risotto, Total);

ENUM(STAFF_TYPE, Unknown, Waiter, Assembler, Cashier, Cook, Welcome, Total);

/// The bonuses that a member of staff can grant.
ENUM(STAFF_PROPERTIES, UNKNOWN, SWEEPING_FASTER, SWEEPING_SKILL, WALKING_SPEED, WALKING_SKILL, WASHING_FASTER,
    CASHIERING_FASTER, CASHIERING_SKILL, COOKING_FASTER, COOKING_SKILL, CUSTOMER_COME_FASTER, CUSTOMER_SKILL, Total);

/// The kinds of work.
ENUM(SERVES_TYPE, Unknown, TakeOrder, CleanTable, WashDishes, ServeDishes, Cashier, Welcome, CookFood, CookPizza,
    CookAppetizers, CookFood2, CookFood3, CookFood4, CookPizza2, CookAppetizers2, Total);

ENUM(TIER_TYPE, UNKNOWN, IRON, TIN, BRONZE, SILVER, GOLD, PLATINUM, EMERALD, DIAMOND, Total);

ENUM(RarityType, Gray, Green, Blue, Purple, Yellow, Red);

/// How an amount is coloured in a text.
ENUM(ColorSupport, Green, GreenInButtonGreen, Red, RedInButtonGreen);

} // namespace ct
