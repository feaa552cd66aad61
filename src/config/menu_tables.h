#pragma once

#include "config/table/config_table.h"

namespace ct {

/// The dishes. A name begins with its kind.
struct MenuConfigsLibData {
    std::string MenuName;
    std::string Description;
    std::string MenuType;
    int32_t BestSellingWeight = 0;
    int32_t ConvertFourLeafClover = 0; // given when it is developed a second time
    std::string RarityType;
    int32_t DevelopWeight = 0;
    int32_t HallOrderWeight = 0;
    int32_t VIP1OrderWeight = 0;
    int32_t VIP2OrderWeight = 0;
    int32_t VIP3OrderWeight = 0;
    FIELDS(MenuName, Description, MenuType, BestSellingWeight, ConvertFourLeafClover, RarityType, DevelopWeight,
        HallOrderWeight, VIP1OrderWeight, VIP2OrderWeight, VIP3OrderWeight)
};

struct MenuConfigs final : ConfigTable<MenuConfigs, MenuConfigsLibData> {
    Index<&Row::MenuName> Index_MenuName{this};
    Group<&Row::MenuType> Group_MenuType{this};
};

/// A dish at a star. The tier and the cost group are those of leaving the star.
struct MenuLevelConfigsLibData {
    std::string Dummy;
    std::string MenuName;
    int32_t Star = 0;
    std::string MenuType;
    int32_t UpgradeRequiredGroupID = 0;
    int32_t MenuRating = 0;
    std::string RequiredTier;
    std::string ResourceGroup;
    std::string ResourceName;
    int32_t ResourceValueCost = 0;
    int32_t ResourceValuePrice = 0;
    float CookTime = 0;
    FIELDS(Dummy, MenuName, Star, MenuType, UpgradeRequiredGroupID, MenuRating, RequiredTier, ResourceGroup,
        ResourceName, ResourceValueCost, ResourceValuePrice, CookTime)
};

struct MenuLevelConfigs final : ConfigTable<MenuLevelConfigs, MenuLevelConfigsLibData> {
    Group<&Row::MenuName> Group_MenuName{this};
    Group<&Row::MenuType> Group_MenuType{this};
};

/// What a dish upgrade costs, by kind and cost group.
struct MenuUpgradeRequiredConfigsLibData {
    int32_t Dummy = 0;
    std::string MenuType;
    int32_t ResourceRequiredGroup = 0;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(Dummy, MenuType, ResourceRequiredGroup, ResourceGroup, ResourceName, ResourceValue)
};

struct MenuUpgradeRequiredConfigs final : ConfigTable<MenuUpgradeRequiredConfigs, MenuUpgradeRequiredConfigsLibData> {
    Group<&Row::MenuType> Group_MenuType{this};
    Group<&Row::ResourceRequiredGroup> Group_ResourceRequiredGroup{this};
};

/// The sizes of a restaurant's first orders.
struct OrderConfigLibData {
    std::string OrderNumber;
    int32_t NumOfCustomer = 0;
    int32_t NumberOfDishes = 0;
    FIELDS(OrderNumber, NumOfCustomer, NumberOfDishes)
};

struct OrderConfig final : ConfigTable<OrderConfig, OrderConfigLibData> {
    Index<&Row::OrderNumber> Index_OrderNumber{this};
};

} // namespace ct
