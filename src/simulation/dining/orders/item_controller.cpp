/*
 * Builds the pools of dishes that can be ordered and draws from them at random, weighted by room.
 * InitMenus has to run first: it fills one list per kind, then merges those lists into a food pool
 * and a treats pool. The draws only read these pools and hand out copies, except GetMenuFromRoom,
 * which points into the list it was given. Pizza is in neither pool and is drawn through the
 * overload that takes a kind.
 */
#include "simulation/dining/orders/item_controller.h"

#include "common/g_utils.h"
#include "config/menu_tables.h"
#include "core/game_data.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "data/restaurant_records.h"
#include "platform/log.h"
#include "simulation/dining/dice.h"

namespace ct {

static constexpr std::array kAppetizerKinds{MENU_TYPE::Appetizers};
static constexpr std::array kTreatKinds{MENU_TYPE::Beverages, MENU_TYPE::Desserts};

// A dish without a table row is sent to the default case, as is a room without a column of its
// own; both use the weight stored in the dish.
static int32_t OrderWeight(const Menu& menu, IN_VIEW room)
{
    const MenuConfigsLibData* row = GameData::Menu().MenuConfigData(menu.MenuName);
    switch (row ? room : IN_VIEW::Unknown) {
    case IN_VIEW::Hall: return row->HallOrderWeight;
    case IN_VIEW::VIP1: return row->VIP1OrderWeight;
    case IN_VIEW::VIP2: return row->VIP2OrderWeight;
    case IN_VIEW::VIP3: return row->VIP3OrderWeight;
    default: return menu.BestSellingWeight;
    }
}

// Dishes are not taken out of the pool, so one may be drawn twice. An empty pool adds nothing.
static void Draw(std::span<const Menu> pool, int32_t count, IN_VIEW room, std::vector<Menu>& drawn)
{
    for (int32_t draw = 0; draw < count; ++draw) {
        if (const Menu* menu = ItemController::GetMenuFromRoom(pool, room))
            drawn.push_back(*menu);
    }
}

// The cast drops the fraction. For 2 dishes the range is 0.6 to 1.9, so 0 or 1 treat; for 5 it is
// 0.5 to 2.5, so 0 to 2.
static int32_t RollTreats(int32_t dishes)
{
    const float tenth = static_cast<float>(dishes) / 10;
    return static_cast<int32_t>(dishes <= 4 ? Roll(tenth + 0.4f, tenth + 1.7f) : Roll(tenth, tenth + 2));
}

void ItemController::InitMenus()
{
    // AddToPool reads these lists, so they must be filled before the pools.
    for (const MENU_TYPE kind : kAllKinds)
        menusByKind[static_cast<size_t>(kind)] = InitMenuOwners(kind);

    foodMenus.clear();
    AddToPool(foodMenus, kMainDishKinds);
    if (GameData::Facility().FacilityOwnerFromType(FACILITY_TYPE::KitchenCooktop))
        AddToPool(foodMenus, kAppetizerKinds);

    if (GameData::Facility().FacilityOwnerFromType(FACILITY_TYPE::HallWineCabinet)) {
        treatsMenus.clear();
        AddToPool(treatsMenus, kTreatKinds);
    }
}

std::vector<Menu> ItemController::InitMenuOwners(MENU_TYPE kind)
{
    const GameDataMenu& rules = GameData::Menu();
    // The facility is asked about only for beverages and desserts; an answer other than Unknown
    // leaves the kind empty.
    const bool lacksCabinet = std::ranges::find(kTreatKinds, kind) != kTreatKinds.end()
        && rules.MenuRequireFacilityUnlocked(kind) != FACILITY_TYPE::Unknown;
    if (!rules.CheckGroupMenuActiveInMapCurrent(kind) || lacksCabinet)
        return {};

    std::vector<Menu> menus;
    for (const MenuOwner* owner : rules.MenuOwnersByType(kind)) {
        if (const MenuConfigsLibData* row = rules.MenuConfigData(owner->FoodName))
            menus.push_back({row->MenuName, kind, row->BestSellingWeight});
        else
            Log::Error("[ItemController] The dish {} is in no table", owner->FoodName);
    }
    return menus;
}

void ItemController::AddToPool(std::vector<Menu>& pool, MenuKinds kinds) const
{
    for (const MENU_TYPE kind : kinds)
        pool.insert(pool.end(), MenusOf(kind).begin(), MenusOf(kind).end());
}

std::vector<Menu> ItemController::GetMenuListFromRoom(int32_t count, IN_VIEW fromRoom) const
{
    // A guest with a single dish gets no treat. Treats count towards the total, so 3 dishes with 1
    // treat leave 2 draws from the food pool.
    const int32_t treats = count > 1 && !treatsMenus.empty() ? RollTreats(count) : 0;
    std::vector<Menu> drawn;
    Draw(treatsMenus, treats, fromRoom, drawn);
    Draw(foodMenus, count - treats, fromRoom, drawn);
    return drawn;
}

std::vector<Menu> ItemController::GetMenuListFromRoom(MENU_TYPE kind, int32_t count, IN_VIEW fromRoom) const
{
    std::vector<Menu> drawn;
    Draw(MenusOf(kind), count, fromRoom, drawn);
    return drawn;
}

const Menu* ItemController::GetMenuFromRoom(std::span<const Menu> menus, IN_VIEW fromRoom)
{
    if (menus.empty())
        return nullptr;
    std::vector<float> weights;
    for (const Menu& menu : menus)
        weights.push_back(static_cast<float>(OrderWeight(menu, fromRoom)));
    // The pointer leads into the caller's list and is valid only as long as that list is
    // unchanged.
    return &menus[GUtils::GetIndexWithWeight(weights)];
}

} // namespace ct
