/*
 * Tells whether a price can be paid and draws it on a button. The colour comes from CanPay at the
 * moment of the call, so a screen has to call ShowOnButton again once the player's resources have
 * changed.
 */
#include "common/resources/prices.h"

#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct::Prices {

bool CanPay(const GeneralResourceData& cost)
{
    return MainGame::UserResourceManager().CheckResourcesAvailable(cost);
}

void ShowOnButton(const GeneralResourceData& cost, Label& text)
{
    text.SetText(cost.ResourceValue);
    text.SetColor(
        MainGame::Utils().GetColor(CanPay(cost) ? ColorSupport::GreenInButtonGreen : ColorSupport::RedInButtonGreen));
}

void ShowOnButton(const GeneralResourceData& cost, Label& text, Image& icon)
{
    ShowOnButton(cost, text);
    icon.SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(cost));
}

} // namespace ct::Prices
