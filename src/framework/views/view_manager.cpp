/*
 * Routes requests for views to one ViewLayerController per layer. The static calls find their
 * layer through the single Instance, and pushes, changes, pops and flow actions meet in
 * ProcessAction. Startup loads the flow, creates the layers in enum order and opens the start view
 * a frame later. Events take a slower path: SendEvent waits a frame before it fills
 * viewEventDataList, which OnUpdate empties before it offers the back key to the layers.
 */
#include "framework/views/view_manager.h"

#include "engine/templates/component_type.h"
#include "engine/ui/input/input.h"
#include "engine/ui/widgets/backdrops.h"
#include "framework/enum_helpers.h"
#include "framework/views/view_layer_controller.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(ViewManager, Component)

void ViewManager::OnCreated()
{
    // Without the instance role this manager loads no flow, builds no layers and starts no
    // routine.
    if (!BecomeInstance())
        return;
    Log::Info("Controller: {}", GetNode()->Name);
    GetNode()->KeepAcrossScenes();
    viewFlowData = ViewFlowData::Load(FlowFolder);
    // The order matters: GetViewLayerController uses the enum value as the index into this list.
    for (const VIEW_LAYER layer : EnumHelpers<VIEW_LAYER>::GetValues()) {
        layers.push_back(Node::Create(ToString(layer), GetNode())->Add<ViewLayerController>());
        // Set before any view opens, as Build copies it into views and UpdateLayerOrder derives
        // the draw order from it.
        layers.back()->ViewLayer = layer;
    }
    StartRoutine(ShowStartView());
}

Routine ViewManager::ShowStartView()
{
    co_await NextFrame();
    if (viewFlowData.StartViewNode.empty())
        Log::Error("[ViewManager] The view flow in {} names no start view", FlowFolder);
    else
        PushView(viewFlowData.StartViewNode, VIEW_LAYER::MAIN);
}

void ViewManager::OnUpdate()
{
    // Events go first, so a view can still receive what is pending before a back press closes it.
    DeliverEvents();
    if (Input::BackPressed())
        OfferBackKey();
}

std::string ViewManager::PathOfView(std::string_view viewName)
{
    return fmt::format("{0}/{1}/{1}", UIPath, viewName);
}

// An empty answer has several meanings: no manager or layer, no template, or an action that opens
// nothing. The last three actions ignore viewName, which is why their callers pass "".
Ref<BaseView> ViewManager::ProcessAction(VIEW_ACTION_TYPE actionType, std::string_view viewName, VIEW_LAYER layer)
{
    const Ref<ViewLayerController> controller = GetViewLayerController(layer);
    if (!controller) {
        Log::Warning("No ViewLayerController to {}", actionType);
        return nullptr;
    }
    switch (actionType) {
    case VIEW_ACTION_TYPE::Change: return controller->ChangeView(PathOfView(viewName));
    case VIEW_ACTION_TYPE::Push: return controller->PushView(PathOfView(viewName));
    case VIEW_ACTION_TYPE::Pop: controller->PopView(); break;
    case VIEW_ACTION_TYPE::GoBackHistory: controller->GoBackHistory(); break;
    case VIEW_ACTION_TYPE::ClearAllView: controller->ClearAllView(); break;
    }
    return nullptr;
}

Ref<BaseView> ViewManager::PushView(std::string_view viewName, VIEW_LAYER layer)
{
    return ProcessAction(VIEW_ACTION_TYPE::Push, viewName, layer);
}

Ref<BaseView> ViewManager::ChangeView(std::string_view viewName, VIEW_LAYER layer)
{
    return ProcessAction(VIEW_ACTION_TYPE::Change, viewName, layer);
}

void ViewManager::PopView(VIEW_LAYER layer)
{
    ProcessAction(VIEW_ACTION_TYPE::Pop, "", layer);
}

void ViewManager::GoBackHistory(VIEW_LAYER layer)
{
    ProcessAction(VIEW_ACTION_TYPE::GoBackHistory, "", layer);
}

void ViewManager::ClearAllView(VIEW_LAYER layer)
{
    ProcessAction(VIEW_ACTION_TYPE::ClearAllView, "", layer);
}

Ref<ViewLayerController> ViewManager::GetViewLayerController(VIEW_LAYER layer)
{
    const auto index = static_cast<size_t>(layer);
    // The cast to size_t turns a negative value into a huge one, so a single comparison covers
    // both ends.
    return Instance && index < Instance->layers.size() ? Instance->layers[index] : nullptr;
}

Ref<BaseView> ViewManager::FindViewByName(std::string_view viewName)
{
    if (!Instance)
        return nullptr;
    // Searches from the lowest layer up, so a name open on both MAIN and POPUP finds the one on
    // MAIN. Within a layer the newest wins.
    for (const Ref<ViewLayerController>& layer : Instance->layers) {
        if (const Ref<BaseView> view = layer->FindViewByName(viewName))
            return view;
    }
    return nullptr;
}

