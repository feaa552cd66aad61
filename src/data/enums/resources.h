#pragma once

#include "engine/reflect/enum.h"

namespace ct {

/// The first part of a resource code. It decides where a gain or a cost goes.
ENUM(RESOURCE_GROUP, Unknown, Consumables, ResourceStorage, Facility, Staff, Menu, Customer, General, SkinStaff,
    SkinFragmentStaff, Avatar, Frame, Tier, WorldMap, WorldMapUnlock, Total);

/// What is simply counted. The three ratings decide the tier.
ENUM(RESOURCE_CONSUMABLES, Unknown, Cash, Diamond, Energy, LuckyPoints, VIPPoints, TrainingBook, UnlockEntity,
    YummyCookie, Ticket, FacilityRating, ServiceRating, MenuRating, BoostStaffSkill, BoostTip, BoostCustomer,
    BoostNoDistraction, BoostCookingTime, EventLDBCurrency, Total);

ENUM(BoostType, BoostStaffSkill, BoostTip, BoostCustomer, BoostNoDistraction, BoostCookingTime);

/// Pieces of the merge board. The flavours at Max, the dish elements and the clover are counted instead.
ENUM(RESOURCE_STORAGE, Unknown, FlavorFlour01, FlavorFlour02, FlavorFlour03, FlavorFlour04, FlavorFlour05,
    FlavorFlourMax, FlavorCheese01, FlavorCheese02, FlavorCheese03, FlavorCheese04, FlavorCheese05, FlavorCheeseMax,
    FlavorOil01, FlavorOil02, FlavorOil03, FlavorOil04, FlavorOil05, FlavorOilMax, FlavorHoney01, FlavorHoney02,
    FlavorHoney03, FlavorHoney04, FlavorHoney05, FlavorHoneyMax, FlavorSalt01, FlavorSalt02, FlavorSalt03, FlavorSalt04,
    FlavorSalt05, FlavorSaltMax, DishElementNo1, DishElementNo2, DishElementNo3, FourLeafClover, DropItemNo1_01,
    DropItemNo1_Max, DropItemNo2_01, DropItemNo2_Max, DropItemNo3_01, DropItemNo3_Max, DropItemNo4_01, DropItemNo4_Max,
    DropItemNo5_01, DropItemNo5_Max, DropItemNo6_01, DropItemNo6_Max, Total);

ENUM(RESOURCE_GENERAL, Unknown, MySteriousFood, TimeSpeedUpPercent, Boosters, EventLDBFakeBannerMain, SkipAds, Total);

ENUM(COLLECT_OFFLINE_TYPE, UNKNOWN, NORMAL, ADS_X2, GEM_X2, Total);

/// Where more of a resource is to be had.
ENUM(FIND_RESOURCE_FROM, UNKNOWN, EVENT_BEGINNER, SHOP_ITEM, SHOP_PACK, EventLDBFake_Milestone, EventLDBFake_Reward,
    EventLDBBeginner_Milestone, EventLDBBeginner_Reward, Total);

ENUM(REDEEM_BY, Unknown, FourLeafClover, Ticket, Total);

ENUM(REDEEM_ITEM, Unknown, SteriousFood, YummyCookie, TrainingBook, DishElementNo1, DishElementNo2, DishElementNo3,
    Total);

} // namespace ct
