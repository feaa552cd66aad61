/*
 * Declares a ladder level and the reward cells copied into it. The level must be loaded before its
 * other methods run, since they use the config row and number set there.
 */
#pragma once

#include "common/resources/resource_hint_ui.h"
#include "common/widgets/time_counter.h"

namespace ct {

struct ShopCumulativeConfigLibData;

/// One reward of a VIP level.
class ShopCumulativeRewardItem : public Component {
public:
    void InitData(const GeneralResourceData& resource);

private:
    void OnClickHint();
    HANDLERS(OnClickHint)

    Ref<Image> ImgResource;
    Ref<Label> TxtValue;
    FIELDS(ImgResource, TxtValue)

    GeneralResourceData reward;
};

/// One level of the VIP ladder. Its reward is claimed once, or again every day.
class ShopCumulativeItem : public Component {
public:
    void LoadingUI(int32_t newLevel, const ShopCumulativeConfigLibData& row);

private:
    void OnClickClaim();
    HANDLERS(OnClickClaim)

    void ShowStatus();
    void ShowRewards();
    /// Logs why not.
    bool MayClaim() const;
    // Reads the config row without a null check, so LoadingUI has to come first.
    bool IsDaily() const;
    int64_t LastClaimTimestamp() const;
    std::vector<GeneralResourceData> Rewards() const;

    Ref<Label> TxtTitle;
    Ref<Label> TxtLevel;
    Ref<Label> TxtLevelDisable;
    Ref<Node> GOLevelIcon;
    Ref<Node> GOLevelIconDisable;
    Ref<Node> GOBtnEnable;
    Ref<Node> GOBtnDisable;
    Ref<Node> GOChecked;
    Ref<Node> GODaily;
    Ref<Node> GOGroupTimer;
    // The ct:: prefix is needed because the member has the same name as its type and hides it
    // inside the class.
    Ref<ct::TimeCounter> TimeCounter;
    Ref<ct::ShopCumulativeRewardItem> ShopCumulativeRewardItem;
    FIELDS(TxtTitle, TxtLevel, TxtLevelDisable, GOLevelIcon, GOLevelIconDisable, GOBtnEnable, GOBtnDisable, GOChecked,
        GODaily, GOGroupTimer, TimeCounter, ShopCumulativeRewardItem)

    const ShopCumulativeConfigLibData* config = nullptr;
    // Counts from 1 once loaded; the claim time is looked up at level - 1, so the initial 0 is no
    // usable level.
    int32_t level = 0;
    std::vector<Ref<ct::ShopCumulativeRewardItem>> itemList;
};

} // namespace ct
