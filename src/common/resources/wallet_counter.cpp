#include "common/resources/wallet_counter.h"

#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(WalletCounter, Component)

void WalletCounter::OnCreated()
{
    MainGame::UserResourceManager().AddCallbackWhenDirty(this, &WalletCounter::Refresh);
    Refresh();
}

void WalletCounter::Refresh()
{
    const int64_t held = MainGame::UserResourceManager().GetResourceConsumableValue(Consumable);
    TxtAmount->SetText(MainGame::Utils().StringShortenNumber(static_cast<double>(held)));
}

} // namespace ct
