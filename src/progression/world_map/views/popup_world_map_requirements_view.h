#pragma once

#include "progression/world_map/views/stage_popup_view.h"

namespace ct {

/// "PopupWorldMapRequirements": where the player stands, what it takes to move on, and the way to the map.
class PopupWorldMapRequirementsView : public StagePopupView {
public:
    Ref<Node> ObjGroupRegionUnknown;
    Ref<ResourceHintUI> BtnFly;
    Ref<ResourceHintUI> BtnFlyDisable;
    Ref<Node> ObjBtnFlyNoCash;
    Ref<Node> ObjBtnFlyNoCashDisable;
    Ref<ResourceHintUI> BtnUnlock;
    Ref<ResourceHintUI> BtnUnlockDisable;
    Ref<Node> ObjBtnUnlockNoCash;
    Ref<Node> ObjBtnUnlockNoCashDisable;
    Ref<Button> ObjBtnTutorial;
    Ref<Button> ObjBtnNextRegionTutorial;
    Ref<Button> ObjBtnFullMapTutorial;
    FIELDS(ObjGroupRegionUnknown, BtnFly, BtnFlyDisable, ObjBtnFlyNoCash, ObjBtnFlyNoCashDisable, BtnUnlock,
        BtnUnlockDisable, ObjBtnUnlockNoCash, ObjBtnUnlockNoCashDisable, ObjBtnTutorial, ObjBtnNextRegionTutorial,
        ObjBtnFullMapTutorial)

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override { OnclickClose(); }

    void OnclickClose();
    void OnclickWorldMap();
    void OnclickView();
    void OnClickViewRoom();
    void OnClickFly();
    void OnClickUnlock();
    HANDLERS(OnclickClose, OnclickWorldMap, OnclickView, OnClickViewRoom, OnClickFly, OnClickUnlock)

private:
    void OnStart() override;
    void ShowMoveButton(Ref<ResourceHintUI> priced, Ref<Node> free) const;
    /// Pays the costs and takes the rewards. False when the player cannot leave, or has already.
    bool SettleUp();

    bool isSettled = false;
};

} // namespace ct
