/*
 * Runs the tab of daily quests: rows to claim or go to, a bar of points with chests, and a
 * countdown to the next reset. LoadingUI is the single way to redraw: it destroys the old rows,
 * brings the quest data up to date, then builds rows, chests, bar and countdown from it. Claiming
 * a quest comes back to it through a popup event, while claiming a chest calls it directly. Rows
 * and chests ask the daily quest object for their state and keep a pointer to their config row.
 */
#include "progression/quests/views/quest_daily_ui_controller.h"

#include "common/effects/effect_smooth_slider.h"
#include "common/g_utils_scene.h"
#include "common/tooltips/tool_tip_view.h"
#include "common/widgets/time_counter.h"
#include "config/quest_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/purchase_reports.h"
#include "data/enums/screens.h"
#include "data/quest_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/slider.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "progression/quests/main_game_daily_quest.h"
#include "simulation/rooms/game_view_ui.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(QuestDailyMilestoneItem, Component)
REGISTER_COMPONENT(QuestDailyQuestItem, Component)
REGISTER_COMPONENT(QuestDailyUIController, Component)

namespace {

constexpr std::string_view kView = "PopupQuest";
/// The part of a chest's share of the bar that stays empty at either end.
constexpr float kBarMargin = 0.04f;

MainGameDailyQuest& Daily()
{
    return MainGame::DailyQuest();
}

// A milestone without reward rows gives an empty list.
std::vector<GeneralResourceData> RewardsOf(int32_t milestoneID)
{
    std::vector<GeneralResourceData> rewards;
    for (const auto* row : DailyQuestRewardsConfig::Instance->Group_MilestoneID.Find(milestoneID))
        rewards.emplace_back(row->ResourceGroup, row->ResourceName, row->ResourceValue);
    return rewards;
}

} // namespace

// Shows a neutral shut chest until LoadingUI supplies the real state.
void QuestDailyMilestoneItem::OnCreated()
{
    Obj_BoxClose->SetActive(true);
    TxtClaimed->SetActive(true);
    Obj_BoxClaimable->SetActive(false);
    Obj_BoxOpen->SetActive(false);
    TxtQuestPoints->SetActive(false);
}

void QuestDailyMilestoneItem::LoadingUI(const DailyQuestMilestonesConfigLibData& row)
{
    configData = &row;
    // A chest can be loaded many times, so every look is switched off before one is chosen.
    // Otherwise a chest that has just been claimed would show as claimable and open at once.
    for (const Ref<Node>& look : {Obj_BoxClose, Obj_BoxClaimable, Obj_BoxOpen})
        look->SetActive(false);
    TxtClaimed->SetActive(false);
    TxtQuestPoints->SetActive(false);
    if (Daily().IsMilestoneClaimed(row.MilestoneID)) {
        Obj_BoxOpen->SetActive(true);
        TxtClaimed->SetActive(true);
        return;
    }
    (Daily().IsMilestoneClaimable(row.MilestoneID) ? Obj_BoxClaimable : Obj_BoxClose)->SetActive(true);
    TxtQuestPoints->SetText(std::to_string(row.QuestPoints));
    TxtQuestPoints->SetActive(true);
}

void QuestDailyQuestItem::LoadingUI(const DailyQuestConfigLibData& row)
{
    // The click handlers read this pointer later, so the config row has to outlive the item.
    configData = &row;
    Obj_Go->SetActive(false);
    Obj_Claim->SetActive(false);
    Obj_Disable->SetActive(false);
    if (Daily().IsDailyQuestClaimable(row.QuestName))
        Obj_Claim->SetActive(true);
    else
        (HasAction() ? Obj_Go : Obj_Disable)->SetActive(true);

    // Progress past the goal is cut off: a counter of 7 for a quantity of 5 shows 5/5. The inner
    // max keeps the upper bound from falling below the lower one, which std::clamp requires.
    const int32_t counter = std::clamp(Daily().GetCounter(row.QuestName), 0, std::max(row.Quantity, 0));
    TxtQuestCounter->SetText(Format("{0}/{1}", counter, row.Quantity));
    // A quantity of zero or less shows a full bar and avoids a division by zero.
    Slider->SetValue(row.Quantity > 0 ? static_cast<float>(counter) / static_cast<float>(row.Quantity) : 1);
    TxtQuestPoints->SetText(Format("x{0}", row.QuestPoints));
    TxtQuestDescription->SetText(Localize(row.Description));
}

// Decides between the Go button and the disabled look. The codes listed here must match the cases
// in GoAction, or a Go button would do nothing when clicked.
bool QuestDailyQuestItem::HasAction() const
{
    using enum DAILY_QUEST_CODE;
    // A quest name that is not in the enum is treated as DAILY_LOGIN, which falls to the default
    // and has no action.
    switch (FindEnum<DAILY_QUEST_CODE>(configData->QuestName).value_or(DAILY_LOGIN)) {
    case SERVE_TABLE:
    case BUY_ITEM:
    case UPGRADE_MENU:
    case UPGRADE_FACILITY:
    case DEVELOP_MENU:
    case MERGE_GAME:
    case COLLECT_4_LEAF_CLOVERS:
    case BUY_IAP_SUCCESS:
    case USE_BOOSTER: return true;
    default: return false;
    }
}

