#pragma once

#include "screens/talk/visitor_cards.h"
#include "screens/talk/visitor_popup.h"

namespace ct {

/// The offer of the visitor in the slot POPUP_VISITOR_WATCH_ADS: a ladder of rewards, each for a few videos.
class PopupVisitorWatchAdsView : public VisitorPopup {
public:
    Ref<ChainWatchAdsItemInfo> ChainWatchAdsItemInfoPrefab;
    Ref<Label> TxtWatched;
    FIELDS(ChainWatchAdsItemInfoPrefab, TxtWatched)

    void OnClickWatchAds();
    HANDLERS(OnClickWatchAds)

private:
    void OnCreated() override;
    void LoadUI();
    void ReceiveWatchAdsRewards();
};

} // namespace ct
