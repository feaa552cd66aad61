/*
 * Fills a row of slots with copies of sample stars, each sample found by its status name. Setting
 * a slot destroys what it held and clones the new sample into it, so later calls paint over
 * earlier ones: unlit stars first, then lit ones, then the one that blinks. A slot is active only
 * while it holds a copy.
 */
#include "common/stars/tier_star_controller.h"

#include "common/g_utils_scene.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"

namespace ct {

REGISTER_COMPONENT(TierStarController, Component)

constexpr int32_t kStarsInPass = 5;

void TierStarController::OnCreated()
{
    for (const TierStarData& sample : TierStarDataList)
        sample.ObjStar->SetActive(false);
    // The row may have been set while it was still hidden.
    for (const Ref<Node>& slot : StarTransformList)
        slot->SetActive(!slot->Children().empty());
}

void TierStarController::SetStarForTier(int32_t currentStar, int32_t totalStar)
{
    const bool isSecondPass = currentStar > kStarsInPass;
    // For star 7 of 8, lit is 2: slots 0 to 2 get StarOff, 0 and 1 then get Star2On, and slot 1
    // ends with Star2Blink.
    const int32_t lit = isSecondPass ? currentStar - kStarsInPass : currentStar;
    ClearAllCache();
    SetStarStatusTotal("StarOff", isSecondPass ? totalStar - kStarsInPass : kStarsInPass);
    SetStarStatusTotal(isSecondPass ? "Star2On" : "Star1On", lit);
    SetStarStatusIndex(isSecondPass ? "Star2Blink" : "Star1Blink", lit - 1);
    Arrange();
}

void TierStarController::SetStarForTierMax()
{
    ClearAllCache();
    SetStarStatusTotal("StarMaxOn", 1);
    Arrange();
}

void TierStarController::SetStarForMenu(int32_t currentStar)
{
    // StarOff replaces the content of every slot, so nothing needs clearing first.
    SetStarStatusTotal("StarOff", Count());
    SetStarStatusTotal("StarOn", currentStar);
    if (currentStar == Count())
        SetStarStatusIndex("StarOrange", currentStar - 1);
}

void TierStarController::SetStarStatusTotal(std::string_view starStatus, int32_t total)
{
    for (int32_t index = 0; index < std::min(total, Count()); ++index)
        SetStarStatusIndex(starStatus, index);
}

void TierStarController::SetStarStatusIndex(std::string_view starStatus, int32_t index)
{
    // Only the upper end is clamped. A negative index, or a row without slots, ends in the
    // warning.
    index = std::min(index, Count() - 1);
    if (index < 0) {
        Log::Warning("[TierStarController] {} has no slot {}", Path(), index);
        return;
    }
    ClearStarAtIndex(index);
    CloneObjectAtIndex(starStatus, index);
}

void TierStarController::ClearAllCache()
{
    for (int32_t index = 0; index < Count(); ++index)
        ClearStarAtIndex(index);
}

void TierStarController::ClearStarAtIndex(int32_t index)
{
    Node& slot = Slot(index);
    // The loop relies on each child leaving the list at once, so a deferred destroy would never
    // let it end.
    while (!slot.Children().empty())
        slot.Children().back()->DestroyImmediately();
    slot.SetActive(false);
}

void TierStarController::CloneObjectAtIndex(std::string_view starStatus, int32_t index)
{
    const Ref<Node> sample = GetStarWithStatus(starStatus);
    // With an unknown status, a slot cleared by SetStarStatusIndex stays empty and hidden.
    if (!sample)
        return;
    Node& slot = Slot(index);
    // OnCreated switched the samples off, so the copy has to be switched on.
    GUtils::ResetSceneObject(sample->Clone(&slot), &slot, std::string(starStatus))->SetActive(true);
    slot.SetActive(true);
}

Ref<Node> TierStarController::GetStarWithStatus(std::string_view starStatus) const
{
    const auto found = std::ranges::find(TierStarDataList, starStatus, &TierStarData::StarStatus);
    return found == TierStarDataList.end() ? nullptr : found->ObjStar;
}

void TierStarController::Arrange()
{
    if (CurvedHorizonLayout)
        CurvedHorizonLayout->Refresh();
}

} // namespace ct
