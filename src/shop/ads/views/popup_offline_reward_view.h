#pragma once

#include "data/general_resource_data.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/views/base_view.h"

namespace ct {

/// Pays what the restaurant earned while the player was away: once, or doubled for a video or for diamonds.
class PopupOfflineRewardView : public BaseView {
public:
    void OnBackKey() override { OnclickClose(); }

private:
    void OnStart() override;

    void OnclickClaim();
    void OnclickX2Ads();
    void OnclickX2Gem();
    void OnclickClose();
    HANDLERS(OnclickClaim, OnclickX2Ads, OnclickX2Gem, OnclickClose)

    void ReceiveWatchAdsRewards();
    void Collect(COLLECT_OFFLINE_TYPE type, const Node& effectStart);
    void ActionClose();

    Ref<Label> CashReward;
    Ref<Label> CashReward2x;
    Ref<Label> OfflineTime;
    Ref<Label> IncomeCash;
    Ref<Label> IncomeCap;
    Ref<Label> TxtGemPrice;
    Ref<Image> ImgCash;
    Ref<Node> TransAdsClaim;
    Ref<Node> TransGemClaim;
    FIELDS(CashReward, CashReward2x, OfflineTime, IncomeCash, IncomeCap, TxtGemPrice, ImgCash, TransAdsClaim,
        TransGemClaim)

    GeneralResourceData generalResource;
};

} // namespace ct
