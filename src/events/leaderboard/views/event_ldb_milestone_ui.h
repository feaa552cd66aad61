#pragma once

#include "common/widgets/milestone_reward_cell.h"
#include "config/event_tables.h"
#include "data/enums/events.h"
#include "data/general_resource_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "events/leaderboard/views/ldb_screens.h"

namespace ct {

class EventLDBMilestone;
class Image;
class InitRecycleList;
class Label;
class Slider;

/// The picture for one kind of quest.
struct EventLDBBeginnerQuestIcon {
    std::string Name;
    EVENT_LDB_BEGINNER_QUEST_CODE QuestCode = EVENT_LDB_BEGINNER_QUEST_CODE::SERVE_TABLE;
    ct::Sprite Sprite;
    FIELDS(Name, QuestCode, Sprite)
};

/// The milestones tab: the score towards the next milestone, the ladder of rewards, the pass and the reset.
/// It grants the rewards itself and tells the live event, which keeps the rules.
class EventLDBMilestoneUIController : public Component {
public:
    Ref<Label> TxtMilestone;
    Ref<Label> TxtScore;
    Ref<ct::Slider> Slider;
    Ref<ct::InitRecycleList> InitRecycleList;
    Ref<Node> ObjPurchase;
    Ref<Node> ObjPurchased;
    Ref<Label> TxtPrice;
    Ref<Label> TxtResetPrice;
    Ref<Label> TxtResetDescription;
    Ref<Node> ObjResetInfo;
    Ref<Node> ObjResetGroup;
    FIELDS(TxtMilestone, TxtScore, Slider, InitRecycleList, ObjPurchase, ObjPurchased, TxtPrice, TxtResetPrice,
        TxtResetDescription, ObjResetInfo, ObjResetGroup)

    std::string currentPackageName;

    virtual const LDBScreens& Screens() const = 0;
    Ref<EventLDBInstance> Event() const { return Screens().LiveEvent(); }

    void LoadingUI(std::string focusItem);
    void RefreshUI() { LoadingUI(""); }
    /// Grants, whether or not it may be claimed: the callers ask first.
    void ClaimItems(int32_t milestoneID, bool isFree);
    void ClaimItems(const EventMilestoneRow& configData, bool isFree);
    /// What granting that reward gives now; notes in the milestone's record whether it was replaced.
    GeneralResourceData CheckReplaceResource(int32_t milestoneID, const GeneralResourceData& resource, bool isFree);
    /// What the reward would be if it were granted now, noting nothing.
    GeneralResourceData ReplacementOf(const GeneralResourceData& resource, bool* replaced = nullptr) const;
    /// The row to show first: the one that gives the resource looked for, else the first that wants a tap.
    int32_t CalculateFocusItem(std::string_view focusItem) const;
    void LoadPackage() { currentPackageName = Screens().LivePassOffer(); }
    void LoadingPrice();
    void CloseInfoFromBackKey();

    void OnBtnPurchase();
    void OnClickBtnInfo();
    void OnClickBtnCloseInfo();
    void OnClickBtnResetMilestone();
    HANDLERS(OnBtnPurchase, OnClickBtnInfo, OnClickBtnCloseInfo, OnClickBtnResetMilestone)

    static GeneralResourceData FreeReward(const EventMilestoneRow& row);
    static GeneralResourceData PremiumReward(const EventMilestoneRow& row);
    static const EventMilestoneRow* FindRow(const EventLDBInstance& event, int32_t milestoneID);

protected:
    virtual void LoadQuest(EventLDBInstance&) { }
    virtual void OnFirstLoad() { }

private:
    void OnStart() override;
};

class EventLDBBeginnerMilestoneUIController final : public EventLDBMilestoneUIController {
public:
    Ref<Image> Img_QuestIcon;
    Ref<Label> TxtQuestName;
    Ref<Label> TxtQuestProgress;
    Ref<Label> TxtQuestScore;
    Ref<ct::Slider> Slider_Quest;
    std::vector<EventLDBBeginnerQuestIcon> QuestIconList;
    FIELDS(Img_QuestIcon, TxtQuestName, TxtQuestProgress, TxtQuestScore, Slider_Quest, QuestIconList)

    const LDBScreens& Screens() const override { return LDBScreens::Beginner; }
    void OnClickGo();
    HANDLERS(OnClickGo)

private:
    void LoadQuest(EventLDBInstance& event) override;
    void OnFirstLoad() override;
};

class EventLDBFakeMilestoneUIController final : public EventLDBMilestoneUIController {
public:
    const LDBScreens& Screens() const override { return LDBScreens::Seasonal; }
};

/// One reward of a milestone: the free one, or the pass's, which carries the milestone's number.
class EventLDBMilestoneItem : public MilestoneRewardCell {
public:
    MEMBER_ENUM(STATE, LOCK, CLAIMABLE, CLAIMED, CLAIMABLE_BUT_NO_PASS);

    OptionalRef<Label> TxtMilestoneNumber;
    FIELDS(TxtMilestoneNumber)

    Ref<EventLDBMilestoneUIController> Controller;
    const EventMilestoneRow* configData = nullptr;
    bool isFree = true;
    GeneralResourceData generalResourceData;
    STATE CurrentState = STATE::LOCK;

    void LoadingUI(const EventMilestoneRow& row);
    void SwitchState(STATE state, bool isForce = false);
    /// What this item shows: the reward, or what replaces it.
    GeneralResourceData CheckReplaceResource(int32_t milestoneID, const GeneralResourceData& resource, bool isFree);
    void OnClickBtnClaim();
    void ClaimItems();
    HANDLERS(OnClickBtnClaim)
};

class EventLDBBeginnerMilestoneItem final : public EventLDBMilestoneItem { };

/// One milestone of the ladder, as a cell of the list.
class EventLDBMilestone : public Component {
public:
    Ref<Label> TxtUnlockPrice;
    Ref<Node> ObjUnlockLine;
    Ref<Node> ObjLockLine;
    Ref<Node> ObjShadow;
    Ref<Node> ObjBtnDiamonds;
    OptionalRef<Node> ObjLineUnder;
    OptionalRef<Node> ObjLineAbove;
    Ref<EventLDBMilestoneItem> ItemLeft;
    Ref<EventLDBMilestoneItem> ItemRight;
    FIELDS(TxtUnlockPrice, ObjUnlockLine, ObjLockLine, ObjShadow, ObjBtnDiamonds, ObjLineUnder, ObjLineAbove, ItemLeft,
        ItemRight)

    int32_t milestoneID = 0;

    void ScrollCellDataCallback(int32_t id);
    void LoadUIUnlockMilestone();
    void OnClickUnlockMilestoneByDiamonds();
    HANDLERS(OnClickUnlockMilestoneByDiamonds)

private:
    Ref<EventLDBMilestoneUIController> Panel();
    Ref<EventLDBMilestoneUIController> panel;
};

class EventLDBBeginnerMilestone final : public EventLDBMilestone { };

} // namespace ct
