/*
 * Declares a pager whose page is defined by a level and two mode flags, not by an index. The level
 * limits and the reached tier are set once in OnStart, and the page methods only move between
 * them. The click handlers are thin: they turn a page, show a tip or ask a question whose answer
 * returns through a member function pointer.
 */
#pragma once

#include "framework/views/base_view.h"
#include "screens/shell/message_info.h"

namespace ct {

class Label;
class Slider;
class TierBenefits;
class TierMedal;
class TierRatingLine;
struct TierLibData;

/// The tiers of the restaurant's stage, one a page: what each brings and what the next asks for. After the last come
/// a page for having topped the stage and a glimpse of the next. A SessionDataTier in POPUP_TIER picks the page.
class PopupTierView : public BaseView {
public:
    // Switched off and on again when the player returns to the current tier.
    Ref<Node> ObjPopup;
    Ref<Label> TxtTitle;
    Ref<TierMedal> Medal;
    Ref<TierBenefits> Benefits;
    Ref<Node> ObjLastTier;
    Ref<Node> ObjNextTier;
    Ref<Node> ObjMoreDetail;
    Ref<Node> ObjTxtNextLocation;
    Ref<Label> TxtCurrentRestaurantLevel;
    Ref<Node> ObjNexRequirements;
    Ref<Label> TxtRequirements;
    Ref<TierRatingLine> ObjFacilityUpgrade;
    Ref<TierRatingLine> ObjServiceUpgrade;
    Ref<TierRatingLine> ObjFoodUpgrade;
    Ref<Slider> SliderLevel;
    Ref<Label> TxtSliderLevel;
    Ref<Label> TxtSliderPercent;
    Ref<Button> BtnTutBlankInfo;
    FIELDS(ObjPopup, TxtTitle, Medal, Benefits, ObjLastTier, ObjNextTier, ObjMoreDetail, ObjTxtNextLocation,
        TxtCurrentRestaurantLevel, ObjNexRequirements, TxtRequirements, ObjFacilityUpgrade, ObjServiceUpgrade,
        ObjFoodUpgrade, SliderLevel, TxtSliderLevel, TxtSliderPercent, BtnTutBlankInfo)

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override;

    void OnclickLastTier();
    void OnclickNextTier();
    void OnClickCurrentRestaurantLevel();
    void OnClickDetail();
    void OnclickFacilityRating();
    void OnclickServiceRating();
    void OnclickFoodRating();
    // The three tips differ only in their text key; ShowTip decides whether that key is used.
    void OnclickFacilityTip() { ShowTip("FacilityUnlockBuildings"); }
    void OnclickServiceTip() { ShowTip("ServiceUnlockStaffs"); }
    void OnclickFoodTip() { ShowTip("FoodCreateDishes"); }
    HANDLERS(OnclickLastTier, OnclickNextTier, OnClickCurrentRestaurantLevel, OnClickDetail, OnclickFacilityRating,
        OnclickServiceRating, OnclickFoodRating, OnclickFacilityTip, OnclickServiceTip, OnclickFoodTip)

private:
    using Answer = void (PopupTierView::*)(INVOKE_TYPE);

    void OnStart() override;
    void LoadUI(const TierLibData& tier);
    void LoadRequirements(const TierLibData& tier);
    // The level alone is not enough, because the stage's last level has both a plain page and a
    // max page.
    void TurnTo(int32_t level, bool isMaxPage);
    Routine ReopenOnCurrentTier();
    void ShowTip(std::string_view key);
    void Ask(std::string title, std::string message, std::vector<INVOKE_TYPE> choices, Answer answer);
    void GoToStore(INVOKE_TYPE choice);
    void GoToStaff(INVOKE_TYPE choice);
    void GoToFood(INVOKE_TYPE choice);

    // Points at a row this class does not own. It is null until OnStart, and LoadUI dereferences
    // it, so no page may be loaded earlier.
    const TierLibData* tierAchievement = nullptr;
    int32_t levelShowing = 0;
    int32_t levelShowMin = 0;
    int32_t levelShowMax = 0;
    // The last level the arrows can reach. It equals levelShowMax when there is no tier left to
    // preview.
    int32_t levelCommingSoon = 0;
    bool isShowingTierMax = false;
    // Hides both arrows and keeps the view on the page it was opened for, until the player asks
    // for the current tier.
    bool onlyShowFocusTier = false;
};

} // namespace ct
