/*
 * Helpers for short lists of dishes, which search linearly and so keep first-come order.
 */
#include "simulation/dining/orders/menu.h"

#include <algorithm>

namespace ct {

// Names alone decide: A, B, A gives A, B. The result holds copies, so callers may change it
// freely.
std::vector<Menu> WithoutRepeats(std::span<const Menu> menus)
{
    std::vector<Menu> distinct;
    for (const Menu& menu : menus) {
        if (std::ranges::find(distinct, menu.MenuName, &Menu::MenuName) == distinct.end())
            distinct.push_back(menu);
    }
    return distinct;
}

void AddToMenuDict(MenuDict& menuDict, const Menu& menu)
{
    const auto entry = std::ranges::find(menuDict, menu.Type, &MenusOfKind::Type);
    if (entry == menuDict.end())
        menuDict.push_back({menu.Type, {menu}});
    else
        entry->Menus.push_back(menu);
}

} // namespace ct
