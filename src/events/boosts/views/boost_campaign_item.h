/*
 * Declares the popup's entry for a single booster, with the widgets it fills and the handlers its
 * buttons call. The BoostType field decides which booster, item and texts all the methods work
 * with, so one class serves every kind.
 */
#pragma once

#include "common/widgets/time_counter.h"
#include "data/enums/resources.h"

namespace ct {

class PopupBoostCampaignView;

/// One booster, started with an item, or without one for diamonds or, on an event's map, a video.
class BoostCampaignItem : public Component {
private:
    void OnStart() override;

    void OnBtnActivate();
    void OnBtnUseByDiamond();
    void OnBtnUseByWatchAds();
    void OnBtnAdd();
    void OnBtnAutoPlayOffToOn() { SwitchAutoPlay(true); }
    void OnBtnAutoPlayOnToOff() { SwitchAutoPlay(false); }
    void OnClickDescription();
    HANDLERS(OnBtnActivate, OnBtnUseByDiamond, OnBtnUseByWatchAds, OnBtnAdd, OnBtnAutoPlayOffToOn, OnBtnAutoPlayOnToOff,
        OnClickDescription)

    void LoadUI();
    // Shared last step of the three ways to start; the price has to be settled before it.
    void ActivateBoost();
    void SwitchAutoPlay(bool isOn);
    int64_t Owned() const;

    // Named like its enum, so code inside the class has to write ct::BoostType to reach the type.
    ct::BoostType BoostType = ct::BoostType::BoostTip;
    Ref<Label> TxtTotal;
    Ref<Label> TxtTitle;
    Ref<Label> TxtDiamondPrice;
    Ref<TimeCounter> TimeCounterBoost;
    // Also hides its own class's name, hence the ct:: here. Shop requests and descriptions go
    // through it.
    Ref<ct::PopupBoostCampaignView> PopupBoostCampaignView;
    Ref<Node> BtnActivate;
    Ref<Node> BtnAdd;
    Ref<Node> BtnUseByDiamond;
    Ref<Node> BtnUseWatchAds;
    Ref<Node> BtnAutoPlayOn;
    Ref<Node> BtnAutoPlayOff;
    FIELDS(BoostType, TxtTotal, TxtTitle, TxtDiamondPrice, TimeCounterBoost, PopupBoostCampaignView, BtnActivate,
        BtnAdd, BtnUseByDiamond, BtnUseWatchAds, BtnAutoPlayOn, BtnAutoPlayOff)
};

} // namespace ct
