#pragma once

#include "data/enums/restaurant.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace ct {

/// One dish on the menu or in an order.
struct Menu {
    std::string MenuName;
    MENU_TYPE Type = MENU_TYPE::Unknown;
    int32_t BestSellingWeight = 0;

    Menu DeepClone() const { return *this; }
};

/// The dishes of one kind.
struct MenusOfKind {
    MENU_TYPE Type = MENU_TYPE::Unknown;
    std::vector<Menu> Menus;
};

/// Dishes by kind, the kinds in the order in which they first came up.
using MenuDict = std::vector<MenusOfKind>;

using MenuKinds = std::span<const MENU_TYPE>;

inline constexpr std::array kPizzaKinds{MENU_TYPE::Pizza};
/// What is carried to the table on the food plate.
inline constexpr std::array kMainDishKinds{
    MENU_TYPE::Salad, MENU_TYPE::Pasta, MENU_TYPE::Sandwiches, MENU_TYPE::Risotto};
inline constexpr std::array kAllKinds{MENU_TYPE::Pizza, MENU_TYPE::Salad, MENU_TYPE::Pasta, MENU_TYPE::Sandwiches,
    MENU_TYPE::Appetizers, MENU_TYPE::Beverages, MENU_TYPE::Desserts, MENU_TYPE::Risotto};

/// The first of each name.
std::vector<Menu> WithoutRepeats(std::span<const Menu> menus);
void AddToMenuDict(MenuDict& menuDict, const Menu& menu);

} // namespace ct
