#pragma once

#include "data/enums/resources.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

/// Keeps showing how much of a consumable the player holds. Cash stands for the event's currency on the event map,
/// since that is what things are bought with there.
class WalletCounter : public Component {
public:
    RESOURCE_CONSUMABLES Consumable = RESOURCE_CONSUMABLES::Cash;
    Ref<Label> TxtAmount;
    OptionalRef<Image> ImgIcon;
    FIELDS(Consumable, TxtAmount, ImgIcon)

    /// What the counter shows on the map that is loaded now.
    RESOURCE_CONSUMABLES Shown() const;

private:
    void OnCreated() override;
    void Refresh();
};

} // namespace ct
