/*
 * Keeps one instance of each rule layer in a tuple and hands out references to them. An accessor
 * asks Get for its type, and Get makes the layer if its slot is still empty. ResetGameData empties
 * the slots, so the next call for a layer builds it afresh.
 */
#include "core/game_data.h"

#include "core/rules/game_data_customer.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "core/rules/game_data_skin_staff.h"
#include "core/rules/game_data_staff.h"
#include "core/rules/game_data_storage.h"
#include "core/rules/game_data_tier.h"
#include "engine/base/run_static.h"

#include <tuple>

namespace ct {

namespace {

template <class... Layer>
using OneOfEach = std::tuple<std::unique_ptr<Layer>...>;

RunStatic<OneOfEach<GameDataFacility, GameDataMenu, GameDataStaff, GameDataSkinStaff, GameDataTier, GameDataCustomer,
    GameDataStorage>>
    layers;

template <class Layer>
Layer& Get()
{
    // The slot is found by its type, so a layer must be listed in the tuple exactly once, or this
    // does not compile.
    auto& layer = std::get<std::unique_ptr<Layer>>(*layers);
    if (!layer)
        layer = std::make_unique<Layer>();
    // The reference is good only until ResetGameData destroys the layer, so ask again after a
    // reset.
    return *layer;
}

} // namespace

// clang-format off
GameDataFacility& GameData::Facility() { return Get<GameDataFacility>(); }
GameDataMenu& GameData::Menu() { return Get<GameDataMenu>(); }
GameDataStaff& GameData::Staff() { return Get<GameDataStaff>(); }
GameDataSkinStaff& GameData::SkinStaff() { return Get<GameDataSkinStaff>(); }
GameDataTier& GameData::Tier() { return Get<GameDataTier>(); }
GameDataCustomer& GameData::Customer() { return Get<GameDataCustomer>(); }
GameDataStorage& GameData::Storage() { return Get<GameDataStorage>(); }
// clang-format on

void GameData::ResetGameData()
{
    *layers = {};
}

} // namespace ct
