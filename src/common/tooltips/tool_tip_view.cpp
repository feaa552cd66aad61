/*
 * Queues toasts and flying resources in static lists, and opens one view that works through them.
 * Each frame the view counts down its notice, shows at most one toast and starts at most one
 * flight. Toasts and flights report back when they end, and each such end checks whether the view
 * is idle and may close. If the view is closed while resources are still flying, OnDestroyed runs
 * their outstanding actions.
 */
#include "common/tooltips/tool_tip_view.h"

#include "common/g_utils_scene.h"
#include "common/resources/effect_collect_resource_controller.h"
#include "common/tooltips/toasts.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "engine/ui/layout/box.h"
#include "framework/text/localization.h"
#include "framework/views/view_layer_controller.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"

namespace ct {

REGISTER_COMPONENT(ToolTipView, BaseView)

namespace {

constexpr std::string_view kViewName = "ToolTip";

// The queue must not be empty. The element is moved out before its place in the queue is dropped.
template <class T>
T TakeOldest(std::deque<T>& queue)
{
    T oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

std::string TextOf(const MessageData& data)
{
    return FormatList(Localize(data.Msg), data.Datas);
}

} // namespace

void ToolTipView::Open()
{
    // A view that is already open picks up new entries in its next updates, so a second one is
    // never pushed beside it.
    if (!ViewManager::FindViewByName(kViewName))
        ViewManager::PushView(kViewName, VIEW_LAYER::HINT);
}

void ToolTipView::Enqueue(TIP_TYPE type, std::string_view msg, Values values)
{
    Open();
    MessageDataList->push_back({type, std::string(msg), std::move(values)});
}

void ToolTipView::ShowMessage(std::string_view localizeCode, Values objParams)
{
    Enqueue(TIP_TYPE::MESSAGE, localizeCode, std::move(objParams));
}

void ToolTipView::ShowUpgradeTip(std::string_view msg, Values arr)
{
    Enqueue(TIP_TYPE::UPGRADE_EFFECT, msg, std::move(arr));
}

void ToolTipView::ShowResourceValue(std::string_view msg, Values arr)
{
    Enqueue(TIP_TYPE::RESOURCE_VALUE, msg, std::move(arr));
}

void ToolTipView::ShowResourceValue(const GeneralResourceData& resource)
{
    ShowResourceValue("", {resource.ConvertResourceCode()});
}

void ToolTipView::ShowItemLevel(std::string_view msg, Values arr)
{
    Enqueue(TIP_TYPE::ITEM_LEVEL, msg, std::move(arr));
}

void ToolTipView::PlayEffectCollectResource(
    Sprite sprite, int32_t resourceQuantity, Vec2 fromPosition, Box& toPosition, std::function<void()> action)
{
    Open();
    // The target is reduced to a screen point now, so the flight does not depend on the box later.
    ResourceCollectDataList->push_back(
        {sprite, resourceQuantity, fromPosition, toPosition.ScreenRect().Center(), std::move(action)});
}

void ToolTipView::OnUpdate()
{
    // A closed view lingers until the end of the frame, and must leave the queues to its successor.
    if (GetNode()->IsDoomed())
        return;
    UpdateNotice();
    UpdateToasts();
    StartNextEffect();
}

void ToolTipView::OnDestroyed()
{
    // When the whole game is torn down, the view was never closed, and nobody is left to finish any work.
    if (!ViewManager::Instance || ViewManager::FindViewByName(ViewName).Get() == this)
        return;
    // FinishEffect removes the entry it is given, so the map shrinks and begin() is read afresh
    // each round.
    while (!actionsInFlight.empty())
        FinishEffect(actionsInFlight.begin()->first);
}

void ToolTipView::UpdateNotice()
{
    // The time is only subtracted while a notice is showing, because an empty optional ends the
    // test first.
    if (!timeLineNotify || (*timeLineNotify -= Time::Delta()) > 0)
        return;
    timeLineNotify.reset();
    ObjGroupNotify->SetActive(false);
    CloseIfIdle();
}

void ToolTipView::UpdateToasts()
{
    // The wait also runs down while the queue is empty, so a toast that comes after a quiet spell
    // shows without delay. In a burst, DelayNextMessage keeps toasts at least 0.1 seconds apart.
    if (MessageDataList->empty() || timeNextMessageData > 0) {
        timeNextMessageData -= Time::Delta();
        return;
    }
    timeNextMessageData = DelayNextMessage;
    Show(TakeOldest(*MessageDataList));
}

void ToolTipView::Show(const MessageData& data)
{
    if (data.Type == TIP_TYPE::RESOURCE_VALUE || data.Type == TIP_TYPE::ITEM_LEVEL) {
        ShowResource(data);
    } else if (data.Type == TIP_TYPE::NOTIFY) {
        ObjGroupNotify->SetActive(true);
        TxtNotify->SetText(TextOf(data));
        // A second notice replaces the text and starts the full 1.5 seconds again.
        timeLineNotify = TimeHideNotify;
    } else {
        ObjGroupMessage->SetActive(true);
        const Ref<ToolTipMessage> toast = GUtils::CloneItem(ObjPrefabMessage, ObjPrefabMessage->GetNode()->Name);
        toast->TxtMessage->SetText(TextOf(data));
        Watch(*toast);
    }
}

void ToolTipView::ShowResource(const MessageData& data)
{
    if (data.Datas.empty()) {
        Log::Error("[ToolTipView] A {} toast has no resource code", data.Type);
        // This entry has already left the queue and gets no toast whose end would check for
        // idleness, so the check is made here.
        CloseIfIdle();
        return;
    }
    const GeneralResourceData resource(data.Datas.front());
    const Ref<ToolTipResource> toast = GUtils::CloneItem(ObjGroupResourceObjs, ObjGroupResourceObjs->GetNode()->Name);
    Watch(*toast);
    toast->ImgResource->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(resource, true));
    // An ITEM_LEVEL toast puts the value into the text of its key. A RESOURCE_VALUE toast ignores
    // Msg and shows, for a value of 50, "+ 50".
    toast->TxtResourceValue->SetText(
        data.Type == TIP_TYPE::ITEM_LEVEL ? Localize(data.Msg, resource.ResourceValue) : "+ " + resource.ResourceValue);
}

void ToolTipView::Watch(ToolTipToast& toast)
{
    // Counted up here and down in the callback, so the view cannot count as idle while a watched
    // toast is still showing.
    ++toastsShowing;
    toast.RegisterCallback([this](Node&) {
        --toastsShowing;
        CloseIfIdle();
    });
}

void ToolTipView::StartNextEffect()
{
    if (ResourceCollectDataList->empty())
        return;
    ResourceCollectEffect effect = TakeOldest(*ResourceCollectDataList);
    const auto flight = Templates::Instantiate(PrefabEffect, GetNode())->Get<EffectCollectResourceController>();
    const int64_t id = flight->InstanceId();
    // Stored before the flight begins, so its callback finds the entry however early it comes. An
    // empty action is stored too, which keeps the view open until arrival.
    actionsInFlight[id] = std::move(effect.Action);
    flight->Pub_Initiation(
        effect.Sprite, effect.FromPosition, effect.ToPosition, effect.ResourceQuantity, false, [this, id] {
            // The entry has to go first, or CloseIfIdle would still see this flight as work.
            FinishEffect(id);
            CloseIfIdle();
        });
}

void ToolTipView::FinishEffect(int64_t id)
{
    // Taking the entry out before running it means a repeated call for the same id finds nothing.
    if (const auto entry = actionsInFlight.extract(id); entry && entry.mapped())
        Guarded(this, entry.mapped());
}

void ToolTipView::CloseIfIdle()
{
    const bool isBusy = !MessageDataList->empty() || !ResourceCollectDataList->empty() || !actionsInFlight.empty()
        || toastsShowing > 0 || timeLineNotify;
    // Even when idle, the view stays while its layer holds another view.
    if (!isBusy && ViewManager::GetViewLayerController(ViewLayer)->Count() <= 1)
        CloseSelf();
}

} // namespace ct
