#pragma once

#include "data/enums/progression.h"
#include "engine/scene/component.h"

namespace ct {

class Animator;
class Button;
class Image;
class Label;
class ResourceHintUI;
class Slider;

/// The current progression quest: an icon, and a panel beside it that leads to the task or pays the reward.
class QuestNotice : public Component {
public:
    Ref<Node> ObjBtnProgressionQuest, ObjGroupQuestInfo, ObjGlow, ObjGo, ObjClaim;
    Ref<Button> BtnQuest, BtnQuestClaim;
    /// Lies under the panel and does nothing itself: the tutorial points at it.
    Ref<Button> BtnQuestBlankInfo;
    Ref<Image> ImgQuestNotify, ImgResource;
    Ref<Label> TxtQuestName, TxtProgress, TxtReward;
    Ref<ct::Slider> Slider;
    Ref<ResourceHintUI> ResourceHintUIQuestReward;
    Ref<Animator> AnimatorQuestNotify, AnimatorUIQuestNotify;
    FIELDS(ObjBtnProgressionQuest, ObjGroupQuestInfo, ObjGlow, ObjGo, ObjClaim, BtnQuest, BtnQuestClaim,
        BtnQuestBlankInfo, ImgQuestNotify, ImgResource, TxtQuestName, TxtProgress, TxtReward, Slider,
        ResourceHintUIQuestReward, AnimatorQuestNotify, AnimatorUIQuestNotify)

    bool IsOpen() const { return ObjGroupQuestInfo->IsActiveSelf(); }
    /// Brings the notice up to date, and with `showInfo` toggles the panel.
    void CheckNotifyProgressionQuest(bool showInfo);
    void ShowHideProgressionQuestInfo();
    /// Opens the panel for a player who has been idle.
    void CallBackProcessTriggerQuest();
    /// Once a frame: a press elsewhere hides the panel a moment later.
    void CheckHideUIProgressionQuestNotify();
    void ForgetHelpingHand() { isShowedQuestHelpingHand = false; }

    void OnClickUIProgressionQuestInfo();
    void OnPointerDownUIProgressionQuestInfo();
    void OnClickGoProgressionQuestNotify();
    void OnClickClaimProgressionQuestNotify();
    HANDLERS(OnClickUIProgressionQuestInfo, OnClickGoProgressionQuestNotify, OnClickClaimProgressionQuestNotify)

private:
    static bool allwaysDeactiveGoBtn(PROGRESS_QUEST_CODE code);

    void LoadUIProgressionQuestNotify();
    void CheckHintProgressionQuest();
    void MoveHelpingHand(bool toClaim);
    bool IsUnderPointer() const;
    Routine HidePanel();
    Routine MoveOnToNextQuest();

    float delayHideUIQuestNotify = 0;
    bool isCoroutineQuestNotify = false;
    bool isShowedQuestHelpingHand = false;
};

} // namespace ct
