/*
 * Takes a visitor through its stay: it walks to its place in the hall, waits for the player, then
 * walks out and is destroyed. OnUpdate starts the walk and runs the waiting time, while
 * ArriveAtTarget handles the end of both walks. A click during the wait opens the popup, which
 * finds the visitor through the session. The kind of visitor decides the place, the sign, the
 * popup and what is reset after a wait in vain.
 */
#include "simulation/dining/visitors/visitor.h"

#include "core/display_link.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "data/guest_records.h"
#include "data/user_data.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/button.h"
#include "engine/world/camera.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "progression/hints/hint_gp_controller.h"
#include "simulation/characters/point.h"
#include "simulation/characters/point_controller.h"
#include "simulation/dining/visitors/video_ladder.h"
#include "simulation/game_play.h"

namespace ct {

REGISTER_COMPONENT(Visitor, Guest)

void Visitor::OnCreated()
{
    Guest::OnCreated();
    ObjEffect->SetActive(false);
}

void Visitor::InitData(VISITOR_TYPE type, const std::string& codeName)
{
    // Set first, because OffersAds reads the type from it.
    VisitorData = {type, codeName};
    ObjSignQuest->SetActive(!OffersAds());
    ObjSignWatchAds->SetActive(OffersAds());
    StartRoutine(LoadRig(codeName));
}

void Visitor::OnUpdate()
{
    if (!IsReady())
        return;
    if (Status == VisitorStatus::Spawn) {
        WalkIn();
    } else if (Status == VisitorStatus::WaitingTransaction && !ViewManager::CheckExistView()) {
        // Time runs only while no view is open, so reading the popup costs the player none of it,
        // and the visitor cannot leave behind it.
        waitingReturnQuest -= Time::Delta();
        if (waitingReturnQuest <= 0 || endWaitingQuest)
            Leave();
    }
}

void Visitor::ChangeStatus(VisitorStatus status)
{
    // The exchange yields the former status, so setting the same one again does nothing. After a
    // real change the hint is brought in line: it may appear on entering the wait and is hidden in
    // other states.
    if (std::exchange(Status, status) != status && status != VisitorStatus::Spawn)
        CheckHint(false);
}

void Visitor::WalkIn()
{
    // Changed before walking, so that the next update does not start the walk again.
    ChangeStatus(VisitorStatus::GoToPoint);
    const POINT_TYPE place = OffersAds() ? POINT_TYPE::VisitorWatchAds : POINT_TYPE::VisitorQuest;
    if (const Ref<Point> point = GamePlay::Points().GetPoint(IN_VIEW::Hall, place))
        WalkTo(point);
}

void Visitor::ArriveAtTarget()
{
    // Both walks end here, and the type of the target tells them apart: the exit point means that
    // the visitor is done.
    if (PointTarget->Type == POINT_TYPE::RemoveLeft) {
        GetNode()->Destroy();
        return;
    }
    waitingReturnQuest = static_cast<float>(MainGame::SingleParams().VisitorWaitingReturnQuest());
    // The status comes before the button below, since this change may show the helping hand, and
    // the button is not announced while a hand is active.
    ChangeStatus(VisitorStatus::WaitingTransaction);
    ObjEffect->SetActive(true);
    CheckAndShowUIButton(true);
}

// Reached when time runs out or when the player has finished. The status changes first, which
// stops the countdown and hides the hint.
void Visitor::Leave()
{
    ChangeStatus(VisitorStatus::Leaving);
    WalkTo(GamePlay::Points().GetPoint(IN_VIEW::Outside, POINT_TYPE::RemoveLeft));
    GamePlay::Instance->ProcessVisitor(VisitorData.Type);
    ObjEffect->SetActive(false);
    CheckAndShowUIButton(false);
    RemoveVisitorCached();
}

void Visitor::RemoveVisitorCached() const
{
    // The timer still holds what was left: a player who finishes with 12 seconds to go keeps the
    // progress, while a timer at 0 or below resets the ladder or the quest.
    const bool waitedInVain = waitingReturnQuest <= 0;
    if (OffersAds()) {
        GamePlay::Instance->FreeVisitorWatchAds();
        if (waitedInVain)
            VideoLadder::Reset();
    } else {
        GamePlay::Instance->FreeVisitorQuest();
        if (waitedInVain)
            UserData::VisitorQuestData().Reset();
    }
}

bool Visitor::CheckAndShowPopupTransaction()
{
    const bool isWaiting = Status == VisitorStatus::WaitingTransaction;
    if (isWaiting)
        ShowPopupTransaction();
    return isWaiting;
}

void Visitor::ShowPopupTransaction()
{
    if (VisitorData.Type == VISITOR_TYPE::Unknown)
        return;
    // The session is filled before the popup is pushed, as the popup looks there for its visitor.
    DataController::SetSession(
        OffersAds() ? SESSION_TYPE::POPUP_VISITOR_WATCH_ADS : SESSION_TYPE::POPUP_VISITOR_QUEST, this);
    ViewManager::PushView(OffersAds() ? "PopupVisitorWatchAds" : "PopupVisitorQuest", VIEW_LAYER::POPUP);
}

void Visitor::OnclickMe()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Does nothing while the visitor is still walking or already leaving, yet the hint is hidden
    // in any case.
    CheckAndShowPopupTransaction();
    HintGPController::CheckHint(false, HINT_TYPE::Visitor, GOHandPos, false);
}

void Visitor::CheckHint(bool forceUpdate)
{
    if (!OffersAds())
        return;
    if (Status != VisitorStatus::WaitingTransaction) {
        // The hand appears at most once per visitor. If the spot is out of the camera's view, the
        // flag stays unset and a later call can still show it.
        HintGPController::CheckHint(false, HINT_TYPE::Visitor, GOHandPos, forceUpdate);
    } else if (IsVisibleInCamera() && !Port<VisitorHint>::Ask().IsVisitorHintShown() && !IsShowedVisitorHelpingHand) {
        HintGPController::CheckHint(true, HINT_TYPE::Visitor, GOHandPos, forceUpdate);
        IsShowedVisitorHelpingHand = true;
    }
}

// The flag is not cleared when the hand is hidden, so this stays true for a visitor whose hand has
// been shown once.
bool Visitor::IsHintActive() const
{
    return IsShowedVisitorHelpingHand || HintGPController::IsHintExist(HINT_TYPE::Visitor, GOHandPos);
}

void Visitor::CheckAndShowUIButton(bool isActive) const
{
    // Hiding is announced every time for a visitor with videos, showing only when no hint is
    // active.
    if (OffersAds() && !(isActive && IsHintActive()))
        ViewManager::SendEventLayer(VIEW_LAYER::MAIN, "VISITOR_ADS");
}

bool Visitor::IsVisibleInCamera() const
{
    // Judged by the hand's position, not the visitor's own; without a camera the answer is no.
    return Camera::Instance && Camera::Instance->Sees(GOHandPos->WorldPosition());
}

} // namespace ct
