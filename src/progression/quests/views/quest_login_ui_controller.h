#pragma once

#include "data/general_resource_data.h"
#include "engine/scene/component.h"

namespace ct {

class Label;
class ResourceHintUI;
class TimeCounter;

/// One day of the login calendar. Shown while it is today and online, it collects its package by itself.
class QuestLoginDayItem : public Component {
public:
    struct RewardItem {
        Ref<ct::ResourceHintUI> ResourceHintUI;
        Ref<Label> TxtResourceValue;
        FIELDS(ResourceHintUI, TxtResourceValue)
    };

    int32_t DayReward = 0;
    Ref<Label> TxtTitle;
    std::vector<Ref<Node>> ObjCollectedEffectList, ObjCollectedNoEffectList;
    OptionalRef<Node> ObjBtnAds;
    std::vector<RewardItem> RewardItemList;
    FIELDS(DayReward, TxtTitle, ObjCollectedEffectList, ObjCollectedNoEffectList, ObjBtnAds, RewardItemList)

    void InitData(bool isReceiveRewards);
    void LoadUI();
    void OnClickWatchAds();
    HANDLERS(OnClickWatchAds)

private:
    void OnCreated() override;
    void CheckAutoCollectResource();
    void ReceiveWatchAdsRewards();
    Routine DelayEffect(GeneralResourceData resource);
    bool IsToday() const;
};

/// The quest popup's tab of the login calendar.
class QuestLoginUIController : public Component {
public:
    std::vector<Ref<QuestLoginDayItem>> QuestLoginDayItemList;
    Ref<ct::TimeCounter> TimeCounter;
    Ref<Node> ObjWifi, ObjNextDayRemain;
    FIELDS(QuestLoginDayItemList, TimeCounter, ObjWifi, ObjNextDayRemain)

    void LoadUI(bool isReceiveRewards);

private:
    void OnStart() override;
    void OnUpdate() override;

    float timeRecheckWifi = 1;
    bool isOffline = false;
};

} // namespace ct