void QuestDailyQuestItem::OnClickClaim()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_quest_completed);
    // Asked again at the click, since the button shows the state of the last load and may be out
    // of date.
    if (!Daily().IsDailyQuestClaimable(configData->QuestName)) {
        Log::Error("Cheat claim daily quest ne, questName = {}", configData->QuestName);
        return;
    }
    Daily().ClaimQuest(*configData);
    PlayEffect(configData->QuestPoints);
}

// Hides the row at once and hands the redraw to the flying icon as its callback. Without a target
// for the icon the redraw happens straight away, so the list is refreshed on both paths.
void QuestDailyQuestItem::PlayEffect(int32_t quantity)
{
    const Vec2 from = RectTransformIconXPCurrent->GetNode()->WorldPosition();
    const Sprite sprite = RectTransformIconXPCurrent->GetSprite();
    SetActive(false);
    // The row does not know its panel. The event goes to the popup, which calls RefreshUI(true) on
    // the daily tab.
    const auto refresh = [] { ViewManager::SendEventLayer(VIEW_LAYER::POPUP, "RefreshDailyQuest"); };
    if (!RectTransformIconXPTop)
        return refresh();
    ToolTipView::PlayEffectCollectResource(sprite, quantity, from, *RectTransformIconXPTop, refresh);
}

void QuestDailyQuestItem::OnClickGo()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    GoAction();
}

void QuestDailyQuestItem::GoAction()
{
    using enum DAILY_QUEST_CODE;
    const auto act = [](std::string_view action) { ViewManager::Action(kView, action); };
    switch (FindEnum<DAILY_QUEST_CODE>(configData->QuestName).value_or(DAILY_LOGIN)) {
    case SERVE_TABLE:
        // Serving happens in the hall, so the room is switched behind the popup and the popup is
        // then closed.
        if (GameViewUI::Instance)
            GameViewUI::Instance->SetView(IN_VIEW::Hall, true);
        return ViewManager::SendEventLayer(VIEW_LAYER::POPUP, "CLOSE_POPUP");
    case BUY_ITEM:
        // The tab name is stored before the action so that it is in place when the shop opens.
        DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, std::string("BTN_ITEM"));
        return act("GOTO_SHOP_ITEM");
    case UPGRADE_MENU: return act("GOTO_MENU");
    case UPGRADE_FACILITY: return act("GOTO_STORE");
    case DEVELOP_MENU: return act("GOTO_DEVELOP");
    case MERGE_GAME:
    case COLLECT_4_LEAF_CLOVERS: return act("GOTO_MERGE_GAME");
    case BUY_IAP_SUCCESS:
        DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, std::string("BTN_PACK"));
        return act("GOTO_SHOP_PACK");
    case USE_BOOSTER: return act("GOTO_BOOSTERS");
    default: return;
    }
}

void QuestDailyUIController::OnCreated()
{
    // The row in the scene is the template for CloneItem and is not shown itself.
    QuestDailyQuestItem->SetActive(false);
}

void QuestDailyUIController::OnEnabled()
{
    LoadingUI(false);
}

void QuestDailyUIController::LoadingUI(bool isSliderSmooth)
{
    // The order matters: old rows go first, and the quests are generated and reset before anything
    // below reads them. Otherwise the tab could draw the previous day's state.
    CleanCache();
    Daily().CheckAndGenerateNewQuest();
    Daily().CheckNewDayAndResetQuest();
    LoadingMainUI();

    const auto milestones = DailyQuestMilestonesConfig::Instance->dataArray();
    std::vector<int32_t> milestonePoints;
    for (size_t index = 0; index < milestones.size(); ++index) {
        // Points are collected even for milestones without a chest in the scene, because BarValue
        // divides the bar by the number of configured milestones.
        milestonePoints.push_back(milestones[index]->QuestPoints);
        if (index < QuestDailyMilestoneList.size())
            QuestDailyMilestoneList[index]->LoadingUI(*milestones[index]);
    }
    const int32_t points = Daily().GetCurrentQuestPoints();
    TxtCurrentQuestPoints->SetText(std::to_string(points));
    Slider->SetSliderValue(BarValue(milestonePoints, points), isSliderSmooth);
    SetDailyResetCountTime();
}

void QuestDailyUIController::LoadingMainUI()
{
    const bool isFinished = Daily().IsTodayAllQuestFinished();
    ObjGroupFinish->SetActive(isFinished);
    ObjGroupMain->SetActive(!isFinished);
    if (isFinished)
        return;
    const auto rows = DailyQuestConfig::Instance->dataArray();
    // What can be claimed comes first.
    for (const bool claimable : {true, false}) {
        // The rows are walked twice, first for claimable quests and then for the rest, so each
        // group keeps the order of the config. Claimed quests are left out of both.
        for (const auto* row : rows) {
            if (Daily().IsDailyQuestClaimable(row->QuestName) == claimable
                && !Daily().IsDailyQuestClaimed(row->QuestName))
                CloneItem(*row);
        }
    }
}

