#pragma once

#include "common/widgets/milestone_reward_cell.h"
#include "data/general_resource_data.h"
#include "engine/reflect/enum.h"

namespace ct {

struct EventBeginnerConfigLibData;

/// One reward of a milestone. The paid one is the item that shows the milestone's number.
class EventBeginnerMilestoneItem : public MilestoneRewardCell {
public:
    MEMBER_ENUM(STATE, LOCK, COMPLETE, CLAIMABLE, CLAIMED);

    OptionalRef<Label> TxtMilestoneID;
    FIELDS(TxtMilestoneID)

    void InitData(const EventBeginnerConfigLibData& row);
    STATE CurrentState() const { return currentState; }
    void OnClaim();
    HANDLERS(OnClaim)

private:
    void ChangeState(STATE state, bool isForce = false);
    bool IsClaimable() const;
    /// The reward of its line, or what stands in for it once the player owns it.
    GeneralResourceData CheckReplaceResource(const GeneralResourceData& reward) const;
    GeneralResourceData Reward() const;

    const EventBeginnerConfigLibData* configData = nullptr;
    bool isFree = true;
    STATE currentState = STATE::LOCK;
};

/// A row of the pass's list: a milestone's free reward and its paid one.
class EventBeginnerMilestone : public Component {
public:
    Ref<EventBeginnerMilestoneItem> ItemLeft;
    Ref<EventBeginnerMilestoneItem> ItemRight;
    FIELDS(ItemLeft, ItemRight)

    void ScrollCellDataCallback(int32_t milestoneID);
};

} // namespace ct
