/*
 * Fills the card that shows how near the restaurant is to its next tier. Refresh reads the current
 * tier, takes the needs from the row that follows it, and lets ShowRating draw each of the three
 * ratings. The shares that come back are averaged into the overall bar, so nothing is kept between
 * calls.
 */
#include "screens/hud/tier_card.h"

#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_tier.h"
#include "engine/base/format.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/slider.h"
#include "progression/tutorial/tutorial_manager.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(TierCard, Component)

namespace {

/// Answers the share that is met. A tier that asks for nothing has it all.
float ShowRating(RESOURCE_CONSUMABLES rating, int64_t need, Slider& bar, Label& text)
{
    const int64_t have = MainGame::UserResourceManager().GetResourceConsumableValue(rating);
    // The share stops at 1 while the text keeps the real count: 150 of 100 fills the bar and reads
    // 150/100. A surplus in one rating therefore can't make up for a lack in another.
    const float share = need > 0 ? static_cast<float>(std::min(have, need)) / static_cast<float>(need) : 1;
    bar.SetValue(share);
    text.SetText(Format("{0}/{1}", have, need));
    return share;
}

} // namespace

void TierCard::Refresh()
{
    const TierLibData& tier = *GameData::Tier().TierAchievementDataInWorldMapLimit();
    // Like the sign outside, the card keeps the name to itself until the player has given one.
    TxtRestaurantName->SetText(MainGame::UserResourceManager().GetUserResourceMain().RestaurantName);
    TxtRestaurantName->GetNode()->SetActive(
        MainGame::Tutorial().IsCompleteTutorialStep(EnumTutorialStep::OutsideConfirmName_InputField));
    TxtRestaurantLevel->SetText(std::to_string(GameData::Tier().GetLevelInTier(tier.TierType, tier.TierName)));

    const auto rows = Tier::Instance->dataArray();
    // Level is used directly as an index, so level 3 reads rows[3], the fourth row. Past the end
    // it stays on the last row, which must exist.
    const TierLibData& next = *rows[std::min(static_cast<size_t>(tier.Level), rows.size() - 1)];
    using enum RESOURCE_CONSUMABLES;
    const float sum = ShowRating(FacilityRating, next.FacilityRating, *SliderFacility, *TxtFacility)
        + ShowRating(ServiceRating, next.ServiceRating, *SliderService, *TxtService)
        + ShowRating(MenuRating, next.MenuRating, *SliderMenu, *TxtMenu);
    // Shares of 1, 0.5 and 0.25 average 0.583, shown as 58%. The cast cuts off the fraction, so
    // 99.9 still reads 99%.
    const float progress = std::clamp(sum / 3, 0.0f, 1.0f);
    SliderRestaurantPercent->SetValue(progress);
    TxtRestaurantPercent->SetText(Format("{0}%", static_cast<int32_t>(progress * 100)));
}

} // namespace ct
