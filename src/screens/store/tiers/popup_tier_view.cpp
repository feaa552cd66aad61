/*
 * Pages through the tiers of one stage and sends the player to the places where ratings are
 * raised. OnStart fixes the stage's level limits and picks the first page; after that each page
 * change sets the mode flags and then calls LoadUI, which derives all visibility from them.
 * LoadRequirements is the part of LoadUI that compares held ratings with the next tier. The rating
 * buttons go through Ask, which passes a message to the message popup and brings the choice back
 * to one of the GoTo methods.
 */
#include "screens/store/tiers/popup_tier_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/session_data_tier.h"
#include "core/rules/tier_texts.h"
#include "data/enums/screens.h"
#include "engine/base/format.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "platform/unicode.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "screens/store/tiers/tier_pieces.h"

namespace ct {

REGISTER_COMPONENT(PopupTierView, BaseView)

namespace {

/// Says so when the player has not been shown the feature yet.
bool CheckIntroduced(PROGRESS_QUEST_CODE firstQuest, EnumTutorialStep lesson)
{
    // Either proof is enough: the first quest of the series, looked up as the code followed by _1,
    // or the completed tutorial step.
    const bool isIntroduced = MainGame::ProgressionQuest().IsFinishQuestName(Format("{0}_1", firstQuest))
        || MainGame::Tutorial().IsCompleteTutorialStep(lesson);
    if (!isIntroduced)
        ToolTipView::ShowMessage("FeatureNotUnlockedYet");
    return isIntroduced;
}

} // namespace

void PopupTierView::OnStart()
{
    GameDataTier& tiers = GameData::Tier();
    tierAchievement = tiers.TierAchievementDataInWorldMapLimit();
    levelShowMin = tiers.GetTierLimitMin(tierAchievement->TierType)->Level;
    levelShowMax = tiers.GetTierLimitMax(tierAchievement->TierType)->Level;
    // For a stage whose last level is 10, the preview page is level 11. Once all tiers are maxed
    // it is 10 itself, so there is no page to turn to beyond the last.
    levelCommingSoon = levelShowMax + (tiers.IsMaxAllTier() ? 0 : 1);
    isShowingTierMax = tierAchievement->Level == levelShowMax && tiers.IsTierRealHigher(levelShowMax);
    for (const Ref<TierRatingLine>& line : {ObjFacilityUpgrade, ObjServiceUpgrade, ObjFoodUpgrade})
        line->SetActive(!tiers.IsMaxAllTier());

    const TierLibData* page = tierAchievement;
    // The session is taken after the defaults are set, so it can override them. The tier name must
    // exist, because the row found is dereferenced at once.
    if (const auto session = DataController::TakeSession<SessionDataTier>(SESSION_TYPE::POPUP_TIER)) {
        page = tiers.TierLibDataByName(session->TierName);
        isShowingTierMax = session->IsShowingTierMax;
        // A requested max page or a tier of another stage is shown alone, without arrows, since
        // the level limits above belong to the current stage.
        onlyShowFocusTier = isShowingTierMax || page->TierType != tierAchievement->TierType;
    }
    LoadUI(*page);
}

void PopupTierView::LoadUI(const TierLibData& tier)
{
    // The mode flags must be set before this call. TurnTo later counts from the level stored here.
    levelShowing = tier.Level;
    TxtTitle->SetText(platform::ToUpper(isShowingTierMax ? TierTexts::Max(tier) : TierTexts::Level(tier)));
    // The tier popup always tells how long the restaurant earns while the player is away.
    Benefits->Show(tier, true);
    Medal->SetReached(tier.TierType == tierAchievement->TierType || tier.Level < tierAchievement->Level);
    Medal->Show(tier, isShowingTierMax);
    // Details are offered on the current tier's page, and on a max page only while the stored
    // preference equals this stage's last level.
    ObjMoreDetail->SetActive(tier.Level == tierAchievement->Level
        || (isShowingTierMax && GameData::Tier().PrefsShowPopupTierMax() == levelShowMax));
    ObjLastTier->SetActive(!onlyShowFocusTier && levelShowMin < tier.Level);
    ObjNextTier->SetActive(!onlyShowFocusTier && tier.Level < levelCommingSoon);

    // A max page has requirements only when it was asked for: they are those of leaving the stage.
    const bool leadsOn = isShowingTierMax == onlyShowFocusTier;
    const bool isAhead = tierAchievement->Level < tier.Level;
    // The two flags give four cases. Both off is normal browsing, where the preview level has no
    // requirements. Both on is a requested max page, which is handled the same way. A max page
    // reached by browsing shows neither requirements nor preview, and a lone page of another stage
    // counts as coming soon.
    const bool isComingSoon = leadsOn ? tier.Level == levelCommingSoon : onlyShowFocusTier;
    // The second condition keeps the hint away when all tiers are maxed, because the last level
    // then equals the preview level without lying ahead.
    ObjTxtNextLocation->SetActive(isComingSoon && isAhead);
    TxtCurrentRestaurantLevel->SetText(TierTexts::LevelOnCurrentStage(*tierAchievement));
    ObjNexRequirements->SetActive(leadsOn && !isComingSoon);
    if (ObjNexRequirements->IsActiveSelf())
        LoadRequirements(tier);
}

void PopupTierView::LoadRequirements(const TierLibData& tier)
{
    // The requirements of a page are the ratings of the tier one level up. At the very top there
    // is none, so the tier's own ratings are used.
    const TierLibData* above = GameData::Tier().TierLibDataByLevel(tier.Level + 1);
    const TierLibData& next = above ? *above : tier;
    const auto held = [](RESOURCE_CONSUMABLES rating) {
        return MainGame::UserResourceManager().GetResourceConsumableValue(rating);
    };
    // The three ratings weigh the same: progress of 1, 1 and 0.25 gives 2.25 / 3 = 0.75.
    const float progress = (ObjFacilityUpgrade->Show(held(RESOURCE_CONSUMABLES::FacilityRating), next.FacilityRating)
                               + ObjServiceUpgrade->Show(held(RESOURCE_CONSUMABLES::ServiceRating), next.ServiceRating)
                               + ObjFoodUpgrade->Show(held(RESOURCE_CONSUMABLES::MenuRating), next.MenuRating))
        / 3;

    TxtRequirements->SetKey(onlyShowFocusTier ? "Requirements" : "NextLvRequirement");
    TxtSliderLevel->SetText(std::to_string(GameData::Tier().GetLevelInTier(tier.TierType, tier.TierName)));
    SliderLevel->SetValue(progress);
    // The text is read back from the slider, so it must follow SetValue. The cast cuts off
    // decimals, so 0.999 reads 99% and the label does not claim 100% early.
    TxtSliderPercent->SetText(Format("{0}%", static_cast<int32_t>(SliderLevel->Value() * 100)));
}

void PopupTierView::TurnTo(int32_t level, bool isMaxPage)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // If no tier has this level, the page and its max flag stay as they were; only the click is
    // heard.
    if (const TierLibData* tier = GameData::Tier().TierLibDataByLevel(level)) {
        isShowingTierMax = isMaxPage;
        LoadUI(*tier);
    }
}

