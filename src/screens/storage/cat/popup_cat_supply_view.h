#pragma once

#include "common/resources/resource_hint_ui.h"
#include "common/widgets/time_counter.h"
#include "data/masked.h"
#include "framework/views/base_view.h"

namespace ct {

/// The cat helps out with cash, energy or an event's currency: for a video now and then, or for diamonds.
class PopupCatSupplyView : public BaseView {
public:
    Ref<Label> TxtResourceValue, TxtDiamondPrice;
    Ref<ct::ResourceHintUI> ResourceHintUI;
    Ref<Node> GOWatchAds, GOWatchAdsCountDown, ObjDiamond, ObjGoToSkipAds;
    Ref<TimeCounter> TimeCounterWatchAds;
    std::vector<Ref<Node>> ObjCash;
    FIELDS(TxtResourceValue, TxtDiamondPrice, ResourceHintUI, GOWatchAds, GOWatchAdsCountDown, ObjDiamond,
        ObjGoToSkipAds, TimeCounterWatchAds, ObjCash)

    void OnclickGetNow();
    void OnclickDiamonds();
    void OnClickGoToSkipAds();
    void OnclickClose();
    HANDLERS(OnclickGetNow, OnclickDiamonds, OnClickGoToSkipAds, OnclickClose)

    void OnBackKey() override { OnclickClose(); }

private:
    void OnCreated() override;
    void LoadUI();
    void CalculateWatchAds(bool isSetNewCountDown);
    /// Grants, and closes the popup.
    void AddResource();
    int64_t Amount() const;
    Masked<int64_t>& LastVideoTimestamp() const;

    RESOURCE_CONSUMABLES resourceName = RESOURCE_CONSUMABLES::Cash;
};

} // namespace ct
