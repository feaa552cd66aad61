/*
 * Opens, fills and closes the card for one resource. ShowResourceHint leaves the data in a session
 * slot, and the view takes it from there when it starts; an event with the same name can bring new
 * data to an open card. Both ways end in Load, which closes the card if it has nothing it can
 * show.
 */
#include "common/tooltips/tool_tip_resource_view.h"

#include "common/resources/resource_info_ui.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"

namespace ct {

REGISTER_COMPONENT(ToolTipResourceView, BaseView)

constexpr std::string_view kViewName = "ToolTipResource";
constexpr std::string_view kResourcesHint = "RESOURCES_HINT"; // both the slot and the event

void ToolTipResourceView::ShowResourceHint(KeyName resourceGroup, KeyName resourceName)
{
    // Stored before the view is pushed, since Load looks for it as the view starts.
    DataController::SetSession(
        kResourcesHint, GeneralResourceData(std::string(resourceGroup), std::string(resourceName), "1"));
    if (!ViewManager::FindViewByName(kViewName))
        ViewManager::PushView(kViewName, VIEW_LAYER::HINT);
}

void ToolTipResourceView::CloseResourceHint()
{
    if (const auto view = ViewManager::FindViewByName<ToolTipResourceView>(kViewName))
        view->OnclickClose();
    else
        Log::Warning("[ToolTipResourceView] There is no card to close");
}

void ToolTipResourceView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

void ToolTipResourceView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    if (viewName != ViewName || message != kResourcesHint)
        return;
    resourceHint = eventData.As<GeneralResourceData>();
    Load();
}

void ToolTipResourceView::Load()
{
    // A waiting session value wins over data that came with an event.
    if (DataController::HasSession(kResourcesHint))
        resourceHint = DataController::TakeSession<GeneralResourceData>(kResourcesHint);
    if (!resourceHint)
        Log::Error("[ToolTipResourceView] There is no resource to show");
    // The empty check comes first, so InitData never gets a missing value.
    if (!resourceHint || !ResourceInfo->InitData(*resourceHint))
        CloseSelf();
}

} // namespace ct
