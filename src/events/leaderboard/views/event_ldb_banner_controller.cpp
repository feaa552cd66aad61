/*
 * Draws a leaderboard event's banner for the phase the event is in and leads a tap to the matching
 * dialog, popup or map. RefreshUI reads the status, lets ShowPhase set the layout and starts one
 * countdown; when the coming-soon or active one runs out, OnPhaseOver moves the event on and comes
 * back to RefreshUI. The base class holds this cycle, while the derived banners supply the event,
 * the rewards call and the tap targets. The event is looked up afresh at each step instead of
 * being kept, since it can be gone by then.
 */
#include "events/leaderboard/views/event_ldb_banner_controller.h"

#include "core/hub/main_game_sound.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "platform/unicode.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {

REGISTER_COMPONENT(EventLDBBannerController, Component)
REGISTER_COMPONENT(EventLDBBeginnerBannerController, EventLDBBannerController)
REGISTER_COMPONENT(EventLDBFakeBannerController, EventLDBBannerController)

using enum EVENT_STATUS;

namespace {

/// The clock shows the second in which the phase ends as well.
int64_t ClockSeconds(int64_t seconds)
{
    return seconds + 1;
}

} // namespace

// May end by destroying the banner's own node, so a caller should not touch the banner afterwards;
// OnStart and OnPhaseOver both call it as their last step.
void EventLDBBannerController::RefreshUI()
{
    const Ref<EventLDBInstance> event = LiveEvent();
    if (!event)
        return Log::Warning("[EventLDBBanner] {} has no event to show", GetNode()->Name);
    ShowTitle(platform::ToUpper(event->GetLocalizedEventName()));
    // Stops what an earlier phase left running. The banner is refreshed in place, and an old
    // countdown could otherwise call OnPhaseOver during the new phase.
    for (TimeCounter* counter : {TimeCounterComingSoon.Get(), TimeCounterActivating.Get(), TimeCounterRewarding.Get()})
        counter->DisableCounter();

    const EVENT_STATUS status = event->GetEventStatus(false);
    if (status == UNKNOWN || status == EVENT_NOT_START || status == EVENT_EXPIRED)
        return GetNode()->Destroy();
    ShowPhase(*event, status);
    // The callbacks hold this reference and test it, as the banner may have been destroyed before
    // its countdown ends.
    const Ref<EventLDBBannerController> self(this);
    if (status == EVENT_COMING_SOON) {
        TimeCounterComingSoon->SetTimeCounter(
            static_cast<double>(ClockSeconds(event->GetRemainSecondsToStartingTime())), [self] {
                if (self)
                    self->OnPhaseOver();
            });
    } else if (status == EVENT_ACTIVATING) {
        TimeCounterActivating->TxtLocalizeID = "Event_EndIn";
        TimeCounterActivating->SetTimeCounter(
            static_cast<double>(ClockSeconds(event->GetRemainSecondsToRewardingTime())), [self] {
                if (self)
                    self->OnPhaseOver();
            });
    } else if (status == EVENT_REWARDING) {
        // The display takes the banner away once the event has expired.
        TimeCounterRewarding->SetTimeCounter(static_cast<double>(event->GetRemainSecondsToClose()),
            [] { ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI"); });
        // Runs on each refresh during this phase, not once, so the call behind it has to bear
        // repetition.
        SendRankingRewards();
    }
}

void EventLDBBannerController::OnPhaseOver()
{
    const Ref<EventLDBInstance> event = LiveEvent();
    if (!event)
        return Log::Warning("[EventLDBBanner] A countdown ran out after its event had gone");
    // The state moves on before the refresh, which would otherwise read the old status and start
    // the same countdown again. The node is tested because the change of state may have taken the
    // banner away.
    event->EventChangeState();
    if (GetNode())
        RefreshUI();
}

void EventLDBBannerController::OnClickBanner()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const Ref<EventLDBInstance> event = LiveEvent();
    if (!event)
        return Log::Warning("[EventLDBBanner] {} was tapped after its event had gone", GetNode()->Name);
    // Counted before the status is looked at, so a tap is tracked even when the phase opens
    // nothing.
    event->Manager().Tracking().Engage(event->GetEventID(), event->GetEventName(), event->GetEventStartTimestamp());
    switch (event->GetEventStatus(false)) {
    case EVENT_COMING_SOON: return OnClickComingSoon(*event);
    case EVENT_REWARDING: return MainGame::View().ShowDialogMessage("", "Event_RewardingDes", true);
    case EVENT_ACTIVATING: return OnClickActivating(*event);
    default: return;
    }
}

Ref<EventLDBInstance> EventLDBBeginnerBannerController::LiveEvent() const
{
    return EventLDBBeginnerManager::LiveEvent();
}

void EventLDBBeginnerBannerController::ShowTitle(const std::string& title)
{
    // Both labels get the same text, so the title is there whichever layout ShowPhase turns on.
    TxtTitle->SetText(title);
    TxtTitle2->SetText(title);
}

void EventLDBBeginnerBannerController::ShowPhase(EventLDBInstance& event, EVENT_STATUS status)
{
    ObjShowDetail->SetActive(status == EVENT_ACTIVATING);
    ObjShowOnlyTitle->SetActive(status != EVENT_ACTIVATING);
    if (status != EVENT_ACTIVATING)
        return;
    bool isLast = false;
    const int32_t milestoneID = event.GetDoingMilestoneID(isLast);
    const int64_t score = event.GetMilestoneScore();
    const int64_t need = event.GetTotalRequiredMilestoneScore(milestoneID);
    TxtMilestoneID->SetText(Format("{0}", milestoneID));
    TxtMilestoneScore->SetText(Format("{0}/{1}", score, need));
    // A score of 30 against a need of 120 reads 30/120 and fills a quarter of the bar. A need of
    // zero leaves it empty instead of dividing by zero.
    Slider->SetValue(need > 0 ? static_cast<float>(score) / static_cast<float>(need) : 0);
}

void EventLDBBeginnerBannerController::SendRankingRewards() const
{
    EventLDBBeginnerManager::CheckAndSendRankingRewards(false);
}

void EventLDBBeginnerBannerController::OnClickComingSoon(EventLDBInstance& event)
{
    const std::string clock = MainGame::Utils().GetFormatClockFromSeconds(
        event.GetRemainSecondsToStartingTime(), TimeCounterComingSoon->TimeCounterFormat);
    MainGame::View().ShowDialogMessage("", Localize("Event_ComingSoonDes", clock), false);
}

void EventLDBBeginnerBannerController::OnClickActivating(EventLDBInstance&)
{
    ViewManager::SendEventLayer(VIEW_LAYER::MAIN, "SHOW_POPUP_EVENT_LDBBEGINNER_UI");
}

Ref<EventLDBInstance> EventLDBFakeBannerController::LiveEvent() const
{
    return EventLDBFakeManager::LiveEvent();
}

void EventLDBFakeBannerController::SendRankingRewards() const
{
    EventLDBFakeManager::CheckAndSendRankingRewards(false);
}

void EventLDBFakeBannerController::OnClickComingSoon(EventLDBInstance&)
{
    // Put in the session before the push, so that it is there when the popup is created.
    DataController::SetSession(SESSION_TYPE::POPUP_COMMING_SOON_DATA, this);
    ViewManager::PushView("PopupCommingSoon", VIEW_LAYER::POPUP);
}

void EventLDBFakeBannerController::OnClickActivating(EventLDBInstance& event)
{
    // A player who has not joined, or who is on the event's map already, gets the popup instead of
    // a change of map.
    if (event.IsUserAlreadyJoinEvent() && WorldMapController::WorldMapTypeCurrent() != WorldMapType::EventLDBFake) {
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        MainGame::SwitchWorldMap(WorldMapType::EventLDBFake);
    } else {
        ViewManager::SendEventLayer(VIEW_LAYER::MAIN, "SHOW_POPUP_EVENT_LDBFAKE_UI");
    }
}

} // namespace ct