void QuestDailyUIController::CleanCache()
{
    // Covers just the clones, so the template survives for the next load.
    for (const Ref<ct::QuestDailyQuestItem>& item : cacheQuestItemList) {
        if (item) {
            item->SetActive(false);
            item->GetNode()->Destroy();
        }
    }
    cacheQuestItemList.clear();
}

void QuestDailyUIController::CloneItem(const DailyQuestConfigLibData& row)
{
    const Ref<ct::QuestDailyQuestItem> item = GUtils::CloneItem(QuestDailyQuestItem, "DailyQuest_" + row.QuestName);
    item->RectTransformIconXPTop = RectTransformIconXPTop;
    item->LoadingUI(row);
    cacheQuestItemList.push_back(item);
}

// Finds the chest being worked towards and fills its share in proportion. With chests at 20, 40,
// 60 and 100 each share is 0.25, and 30 points give 0.25 + 0.04 + 0.5 * 0.17 = 0.375. No points
// give 0.04, and exactly 20 give 0.29, just past the first chest. The thresholds are expected in
// rising order.
float QuestDailyUIController::BarValue(const std::vector<int32_t>& milestonePoints, int32_t points)
{
    if (milestonePoints.empty())
        return 0;
    const float share = 1.0f / static_cast<float>(milestonePoints.size());
    float value = 0;
    int32_t previous = 0;
    for (const int32_t needed : milestonePoints) {
        if (points < needed) {
            // Reaching this line means that points is below needed and, if not negative, at least
            // previous, so the divisor is above zero.
            const float part = static_cast<float>(points - previous) / static_cast<float>(needed - previous);
            return value + kBarMargin + part * (share - 2 * kBarMargin);
        }
        value += share;
        previous = needed;
    }
    // All chests are reached. Adding up the shares can land slightly above 1 through rounding,
    // hence the cap.
    return std::min(value, 1.0f);
}

void QuestDailyUIController::SetDailyResetCountTime()
{
    const int64_t lastReset = UserData::QuestUserData().DailyQuestLastResetTimestamp;
    // Counts to the first turn after the stored reset, not to the next turn from now. An empty
    // result means that this turn has passed although LoadingUI has just run the reset check, so
    // it is logged and no countdown is started.
    if (const auto seconds = QuestDay::SecondsUntilTurnAfter(lastReset)) {
        DailyResetTimeCounter->SetTimeCounter(static_cast<double>(*seconds), [self = Ref(this)] {
            if (self)
                self->DailyResetDone();
        });
        return;
    }
    Log::Error("SetDailyResetCountTime bi loi gi ne!  savedLocalDateTime = {}; mileStoneDateTime = {}",
        DateTime::FromUnixSeconds(lastReset).ToString(), QuestDay::TurnAfter(lastReset).ToString());
}

void QuestDailyUIController::DailyResetDone()
{
    Daily().CheckNewDayAndResetQuest();
    // Redraws for the new day, which also starts the next countdown.
    LoadingUI(false);
}

void QuestDailyUIController::OnClickBoxClose(int32_t index)
{
    if (Daily().IsMilestoneClaimable(index)) {
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_iap_item);
        ClaimMilestoneRewards(index);
        return;
    }
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ShowRewardsInfo(index);
}

void QuestDailyUIController::OnClickBoxOpen(int32_t index)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ShowRewardsInfo(index);
}

void QuestDailyUIController::ClaimMilestoneRewards(int32_t milestoneID)
{
    // Refused, with its complaint in the log.
    if (!Daily().IsMilestoneClaimable(milestoneID)) {
        // Nothing has been paid at this point, and the return below keeps it that way.
        Daily().ClaimReward(milestoneID);
        return;
    }
    const std::string source = Format("Daily Quest Rewards Index {0}", milestoneID);
    // The resources are handed out here, one by one, and the chest is passed to ClaimReward
    // afterwards. The check above therefore has to stay ahead of the loop, or a chest that is not
    // due would pay.
    for (const GeneralResourceData& resource : RewardsOf(milestoneID)) {
        MainGame::UserResourceManager().Add(resource);
        ToolTipView::ShowResourceValue(resource);
        PurchaseReports::Earned(source, resource);
    }
    Daily().ClaimReward(milestoneID);
    LoadingUI(true);
}

void QuestDailyUIController::ShowRewardsInfo(int32_t index)
{
    // The list has to be in the slot before the popup opens, because the popup takes it when it
    // starts.
    DataController::SetSession(SESSION_TYPE::POPUP_DAILY_REWARD_INFO, RewardsOf(index));
    ViewManager::Action(kView, "POPUP_REWARDS_INFO");
}

} // namespace ct