void PopupTierView::OnclickNextTier()
{
    // The last level takes up two pages. With 10 as the last level the order is 10, 10 as max
    // page, then 11.
    if (levelShowing == levelShowMax && !isShowingTierMax)
        TurnTo(levelShowing, true);
    else
        TurnTo(levelShowing + 1, false);
}

void PopupTierView::OnclickLastTier()
{
    // Walks the same order backwards: 11 leads to the max page of 10, that to the plain page of
    // 10, and that to 9.
    if (isShowingTierMax)
        TurnTo(levelShowing, false);
    else
        TurnTo(levelShowing - 1, levelShowing > levelShowMax);
}

void PopupTierView::OnClickCurrentRestaurantLevel()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    StartRoutine(ReopenOnCurrentTier());
}

Routine PopupTierView::ReopenOnCurrentTier()
{
    // The popup stays hidden for one frame before it returns with the new page.
    ObjPopup->SetActive(false);
    co_await NextFrame();
    ObjPopup->SetActive(true);
    // Cleared before loading, because LoadUI reads it to bring the arrows back.
    onlyShowFocusTier = false;
    LoadUI(*tierAchievement);
}

void PopupTierView::OnClickDetail()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    Action("POPUP_TIER_STATISTIC");
}

void PopupTierView::OnBackKey()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    Close();
}