std::string ViewManager::GetTopViewNameFromLayer(VIEW_LAYER layer)
{
    const Ref<ViewLayerController> controller = GetViewLayerController(layer);
    return controller ? controller->GetTopViewName() : "";
}

std::vector<Ref<BaseView>> ViewManager::OpenViews()
{
    std::vector<Ref<BaseView>> views;
    if (!Instance)
        return views;
    for (const Ref<ViewLayerController>& layer : Instance->layers)
        std::ranges::copy(layer->Views(), std::back_inserter(views));
    return views;
}

bool ViewManager::CheckExistView()
{
    // Counts 0 without a manager, which makes the whole check false.
    const auto count = [](VIEW_LAYER layer) {
        const Ref<ViewLayerController> controller = GetViewLayerController(layer);
        return controller ? controller->Count() : 0;
    };
    return count(VIEW_LAYER::TUTORIAL) > 0 || count(VIEW_LAYER::POPUP) > 0 || count(VIEW_LAYER::HINT) > 1
        || count(VIEW_LAYER::WAITING) > 0;
}

void ViewManager::Action(std::string_view viewName, std::string_view actionName)
{
    const ViewNode* node = Instance ? Instance->viewFlowData.GetViewDataByName(viewName) : nullptr;
    if (!node)
        return;
    // The steps point into viewFlowData, so the flow must not be reloaded or merged while they
    // run.
    const ViewNode::Chain chain = node->ChainFrom(actionName);
    // A loop is reported, but the steps gathered up to it still run, once each.
    if (chain.Loops)
        Log::Error("The action {} of {} leads back to itself, and is stopped there", actionName, viewName);
    for (const ViewActionNode* step : chain.Steps)
        ProcessAction(step->ActionType, step->View, step->ViewLayer);
}

// Both types act on the layer of baseView, not on that view itself: if another view lies on top,
// CLOSE closes that one.
void ViewManager::BasicAction(BASIC_ACTION_TYPE basicActionType, const BaseView& baseView)
{
    if (basicActionType == BASIC_ACTION_TYPE::BACK)
        GoBackHistory(baseView.ViewLayer);
    else if (basicActionType == BASIC_ACTION_TYPE::CLOSE)
        PopView(baseView.ViewLayer);
}

// The view that got the key is the top one, unless one that lets the key pass lies over it.
void ViewManager::ProcessBackKey(const BaseView& baseView)
{
    if (const Ref<ViewLayerController> layer = GetViewLayerController(baseView.ViewLayer))
        layer->RemoveView(baseView);
}

void ViewManager::OfferBackKey()
{
    // The order of the list is the priority, and the first layer to use the key ends the search.
    // By default BASE and CORE are not asked.
    for (const VIEW_LAYER layer : CheckBackKeyLayerList) {
        const Ref<ViewLayerController> controller = GetViewLayerController(layer);
        if (controller && controller->CheckHasViewAndProcessBackKey())
            return;
    }
}

void ViewManager::SendEvent(std::string_view viewName, std::string_view message, Payload eventData)
{
    if (Instance) {
        // The event owns copies of both texts, since what the string_views point to may be gone by
        // the next frame.
        Instance->StartRoutine(
            Instance->QueueNextFrame({std::string(viewName), std::string(message), std::move(eventData)}));
    }
}

void ViewManager::SendEventLayer(VIEW_LAYER layer, std::string_view message, const Payload& eventData)
{
    if (const Ref<ViewLayerController> controller = GetViewLayerController(layer))
        controller->SendEvent(message, eventData);
}

// Taken by value so that the event lives in the coroutine across the wait; a reference could
// dangle by then.
Routine ViewManager::QueueNextFrame(ViewEventData event)
{
    co_await NextFrame();
    viewEventDataList.push_back(std::move(event));
}

void ViewManager::DeliverEvents()
{
    // Emptying the list up front keeps the loop valid whatever a hook adds to it. The view is
    // looked up anew for each event, so one closed by an earlier event in the same pass gets a
    // warning instead of a call.
    for (const ViewEventData& event : std::exchange(viewEventDataList, {})) {
        if (const Ref<BaseView> view = FindViewByName(event.ViewName))
            Guarded(view, [&] { view->OnUIEvent(event.ViewName, event.ViewMessage, event.ViewData); });
        else
            Log::Warning("[ViewManager] - Not exist view: {} to send event", event.ViewName);
    }
}

void ViewManager::RenderInCameraBehindView(std::string_view viewName, bool inCamera)
{
    // A false inCamera does nothing, and does not bring back an earlier picture.
    const Ref<BaseView> view = FindViewByName(viewName);
    if (!view || !inCamera)
        return;
    for (const Ref<FrozenBlur>& blur : view->GetNode()->GetAllInChildren<FrozenBlur>())
        blur->Refresh();
}

} // namespace ct
