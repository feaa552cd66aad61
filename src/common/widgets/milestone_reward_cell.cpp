/*
 * Fills a milestone cell with a reward's picture, amount and hint, and shows the special
 * background for resource groups other than Consumables.
 */
#include "common/widgets/milestone_reward_cell.h"

#include "common/resources/resource_hint_ui.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

REGISTER_COMPONENT(MilestoneRewardCell, Component)

void MilestoneRewardCell::ShowReward(const GeneralResourceData& reward)
{
    ImageResource->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(reward));
    TxtValue->SetText("x" + reward.ResourceValue);
    // The hint gets "1" whatever the amount, which only the label shows.
    ResourceHintUI->SetResourceName(reward.ResourceGroup, reward.ResourceName, "1");
    ObjBGSpecial->SetActive(reward.ResourceGroup != ToString(RESOURCE_GROUP::Consumables));
}

} // namespace ct
