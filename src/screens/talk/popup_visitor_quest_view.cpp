/*
 * Lets the player grant or refuse a visitor's request, which is one step of a quest chain.
 * OnCreated picks the visitor, LoadUI finds the row for the saved chain and step and fills the
 * requirements and rewards, and the buttons are enabled from the result. Granting goes through
 * SpendResource and then Fulfil, which pays out, moves the chain on and sees the visitor off; for
 * doubled rewards this happens inside the advert's callback. Events sent to this view steer the
 * tutorial overlay or open a screen for finding a resource.
 */
#include "screens/talk/popup_visitor_quest_view.h"

#include "common/g_utils.h"
#include "common/g_utils_scene.h"
#include "common/tooltips/tool_tip_view.h"
#include "config/visitor_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/main_game_check_resource.h"
#include "core/resources/main_game_find_resource.h"
#include "core/rules/game_data_customer.h"
#include "core/rules/game_data_storage.h"
#include "data/enums/screens.h"
#include "data/guest_records.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/base/run_static.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "shop/ads/ad_mediation_manager.h"
#include "simulation/dining/dice.h"
#include "simulation/dining/visitors/visitor.h"

namespace ct {

// Goes into the upper bound of the roll that picks a numbered DeniedBuyItem text.
static constexpr int32_t kRefusalLines = 3;

/// For coming back from the board or the shop, when nothing is handed over.
static RunStatic<Ref<Visitor>> visitorCached;

REGISTER_COMPONENT(PopupVisitorQuestView, VisitorPopup)

static bool IsMet(const GeneralResourceData& requirement)
{
    return MainGame::CheckResource().CheckResourcesAvailable(requirement);
}

/// Cash grows with the restaurant, and is paid in whole hundreds.
static int64_t ScaledCash(int32_t configured)
{
    const auto value = static_cast<float>(configured);
    // The cast drops the fraction before the hundreds are put back, so the sum is rounded down. A
    // configured 130 with an income of 2 gives 390, then 3.9, 3 and 300. A sum under 100 comes out
    // as 0.
    return static_cast<int64_t>((MainGame::Config().GetWorldMapIncome() * value + value) / 100) * 100;
}

void PopupVisitorQuestView::OnCreated()
{
    // The cached visitor is replaced only when the slot holds one; otherwise the popup shows the
    // previous visitor again.
    if (const auto handed = DataController::TakeSession<Ref<Visitor>>(SESSION_TYPE::POPUP_VISITOR_QUEST))
        *visitorCached = *handed;
    visitor = *visitorCached;
    LoadUI();
    // This has to follow LoadUI, which sets the row and fills the list that HasEverything reads.
    BtnTakeAll->Interactable = BtnX2Rewards->Interactable = HasEverything();
}

void PopupVisitorQuestView::LoadUI()
{
    if (!visitor)
        return Log::Error("Can not get session visitor quest");
    ShowVisitor();

    const GameDataCustomer& customers = GameData::Customer();
    const VisitorQuestData& quest = UserData::VisitorQuestData();
    const int32_t step = quest.ChainStep;
    visitorQuestGroupConfigLibData = customers.GetVisitorQuestGroup(quest.ChainQuestID, step);
    if (!visitorQuestGroupConfigLibData)
        return Log::Error("[VisitorQuest]: The chain {} has no step {}", quest.ChainQuestID, step);

    isChainQuest = customers.IsChainQuestGroup(quest.ChainQuestID);
    ObjGroupChain->SetActive(isChainQuest);
    ObjGroupNoChain->SetActive(!isChainQuest);
    // RequestList reads the table itself, so it can run before LoadUIRequire has filled
    // resourceRequireList.
    TxtVisitorQuestion->SetRichText(Localize("VisitorQuest_BuyItem", RequestList()));
    if (isChainQuest)
        ChainQuestItemInfoPrefab->BuildStrip(customers.GetChainQuestTotal(quest.ChainQuestID), step);
    LoadUIRequire();
    LoadUIReward();
    Log::Info("[VisitorQuest]: VisitorQuestGroupConfigLibData - ChainQuestID: {0}, - ChainStep: {1}",
        quest.ChainQuestID, step);
}

std::string PopupVisitorQuestView::RequestList() const
{
    std::string list;
    for (const auto* row : GameData::Customer().GetVisitorQuestRequire(visitorQuestGroupConfigLibData->RequireID))
        list += (list.empty() ? "" : ", ") + LocalizedText::FirstWordToUpper(Localize(row->ResourceName));
    return list;
}

void PopupVisitorQuestView::LoadUIRequire()
{
    for (const auto* row : GameData::Customer().GetVisitorQuestRequire(visitorQuestGroupConfigLibData->RequireID))
        resourceRequireList.emplace_back(row->ResourceGroup, row->ResourceName, row->ResourceValue);
    resourceRequireList = GUtils::CombineResourceList(resourceRequireList);
    // Puts what is still missing in front and keeps the order within both halves. With A met, B
    // missing and C met, the cards read B, A, C.
    std::ranges::stable_partition(resourceRequireList, std::not_fn(IsMet));

    for (const GeneralResourceData& requirement : resourceRequireList) {
        const Ref<VisitorQuestItemRequire> card = GUtils::CloneItem(
            isChainQuest ? VisitorQuestItemRequireChainPrefab : VisitorQuestItemRequireNoChainPrefab,
            requirement.ResourceName);
        card->InitData(requirement);
        // Remembers the Go button of the first card that shows one, as a target for the tutorial.
        // The check comes after InitData so that it sees the card as filled.
        if (!btnTutGo && card->ObjBtnGo->IsActiveSelf())
            btnTutGo = card->BtnTutGo;
    }
}

void PopupVisitorQuestView::LoadUIReward()
{
    std::vector<GeneralResourceData> rewards = ChainQuestItemInfo::RewardsOf(*visitorQuestGroupConfigLibData);
    for (GeneralResourceData& reward : rewards) {
        // Cash is scaled before the list is combined, so each cash entry is rounded down by
        // itself. Other rewards keep their configured value.
        if (reward.ResourceName == ToString(RESOURCE_CONSUMABLES::Cash))
            reward.SetValue(ScaledCash(reward.ValueInt()));
    }
    ShowRewards(GUtils::CombineResourceList(rewards));
}

bool PopupVisitorQuestView::HasEverything() const
{
    // all_of is true for an empty list, so the row is tested first; otherwise a popup without a
    // request would count as fulfilled. The stock is asked again at each call, so the answer can
    // change while the popup is open.
    return visitorQuestGroupConfigLibData && std::ranges::all_of(resourceRequireList, IsMet);
}

void PopupVisitorQuestView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    if (viewName != ViewName)
        return;
    if (message == "Tutorial_Click")
        PointTutorialAt(eventData);
    else if (const auto resource = eventData.As<GeneralResourceData>(); resource && message == "Find_Resource")
        FindResourceRequire(*resource);
}

