/*
 * Keeps the counters, the visitor's short cut and the common buttons of a map's display up to
 * date. Rewards arrive through the CollectEffect port, and FlyToCounter sends them to a counter
 * that playingEffectList holds still until they land. Derived displays supply RefreshUI and
 * OnMessage, and may redirect a resource through CounterOf. The ports are attached on creation and
 * must be detached on destruction.
 */
#include "screens/hud/hud_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/motion/animator.h"
#include "engine/templates/component_type.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "progression/hints/hint_gp_controller.h"
#include "screens/hud/event_banner_position_controller.h"
#include "simulation/dining/visitors/visitor.h"
#include "simulation/game_play.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(HudView, BaseView)

namespace {

// Null both when no restaurant is running and when no such visitor is there, so callers need a
// single test.
Ref<Visitor> WatchAdsVisitor()
{
    return GamePlay::Instance ? GamePlay::Instance->VisitorWatchAds : nullptr;
}

} // namespace

Ref<HudView> HudView::Current()
{
    // Looked up by the name of the main view on every call, so the answer changes as soon as
    // another map's view is named as current.
    return ViewManager::FindViewByName<HudView>(MainGame::Instance->mainViewCurrent);
}

void HudView::PlayClick()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
}

void HudView::OnCreated()
{
    Port<CollectEffect>::Attach(this, this);
    Port<VisitorHint>::Attach(this, this);
}

void HudView::OnStart()
{
    ObjVisitor->SetActive(false);
    // The callback reaches the derived RefreshUI, so any change of the player's resources redraws
    // the whole display.
    MainGame::UserResourceManager().AddCallbackWhenDirty(this, &HudView::RefreshUI);
}

void HudView::OnDestroyed()
{
    Port<CollectEffect>::Detach(this);
    Port<VisitorHint>::Detach(this);
    HintGPController::RequestClearAll();
}

void HudView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    // Events carry the name of the view they are meant for; those for other views are dropped
    // here, so OnMessage need not check.
    if (viewName != ViewName)
        return;
    if (message == "REFRESH_UI")
        RefreshUI();
    else if (message == "VISITOR_ADS")
        CheckVisitorWatchAdsUI();
    else
        OnMessage(message, eventData);
}

// Money is whichever resource the display shows in its first counter, while diamonds are common to
// all. Each is skipped on its own: with diamonds in flight, the money text still updates.
void HudView::RefreshCounters(Label& money, std::string_view moneyName)
{
    UserResourceManager& resources = MainGame::UserResourceManager();
    if (!playingEffectList.contains(moneyName)) {
        const auto amount = static_cast<double>(resources.GetResourceConsumableValue(moneyName));
        money.SetText(MainGame::Utils().StringShortenNumber(amount));
    }
    if (!playingEffectList.contains(ToString(RESOURCE_CONSUMABLES::Diamond)))
        TxtGem->SetText(std::to_string(resources.GetResourceConsumableValue(RESOURCE_CONSUMABLES::Diamond)));
}

HudView::Counter HudView::CounterOf(std::string_view resourceName) const
{
    if (resourceName == ToString(RESOURCE_CONSUMABLES::Cash))
        return {AnimCash->Get<Box>(), AnimCash};
    if (resourceName == ToString(RESOURCE_CONSUMABLES::Diamond))
        return {AnimDiamond->Get<Box>(), AnimDiamond};
    return {};
}

void HudView::FlyToCounter(std::string_view resourceName, int64_t value, Sprite sprite, Vec2 position)
{
    const Counter counter = CounterOf(resourceName);
    // Without a counter to land on, nothing is marked as flying. A mark set here would never be
    // cleared, and the text would stay frozen.
    if (!counter.Target)
        return;
    playingEffectList.emplace(resourceName);
    // Limits only the number given to the effect: 3,000,000,000 becomes 2,147,483,647 and -5
    // becomes 0. The counter's text is read from the resource manager, so it still shows the full
    // amount.
    const auto quantity = static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
    ToolTipView::PlayEffectCollectResource(sprite, quantity, position, *counter.Target,
        [display = Ref<HudView>(this), counter, name = std::string(resourceName)] {
            // The display may be gone by the time the effect lands. The name has to be erased
            // before RefreshUI, or the counter would skip this very update.
            if (!display)
                return;
            counter.Bounce->Play(display->CounterClip);
            display->playingEffectList.erase(name);
            display->RefreshUI();
        });
}

void HudView::CheckVisitorWatchAdsUI()
{
    const Ref<Visitor> visitor = WatchAdsVisitor();
    // The short cut is offered only while the visitor waits for the deal and has no hint of their
    // own showing, so the player is not pointed to the same visitor twice.
    const bool isWanted = visitor && visitor->Status == VisitorStatus::WaitingTransaction && !visitor->IsHintActive();
    if (isWanted)
        ImageVisitor->SetSprite(MainGame::Utils().GetSpriteFromCustomerName(visitor->VisitorData.VisitorCodeName));
    else if (!ObjVisitor->IsActiveSelf())
        return;
    ObjVisitor->SetActive(isWanted);
    HintGPController::CheckHint(isWanted, HINT_TYPE::VisitorUI, ObjVisitor);
}

bool HudView::HasVisitorHint() const
{
    return HintGPController::IsHintExist(HINT_TYPE::VisitorUI, ObjVisitor);
}

// The display of the map being left may stay a few frames after the next map is chosen; only the current one answers.
void HudView::PlayCollectEffect(std::string_view resourceName, int64_t value, Sprite sprite, Vec2 position)
{
    if (Current() == this)
        FlyToCounter(resourceName, value, sprite, position);
}

bool HudView::IsVisitorHintShown() const
{
    return Current() == this && HasVisitorHint();
}

void HudView::OnClickBtnVisitor()
{
    PlayClick();
    StartRoutine(FocusVisitor());
}

Routine HudView::FocusVisitor()
{
    GamePlay::Instance->CameraFocusVisitor();
    ObjVisitor->SetActive(false);
    // Waits at least one frame, since the camera has only just been told to move. The visitor is
    // fetched anew each time, and the loop also ends if they leave before coming into view.
    do
        co_await EndOfFrame();
    while (WatchAdsVisitor() && !WatchAdsVisitor()->IsVisibleInCamera());
    // The hand moves from the short cut to the visitor: the hint on the display is taken away
    // before the one in the restaurant is asked for. The restaurant is tested again because it may
    // have closed during the wait.
    HintGPController::CheckHint(false, HINT_TYPE::VisitorUI, ObjVisitor);
    if (GamePlay::Instance)
        GamePlay::Instance->CheckHintVisitorWatchAds(true);
}

void HudView::Open(const std::string& actionName)
{
    PlayClick();
    Action(actionName);
}

void HudView::OnclickDiamondBtn()
{
    PlayClick();
    ShowDiamondShop();
}

void HudView::ShowDiamondShop()
{
    // The session names the tab and must be set before the action that opens the shop.
    DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, "BTN_CURRENCY");
    Action("SHOW_SHOP_MAIN");
}

void HudView::OnClickAdsCampaign()
{
    PlayClick();
    ShowAdsCampaign();
}

void HudView::ShowAdsCampaign()
{
    Action("SHOW_POPUP_ADS_CAMPAIGN");
    AnalyticsLogTracking::TrackingBoostCampaignEngage();
}

} // namespace ct
