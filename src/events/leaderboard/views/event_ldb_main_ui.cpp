/*
 * Builds an event's screen and steers it: the view instantiates the content prefab named by the
 * live event, and the controller on that content runs the title, the countdown and the tabs.
 * Messages arrive in OnUIEvent, which passes them to the milestone panel, opens further popups or
 * leads into the event. The view and the controller refer to each other: the view forwards
 * messages and the back key, and the controller closes the view when the countdown ends. Screens()
 * tells the shared code which event family it serves.
 */
#include "events/leaderboard/views/event_ldb_main_ui.h"

#include "common/widgets/time_counter.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "engine/base/run_static.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "engine/ui/widgets/label.h"
#include "events/leaderboard/views/event_ldb_milestone_ui.h"
#include "events/leaderboard/views/event_ldb_ranking_ui.h"
#include "framework/data_controller.h"
#include "framework/views/tab_switcher.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "platform/unicode.h"
#include "progression/quests/main_game_login_quest.h"
#include "shop/store/shop_currency_item_free.h"
#include "simulation/dining/visitors/visitor.h"
#include "simulation/game_play.h"
#include "simulation/rooms/game_view_ui.h"

namespace ct {

REGISTER_COMPONENT(EventLDBMainUIController, Component)
REGISTER_COMPONENT(EventLDBBeginnerMainUIController, EventLDBMainUIController)
REGISTER_COMPONENT(EventLDBFakeMainUIController, EventLDBMainUIController)
REGISTER_COMPONENT(EventLDBMainUIView, BaseView)
REGISTER_COMPONENT(EventLDBBeginnerMainUIView, EventLDBMainUIView)
REGISTER_COMPONENT(EventLDBFakeMainUIView, EventLDBMainUIView)

namespace {

// Kept apart for the two screens, so that a tab chosen in one does not decide where the other
// opens. Each is empty until a tab has been stored.
RunStatic<std::string> beginnerTab;
RunStatic<std::string> seasonalTab;

constexpr std::string_view kRanking = "Ranking";
constexpr std::string_view kMilestones = "Milestones";

} // namespace

std::string& EventLDBBeginnerMainUIController::CacheTabView() const
{
    return *beginnerTab;
}

std::string& EventLDBFakeMainUIController::CacheTabView() const
{
    return *seasonalTab;
}

void EventLDBMainUIController::OnStart()
{
    // Registered before the first tab is set, so that a choice reported during start is not
    // missed.
    TabSwitcher->AddCallback(
        this, [this](const std::string& name, bool isSilent) { OnClickTabSwitcher(name, isSilent); });
    // A tab asked for through the session wins over the last one used. The slot is not this
    // screen's alone: ProcessGoTo fills it for the shop.
    const std::string first
        = DataController::TakeSession<std::string>(SESSION_TYPE::OPEN_TAB_NAME).value_or(CacheTabView());
    if (first.empty())
        TabSwitcher->SetActiveTabDefault(true);
    else
        TabSwitcher->SetActiveTab(first, false, true);
    LoadingUI();
}

void EventLDBMainUIController::LoadingUI()
{
    const LDBScreens& screens = Screens();
    const Ref<EventLDBInstance> event = screens.LiveEvent();
    TxtTitle->SetText(platform::ToUpper(screens.LocalizedEventName()));
    const int64_t remain = event ? event->GetRemainSecondsToRewardingTime() : -1;
    // With 59 seconds left the counter gets 60; without an event the -1 above turns into 0.
    TimeCounter_EventTime->SetTimeCounter(static_cast<double>(remain + 1), [this] { OnCountdownEnd(); });
    const bool joined = event && event->IsUserAlreadyJoinEvent();
    if (ObjBtnRanking)
        ObjBtnRanking->SetActive(joined);
    if (ObjBtnJoin)
        ObjBtnJoin->SetActive(!joined);
}

void EventLDBMainUIController::OnCountdownEnd()
{
    if (const Ref<EventLDBInstance> event = Screens().LiveEvent())
        event->EventChangeState();
    // The view sets this only after the content has been instantiated, so it may still be null
    // here.
    if (baseView)
        baseView->CloseSelf();
}

void EventLDBMainUIController::OnClickTabSwitcher(const std::string& tabName, bool isSilent)
{
    if (!isSilent)
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // A reference into the run-wide store, so assigning to it is what remembers the tab.
    std::string& cache = CacheTabView();
    if (tabName != kRanking || RankingUI->CheckAndShowUI()) {
        cache = tabName;
        return;
    }
    // The ranking can refuse to open, and then the player goes back to the last tab. If that is
    // Ranking itself or nothing yet, Milestones takes its place; going back to Ranking would ask
    // the same question again and could loop.
    if (cache == kRanking || cache.empty())
        cache = kMilestones;
    TabSwitcher->SetActiveTab(cache, false, true);
}

void EventLDBMainUIController::OnClickBtnJoin()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    EventLDBMainUIView::JoinEvent();
}

