/*
 * Binds the reward popup's scene objects and buttons to its code. The claim handlers meet in the
 * private Claim, and both the close button and the back key go through OnclickClose.
 */
#pragma once

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/views/base_view.h"

namespace ct {

/// The cat's gift for serving enough tables: the three dish elements, doubled for a video or for diamonds.
class PopupGiftCatRewardView : public BaseView {
public:
    Ref<Node> ObjGroupClaim, ObjNotYet, ObjClaimAds, ObjClaimDiamond;
    Ref<Image> ImgElement1, ImgElement2, ImgElement3;
    // Both serve as tutorial targets; BtnBlank is shown just for the info step.
    Ref<Button> BtnBlank, BtnClaim;
    Ref<Label> TxtDiamondPrice;
    FIELDS(ObjGroupClaim, ObjNotYet, ObjClaimAds, ObjClaimDiamond, ImgElement1, ImgElement2, ImgElement3, BtnBlank,
        BtnClaim, TxtDiamondPrice)

    void OnclickClaimDishElement();
    void OnclickAdsX2();
    void OnclickGemX2();
    void OnclickClose();
    HANDLERS(OnclickClaimDishElement, OnclickAdsX2, OnclickGemX2, OnclickClose)

    void OnBackKey() override { OnclickClose(); }
    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;

private:
    void OnCreated() override;
    // Takes the amount for one element, not the total, and closes the popup when done.
    void Claim(int32_t each, std::string_view from);
    void ClosePopup();
};

} // namespace ct
