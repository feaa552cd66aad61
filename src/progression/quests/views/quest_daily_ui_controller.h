#pragma once

#include "engine/scene/component.h"

namespace ct {

class Box;
class EffectSmoothSlider;
class Image;
class Label;
class Slider;
class TimeCounter;
struct DailyQuestConfigLibData;
struct DailyQuestMilestonesConfigLibData;

/// A chest on the bar of the day's points: shut, ready to open, or opened.
class QuestDailyMilestoneItem : public Component {
public:
    Ref<Node> Obj_BoxClose, Obj_BoxClaimable, Obj_BoxOpen;
    Ref<Label> TxtClaimed, TxtQuestPoints;
    FIELDS(Obj_BoxClose, Obj_BoxClaimable, Obj_BoxOpen, TxtClaimed, TxtQuestPoints)

    void LoadingUI(const DailyQuestMilestonesConfigLibData& row);

private:
    void OnCreated() override;

    const DailyQuestMilestonesConfigLibData* configData = nullptr;
};

/// One of the day's quests: how far it is, and Claim, Go, or nothing to do but wait.
class QuestDailyQuestItem : public Component {
public:
    Ref<Label> TxtQuestPoints, TxtQuestDescription, TxtQuestCounter;
    Ref<ct::Slider> Slider;
    Ref<Image> RectTransformIconXPCurrent;
    /// Where the points fly to; the panel gives it to each row.
    OptionalRef<Box> RectTransformIconXPTop;
    Ref<Node> Obj_Claim, Obj_Go, Obj_Disable;
    FIELDS(TxtQuestPoints, TxtQuestDescription, TxtQuestCounter, Slider, RectTransformIconXPCurrent,
        RectTransformIconXPTop, Obj_Claim, Obj_Go, Obj_Disable)

    void LoadingUI(const DailyQuestConfigLibData& row);
    bool HasAction() const;
    void OnClickClaim();
    void OnClickGo();
    HANDLERS(OnClickClaim, OnClickGo)

private:
    void PlayEffect(int32_t quantity);
    void GoAction();

    const DailyQuestConfigLibData* configData = nullptr;
};

/// The quest popup's tab of the day's quests, with the chests that their points open and the time to the next day.
class QuestDailyUIController : public Component {
public:
    std::vector<Ref<QuestDailyMilestoneItem>> QuestDailyMilestoneList;
    Ref<EffectSmoothSlider> Slider;
    Ref<Label> TxtCurrentQuestPoints;
    Ref<TimeCounter> DailyResetTimeCounter;
    Ref<ct::QuestDailyQuestItem> QuestDailyQuestItem;
    Ref<Box> RectTransformIconXPTop;
    Ref<Node> ObjGroupMain, ObjGroupFinish;
    FIELDS(QuestDailyMilestoneList, Slider, TxtCurrentQuestPoints, DailyResetTimeCounter, QuestDailyQuestItem,
        RectTransformIconXPTop, ObjGroupMain, ObjGroupFinish)

    void RefreshUI(bool isSmooth) { LoadingUI(isSmooth); }
    void LoadingUI(bool isSliderSmooth);

    /// A chest that is not yet open: opens it when it can, else lists what it holds. The argument is its id.
    void OnClickBoxClose(int32_t index);
    /// An opened chest: lists what it held.
    void OnClickBoxOpen(int32_t index);
    HANDLERS(OnClickBoxClose, OnClickBoxOpen)

    /// How full the bar is: each chest has an equal share, and the part between two chests fills evenly.
    static float BarValue(const std::vector<int32_t>& milestonePoints, int32_t points);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void LoadingMainUI();
    void CleanCache();
    void CloneItem(const DailyQuestConfigLibData& row);
    void SetDailyResetCountTime();
    void DailyResetDone();
    void ClaimMilestoneRewards(int32_t milestoneID);
    void ShowRewardsInfo(int32_t index);

    std::vector<Ref<ct::QuestDailyQuestItem>> cacheQuestItemList;
};

} // namespace ct