void EventLDBMainUIView::OnCreated()
{
    const Ref<EventLDBInstance> event = Screens().LiveEvent();
    if (!event) {
        Log::Error("[{}] There is no live event to show", ViewName);
        return CloseSelf();
    }
    const Ref<Node> content = Templates::Instantiate(event->GetEventInputData().PrefabMainUI, ControllerAnchor.Get());
    mainUIController = content ? content->Get<EventLDBMainUIController>() : nullptr;
    if (!mainUIController) {
        Log::Error("[{}] {} has no content for its screen", ViewName, event->GetEventName());
        return CloseSelf();
    }
    // Gives the content its way back to the view, which it needs to close the screen when the
    // countdown ends.
    mainUIController->SetBaseView(this);
}

void EventLDBMainUIView::JoinEvent()
{
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    MainGame::SwitchWorldMap(WorldMapType::EventLDBFake);
}

void EventLDBMainUIView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    if (viewName != ViewName || !mainUIController)
        return;
    const Ref<EventLDBMilestoneUIController> milestones = mainUIController->MilestoneUI;
    if (message == "POPUP_EVENT_PASS_INFO") {
        Action("POPUP_EVENT_PASS_INFO");
    } else if (message == "REFRESH_UI") {
        milestones->RefreshUI();
    } else if (message == "EVENT_QUEST_GO") {
        if (const auto questCode = eventData.As<std::string>())
            OnQuestGo(*questCode);
    } else if (message == "ShowObjResetInfo") {
        // Mirrors the milestone panel's reset box, which reports its opening and closing by
        // message; OnBackKey decides by this flag.
        isShowingObjectResetInfo = true;
    } else if (message == "CloseObjResetInfo") {
        isShowingObjectResetInfo = false;
    } else if (message == "ClaimItemFromBuyPass") {
        // The condition below asks whether the payload held a number, not whether that number is
        // nonzero.
        const auto milestoneID = eventData.As<int32_t>();
        const Ref<EventLDBInstance> event = Screens().LiveEvent();
        // Only what the pass has just opened: anything else would be a second helping.
        if (milestoneID && event && event->IsMilestoneClaimable(*milestoneID, false))
            milestones->ClaimItems(*milestoneID, false);
    } else if (Screens().IsBeginner) {
        // Messages tested after this point belong to the seasonal event; one meant for both
        // families has to stand above it.
        return;
    } else if (message == "SHOW_DIALOG_ASK_JOIN_EVENT_FROM_RANKING") {
        Action("SHOW_DIALOG_ASK_USER_JOIN_EVENT");
    } else if (message == "CONTINUE_TO_JOIN_EVENT_AS_GUEST") {
        JoinEvent();
    }
}

void EventLDBMainUIView::OnBackKey()
{
    if (isShowingObjectResetInfo && mainUIController) {
        // The first press closes just the box. CloseInfoFromBackKey sends no message, so the flag
        // is cleared here, and a second press closes the screen.
        mainUIController->MilestoneUI->CloseInfoFromBackKey();
        isShowingObjectResetInfo = false;
        return;
    }
    BasicAction(BASIC_ACTION_TYPE::CLOSE);
}

void EventLDBMainUIView::OnClickBtnClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    BasicAction(BASIC_ACTION_TYPE::CLOSE);
}

void EventLDBBeginnerMainUIView::ProcessGoTo(std::string_view questCode)
{
    using enum EVENT_LDB_BEGINNER_QUEST_CODE;
    const std::optional<EVENT_LDB_BEGINNER_QUEST_CODE> code = FindEnum<EVENT_LDB_BEGINNER_QUEST_CODE>(questCode);
    // Compared once more so that only the exact spelling passes, should the lookup accept a looser
    // one.
    if (!code || ToString(*code) != questCode)
        return;
    switch (*code) {
    case SERVE_TABLE:
        CloseSelf();
        if (GameViewUI::Instance)
            GameViewUI::Instance->SetView(IN_VIEW::Hall, true);
        return;
    case WATCH_ADS: {
        // The offers are tried in order: the visitor's transaction, the login quest if it has ads
        // to watch today, the cash supply popup, and last the shop on its currency tab.
        const Ref<Visitor> visitor = GamePlay::Instance ? GamePlay::Instance->VisitorWatchAds : nullptr;
        if (visitor && visitor->CheckAndShowPopupTransaction())
            return;
        if (MainGame::LoginQuest().CheckHaveWatchAdsToday()) {
            DataController::SetSession(SESSION_TYPE::POPUP_QUEST, "Login7Days");
            return Action("SHOW_POPUP_QUEST_7DAYS");
        }
        // The popup opens when the check fails or a free earning is possible. The shop is left for
        // a check that passes with nothing free to earn.
        if (!ShopCurrencyItemFree::CheckCountDownAndWatchAds() || ShopCurrencyItemFree::IsCanFreeEarn())
            return Action("POPUP_CASH_SUPPLY");
        DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, "BTN_CURRENCY");
        return Action("SHOW_SHOP_MAIN_CURRENCY");
    }
    case DEVELOP_MENU: return Action("SHOW_DEVELOP");
    case USE_BOOSTER: return Action("SHOW_BOOSTERS");
    }
}

} // namespace ct
