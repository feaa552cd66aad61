/*
 * Decides which unrequested popup opens and when. CheckAndShowPopup opens the first eligible kind
 * if the screen is clear and parks the other eligible ones; OnUpdate then retries what is parked.
 * Both routes need the gameplay map and a finished main tutorial. `shown` keeps the login reward
 * and the offer from repeating during this controller's life, while the queue of view names is
 * static and passes to the next controller.
 */
#include "progression/hints/auto_popup_controller.h"

#include "common/backdrop/backdrop_image_controller.h"
#include "config/offer_tables.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "engine/base/run_static.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "progression/quests/main_game_login_quest.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/world_map/world_map_controller.h"
#include "shop/offers/offers_controller.h"

#include <algorithm>
#include <deque>

namespace ct {

REGISTER_COMPONENT(AutoPopupController, Component)

namespace {

constexpr float kRetrySeconds = 1;

/// A city's welcome is queued just before the restaurant that is being left goes, and the controller with it.
RunStatic<std::deque<std::string>> popupDataViewNameList;

bool IsOpenForPopups()
{
    return WorldMapController::WorldMapTypeCurrent() == WorldMapType::GamePlay
        && MainGame::Tutorial().IsCompleteMainTutorial();
}

bool IsUIClearToShow()
{
    // Both popup layers have to be empty, and the backdrop controller has to exist, before
    // anything is pushed.
    return !MainGame::Tutorial().TutorialShowing && !MainGame::View().IsShowingWaiting
        && ViewManager::GetTopViewNameFromLayer(VIEW_LAYER::POPUP).empty()
        && ViewManager::GetTopViewNameFromLayer(VIEW_LAYER::WAITING).empty() && BackdropImageController::Instance;
}

void Push(std::string_view viewName)
{
    ViewManager::PushView(viewName, VIEW_LAYER::POPUP);
}

void PushOffer(const std::string& offerName)
{
    const auto* offer = OffersController::GetOfferDataByName(offerName);
    if (offer && offer->OfferGroup == ToString(OFFERS_GROUP::OFFER_STARTER))
        return Push("OfferBeginner");
    // An offer without a data row also comes this way. Its name goes into the session before the
    // view is pushed.
    DataController::SetSession(SESSION_TYPE::POP_UP_OFFER_NAME, offerName);
    Push("PopupOffer");
}

} // namespace

void AutoPopupController::OnStart()
{
    // Names queued while no controller existed have no parked entry, and OnUpdate does nothing
    // while `parked` is empty. One entry stands for the whole queue.
    if (!popupDataViewNameList->empty() && !FindParked(PopupType::ViewName))
        parked.push_back({PopupType::ViewName, {}});
    if (MainGame::Tutorial().IsCompleteMainTutorial())
        return;
    // The callback can run after this component has gone, so it holds a Ref and tests it before
    // use.
    MainGame::Tutorial().AddFinishCallbackAction([self = Ref<AutoPopupController>(this)] {
        if (self)
            self->StartRoutine(self->TryOnceSecondTableIsBought(self->PriorityAfterTutorialPopupList, 3));
    });
}

void AutoPopupController::CheckAndShowPopupWhenStartGame()
{
    StartRoutine(TryOnceSecondTableIsBought(PriorityStartGamePopupList, 0));
}

// `kinds` is taken by value because the routine outlives the call that started it; a reference
// could dangle across the waits.
Routine AutoPopupController::TryOnceSecondTableIsBought(Kinds kinds, int32_t framesFirst)
{
    co_await Frames(framesFirst);
    // The wait comes before the test, so at least one second passes even if the quest was finished
    // long ago.
    do
        co_await Seconds(kRetrySeconds);
    while (!MainGame::ProgressionQuest().IsFinishQuestName("UNLOCK_TABLE_2"));
    CheckAndShowPopup(kinds);
}

void AutoPopupController::CheckAndShowPopupViewName(std::string_view viewName, bool removeDuplicate)
{
    if (!removeDuplicate || std::ranges::count(*popupDataViewNameList, viewName) == 0)
        popupDataViewNameList->emplace_back(viewName);
    // Without a controller the name simply stays queued until the next OnStart. With one, the
    // front of the queue is shown, which may be an older name than this one.
    if (Instance)
        Instance->CheckAndShowPopup({PopupType::ViewName});
}

void AutoPopupController::ShowPopupLogin7Days(bool removeDuplicate)
{
    // Forgetting the earlier showing lets the login reward open again in the same controller's
    // life, as long as there is still a day to collect.
    shown.erase(PopupType::Login7Days);
    if (!removeDuplicate || !FindParked(PopupType::Login7Days))
        CheckAndShowPopup({PopupType::Login7Days});
}

void AutoPopupController::CheckAndShowPopup(const Kinds& kinds)
{
    if (!IsOpenForPopups())
        return;
    // Read once, before the loop: the push happens after it, so at most one popup opens per call.
    const bool isClear = IsUIClearToShow();
    std::optional<Popup> chosen;
    for (const PopupType kind : kinds) {
        // A parked popup is reused as it is, so an offer keeps the name it was parked with instead
        // of a new one being picked.
        const Popup* waiting = FindParked(kind);
        const Popup popup = waiting
            ? *waiting
            : Popup{kind, kind == PopupType::Offer ? OffersController::GetOfferNameForPopup() : ""};
        if (!IsPassAllConditions(popup))
            continue;
        // With Login7Days and Offer both eligible, a clear screen chooses the login and parks the
        // offer; a busy screen parks both. A kind already parked is not added twice.
        if (isClear && !chosen)
            chosen = popup;
        else if (!waiting)
            parked.push_back(popup);
    }
    if (chosen)
        ShowPopup(*chosen);
}

void AutoPopupController::OnUpdate()
{
    // The timer runs only while something is parked. Time left over from an earlier wait counts,
    // so the first retry can come in under a second.
    if (parked.empty() || (lastTimeCheck += Time::Delta()) < kRetrySeconds)
        return;
    lastTimeCheck = 0;
    ProcessCheckToShowFromCache();
}

void AutoPopupController::ProcessCheckToShowFromCache()
{
    if (!IsOpenForPopups() || !IsUIClearToShow())
        return;
    // Walks a copy, because Unpark erases from `parked` and ShowPopup still reads its argument
    // while doing so.
    for (const Popup& popup : std::vector(parked)) {
        if (IsPassAllConditions(popup))
            return ShowPopup(popup);
        // A popup whose conditions no longer hold is dropped here, not kept for later.
        Unpark(popup.Kind);
    }
}

bool AutoPopupController::IsPassAllConditions(const Popup& popup) const
{
    switch (popup.Kind) {
    case PopupType::OfflineIncome:
        return !shown.contains(PopupType::Offer)
            && MainGame::UserResourceManager().GetUserResourceByCurrentScene().OfflineTime.OfflineMins.Get() > 0;
    case PopupType::Login7Days:
        return !shown.contains(PopupType::Login7Days) && MainGame::LoginQuest().CheckHaveCollectDayReward();
    case PopupType::Offer:
        // The empty name is ruled out first, so the offer conditions are asked about a real name.
        return !popup.OfferName.empty() && !shown.contains(PopupType::Offer)
            && OffersController::Conditions().IsOfferPassAllConditions(popup.OfferName)
            && !OffersController::Conditions().IsOfferExpired(popup.OfferName);
    case PopupType::ViewName: return !popupDataViewNameList->empty();
    default: return false;
    }
}

void AutoPopupController::ShowPopup(const Popup& popup)
{
    shown.insert(popup.Kind);
    switch (popup.Kind) {
    case PopupType::OfflineIncome: Push("PopupOfflineReward"); break;
    case PopupType::Login7Days:
        DataController::SetSession(SESSION_TYPE::POPUP_QUEST, "Login7Days");
        Push("PopupQuest");
        break;
    case PopupType::Offer: PushOffer(popup.OfferName); break;
    default:
        // The name is moved out before the pop, which destroys the front element.
        const std::string viewName = std::move(popupDataViewNameList->front());
        popupDataViewNameList->pop_front();
        Push(viewName);
        // While names remain, returning here skips Unpark, so a parked entry stays and a later
        // retry opens the next name.
        if (!popupDataViewNameList->empty())
            return;
    }
    Unpark(popup.Kind);
}

// The pointer leads into `parked` and dies with the next push or erase there, so callers test it
// or copy from it at once.
const AutoPopupController::Popup* AutoPopupController::FindParked(PopupType kind) const
{
    const auto found = std::ranges::find(parked, kind, &Popup::Kind);
    return found == parked.end() ? nullptr : &*found;
}

void AutoPopupController::Unpark(PopupType kind)
{
    std::erase_if(parked, [kind](const Popup& popup) { return popup.Kind == kind; });
}

} // namespace ct