void PopupVisitorQuestView::PointTutorialAt(const Payload& step)
{
    using enum EnumTutorialStep;
    const Ref<TutorialView> overlay = MainGame::Tutorial().TutorialView;
    if (!overlay)
        return;
    const auto current = step.As<EnumTutorialStep>();
    // Active only during its own tutorial step, and switched on before the overlay focuses on it.
    BtnTutBlankVisitorInfo->SetActive(current == ServeVisitorBlankVisitorInfo_Click);
    if (current == ServeVisitorBlankVisitorInfo_Click)
        overlay->FocusToTarget(BtnTutBlankVisitorInfo, true, 0);
    else if (current == ServeVisitorGo_Click)
        overlay->FocusToTarget(btnTutGo, true, 0);
    else if (current == ServeVisitorClaim_Click)
        overlay->FocusToTarget(BtnTakeAll, true, 0);
}

void PopupVisitorQuestView::FindResourceRequire(const GeneralResourceData& resource)
{
    using enum RESOURCE_STORAGE;
    const std::vector<FIND_RESOURCE_FROM> sources = MainGame::FindResource().FindResourceFrom(resource);
    const auto item = FindEnum<RESOURCE_STORAGE>(resource.ResourceName);
    // The shop is tried first, so a dish element that is also sold there leads to the shop and not
    // to the gift cat popup. The dish element test is a range, so it depends on the order of the
    // enum.
    if (std::ranges::find(sources, FIND_RESOURCE_FROM::SHOP_ITEM) != sources.end()) {
        DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, "BTN_ITEM");
        Action("SHOW_SHOP_MAIN");
    } else if (item >= DishElementNo1 && item <= DishElementNo3) {
        GameplayMainUIView::ShowPopupGiftCat();
    } else {
        Action("SHOW_STORAGE");
    }
}

