#pragma once

#include "engine/scene/component.h"

namespace ct {

class Label;
class TimeCounter;
struct ShopCurrencyConfigLibData;

/// The shop's free diamonds: a gift once a day, and until the next a few more for a video every five minutes.
class ShopCurrencyItemFree : public Component {
public:
    static bool IsCanFreeEarn();
    /// Whether the wait after the last video is over.
    static bool CheckCountDownAndWatchAds();

    void LoadingUI(const ShopCurrencyConfigLibData& config);

private:
    enum class MyState { FreeEarn, CountDown_And_WatchAds, CountDown_Both };

    void OnClickFree();
    void OnClickWatchAds();
    HANDLERS(OnClickFree, OnClickWatchAds)

    void CheckAndShowFreeEarn();
    void SetCountTimeFree();
    void ReceiveWatchAdsRewards();
    void ChangeState(MyState state);

    Ref<Node> GOButtonFree;
    Ref<Node> ObjFreeNote;
    Ref<Node> GOCountDownGroup;
    Ref<Node> GOButtonWatchAds;
    Ref<Node> GOButtonWatchAdsCountDown;
    Ref<TimeCounter> TimeCounterFree;
    Ref<TimeCounter> TimeCounterWatchAds;
    Ref<Label> TxtMainReward;
    FIELDS(GOButtonFree, ObjFreeNote, GOCountDownGroup, GOButtonWatchAds, GOButtonWatchAdsCountDown, TimeCounterFree,
        TimeCounterWatchAds, TxtMainReward)

    const ShopCurrencyConfigLibData* configData = nullptr;
};

} // namespace ct
