/*
 * Fills the panel for a closed area and decides whether the player may clean it. Both ways of
 * showing it store the area first and end in ShowBill, which draws cost, rating and pictures from
 * that stored area and then makes the panel visible. CheckCanClean later reads the same area, so
 * it judges what was last shown. It only checks and informs; it neither spends anything nor opens
 * the area.
 */
#include "screens/store/store_clean_panel.h"

#include "common/g_utils.h"
#include "common/resources/prices.h"
#include "common/tooltips/tool_tip_view.h"
#include "config/facility_tables.h"
#include "config/tier_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/tier_texts.h"
#include "core/utils/main_game_utils.h"
#include "engine/base/numbers.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "progression/tutorial/tutorial_manager.h"

namespace ct {

REGISTER_COMPONENT(StoreCleanPanel, Component)

namespace {

std::vector<GeneralResourceData> CostsOf(const StoreArea& area)
{
    std::vector<GeneralResourceData> costs;
    for (const auto* row : area.facilityUnlock)
        costs.emplace_back(row->CostResourceGroup, row->CostResourceName, row->CostResourceValue);
    // Several purchases may ask for the same resource, so the costs are combined before they are
    // checked or added up.
    return GUtils::CombineResourceList(costs);
}

int64_t TotalCostOf(const StoreArea& area)
{
    int64_t total = 0;
    // The addition saturates, so very large prices stop at the limit instead of wrapping to a
    // negative bill, which ShowBill would present as free.
    for (const GeneralResourceData& cost : CostsOf(area))
        total = SaturatingAdd(total, cost.ValueLong());
    return total;
}

} // namespace

void StoreCleanPanel::Show(StoreArea closed)
{
    // The area has to be stored before anything else, since RequiredFacilityName and ShowBill read
    // the field. The parameter is moved from and must not be used afterwards.
    area = std::move(closed);
    const std::string required = RequiredFacilityName();
    // Without a tier the link keeps its old text, but it is hidden below because IsTierPassed is
    // then true.
    if (area.tierRequire)
        TxtLink->SetText(TierTexts::Level(area.tierRequire->TierName));
    TxtUnlockRequireFacility->SetText(Localize(required));
    ObjLevelLink->SetActive(!area.IsTierPassed());
    ObjRequirementFacility->SetActive(!required.empty());
    ObjTxtRequirement->SetActive(!area.IsTierPassed() || !required.empty());
    ShowBill(TotalCostOf(area));
}

void StoreCleanPanel::ShowForTutorial(std::vector<const FacilityLevelConfigsLibData*> gifts)
{
    // Null gifts are removed here because the loops over facilityUnlock dereference each entry.
    std::erase(gifts, nullptr);
    // Leaving tierRequire null makes the area pass its tier check.
    area = {.slotIndexClean = GameDataFacility::kFirstSlot, .facilityUnlock = std::move(gifts)};
    for (const Ref<Node>& part : {ObjLevelLink, ObjRequirementFacility, ObjTxtRequirement})
        part->SetActive(false);
    ShowBill(MainGame::Tutorial().TutorialShowing ? 0 : TotalCostOf(area));
}

void StoreCleanPanel::ShowBill(int64_t cash)
{
    Prices::ShowOnButton({RESOURCE_CONSUMABLES::Cash, cash}, *TxtCashClean);
    // Exactly one of the two groups is visible; a bill of zero uses the one without a price.
    ObjGroupCleanWithCash->SetActive(cash > 0);
    ObjGroupCleanNoCash->SetActive(cash <= 0);

    int64_t rating = 0;
    for (const auto* row : area.facilityUnlock)
        rating += GameData::Facility().GetFacilityRating(*row, area.slotIndexClean);
    TxtFacilityEarn->SetText(Format("+{0}", rating));

    // With three pictures and two facilities, the third picture's parent is hidden, frame and all.
    // Facilities beyond the number of pictures still count in the rating but get no picture.
    for (size_t index = 0; index < ImgIncluded.size(); ++index) {
        const bool isUsed = index < area.facilityUnlock.size();
        ImgIncluded[index]->GetNode()->Parent()->SetActive(isUsed);
        if (isUsed)
            ImgIncluded[index]->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(
                RESOURCE_GROUP::Facility, area.facilityUnlock[index]->FacilityName));
    }
    SetActive(true);
}

std::string StoreCleanPanel::RequiredFacilityName() const
{
    // Only the first facility's requirement counts; those of the others are not looked at.
    return area.facilityUnlock.empty() ? std::string() : area.facilityUnlock.front()->RequiredFacilityName;
}

bool StoreCleanPanel::CheckCanClean() const
{
    // The checks run from tier to facility to cost and stop at the first failure, so the player
    // gets one message at a time.
    if (!area.IsTierPassed()) {
        ToolTipView::ShowMessage("ContinueUpgradingRestaurant", {TierTexts::Level(area.tierRequire->TierName)});
        return false;
    }
    const std::string required = RequiredFacilityName();
    if (!required.empty()
        && !GameData::Facility().PassRequiredFacility(
            area.slotIndexClean, required, area.facilityUnlock.front()->RequiredFacilityStar)) {
        ToolTipView::ShowMessage("RequirementUnlocksValue", {Localize(required)});
        return false;
    }
    const std::vector<GeneralResourceData> costs = CostsOf(area);
    // Only the first resource that cannot be paid is asked for. An area without costs finds none
    // and passes.
    const auto missing = std::ranges::find_if_not(costs, Prices::CanPay);
    if (missing != costs.end())
        MainGame::View().AskForMissing(*missing);
    return missing == costs.end();
}

} // namespace ct
