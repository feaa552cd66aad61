#pragma once

#include "progression/world_map/views/stage_popup_view.h"

namespace ct {

/// "PopupWorldMapReward": a stage tapped on the map, with its rewards to claim, or the flight from a city's last one.
class PopupWorldMapRewardView : public StagePopupView {
public:
    Ref<Image> ImgCity; ///< Behind the popup, in place of the map.
    Ref<Node> ObjBtnClaim;
    Ref<Node> ObjBtnClaimDisable;
    Ref<Node> ObjBtnClaimed;
    Ref<Node> ObjBtnFly;
    Ref<Node> ObjBtnFlyDisable;
    Ref<Node> ObjWarning;
    FIELDS(ImgCity, ObjBtnClaim, ObjBtnClaimDisable, ObjBtnClaimed, ObjBtnFly, ObjBtnFlyDisable, ObjWarning)

    void OnBackKey() override { OnclickClose(); }

    void OnclickClose();
    void OnclickView();
    void OnClickViewRoom();
    void OnclickClaim();
    void OnClickFly();
    HANDLERS(OnclickClose, OnclickView, OnClickViewRoom, OnclickClaim, OnClickFly)

private:
    void OnStart() override;
    void LoadUIUnlock();
    bool IsLastOfRegion() const;
    void Claim(std::string_view source) const;

    bool showReward = false; ///< The stage is not the player's present one.
};

} // namespace ct
