/*
 * Shows how much of a consumable is held and follows its changes. OnCreated registers Refresh with
 * the resource manager and also calls it once, so that the label is right before anything changes.
 */
#include "common/resources/wallet_counter.h"

#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {

REGISTER_COMPONENT(WalletCounter, Component)

void WalletCounter::OnCreated()
{
    MainGame::UserResourceManager().AddCallbackWhenDirty(this, &WalletCounter::Refresh);
    Refresh();
}

RESOURCE_CONSUMABLES WalletCounter::Shown() const
{
    const bool isEventMap = WorldMapController::WorldMapTypeCurrent() == WorldMapType::EventLDBFake;
    // Only Cash is swapped; other consumables stay themselves on every map.
    return Consumable == RESOURCE_CONSUMABLES::Cash && isEventMap ? RESOURCE_CONSUMABLES::EventLDBCurrency : Consumable;
}

void WalletCounter::Refresh()
{
    const RESOURCE_CONSUMABLES shown = Shown();
    const int64_t held = MainGame::UserResourceManager().GetResourceConsumableValue(shown);
    TxtAmount->SetText(MainGame::Utils().StringShortenNumber(static_cast<double>(held)));
    // Set on each refresh along with the amount, since Shown depends on the map.
    if (ImgIcon)
        ImgIcon->SetSprite(fmt::format("resource/{}", shown));
}

} // namespace ct
