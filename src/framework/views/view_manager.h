#pragma once

#include "framework/views/base_view.h"
#include "framework/views/view_flow.h"

namespace ct {

class ViewLayerController;

/// Opens and closes views on their layers, runs their flow actions, and brings them events and the back key.
/// Without a manager every operation does nothing, so rules can run with no screen at all.
class ViewManager : public Component, public SingleInstance<ViewManager> {
public:
    static constexpr std::string_view UIPath = "UIGenerated";

    std::string FlowFolder = "flow/";
    std::vector<VIEW_LAYER> CheckBackKeyLayerList{
        VIEW_LAYER::WAITING, VIEW_LAYER::TUTORIAL, VIEW_LAYER::HINT, VIEW_LAYER::POPUP, VIEW_LAYER::MAIN};
    FIELDS(FlowFolder, CheckBackKeyLayerList)

    /// The view is registered and created before these return. Empty when there is no such template.
    static Ref<BaseView> PushView(std::string_view viewName, VIEW_LAYER layer);
    static Ref<BaseView> ChangeView(std::string_view viewName, VIEW_LAYER layer);
    static void PopView(VIEW_LAYER layer);
    static void GoBackHistory(VIEW_LAYER layer);
    static void ClearAllView(VIEW_LAYER layer);

    static Ref<BaseView> FindViewByName(std::string_view viewName);
    template <std::derived_from<BaseView> View>
    static Ref<View> FindViewByName(std::string_view viewName)
    {
        return FindViewByName(viewName).As<View>();
    }
    /// The name of the layer's *oldest* view; empty when it has none.
    static std::string GetTopViewNameFromLayer(VIEW_LAYER layer);
    static Ref<ViewLayerController> GetViewLayerController(VIEW_LAYER layer);
    /// Every open view, in the order in which they are drawn.
    static std::vector<Ref<BaseView>> OpenViews();
    /// Whether something covers the restaurant. A lone view on HINT, the toasts, does not.
    static bool CheckExistView();

    /// Runs an action of assets/flow/ and those chained to it. An unknown one does nothing.
    static void Action(std::string_view viewName, std::string_view actionName);
    static void BasicAction(BASIC_ACTION_TYPE basicActionType, const BaseView& baseView);
    static void ProcessBackKey(const BaseView& baseView);

    /// Arrives in a later frame, and is dropped if the view is not open then.
    static void SendEvent(std::string_view viewName, std::string_view message, Payload eventData = {});
    static void SendEventLayer(VIEW_LAYER layer, std::string_view message, const Payload& eventData = {});

    /// With `inCamera`, the named view's blurs take a new picture of all that lies below it.
    static void RenderInCameraBehindView(std::string_view viewName, bool inCamera);

    /// "UIGenerated/X/X" stands for the template named X.
    static std::string PathOfView(std::string_view viewName);

private:
    struct ViewEventData {
        std::string ViewName;
        std::string ViewMessage;
        Payload ViewData;
    };

    static Ref<BaseView> ProcessAction(VIEW_ACTION_TYPE actionType, std::string_view viewName, VIEW_LAYER layer);

    void OnCreated() override;
    void OnUpdate() override;
    Routine ShowStartView();
    Routine QueueNextFrame(ViewEventData event);
    void DeliverEvents();
    void OfferBackKey();

    std::vector<Ref<ViewLayerController>> layers; // lowest first
    ViewFlowData viewFlowData;
    std::vector<ViewEventData> viewEventDataList;
};

} // namespace ct
