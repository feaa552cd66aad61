#pragma once

#include "data/enums/resources.h"
#include "engine/ui/widgets/label.h"

namespace ct {

/// Keeps showing how much of a consumable the player holds.
class WalletCounter : public Component {
public:
    RESOURCE_CONSUMABLES Consumable = RESOURCE_CONSUMABLES::Cash;
    Ref<Label> TxtAmount;
    FIELDS(Consumable, TxtAmount)

private:
    void OnCreated() override;
    void Refresh();
};

} // namespace ct