void PopupTierView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    const Ref<TutorialView> overlay = MainGame::Tutorial().TutorialView;
    // The payload is read only after view name and message match, since other events may carry a
    // different type. Without an overlay there is nothing to focus.
    if (overlay && viewName == ViewName && message == "Tutorial_Click"
        && eventData.As<EnumTutorialStep>() == EnumTutorialStep::UpgradeRestaurantRatingInfo_Click)
        overlay->FocusToTarget(BtnTutBlankInfo);
}

void PopupTierView::ShowTip(std::string_view key)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Once all tiers are maxed, every tip gives way to the same message.
    ToolTipView::ShowMessage(GameData::Tier().IsMaxAllTier() ? "MaxTier" : key);
}

void PopupTierView::Ask(std::string title, std::string message, std::vector<INVOKE_TYPE> choices, Answer answer)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The answer comes after this method has returned, so the callback carries its own Ref to the
    // view and tests it before calling through the member pointer.
    const auto act = [self = Ref<PopupTierView>(this), answer](const MessageInvoke& result) {
        if (self)
            (*self.*answer)(result.Type);
    };
    // The message has to be in the session before the action below asks for the popup.
    DataController::SetSession(
        SESSION_TYPE::MESSAGE_DATA, MessageInfo{std::move(title), std::move(message), std::move(choices), act});
    Action("POPUP_MESSAGE");
}

void PopupTierView::OnclickFacilityRating()
{
    Ask("IncreaseFacility", "BuyMoreShop", {INVOKE_TYPE::OK}, &PopupTierView::GoToStore);
}

void PopupTierView::OnclickServiceRating()
{
    Ask("IncreaseService", "HireOrTrainStaffs", {INVOKE_TYPE::OK}, &PopupTierView::GoToStaff);
}

void PopupTierView::OnclickFoodRating()
{
    using enum INVOKE_TYPE;
    Ask("IncreaseCuisine", "CreateMoreDishOrPizza", {UpgradeDish, NewDish, GetNow}, &PopupTierView::GoToFood);
}

void PopupTierView::GoToStore(INVOKE_TYPE choice)
{
    // Any other answer, such as dismissing the message, leads nowhere.
    if (choice == INVOKE_TYPE::OK)
        Action("POPUP_STORE");
}

void PopupTierView::GoToStaff(INVOKE_TYPE choice)
{
    // The introduction is checked only after OK, because the check itself shows a message when it
    // fails.
    if (choice == INVOKE_TYPE::OK
        && CheckIntroduced(PROGRESS_QUEST_CODE::UNLOCK_STAFF, EnumTutorialStep::UnlockStaffRecruit_Click))
        Action("POPUP_STAFF");
}

void PopupTierView::GoToFood(INVOKE_TYPE choice)
{
    // Only a new dish needs the feature to have been introduced; upgrading and buying go ahead
    // directly.
    if (choice == INVOKE_TYPE::UpgradeDish) {
        Action("POPUP_MENU");
    } else if (choice == INVOKE_TYPE::NewDish) {
        if (CheckIntroduced(PROGRESS_QUEST_CODE::CREATE_NEW_DISH, EnumTutorialStep::CreateNewDishDevelop_Click))
            Action("EXPLORE_FOOD");
    } else if (choice == INVOKE_TYPE::GetNow) {
        // The tab name must be stored before the shop is asked to open.
        DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, "BTN_PACK");
        Action("SHOW_SHOP_MAIN");
    }
}

} // namespace ct
