#pragma once

#include "engine/base/object.h"
#include "simulation/dining/orders/menu.h"

namespace ct {

/// The dishes that can be ordered in this restaurant, and the guests' choice among them.
class ItemController : public Object {
public:
    void InitMenus();
    const std::vector<Menu>& MenusOf(MENU_TYPE kind) const { return menusByKind[static_cast<size_t>(kind)]; }

    /// One guest's dishes: perhaps a treat or two, and mains for the rest.
    std::vector<Menu> GetMenuListFromRoom(int32_t count, IN_VIEW fromRoom) const;
    std::vector<Menu> GetMenuListFromRoom(MENU_TYPE kind, int32_t count, IN_VIEW fromRoom) const;
    /// Each room has its own favourites. Null for an empty list.
    static const Menu* GetMenuFromRoom(std::span<const Menu> menus, IN_VIEW fromRoom);

private:
    static std::vector<Menu> InitMenuOwners(MENU_TYPE kind);
    void AddToPool(std::vector<Menu>& pool, MenuKinds kinds) const;

    std::array<std::vector<Menu>, static_cast<size_t>(MENU_TYPE::Total) + 1> menusByKind;
    std::vector<Menu> foodMenus;
    std::vector<Menu> treatsMenus;
};

} // namespace ct
