#pragma once

#include "data/enums/progression.h"
#include "engine/scene/component.h"

namespace ct {

class Image;
class Label;
class ResourceHintUI;
class Slider;

/// The quest popup's tab of the main quest: what to do, how far it is, and Go or Claim.
class QuestProgressionUIController : public Component {
public:
    Ref<Label> TxtQuestName;
    Ref<Image> ImgQuest;
    Ref<Label> TxtProgress;
    Ref<ct::Slider> Slider;
    Ref<Image> ImgResource;
    Ref<Label> TxtReward;
    Ref<Node> ObjGo, ObjClaim, ObjGroupQuest, ObjGroupComplete, ObjClose;
    Ref<ct::ResourceHintUI> ResourceHintUI;
    FIELDS(TxtQuestName, ImgQuest, TxtProgress, Slider, ImgResource, TxtReward, ObjGo, ObjClaim, ObjGroupQuest,
        ObjGroupComplete, ObjClose, ResourceHintUI)

    void LoadUI();
    void OnClickClaim();
    void OnClickGo();
    HANDLERS(OnClickClaim, OnClickGo)

    /// Quests that are done where they are measured, with nothing for Go to open.
    bool allwaysDeactiveGoBtn(PROGRESS_QUEST_CODE code) const;

private:
    void OnStart() override;

    std::vector<PROGRESS_QUEST_CODE> questCodeHideGoBtnList{
        PROGRESS_QUEST_CODE::SERVE_TABLE, PROGRESS_QUEST_CODE::SERVE_VISITOR, PROGRESS_QUEST_CODE::INCREASE_PROFIT};
    std::string curQuestName;
};

} // namespace ct
