/*
 * Lets the player pick stars and then leads to the store. On start it already asks the store for a
 * review in the background, so that a later launch need not wait. A low rating opens the store's
 * page, a high one launches the store's review dialog, and the page is also the fallback when the
 * store refuses either step.
 */
#include "screens/shell/popup_rating_view.h"

#include "common/effects/delay_appear_effect.h"
#include "common/g_utils.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/services.h"
#include "platform/settings.h"
#include "platform/system.h"

namespace ct {

REGISTER_COMPONENT(StarRating, Component)
REGISTER_COMPONENT(PopupRatingView, BaseView)

namespace {

using platform::StoreReview;

/// Empty until the store has answered, which may be after the popup has closed.
std::shared_ptr<std::optional<bool>> Ask(void (StoreReview::*operation)(StoreReview::Done))
{
    // The callback shares ownership of the answer, so a late reply still has somewhere to write
    // after the waiting routine is gone.
    auto answer = std::make_shared<std::optional<bool>>();
    (platform::Current().services->storeReview.*operation)([answer](bool succeeded) { *answer = succeeded; });
    return answer;
}

void PlayBack()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_back);
}

} // namespace

void PopupRatingView::OnStart()
{
    LoadUI();
    coroutineReview = StartRoutine(InitReview(false));
}

void PopupRatingView::LoadUI()
{
    for (const Ref<StarRating>& star : StarRatingList) {
        // With 4 selected, stars 1 to 4 show their lit half and star 5 its unlit one.
        star->StarOn->SetActive(star->Star <= starSelect);
        star->StarOff->SetActive(star->Star > starSelect);
    }
}

void PopupRatingView::OnClickStar(int32_t star)
{
    PlayBack();
    // The stars may still be appearing one by one. That is stopped and all are shown, or some
    // would stay hidden.
    DelayAppearEffect->DeactiveCoroutines();
    for (const Ref<StarRating>& waiting : StarRatingList)
        waiting->SetActive(true);
    starSelect = star;
    LoadUI();
}

void PopupRatingView::OnClickRate()
{
    PlayBack();
    // Offline nothing is saved and the popup stays open.
    if (GUtils::IsOffline())
        return Log::Info("[Rating View] : Rating is Offline");
    UserData::SingleParams().StoreRating = starSelect;
    // 3 stars or fewer go to the page, 4 and 5 to the review dialog.
    if (starSelect < kHappyStars)
        RequestRatingWeb();
    else
        RequestRatingAPI();
}

void PopupRatingView::OnClickLater()
{
    PlayBack();
    CloseSelf();
}

void PopupRatingView::RequestRatingAPI()
{
    // Keeps a second click from starting another launch beside the running one.
    if (!launching)
        launching = StartRoutine(LaunchReview());
}

Routine PopupRatingView::InitReview(bool force)
{
    const auto answer = Ask(&StoreReview::Request);
    co_await Until([answer] { return answer->has_value(); });
    hasReviewInfo = **answer;
    if (!hasReviewInfo && force)
        RequestRatingWeb();
}

Routine PopupRatingView::LaunchReview()
{
    if (!hasReviewInfo) {
        // The background request may still be waiting. It is stopped so that only the forced one
        // sets hasReviewInfo.
        coroutineReview.Stop();
        co_await InitReview(true);
    }
    // One request serves one launch, so the flag is cleared as it is read. If it is false here,
    // the forced InitReview has already opened the page and closed the popup.
    if (!std::exchange(hasReviewInfo, false))
        co_return;
    const auto answer = Ask(&StoreReview::Launch);
    co_await Until([answer] { return answer->has_value(); });
    if (**answer)
        CloseSelf();
    else
        RequestRatingWeb();
}

void PopupRatingView::RequestRatingWeb()
{
    platform::Current().system->OpenLink(platform::Current().settings.Get("links.store_url"));
    CloseSelf();
}

} // namespace ct
