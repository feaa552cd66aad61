#pragma once

#include "common/resources/resource_hint_ui.h"
#include "data/general_resource_data.h"
#include "engine/reflect/enum.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

struct EventBeginnerConfigLibData;

/// One reward of a milestone. The paid one is the item that shows the milestone's number.
class EventBeginnerMilestoneItem : public Component {
public:
    MEMBER_ENUM(STATE, LOCK, COMPLETE, CLAIMABLE, CLAIMED);

    Ref<Node> ObjGet;
    Ref<Node> ObjLock;
    Ref<Node> ObjCheck;
    Ref<Node> ObjFlare;
    Ref<Node> ObjBtnClaim;
    Ref<Node> ObjBGSpecial;
    Ref<Image> ImageResource;
    Ref<Label> TxtValue;
    OptionalRef<Label> TxtMilestoneID;
    Ref<ct::ResourceHintUI> ResourceHintUI;
    FIELDS(ObjGet, ObjLock, ObjCheck, ObjFlare, ObjBtnClaim, ObjBGSpecial, ImageResource, TxtValue, TxtMilestoneID,
        ResourceHintUI)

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
