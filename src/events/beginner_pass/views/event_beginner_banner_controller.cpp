/*
 * Keeps the beginner pass's banner in step with the running pass: it registers with the manager
 * when it starts, redraws whenever the manager announces a change, and hides when the pass
 * finishes. Each redraw reads the live pass and the milestone table afresh, so the banner keeps no
 * progress of its own. A tap is tracked and then opens the pass's popup.
 */
#include "events/beginner_pass/views/event_beginner_banner_controller.h"

#include "config/event_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "engine/base/format.h"
#include "engine/templates/component_type.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "platform/unicode.h"

#include <algorithm>

namespace ct {

using namespace AnalyticsLogTracking;

REGISTER_COMPONENT(EventBeginnerBannerController, Component)

namespace {

// In seconds, like the remaining time it is compared with: 24 * 3,600.
constexpr int64_t kLastDay = 86'400;

} // namespace

void EventBeginnerBannerController::OnStart()
{
    if (EventBeginnerManager::Instance && EventBeginnerManager::LiveEvent()) {
        EventBeginnerManager::Instance->AddNotifyCallback(this, [this] { RefreshUI(); });
        // Hiding is one-way here: RefreshUI fills in the labels but does not activate the node
        // again.
        EventBeginnerManager::Instance->AddEventFinishCallback(this, [this] { GetNode()->SetActive(false); });
    }
    RefreshUI();
}

void EventBeginnerBannerController::OnDestroyed()
{
    // Both callbacks hold a bare pointer to this banner, so they must not outlive it.
    if (EventBeginnerManager::Instance) {
        EventBeginnerManager::Instance->RemoveNotifyCallback(this);
        EventBeginnerManager::Instance->RemoveEventFinishCallback(this);
    }
}

void EventBeginnerBannerController::RefreshUI()
{
    const Ref<EventBeginnerInstance> pass = EventBeginnerManager::LiveEvent();
    if (!pass || !pass->GetEventData())
        return Log::Warning("[EventBeginnerBanner] There is no pass to show");
    TxtTitle->SetText(platform::ToUpper(Localize(pass->GetEventName())));
    const auto rows = EventBeginnerConfig::Instance->dataArray();
    const EventBeginnerMilestoneDataV2* doing = pass->GetDoingMilestoneData();
    // Looked up only when `doing` exists, so a non-null `row` also means that `doing->Counter` can
    // be read below.
    const EventBeginnerConfigLibData* row
        = doing ? EventBeginnerConfig::Instance->Index_MilestoneID.Find(pass->GetDoingMilestoneID()) : nullptr;
    if (pass->IsDoingDoneAllQuest() && !rows.empty()) {
        TxtMilestoneID->SetText(Format("{0}", rows.back()->MilestoneID));
        Slider->SetValue(1);
        TxtValue->SetText(Format("{0}/{1}", rows.back()->Quantity, rows.back()->Quantity));
    } else if (row && row->Quantity > 0) {
        // A counter past its goal is capped: 12 of 10 shows as 10/10 with a full bar.
        const int32_t shown = std::min(doing->Counter.Get(), row->Quantity);
        TxtMilestoneID->SetText(Format("{0}", pass->GetDoingMilestoneID()));
        Slider->SetValue(static_cast<float>(shown) / static_cast<float>(row->Quantity));
        TxtValue->SetText(Format("{0}/{1}", shown, row->Quantity));
    } else {
        Log::Error("[EventBeginnerBanner] Milestone {} has no row", pass->GetDoingMilestoneID());
    }
    const int64_t remain = pass->GetRemainSeconds();
    // With 86,399 seconds left the countdown shows; at 86,400 or more, or once the time is up, it
    // is switched off.
    if (remain > 0 && remain < kLastDay)
        TimeCounter->SetTimeCounter(static_cast<double>(remain));
    else
        TimeCounter->DisableCounter();
    if (ObjSaleOff)
        ObjSaleOff->SetActive(false);
}

void EventBeginnerBannerController::OnClickBanner()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (const Ref<EventBeginnerInstance> pass = EventBeginnerManager::LiveEvent())
        TrackingEventBeginnerEngage(pass->GetEventID(), pass->GetEventStartTimestamp());
    ViewManager::Action("GameplayMainUI", "POPUP_EVENT_BEGINNER_MAIN_UI");
}

} // namespace ct
