#pragma once

#include "data/general_resource_data.h"
#include "engine/scene/component.h"

namespace ct {

class Image;
class Label;
class ResourceHintUI;

/// What the reward cells of both passes' milestones have: the reward's picture and amount, its lock, tick and flare,
/// and the claim button. Each pass adds its own states.
class MilestoneRewardCell : public Component {
public:
    Ref<Node> ObjGet;
    Ref<Node> ObjLock;
    Ref<Node> ObjCheck;
    Ref<Node> ObjFlare;
    Ref<Node> ObjBtnClaim;
    Ref<Node> ObjBGSpecial;
    Ref<Image> ImageResource;
    Ref<Label> TxtValue;
    Ref<ct::ResourceHintUI> ResourceHintUI;
    FIELDS(ObjGet, ObjLock, ObjCheck, ObjFlare, ObjBtnClaim, ObjBGSpecial, ImageResource, TxtValue, ResourceHintUI)

protected:
    /// Its picture and amount, with the special background for what is not a consumable.
    void ShowReward(const GeneralResourceData& reward);
};

} // namespace ct
