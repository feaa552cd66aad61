/*
 * Runs the main screen's offer button, which shows the starter pack if one is live and another
 * offer otherwise. Requests to reload only start a short timer; OnUpdate counts it down and does
 * the work once the gate quest is finished and no popup is open. A second timer replaces the other
 * offer after a while. The state in currentShowing and lastimeOfferName decides whether the
 * present offer is kept, replaced or animated.
 */
#include "shop/offers/views/main_ui_offers_ui_controller.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "shop/offers/offers_controller.h"
#include "shop/offers/views/offer_display.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(MainUIOffersUIController, Component)

constexpr std::string_view kGateQuest = "UNLOCK_TABLE_2";
constexpr float kReloadDelay = 0.01f;
constexpr float kRetrySeconds = 1;
constexpr int kPicks = 3;

void MainUIOffersUIController::OnCreated()
{
    ObjStarterPackage->SetActive(false);
    ObjOtherOffers->SetActive(false);
}

// Not a routine, which would end for good if the display hid the button.
void MainUIOffersUIController::CheckGate()
{
    // Once the quest is found finished the check stops; until then it is made at most once a
    // second.
    if (isActive || Time::Now() < nextGateCheck)
        return;
    nextGateCheck = Time::Now() + kRetrySeconds;
    isActive = MainGame::ProgressionQuest().IsFinishQuestName(kGateQuest);
}

void MainUIOffersUIController::OnUpdate()
{
    CheckGate();
    if (!isActive)
        return;
    // True only in the frame where the timer crosses zero: 0.01 less a frame of 0.016 gives -0.006
    // and fires, and the next frame sees a value not above zero. Zero or less therefore means
    // stopped.
    const auto runsOut = [](float& seconds) { return seconds > 0 && (seconds -= Time::Delta()) <= 0; };
    if (runsOut(startTimeToReload)) {
        if (ViewManager::GetTopViewNameFromLayer(VIEW_LAYER::POPUP).empty())
            ProcessReloadPackages(isReloadForce);
        else
            startTimeToReload = kRetrySeconds;
    }
    // The display time runs only while another offer is showing. The forced reload is what makes
    // LoadOtherOffer pick afresh.
    if (currentShowing == SHOWING::OTHER_OFFER && runsOut(startTimeToWait))
        StartToCheckUIReload(true);
}

// Restarts the timer on each call, so several requests in quick succession end in one reload,
// which uses the last call's isForce.
void MainUIOffersUIController::StartToCheckUIReload(bool isForce)
{
    isReloadForce = isForce;
    startTimeToReload = kReloadDelay;
}

void MainUIOffersUIController::ReloadWhenPurchaseSuccess(std::string_view offerName)
{
    // With the starter pack showing, any purchase causes a reload; with another offer, only the
    // purchase of that one does.
    if (currentShowing == SHOWING::STATER_PACKAGE
        || (currentShowing == SHOWING::OTHER_OFFER && offerName == lastimeOfferName))
        StartToCheckUIReload(true);
}

void MainUIOffersUIController::ProcessReloadPackages(bool isForce)
{
    if (!MainGame::Tutorial().IsCompleteMainTutorial())
        return;
    if (LoadingStarterPackage()) {
        currentShowing = SHOWING::STATER_PACKAGE;
    } else {
        currentOfferName = LoadOtherOffer(isForce);
        currentShowing = currentOfferName.empty() ? SHOWING::NONE : SHOWING::OTHER_OFFER;
        // The entrance replays only if the name changed, so a reload that keeps the offer does not
        // make the icon flicker.
        if (std::exchange(lastimeOfferName, currentOfferName) != currentOfferName)
            ReplayIconEntrance();
    }
    ObjStarterPackage->SetActive(currentShowing == SHOWING::STATER_PACKAGE);
    ObjOtherOffers->SetActive(currentShowing == SHOWING::OTHER_OFFER);
}

bool MainUIOffersUIController::LoadingStarterPackage()
{
    const std::string name = OffersController::OffersControllerStarterPack().GetLiveStarterPackOfferName();
    if (!name.empty())
        OfferDisplay::CountDown(name, *TimeCounterExpiredIn, [this] { CallbackTimeCounter(); });
    return !name.empty();
}

std::string MainUIOffersUIController::LoadOtherOffer(bool isForce)
{
    // An unforced reload keeps the offer while its display time lasts and it is still live. This
    // also leaves the countdown and startTimeToWait running as they were.
    if (!isForce && currentShowing == SHOWING::OTHER_OFFER && startTimeToWait > 0
        && std::ranges::count(OffersController::GetAllLiveOffersForShop(), lastimeOfferName) > 0)
        return lastimeOfferName;

    std::string name = PickOtherOffer();
    if (!name.empty()) {
        ImgOfferIcon->SetSprite(MainGame::Utils().GetSpriteFromOfferName(name));
        OfferDisplay::CountDown(name, *OtherOffersTimeCounterExpiresIn, [this] { CallbackTimeCounter(); });
        startTimeToWait = totalTimeToRefresh;
    }
    return name;
}

std::string MainUIOffersUIController::PickOtherOffer() const
{
    const std::string starter = OffersController::OffersControllerStarterPack().GetLiveStarterPackOfferName();
    // The popup's choice may repeat, so it gets three tries to differ from the starter pack and
    // the last offer. With A shown last, picks of A, A, B give B, while A, A, A give no offer and
    // the button is hidden. An empty pick ends the search at once.
    for (int pick = 0; pick < kPicks; ++pick) {
        std::string candidate = OffersController::GetOfferNameForPopup();
        if (candidate.empty() || (candidate != starter && candidate != lastimeOfferName))
            return candidate;
    }
    return {};
}

void MainUIOffersUIController::ReplayIconEntrance()
{
    ImgOfferIcon->SetActive(false);
    ImgOfferIcon->SetActive(true);
}

void MainUIOffersUIController::CallbackTimeCounter()
{
    // The starter pack disappears as soon as a countdown ends, while the screen's own refresh
    // follows a second later.
    ObjStarterPackage->SetActive(false);
    StartRoutine(RefreshUI());
}

Routine MainUIOffersUIController::RefreshUI()
{
    co_await Seconds(kRetrySeconds);
    ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
}

void MainUIOffersUIController::OnClickBtnStaterPackage()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ViewManager::SendEvent("GameplayMainUI", "SHOW_OFFER_BEGINNER");
}

void MainUIOffersUIController::OnClickOffer()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Stored before the view is pushed, so that the name is already in the session when the popup
    // opens.
    DataController::SetSession(SESSION_TYPE::POP_UP_OFFER_NAME, currentOfferName);
    ViewManager::PushView("PopupOffer", VIEW_LAYER::POPUP);
}

} // namespace ct