bool PopupVisitorQuestView::SpendResource() const
{
    // Everything is checked before anything is used, so that a request with a missing item takes
    // nothing. The check is made again here because the stock may have changed since the buttons
    // were enabled, for instance during an advert.
    if (!HasEverything()) {
        ToolTipView::ShowMessage("NotEnoughValue", {RequestList()});
        return false;
    }
    for (const GeneralResourceData& requirement : resourceRequireList) {
        MainGame::CheckResource().UseResources(requirement);
        AnalyticsLogTracking::TrackingSpendResource(
            "Request from Visitor", requirement.ResourceGroup, requirement.ResourceName, requirement.ValueLong());
    }
    return true;
}

void PopupVisitorQuestView::GetReward(bool isX2) const
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_cash_collected);
    // Each reward is a copy, so doubling 300 to 600 leaves the stored list as it was.
    for (GeneralResourceData reward : resourceRewardList) {
        if (isX2)
            reward.SetValue(reward.ValueLong() * 2);
        Grant(reward);
        FlyToDisplay(reward);
    }
    // Counts one visitor served, also when the rewards are doubled.
    MainGame::ProgressionQuest().AddProgressionQuestCounter(PROGRESS_QUEST_CODE::SERVE_VISITOR, 1);
}

void PopupVisitorQuestView::Fulfil(bool isX2)
{
    GetReward(isX2);
    ProcessNextChain();
    SeeOff("AcceptBuyItem");
}

void PopupVisitorQuestView::ProcessNextChain()
{
    VisitorQuestData& quest = UserData::VisitorQuestData();
    quest.ChainStep = quest.ChainStep + 1;
    // If step 3 was the last, the lookup for step 4 finds no row and the saved quest is reset.
    if (!GameData::Customer().GetVisitorQuestGroup(quest.ChainQuestID, quest.ChainStep))
        quest.Reset();
}

void PopupVisitorQuestView::TrackStep(bool isDone) const
{
    // Reports from the row found in LoadUI and not from the saved quest, which Fulfil has already
    // moved on when a finished step is tracked. Without a row nothing is sent.
    if (const auto* step = visitorQuestGroupConfigLibData)
        AnalyticsLogTracking::TrackingChainQuest(VISITOR_TYPE::Quest, step->ChainQuestID, step->ChainStep, isDone);
}

void PopupVisitorQuestView::OnclickForYou()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (!SpendResource())
        return;
    Fulfil(false);
    TrackStep(true);
    GameData::Storage().RestoreItemTutorialWhenFullStorage();
}

void PopupVisitorQuestView::OnClickX2Rewards()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (!HasEverything())
        return;
    // Nothing is spent before the advert: payment and payout both wait for the callback.
    AdMediationManager::RequestReward(SHOW_WATCH_ADS_FROM::VISITOR_QUEST, this, [this] {
        if (!SpendResource())
            return;
        Fulfil(true);
        if (!UserData::SingleParams().AlreadyBoughtSkipAdsPackage)
            TrackStep(true);
    });
}

void PopupVisitorQuestView::OnclickDontGetInTheWay()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    TrackStep(false);
    // A refusal uses the same reset as a finished chain, and does not move on to the next step.
    UserData::VisitorQuestData().Reset();
    SeeOff(Format("DeniedBuyItem{0}", Roll(1, kRefusalLines + 1)));
}

} // namespace ct
