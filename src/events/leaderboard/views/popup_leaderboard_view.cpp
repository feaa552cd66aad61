/*
 * Runs two popups that are handed their input through session slots. The standings popup parses
 * the text it was given and fills its rows from it. The coming-soon popup builds its content from
 * the live seasonal event's template and gives the controller found there a reference to itself,
 * which the controller's countdown uses to close it.
 */
#include "events/leaderboard/views/popup_leaderboard_view.h"

#include "common/widgets/time_counter.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "engine/ui/widgets/label.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "events/leaderboard/views/event_ldb_banner_controller.h"
#include "framework/data_controller.h"
#include "platform/log.h"
#include "platform/unicode.h"

namespace ct {

REGISTER_COMPONENT(PopupLeaderBoardView, BaseView)
REGISTER_COMPONENT(PopupCommingSoonController, Component)
REGISTER_COMPONENT(PopupCommingSoonView, BaseView)

void PopupLeaderBoardView::OnCreated()
{
    MemberItemLDBTemplate->SetActive(false);
    // Without a hand-over the standings keep their defaults, and the rows are filled from those.
    if (auto json = DataController::TakeSession<std::string>(SESSION_TYPE::POPUP_LDB_DATA))
        lDBDataFulls = MainGame::EventLDB().ParseMemberItemLDB(*json);
    LoadUI();
}

LeaderboardRows PopupLeaderBoardView::Rows()
{
    // Built afresh for each call, but it points at the view's own list, so Clear and Fill share
    // the same rows.
    return {MemberItemLDBTop1, MemberItemLDBTop2, MemberItemLDBTop3, MemberItemLDBTemplate, &memberItemLDBs};
}

void PopupLeaderBoardView::ClearItem()
{
    Rows().Clear();
}

void PopupLeaderBoardView::LoadUI()
{
    Rows().Fill(lDBDataFulls.LDBList);
}

void PopupCommingSoonView::OnCreated()
{
    const Ref<EventLDBFakeInstance> event = EventLDBFakeManager::LiveEvent();
    const std::string prefab = event ? event->GetEventInputData().PrefabCommingSoon : std::string();
    const Ref<Node> content = prefab.empty() ? nullptr : Templates::Instantiate(prefab, TransController.Get());
    commingSoonController = content ? content->Get<PopupCommingSoonController>() : nullptr;
    // One test covers no live event, no template name, a template that was not made and one
    // without the controller.
    if (!commingSoonController) {
        Log::Error("[PopupCommingSoon] No seasonal event brings a coming-soon popup");
        return CloseSelf();
    }
    commingSoonController->SetBaseView(this);
}

void PopupCommingSoonView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

void PopupCommingSoonController::OnStart()
{
    const auto banner
        = DataController::TakeSession<Ref<EventLDBFakeBannerController>>(SESSION_TYPE::POPUP_COMMING_SOON_DATA);
    // The first test asks whether the slot held anything, the second whether that reference is
    // set. The banner is not used further.
    if (banner && *banner)
        InitCommingSoonEventLDBFake();
}

void PopupCommingSoonController::InitCommingSoonEventLDBFake()
{
    const Ref<EventLDBFakeInstance> event = EventLDBFakeManager::LiveEvent();
    if (!event)
        return;
    TxtTitle->SetText(platform::ToUpper(event->GetLocalizedEventName()));
    // The extra second lets the counter run out after the start rather than on it: with 90 seconds
    // left it counts 91.
    TimeCounterComingSoon->SetTimeCounter(static_cast<double>(event->GetRemainSecondsToStartingTime() + 1), [this] {
        // The event is looked up again, as the live one may have changed or gone during the
        // countdown.
        if (const Ref<EventLDBFakeInstance> live = EventLDBFakeManager::LiveEvent())
            live->EventChangeState();
        if (popupCommingSoonView)
            popupCommingSoonView->CloseSelf();
    });
}

} // namespace ct
